#pragma once
// The list of the files opened last, newest first, with a fixed number of
// places (4 in both programs). The commands ID_FILE_MRU_FILE1 + n open place
// n. The menu shows each file as "&<n> <path>", the part of the path in the
// current directory only, when it lies there.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

class CCmdUI;

class CRecentFileList {
 public:
  // Places nStart ... in the menu's commands, stored in the application
  // profile's section under the entry format ("File%d", 1-based).
  CRecentFileList(UINT nStart, std::string section, std::string entryFormat, int nSize);
  virtual ~CRecentFileList() = default;

  int GetSize() const { return static_cast<int>(m_arrNames.size()); }
  const std::string& operator[](int nIndex) const { return m_arrNames[static_cast<size_t>(nIndex)]; }
  std::string& operator[](int nIndex) { return m_arrNames[static_cast<size_t>(nIndex)]; }

  // Puts the path (made absolute) at the top; an equal entry further down
  // goes, the last one drops off when the list is full.
  virtual void Add(std::string_view path);
  virtual void Remove(int nIndex);

  // The name shown for place n: the path with the current directory prefix
  // (ending in "/") removed when it begins with it. FALSE for an empty place.
  BOOL GetDisplayName(std::string& name, int nIndex, const std::string& currentDirectory) const;
  // Replaces the menu items of the list, beginning at the item of the
  // update, by one item per filled place; with none, the item is disabled.
  virtual void UpdateMenu(CCmdUI* pCmdUI);

  // The list in the application profile.
  virtual void ReadList();
  virtual void WriteList() const;

  UINT m_nStart;
  std::string m_strSectionName;
  std::string m_strEntryFormat;

 private:
  std::vector<std::string> m_arrNames;
};

// The current directory with a trailing "/" (empty when it cannot be read).
std::string GetCurrentDirectoryPrefix();
