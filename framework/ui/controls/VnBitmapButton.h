#pragma once
// The framework's bitmap button (an owner-drawn button of a form): its four
// bitmaps are the bitmap resources named after its text with "U", "D", "F"
// and "X" appended; it reports its focus to the form with 0 as the second
// argument. It holds no value.

#include "platform/gui/BitmapButton.h"

class CVnBitmapButton : public CBitmapButton {
  DECLARE_DYNAMIC(CVnBitmapButton)

 public:
  static constexpr BYTE kFormDialog = 0x01;
  static constexpr BYTE kFormView = 0x02;

  CVnBitmapButton() = default;

  // Takes over the form's button with the id and loads its bitmaps (a
  // button whose bitmaps are missing shows its text); FALSE when there is
  // no such button.
  BOOL Create(int nID, CWnd* pForm);
  BYTE GetOptions() const { return m_nOptions; }

 protected:
  void OnSetFocus(CWnd* pOldWnd) override;

  BYTE m_nOptions = 0;
};
