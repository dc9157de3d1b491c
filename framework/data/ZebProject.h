#pragma once
// A page-layout template file with its settings store: saving writes the
// title and every default, which the page-setup sheet then overwrites with
// its own values.

#include <memory>
#include <string_view>

#include "framework/data/VnProject.h"
#include "framework/data/settings/ProjectIniFile.h"

class CZebProject : public CVnProject {
 public:
  explicit CZebProject(std::string_view path);
  ~CZebProject() override;

  // Closes the store, opens a new one on the path, keeps path and title.
  void SetPath(std::string_view path) override;
  // Writes the title and every default, then flushes the store.
  void Save() override;

  // The store of the template file; the project owns it.
  CProjectIniFile* GetIniFile() const { return m_pIniFile.get(); }

 private:
  std::unique_ptr<CProjectIniFile> m_pIniFile;
};
