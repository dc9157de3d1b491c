#include "framework/ui/HelpDockingWnd.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/data/settings/AppUserFile.h"
#include "framework/ui/HelpAlfaCView.h"
#include "framework/ui/HelpAlfaVView.h"
#include "framework/ui/HelpGraphicView.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CHelpDockingWnd, CDockingBar)

BEGIN_MESSAGE_MAP(CHelpDockingWnd, CDockingBar)
ON_MESSAGE(CHelpDockingWnd::kPostedFrontHelp, OnPostedFrontHelp)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSplitKey = "Deling";

}  // namespace

CHelpDockingWnd::CHelpDockingWnd() = default;

CHelpDockingWnd::~CHelpDockingWnd() {
  if (m_pHelpInfo) m_pHelpInfo->ForgetHelpWindow(this);
}

int CHelpDockingWnd::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CDockingBar::OnCreate(lpCreateStruct) == -1) return -1;
  struct Row {
    const CRuntimeClass* view;
    CSize size;
  };
  const Row rows[kRows] = {{RUNTIME_CLASS(CHelpGraphicView), CSize(100, 200)},
                           {RUNTIME_CLASS(CHelpAlfaCView), CSize(100, 20)},
                           {RUNTIME_CLASS(CHelpAlfaVView), CSize(100, 80)}};
  // A splitter that cannot be made leaves the pane empty; the bar stays.
  BOOL made = m_wndSplitter.CreateStatic(this, kRows, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST);
  for (int row = 0; made && row < kRows; ++row)
    made = m_wndSplitter.CreateView(row, 0, rows[row].view, rows[row].size, nullptr);
  if (!made) {
    if (m_wndSplitter.m_hWnd) m_wndSplitter.DestroyWindow();
    return 0;
  }
  for (int row = 0; row < kRows; ++row) {
    if (auto* view = dynamic_cast<CView*>(m_wndSplitter.GetPane(row, 0))) view->OnInitialUpdate();
  }
  CRect inside;
  GetInsideRect(inside);
  m_wndSplitter.MoveWindow(&inside);
  m_laidOut = GetRowHeights();
  return 0;
}

void CHelpDockingWnd::OnDestroy() {
  if (m_pHelpInfo) m_pHelpInfo->ForgetHelpWindow(this);
  m_pHelpInfo = nullptr;
  // The split is kept for the next start.
  if (HasSplitter()) {
    std::string text = std::to_string(GetRowHeight(0)) + "," + std::to_string(GetRowHeight(1)) + "," +
                       std::to_string(GetRowHeight(2));
    CAppUserFile file;
    file.WriteString(MakeSetupSectionName(1), kSplitKey, text);
  }
  CDockingBar::OnDestroy();
}

int CHelpDockingWnd::GetRowHeight(int row) const {
  int height = 0, minimum = 0;
  if (HasSplitter()) m_wndSplitter.GetRowInfo(row, height, minimum);
  return height;
}

CWnd* CHelpDockingWnd::GetPane(int row) const {
  return HasSplitter() ? m_wndSplitter.GetPane(row, 0) : nullptr;
}

void CHelpDockingWnd::SetRowHeights(const std::array<int, kRows>& heights) {
  for (int row = 0; row < kRows; ++row)
    m_wndSplitter.SetRowInfo(row, std::max(heights[static_cast<size_t>(row)], kMinRowHeight), kMinRowHeight);
  m_wndSplitter.RecalcLayout();
  m_laidOut = GetRowHeights();
}

