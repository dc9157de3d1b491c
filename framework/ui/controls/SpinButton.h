#pragma once
// The framework's up-down control: it steps the typed value of its buddy, a
// framework edit (CVnEdit), within the edit's limits. Its buddy is the
// dialog's control of the id named with FindBuddy, else the buddy the
// control was given (the template's AUTOBUDDY). Each up-down notification is
// handled by the control itself: a negative delta steps up, any other down.
//
// The flags (3 at the start): 1 plain stepping (value + step; otherwise the
// value first goes to the step grid, floor(value / step) * step), 2 wrap
// around at the limits (otherwise a step beyond a limit is refused), 4 the
// buddy stores its value after each step.

#include "platform/gui/SpinButtonCtrl.h"

class CVnEdit;

class CSpinButton : public CSpinButtonCtrl {
  DECLARE_DYNAMIC(CSpinButton)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kPlainStep = 0x01;
  static constexpr int kWrap = 0x02;
  static constexpr int kStoreEachStep = 0x04;

  CSpinButton() = default;

  // Takes over the parent's up-down control with the id and keeps the flags;
  // FALSE when the control is missing.
  BOOL Attach(int nID, CWnd* pParent, int flags);
  // The buddy is the parent's child with the id.
  void FindBuddy(int nID);
  CVnEdit* GetBuddyEdit() const;
  void SetStepSize(double step) { m_dStep = step; }
  double GetStepSize() const { return m_dStep; }
  void SetFlags(int flags) { m_nFlags = flags; }
  int GetFlags() const { return m_nFlags; }

  // One step of the buddy's value up or down.
  void Step(BOOL bUp);

 protected:
  void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);

  HWND m_hBuddy = nullptr;
  double m_dStep = 1.0;
  int m_nFlags = kPlainStep | kWrap;
};
