/*
 * Ties a dialog bar to its form data, which attaches to the controls after creation, is offered
 * messages first and lets go on destruction.
 */
#include "framework/ui/VnDialogBar.h"

#include "framework/data/VnMessages.h"

IMPLEMENT_DYNAMIC(CVnDialogBar, CDialogBar)

BEGIN_MESSAGE_MAP(CVnDialogBar, CDialogBar)
ON_MESSAGE(VNM_CONTROLFOCUS, OnControlFocus)
END_MESSAGE_MAP()

CVnDialogBar::CVnDialogBar() = default;

CVnDialogBar::~CVnDialogBar() = default;

BOOL CVnDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, DWORD nStyle, UINT nID) {
  if (!CDialogBar::Create(pParentWnd, nIDTemplate, nStyle, nID)) return FALSE;
  // The template's children exist only once the base Create has succeeded.
  m_formData.AttachControls(this);
  return TRUE;
}

void CVnDialogBar::OnDestroy() {
  // Detaching comes before the base class handles the destruction.
  m_formData.DetachControls();
  CDialogBar::OnDestroy();
}

LRESULT CVnDialogBar::OnControlFocus(WPARAM wParam, LPARAM lParam) {
  // Bars show the control's status text only.
  m_formData.ShowStatusText(wParam, lParam);
  return 0;
}

LRESULT CVnDialogBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Messages the form data answers end here with its result; the others take the base class's
  // default handling.
  if (m_formData.AnswerFormMessage(message, wParam, lParam, result, FALSE)) return result;
  return CDialogBar::DefWindowProc(message, wParam, lParam);
}
