#pragma once
// The framework's tool bar. Framework controls (combo boxes, grids) can live
// on it as on a form: it owns a form data (CVnFormData) that makes the
// framework controls of its child windows (AttachControls, once the program
// placed them) and answers their form messages: the validation round trip,
// the modified and validating bits, the beep of refused input, the focused
// control's status text (no help information), the calculation flags,
// refreshing and re-attaching; it destroys them with its window.

#include "framework/ui/forms/VnFormData.h"
#include "platform/gui/ToolBar.h"

class CVnToolBar : public CToolBar {
  DECLARE_DYNAMIC(CVnToolBar)
  DECLARE_MESSAGE_MAP()

 public:
  CVnToolBar();
  ~CVnToolBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
  // Makes the framework controls of the bar's child windows.
  void AttachControls() { m_formData.AttachControls(this); }
  CVnFormData& GetFormData() { return m_formData; }

 protected:
  void OnDestroy() override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);

  CVnFormData m_formData;
};