void CHelpDockingWnd::OnSize(UINT nType, int cx, int cy) {
  // The rows keep the proportions they had. Rows the user moved since the
  // last layout give new proportions; a layout squeezed by the minimum
  // heights (a pane still small) does not.
  if (HasSplitter() && GetRowHeights() != m_laidOut) TakeShares();
  CDockingBar::OnSize(nType, cx, cy);
  CRect inside;
  GetInsideRect(inside);
  if (!HasSplitter() || inside.Height() <= kMinRowHeight) return;
  m_wndSplitter.SetWindowPos(nullptr, inside.left, inside.top, inside.Width(), inside.Height(),
                             SWP_NOACTIVATE | SWP_NOZORDER);
  // The field text is one line: its row keeps its height. The sketch and
  // the form text share the rest in their proportions.
  const int sum = GetRowHeight(0) + GetRowHeight(1) + GetRowHeight(2);
  const int line =
      std::clamp(m_nTextRowHeight, kMinRowHeight, std::max(kMinRowHeight, sum - 2 * kMinRowHeight));
  const int rest = sum - line;
  const float shared = m_shares[0] + m_shares[2];
  const int sketch =
      shared > 0.0f ? static_cast<int>(m_shares[0] / shared * static_cast<float>(rest)) : rest / 2;
  SetRowHeights({sketch, line, rest - sketch});
}

std::array<int, CHelpDockingWnd::kRows> CHelpDockingWnd::GetRowHeights() const {
  return {GetRowHeight(0), GetRowHeight(1), GetRowHeight(2)};
}

void CHelpDockingWnd::TakeShares() {
  const std::array<int, kRows> heights = GetRowHeights();
  const int sum = heights[0] + heights[1] + heights[2];
  if (sum <= 0) return;
  for (size_t row = 0; row < kRows; ++row)
    m_shares[row] = static_cast<float>(heights[row]) / static_cast<float>(sum);
  m_nTextRowHeight = heights[1];
}

void CHelpDockingWnd::RestoreSplit() {
  if (!m_bSplitNotRestored) return;
  m_bSplitNotRestored = FALSE;
  CAppUserFile file;
  std::string text;
  file.ReadStringBuffer(MakeSetupSectionName(1), kSplitKey, "", text, 256);
  if (!text.empty() && HasSplitter()) {
    // Numbers separated by "," or ";": the first three are the rows' heights.
    std::array<int, kRows> heights = GetRowHeights();
    int count = 0;
    size_t start = 0;
    while (count < kRows && start <= text.size()) {
      size_t end = text.find_first_of(",;", start);
      std::string number = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      heights[static_cast<size_t>(count++)] = std::atoi(number.c_str());
      if (end == std::string::npos) break;
      start = end + 1;
    }
    SetRowHeights(heights);
    TakeShares();
  }
  RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CHelpDockingWnd::ShowHelpInfo(CTegneInfo* pInfo, int nFormId, int nTitleId, int nControlId, int nSubId) {
  if (!pInfo) {
    // None: the panes show nothing (they are repainted when they showed
    // something).
    if (!m_pHelpInfo) return;
    m_pHelpInfo->ForgetHelpWindow(this);
    m_pHelpInfo = nullptr;
    m_nFormId = 0;
    if (m_hWnd) RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return;
  }
  bool changed = pInfo != m_pHelpInfo;
  if (changed) {
    // Only the current info knows the pane, so that the pane can tell it
    // when it goes.
    if (m_pHelpInfo) m_pHelpInfo->ForgetHelpWindow(this);
    m_pHelpInfo = pInfo;
    m_nFormId = nFormId;
  }
  m_nTitleId = nTitleId;
  m_nControlId = nControlId;
  m_nSubId = nSubId;
  pInfo->SetFocusInfo(nTitleId, nControlId, nSubId, this);
  if (changed) {
    RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  } else {
    for (int row = 0; row < 2; ++row) {
      if (CWnd* pane = GetPane(row)) pane->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
  }
}

void CHelpDockingWnd::ForgetHelpInfo(CTegneInfo* pInfo) {
  if (pInfo && pInfo == m_pHelpInfo) {
    m_pHelpInfo = nullptr;
    m_nFormId = 0;
    // The panes show nothing now, until the window in front shows its help
    // (not from within the end of the window whose help went).
    if (m_hWnd) {
      RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      PostMessage(kPostedFrontHelp, 0, 0);
    }
  }
}

LRESULT CHelpDockingWnd::OnPostedFrontHelp(WPARAM, LPARAM) {
  if (m_pHelpInfo) return 0;
  if (auto* main = dynamic_cast<CVnMDIFrameWnd*>(AfxGetMainWnd()); main && main->m_hWnd)
    main->ShowHelpOfActiveWindow();
  return 0;
}
