#pragma once
// The development team (500 "Utviklingsteam"), reached from the about box:
// who took part in making the program, with their roles.

#include "framework/ui/forms/VnDialog.h"

class CHiddenInfoDlg : public CVnDialog {
  DECLARE_DYNAMIC(CHiddenInfoDlg)

 public:
  static constexpr UINT kDialogId = 500;

  explicit CHiddenInfoDlg(CWnd* pParentWnd = nullptr);
  ~CHiddenInfoDlg() override;
};
