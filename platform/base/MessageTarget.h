#pragma once
// A window as the code without windows sees it: something that takes window
// messages and has a parent. The grid descriptions, control sources and data
// destinations of the framework send their notifications through it, so that
// they need no window library; the platform's window class implements it.
//
// Pointers to windows that travel in a message's lParam are the window's
// CObject pointer (a window is a CObject), never a CMessageTarget pointer.

#include "platform/base/Types.h"

class CMessageTarget {
 public:
  // Kinds of window that bound controls and grid descriptions look for when
  // they walk up the parents (GetTargetKinds answers a combination).
  static constexpr DWORD kView = 0x01;        // a view (form, grid, drawing, output views)
  static constexpr DWORD kDialog = 0x02;      // a dialog or a property page
  static constexpr DWORD kControlBar = 0x04;  // a tool bar, dialog bar or other control bar
  static constexpr DWORD kTreeView = 0x08;    // a tree view
  static constexpr DWORD kFrame = 0x10;       // a frame window

  CMessageTarget() = default;
  CMessageTarget(const CMessageTarget&) = delete;
  CMessageTarget& operator=(const CMessageTarget&) = delete;

  // Calls the window's handler at once and answers its result (0 when the
  // window does not handle the message).
  virtual LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // Queues the message; FALSE when it could not be queued.
  virtual BOOL PostMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // The window this one reports to: its owner window when one is set, else
  // its parent; none for a window without either.
  virtual CMessageTarget* GetParentTarget() const = 0;
  // Which of the kinds above the window is (0 for a plain control).
  virtual DWORD GetTargetKinds() const = 0;

 protected:
  virtual ~CMessageTarget() = default;
};
