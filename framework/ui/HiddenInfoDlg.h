#pragma once
// The development team (dialog 500 "Utviklingsteam"), reached from the
// about box: the centred lines naming the team and its roles, and OK. Each
// program's resources hold its own dialog 500.

#include "framework/ui/forms/VnDialog.h"

class CHiddenInfoDlg : public CVnDialog {
  DECLARE_DYNAMIC(CHiddenInfoDlg)

 public:
  static constexpr UINT kDialogId = 500;

  explicit CHiddenInfoDlg(CWnd* pParentWnd = nullptr);
  ~CHiddenInfoDlg() override;
};
