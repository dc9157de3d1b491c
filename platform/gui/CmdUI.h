#pragma once
// The state of one user-interface item (menu item, tool button, control) that
// a command's update handler sets: enabled, checked, radio-checked, text. The
// item asks the command targets through OnCmdMsg with CN_UPDATE_COMMAND_UI at
// idle time and when a menu opens.

#include <string>

#include "platform/base/Types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
 public:
  CCmdUI() = default;
  virtual ~CCmdUI() = default;

  UINT m_nID = 0;
  UINT m_nIndex = 0;
  UINT m_nIndexMax = 0;
  CMenu* m_pMenu = nullptr;  // the menu of a menu item
  CWnd* m_pOther = nullptr;  // the window of a bar or control item
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;

  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked, 2 indeterminate
  virtual void SetRadio(BOOL bOn = TRUE);
  virtual void SetText(const std::string& text);
  // The item's tool tip (a tool button's); empty gives it back its own.
  virtual void SetToolTip(const std::string& tip);

  // Lets the update go on to the next command target.
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks the target (and whoever it routes to) to update this item. With
  // bDisableIfNoHandler an item that no update handler enabled or disabled is
  // disabled when no target has a command handler for it. TRUE when an update
  // handler ran.
  BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};
