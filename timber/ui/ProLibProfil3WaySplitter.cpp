/*
 * Builds a frame whose right-hand panes start as empty views and gives the panes default sizes as
 * long as the user's settings hold none. The sizing runs at creation, and once more when a window
 * created under a hidden main window is first shown over a visible one. The upper view receives
 * the two forwarded commands and, if it is a form view, decides their enabling.
 */
#include "timber/ui/ProLibProfil3WaySplitter.h"

#include <algorithm>
#include <string>

#include "framework/data/settings/AppUserFile.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnMDIFrameWnd.h"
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
  CVnMDIFrameWnd* main = GetMainFrame();
  m_bSizeWhenShown = !main || !main->m_hWnd || !main->IsWindowVisible();
  if (lpcs) ApplyPaneShares(lpcs->cx, lpcs->cy);
  return TRUE;
}

void CProLibProfil3WaySplitter::ApplyPaneShares(int width, int height) {
  CAppUserFile file;
  std::string stored;
  file.ReadStringBuffer(MakeSetupSectionName(m_nWindowNumber), "Deling", "", stored, 256);
  // Any stored text at all keeps the default shares from being applied.
  if (!stored.empty()) return;
  const int tree = std::max(static_cast<int>(0.2 * width), kMinPaneSize);
  // Two minimum heights are the floor here, yet the rows can still add up to more. With minimum M
  // and right = 2M, upper is 1.36M and the remaining 0.64M is raised to M.
  const int right = std::max(height - kPaneHeightMargin, 2 * kMinPaneSize);
  const int upper = std::max(static_cast<int>(kUpperShare * right), kMinPaneSize);
  m_wndOuter.SetColumnInfo(0, tree, kMinPaneSize);
  m_wndOuter.SetColumnInfo(1, std::max(width - tree, kMinPaneSize), kMinPaneSize);
  m_wndInner.SetRowInfo(0, upper, kMinPaneSize);
  m_wndInner.SetRowInfo(1, std::max(right - upper, kMinPaneSize), kMinPaneSize);
  m_wndOuter.RecalcLayout();
  m_wndInner.RecalcLayout();
}

void CProLibProfil3WaySplitter::OnShowWindow(BOOL bShow, UINT nStatus) {
  C3WaySplitterFrame::OnShowWindow(bShow, nStatus);
  if (!bShow || !m_bSizeWhenShown) return;
  CVnMDIFrameWnd* main = GetMainFrame();
  // The flag stays set while the main window is hidden, so a later show tries again.
  if (!main || !main->m_hWnd || !main->IsWindowVisible()) return;
  // Cleared before the placement checks, so a window first shown maximised or minimised is not
  // resized by a later show.
  m_bSizeWhenShown = FALSE;
  WINDOWPLACEMENT placement;
  if (!GetWindowPlacement(&placement) || placement.showCmd != SW_SHOWNORMAL) return;
  CREATESTRUCT cs{};
  if (!GetInitialSize(cs)) return;
  RECT& r = placement.rcNormalPosition;
  r.right = r.left + cs.cx;
  r.bottom = r.top + cs.cy;
  SetWindowPlacement(&placement);
  ApplyPaneShares(cs.cx, cs.cy);
}

BOOL CProLibProfil3WaySplitter::OnUpperViewCommand(UINT nID) {
  // A view is not required: the command counts as handled either way and is not routed further.
  if (CView* upper = GetTopView()) upper->SendMessage(WM_COMMAND, nID, 0);
  return TRUE;
}

void CProLibProfil3WaySplitter::OnUpdateUpperViewCommand(CCmdUI* pCmdUI) {
  if (auto* form = dynamic_cast<CZebAlfaFormView*>(GetTopView()))
    form->OnUpdateNavigate(pCmdUI);
  else
    pCmdUI->Enable(FALSE);
}
