/*
 * Keeps a template file's settings store tied to its path: a new path closes the old store before
 * the next is opened.
 */
#include "framework/data/ZebProject.h"

CZebProject::CZebProject(std::string_view path) { CZebProject::SetPath(path); }

CZebProject::~CZebProject() = default;

void CZebProject::SetPath(std::string_view path) {
  m_pIniFile.reset();
  m_pIniFile = std::make_unique<CProjectIniFile>(path);
  CVnProject::SetPath(path);
}

void CZebProject::Save() {
  m_pIniFile->WriteTitle(m_strTitle);
  m_pIniFile->ResetAll();
  m_pIniFile->Flush();
}
