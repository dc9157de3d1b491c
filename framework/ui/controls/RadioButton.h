#pragma once
// The framework's radio button. The buttons from one with the group style
// (WS_GROUP) up to the next such window form a group bound through its first
// button: the cell holds the index of the checked button (0 for the first).
// Clicking a button that becomes checked writes its index (unless the form
// defers storing: then the commit does) as one undo action "Skrive data".
// A radio button before which no window has the group style belongs to no
// group and is not bound.

#include "framework/data/VnChangeFlags.h"
#include "framework/ui/controls/VnButton.h"

class CRadioButton : public CVnButton {
  DECLARE_DYNAMIC(CRadioButton)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr DWORD kWriteFlags = VNCF_RADIO_BUTTON_EDIT;

  CRadioButton() = default;

  // Takes over the button and finds its group: its index is the number of
  // windows back to the one with the group style (itself: 0).
  BOOL Create(int nID, CWnd* pForm) override;
  int GetIndex() const { return m_nIndex; }
  CRadioButton* GetFirstButton() const;
  // Checks the button of the index and clears the others of the group.
  void ShowValue(int value);
  // Writes the index of the checked button through the first button.
  void WriteChecked();

 protected:
  BOOL OnClicked();
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordUpdated(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommit(WPARAM wParam, LPARAM lParam);
  // Writes this button's index through the first button's binding.
  void WriteIndex(CRadioButton* pChecked);

  int m_nIndex = -1;
  HWND m_hFirst = nullptr;
  BOOL m_bPending = FALSE;
};
