#pragma once
// The framework's check box: bound to a bool cell it shows the value as its
// check state and writes a click (unless the form defers storing: then the
// commit does) as one undo action "Skrive data". A display-only check box
// (option 0x04) shows its cell and ignores clicks; unbound it toggles.

#include "framework/data/VnChangeFlags.h"
#include "framework/ui/controls/VnButton.h"

class CCheckBox : public CVnButton {
  DECLARE_DYNAMIC(CCheckBox)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr BYTE kDisplayOnly = 0x04;
  static constexpr DWORD kWriteFlags = VNCF_CHECK_BOX_EDIT;

  CCheckBox() = default;

  void SetDisplayOnly(BOOL bOn);
  // Writes the check state (not an indeterminate one) into the cell.
  void Write();
  BOOL IsPending() const { return m_bPending; }

 protected:
  BOOL OnClicked();
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordUpdated(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommit(WPARAM wParam, LPARAM lParam);

  BOOL m_bPending = FALSE;
};
