#pragma once
// The question when a profile table's window is closed (dialog 351
// "Advarsel"): close the table, save and close it, hide the tables, hide
// them and save this one, or cancel. The two answers that save are offered
// only when the table may be saved. The dialog ends with the id of the
// button pressed (2 for Cancel).

#include "framework/ui/forms/VnDialog.h"

class CCloseProLibProfileDlg : public CVnDialog {
  DECLARE_DYNAMIC(CCloseProLibProfileDlg)
  DECLARE_MESSAGE_MAP()

 public:
  enum { IDD = 351 };
  static constexpr int kClose = 21532;
  static constexpr int kSaveAndClose = 21533;
  static constexpr int kHide = 21534;
  static constexpr int kHideAndSave = 21535;
  static constexpr int kWarningIcon = 21536;

  explicit CCloseProLibProfileDlg(BOOL canSave, CWnd* pParent = nullptr);
  ~CCloseProLibProfileDlg() override;

  BOOL OnInitDialog() override;
  BOOL CanSave() const { return m_bCanSave; }

  // Each ends the dialog with its button's id.
  virtual void OnCloseTable();
  virtual void OnSaveAndCloseTable();
  virtual void OnHideTable();
  virtual void OnHideAndSaveTable();

 private:
  BOOL m_bCanSave;
};
