#pragma once
// A page-layout template file with its title.

#include <string>
#include <string_view>

#include "platform/base/Object.h"

class CVnProject : public CObject {
 public:
  CVnProject() = default;

  // Keeps the path; the title becomes the file's name as the file manager
  // shows it (without its folder, at most 255 characters).
  virtual void SetPath(std::string_view path);
  virtual void SetTitle(std::string_view title);
  // Nothing in the base.
  virtual void Save() {}

  const std::string& GetPath() const { return m_strPath; }
  const std::string& GetTitle() const { return m_strTitle; }

 protected:
  std::string m_strPath;
  std::string m_strTitle;
};
