#pragma once
// The up-down control ("msctls_updown32"): two arrow buttons that step a
// value kept elsewhere, usually in its buddy window (an edit). It keeps no
// position of its own: each press of an arrow (repeated while the mouse
// button is held) and, with UDS_ARROWKEYS, each Up or Down key pressed in the
// buddy sends UDN_DELTAPOS as WM_NOTIFY with an NMUPDOWN whose delta is -1
// for the upper arrow and +1 for the lower one. The notification is offered
// to the control itself first (ON_NOTIFY_REFLECT), then to its parent.
//
// Template words: AUTOBUDDY (the buddy is the control before it in the
// template), ALIGNRIGHT (it sits on the buddy's right edge, which makes room
// for it), ARROWKEYS, WRAP, SETBUDDYINT, HORZ.

#include "platform/gui/Wnd.h"

inline constexpr DWORD UDS_WRAP = 0x0001;
inline constexpr DWORD UDS_SETBUDDYINT = 0x0002;
inline constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
inline constexpr DWORD UDS_ALIGNLEFT = 0x0008;
inline constexpr DWORD UDS_AUTOBUDDY = 0x0010;
inline constexpr DWORD UDS_ARROWKEYS = 0x0020;
inline constexpr DWORD UDS_HORZ = 0x0040;

inline constexpr UINT UDN_DELTAPOS = static_cast<UINT>(-722);

struct NMUPDOWN {
  NMHDR hdr;
  int iPos = 0;
  int iDelta = 0;
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)

 public:
  CSpinButtonCtrl();
  ~CSpinButtonCtrl() override;

  // The buddy window (none: no buddy); with UDS_ARROWKEYS its Up and Down
  // keys step.
  CWnd* SetBuddy(CWnd* pWndBuddy);
  CWnd* GetBuddy() const;

  // Presses an arrow as the user does (delta -1 up, +1 down); the answer of
  // the notification.
  LRESULT Step(int delta);
};
