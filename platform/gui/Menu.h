#pragma once
// Menus: items with command ids, texts ("&" marks the mnemonic, "\t" starts
// the shortcut text), separators and sub-menus; checked, radio and disabled
// states. When a popup menu opens, its owner window gets WM_INITMENUPOPUP and
// the items take their state from the command update handlers (CCmdUI).
// In an open menu an item's letter chooses it; grey items do not count, and
// where several items have the letter each press highlights the next one
// for Enter to choose.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Point.h"
#include "platform/base/Types.h"

class CCmdTarget;
class CWnd;
class QMenu;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
 public:
  CMenu();
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  BOOL CreatePopupMenu();
  BOOL CreateMenu() { return CreatePopupMenu(); }
  BOOL DestroyMenu();

  // Appends an item; with MF_POPUP, nIDNewItem is the address of the sub-menu
  // (which this menu then owns, see AppendSubMenu).
  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, std::string_view text = {});
  // Appends a sub-menu that this menu owns.
  CMenu* AppendSubMenu(std::unique_ptr<CMenu> subMenu, std::string_view text);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0, std::string_view text = {});
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return DeleteMenu(nPosition, nFlags); }
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, std::string_view text);

  int GetMenuItemCount() const;
  // The command id of the item at the position; 0 for a separator, -1 for a sub-menu.
  UINT GetMenuItemID(int nPos) const;
  // MF_ flags of the item, or (UINT)-1 when there is none.
  UINT GetMenuState(UINT nID, UINT nFlags) const;
  std::string GetMenuString(UINT nID, UINT nFlags) const;
  CMenu* GetSubMenu(int nPos) const;

  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
  BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);

  // The window that gets WM_INITMENUPOPUP when the menu opens and the
  // commands chosen from a menu bar.
  void SetOwner(CWnd* pWnd);

  // Brings every item up to date through the target's update handlers; items
  // without handlers are disabled when no target handles their command.
  void UpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

  // Shows the menu at a screen point and waits for a choice. The chosen
  // command is sent to pWnd as WM_COMMAND, or with TPM_RETURNCMD returned.
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

  // Tests answer popup menus instead of a user: while a responder is set,
  // TrackPopupMenu shows nothing and takes the responder's choice (a command
  // id of an enabled item; 0, or any other id, chooses nothing). The items
  // first take their states as when the menu and its sub-menus open
  // (WM_INITMENUPOPUP to the owner), so the responder sees what a user
  // would. An empty responder brings the menus back.
  using PopupResponder = std::function<UINT(const CMenu& menu, CPoint screenPoint)>;
  static void SetPopupResponder(PopupResponder responder);

  // Platform code: the Qt menu.
  QMenu* GetQMenu() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
