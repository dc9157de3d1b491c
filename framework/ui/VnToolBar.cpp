#include "framework/ui/VnToolBar.h"

#include "framework/data/VnMessages.h"

IMPLEMENT_DYNAMIC(CVnToolBar, CToolBar)

BEGIN_MESSAGE_MAP(CVnToolBar, CToolBar)
ON_MESSAGE(VNM_INPUTREJECTED, OnInputRejected)
ON_MESSAGE(VNM_REPLACESOURCE, OnAnswerZero)
ON_MESSAGE(VNM_DISCONNECTSOURCE, OnAnswerZero)
END_MESSAGE_MAP()

CVnToolBar::CVnToolBar() = default;

CVnToolBar::~CVnToolBar() = default;

BOOL CVnToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CToolBar::Create(pParentWnd, dwStyle, nID);
}

LRESULT CVnToolBar::OnInputRejected(WPARAM, LPARAM) {
  MessageBeep(static_cast<UINT>(-1));
  return 1;
}

LRESULT CVnToolBar::OnAnswerZero(WPARAM, LPARAM) { return 0; }
