#pragma once
// The about box (dialog 900 "Om %s"): the program family, the program's name
// and version, its purpose, module number, language and design standards. A
// right double-click with Ctrl, after a left double-click with Ctrl, shows the
// program's hidden information.

#include "framework/ui/forms/VnDialog.h"

class CAboutDialog : public CVnDialog {
  DECLARE_DYNAMIC(CAboutDialog)

 public:
  static constexpr UINT IDD = 900;

  CAboutDialog();
  ~CAboutDialog() override;

  BOOL OnInitDialog() override;
  BOOL IsCtrlDoubleClicked() const { return m_bCtrlDoubleClick; }

 protected:
  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnRButtonDblClk(UINT nFlags, CPoint point) override;

 private:
  BOOL m_bCtrlDoubleClick = FALSE;
};
