/*
 * Keeps a fixed number of path strings in which an empty string marks a free place. ReadList fills
 * them from the profile; Add and Remove change them in memory only, so a change outlasts the
 * program only once WriteList runs. UpdateMenu rebuilds the menu items from the list, with names
 * from GetDisplayName, and stops at the first empty place.
 */
#include "platform/gui/RecentFileList.h"

#include <unistd.h>

#include <cstdio>

#include "platform/base/AppProfile.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/Menu.h"

CRecentFileList::CRecentFileList(UINT nStart, std::string section, std::string entryFormat, int nSize)
    : m_nStart(nStart),
      m_strSectionName(std::move(section)),
      m_strEntryFormat(std::move(entryFormat)),
      m_arrNames(static_cast<size_t>(nSize > 0 ? nSize : 0)) {}

void CRecentFileList::Add(std::string_view path) {
  if (m_arrNames.empty() || path.empty()) return;
  std::string full = FullPath(std::string(path));
  // Where the path is already, or the last place: everything above moves down.
  size_t at = m_arrNames.size() - 1;
  for (size_t i = 0; i < m_arrNames.size(); ++i) {
    if (m_arrNames[i] == full) {
      at = i;
      break;
    }
  }
  // With A, B, C, D and C added again, at is 2: the result is C, A, B, D. A new path leaves at on
  // 3, so D is overwritten.
  for (size_t i = at; i > 0; --i) m_arrNames[i] = m_arrNames[i - 1];
  m_arrNames[0] = full;
}

void CRecentFileList::Remove(int nIndex) {
  if (nIndex < 0 || nIndex >= GetSize()) return;
  // Closes the gap, since an empty place in the middle would hide the later ones from UpdateMenu.
  for (size_t i = static_cast<size_t>(nIndex); i + 1 < m_arrNames.size(); ++i)
    m_arrNames[i] = m_arrNames[i + 1];
  m_arrNames.back().clear();
}

BOOL CRecentFileList::GetDisplayName(std::string& name, int nIndex,
                                     const std::string& currentDirectory) const {
  name.clear();
  if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[static_cast<size_t>(nIndex)].empty()) return FALSE;
  const std::string& path = m_arrNames[static_cast<size_t>(nIndex)];
  // The path must be longer than the prefix, so the name is never empty: "/work/a.txt" under
  // "/work/" gives "a.txt".
  if (!currentDirectory.empty() && path.size() > currentDirectory.size() &&
      path.compare(0, currentDirectory.size(), currentDirectory) == 0) {
    name = path.substr(currentDirectory.size());
  } else {
    name = path;
  }
  return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
  if (!pCmdUI || !pCmdUI->m_pMenu) return;
  CMenu* menu = pCmdUI->m_pMenu;
  if (m_arrNames.empty() || m_arrNames[0].empty()) {
    pCmdUI->Enable(FALSE);
    return;
  }
  // Old items go first because the new ones reuse their ids; every place is tried, so a list that
  // became shorter leaves none behind.
  for (int i = 0; i < GetSize(); ++i) menu->DeleteMenu(m_nStart + static_cast<UINT>(i), MF_BYCOMMAND);
  std::string current = GetCurrentDirectoryPrefix();
  UINT position = pCmdUI->m_nIndex;
  for (int i = 0; i < GetSize(); ++i) {
    std::string name;
    if (!GetDisplayName(name, i, current)) break;
    std::string text = "&" + std::to_string(i + 1) + " " + name;
    menu->InsertMenu(position++, MF_STRING | MF_BYPOSITION, m_nStart + static_cast<UINT>(i), text);
  }
  pCmdUI->m_nIndexMax = static_cast<UINT>(menu->GetMenuItemCount());
  pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList() {
  char entry[64];
  for (size_t i = 0; i < m_arrNames.size(); ++i) {
    std::snprintf(entry, sizeof entry, m_strEntryFormat.c_str(), static_cast<int>(i + 1));
    m_arrNames[i] = GetAppProfileString(m_strSectionName, entry, "");
  }
}

void CRecentFileList::WriteList() const {
  char entry[64];
  for (size_t i = 0; i < m_arrNames.size(); ++i) {
    std::snprintf(entry, sizeof entry, m_strEntryFormat.c_str(), static_cast<int>(i + 1));
    // Deleting the entry keeps a path stored there earlier from returning at the next ReadList.
    if (m_arrNames[i].empty()) {
      DeleteAppProfileValue(m_strSectionName, entry);
    } else {
      WriteAppProfileString(m_strSectionName, entry, m_arrNames[i]);
    }
  }
}

std::string GetCurrentDirectoryPrefix() {
  std::string buffer(4096, '\0');
  if (!::getcwd(buffer.data(), buffer.size())) return {};
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  // The root directory already ends in "/" and gets no second one.
  if (buffer.empty() || buffer.back() != '/') buffer += '/';
  return buffer;
}
