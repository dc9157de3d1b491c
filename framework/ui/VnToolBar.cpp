/*
 * Lets the bar's form data answer messages that the message map has not taken, before CToolBar
 * sees them; focus notices go to it through the map.
 */
#include "framework/ui/VnToolBar.h"

#include "framework/data/VnMessages.h"

IMPLEMENT_DYNAMIC(CVnToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CVnToolBar, CToolBar)
ON_MESSAGE(VNM_CONTROLFOCUS, OnControlFocus)
END_MESSAGE_MAP()

CVnToolBar::CVnToolBar() = default;

CVnToolBar::~CVnToolBar() = default;

BOOL CVnToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CToolBar::Create(pParentWnd, dwStyle, nID);
}

void CVnToolBar::OnDestroy() {
  // Detached before the base handles the destruction, while the child windows still exist.
  m_formData.DetachControls();
  CToolBar::OnDestroy();
}

LRESULT CVnToolBar::OnControlFocus(WPARAM wParam, LPARAM lParam) {
  // Bars show the control's status text only.
  m_formData.ShowStatusText(wParam, lParam);
  return 0;
}

LRESULT CVnToolBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The result counts only when the form data claims the message.
  if (m_formData.AnswerFormMessage(message, wParam, lParam, result, FALSE)) return result;
  return CToolBar::DefWindowProc(message, wParam, lParam);
}
