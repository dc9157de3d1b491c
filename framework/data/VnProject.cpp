/*
 * Keeps a path and takes its last component as title; a path ending in a slash gives an empty
 * title.
 */
#include "framework/data/VnProject.h"

#include "platform/base/Cp1252.h"

void CVnProject::SetPath(std::string_view path) {
  m_strPath = path;
  size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  m_strTitle = Utf8Left(name, 255);
}

void CVnProject::SetTitle(std::string_view title) { m_strTitle = title; }
