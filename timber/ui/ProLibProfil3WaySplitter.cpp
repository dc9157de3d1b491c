#include "timber/ui/ProLibProfil3WaySplitter.h"

#include <algorithm>
#include <string>

#include "framework/data/settings/AppUserFile.h"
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

BOOL CProLibProfil3WaySplitter::OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) {
  if (!C3WaySplitterFrame::OnCreateClient(lpcs, pContext)) return FALSE;
  CAppUserFile file;
  std::string stored;
  file.ReadStringBuffer(MakeSetupSectionName(m_nWindowNumber), "Deling", "", stored, 256);
  if (!stored.empty() || !lpcs) return TRUE;
  const int width = lpcs->cx;
  const int height = std::max(lpcs->cy - kPaneHeightMargin, 2 * kMinPaneSize);
  const int tree =
      std::max({static_cast<int>(kTreeShare * width), std::min(kTreeMinWidth, width / 2), kMinPaneSize});
  const int upper = std::max(static_cast<int>(kUpperShare * height), kMinPaneSize);
  m_wndOuter.SetColumnInfo(0, tree, kMinPaneSize);
  m_wndOuter.SetColumnInfo(1, std::max(width - tree, kMinPaneSize), kMinPaneSize);
  m_wndInner.SetRowInfo(0, upper, kMinPaneSize);
  m_wndInner.SetRowInfo(1, std::max(height - upper, kMinPaneSize), kMinPaneSize);
  m_wndOuter.RecalcLayout();
  m_wndInner.RecalcLayout();
  return TRUE;
}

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
