#pragma once
// The window of a running calculation (dialog 917 "Beregning"): a text and,
// in the cancel modes that offer it, an "Avbryt" button. It is modeless over
// the main window while the calculation runs (VnCalcProgressWindow.h).
// Cancelling (the button or Escape) sets the process-wide calculation-cancel
// flag and closes the window. A cancelled calculation puts its document back
// exactly as it was before the run (ZebDocument.h), so a cancel never damages
// the data, and the user is not asked whether to risk a corrupt file.
//
// The cancel mode of the per-user settings ("AvbrytBeregning") decides: 0 no
// window, 1 a window without "Avbryt" (Escape cancels), 2 or more a window
// with "Avbryt".

#include <memory>

#include "framework/ui/forms/VnDialog.h"

class CVnCalcDialog : public CVnDialog {
  DECLARE_DYNAMIC(CVnCalcDialog)

 public:
  static constexpr UINT IDD = 917;
  static constexpr int kTextId = 23248;

  // Made and shown at once over the main window.
  explicit CVnCalcDialog(BOOL bSafeCancel);
  ~CVnCalcDialog() override;

  // The window for a cancel mode: none for 0, without Cancel for 1, with
  // Cancel for 2 or more.
  static std::unique_ptr<CVnCalcDialog> CreateForMode(int nCancelMode);

  void SetCalcText(UINT nID);
  BOOL IsSafeCancel() const { return m_bSafeCancel; }

  BOOL OnInitDialog() override;
  void OnCancel() override;

 protected:
  // F1 while a message box of the calculation is up opens that message's
  // topic (its prompt context), else the dialog's own.
  LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL m_bSafeCancel;
};
