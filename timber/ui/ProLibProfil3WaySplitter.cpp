#include "timber/ui/ProLibProfil3WaySplitter.h"

#include "framework/ui/forms/ZebAlfaFormView.h"
#include "platform/gui/CmdUI.h"
#include "timber/ui/EmptyView.h"

IMPLEMENT_DYNCREATE(CProLibProfil3WaySplitter, C3WaySplitterFrame)

BEGIN_MESSAGE_MAP(CProLibProfil3WaySplitter, C3WaySplitterFrame)
ON_COMMAND_EX(26042, OnUpperViewCommand)
ON_COMMAND_EX(26044, OnUpperViewCommand)
ON_UPDATE_COMMAND_UI_RANGE(26040, 26045, OnUpdateUpperViewCommand)
END_MESSAGE_MAP()

CProLibProfil3WaySplitter::CProLibProfil3WaySplitter() { m_nWindowNumber = kWindowNumber; }

CProLibProfil3WaySplitter::~CProLibProfil3WaySplitter() = default;

const CRuntimeClass* CProLibProfil3WaySplitter::GetUpperViewClass() { return RUNTIME_CLASS(CEmptyView); }

const CRuntimeClass* CProLibProfil3WaySplitter::GetLowerViewClass() { return RUNTIME_CLASS(CEmptyView); }

BOOL CProLibProfil3WaySplitter::OnUpperViewCommand(UINT nID) {
  if (CView* upper = GetTopView()) upper->SendMessage(WM_COMMAND, nID, 0);
  return TRUE;
}

void CProLibProfil3WaySplitter::OnUpdateUpperViewCommand(CCmdUI* pCmdUI) {
  if (auto* form = dynamic_cast<CZebAlfaFormView*>(GetTopView()))
    form->OnUpdateNavigate(pCmdUI);
  else
    pCmdUI->Enable(FALSE);
}
