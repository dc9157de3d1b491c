#include "framework/ui/VnDialogBar.h"

#include "framework/data/VnMessages.h"

IMPLEMENT_DYNAMIC(CVnDialogBar, CDialogBar)

BEGIN_MESSAGE_MAP(CVnDialogBar, CDialogBar)
ON_MESSAGE(VNM_INPUTREJECTED, OnInputRejected)
ON_MESSAGE(VNM_REPLACESOURCE, OnAnswerZero)
ON_MESSAGE(VNM_DISCONNECTSOURCE, OnAnswerZero)
END_MESSAGE_MAP()

CVnDialogBar::CVnDialogBar() = default;

CVnDialogBar::~CVnDialogBar() = default;

LRESULT CVnDialogBar::OnInputRejected(WPARAM, LPARAM) {
  MessageBeep(static_cast<UINT>(-1));
  return 1;
}

LRESULT CVnDialogBar::OnAnswerZero(WPARAM, LPARAM) { return 0; }
