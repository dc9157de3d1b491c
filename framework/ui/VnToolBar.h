#pragma once
// The framework's tool bar. Framework controls (combo boxes, grids) can live
// on it as on a form: it answers the form messages of its controls. Until
// the form data of the controls exists, the answers are those of a form
// without bound controls.

#include "platform/gui/ToolBar.h"

class CVnToolBar : public CToolBar {
  DECLARE_DYNAMIC(CVnToolBar)
  DECLARE_MESSAGE_MAP()

 public:
  CVnToolBar();
  ~CVnToolBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

 protected:
  LRESULT OnInputRejected(WPARAM wParam, LPARAM lParam);
  LRESULT OnAnswerZero(WPARAM wParam, LPARAM lParam);
};
