#pragma once
// The framework's dialog bar: its template's children become framework
// controls when it is created (its form data, CVnFormData), and it answers
// their form messages as the framework tool bar does. The programs create
// none.

#include "framework/ui/forms/VnFormData.h"
#include "platform/gui/DialogBar.h"

class CVnDialogBar : public CDialogBar {
  DECLARE_DYNAMIC(CVnDialogBar)
  DECLARE_MESSAGE_MAP()

 public:
  CVnDialogBar();
  ~CVnDialogBar() override;

  // The dialog bar of the template, then the framework controls.
  BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, DWORD nStyle, UINT nID);
  CVnFormData& GetFormData() { return m_formData; }

 protected:
  void OnDestroy() override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);

  CVnFormData m_formData;
};
