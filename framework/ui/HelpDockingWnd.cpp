#include "framework/ui/HelpDockingWnd.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/data/settings/AppUserFile.h"
#include "framework/ui/TegneInfo.h"
#include "platform/gui/CommandIds.h"

IMPLEMENT_DYNAMIC(CHelpDockingWnd, CDockingBar)

BEGIN_MESSAGE_MAP(CHelpDockingWnd, CDockingBar)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSplitKey = "Deling";

}  // namespace

CHelpDockingWnd::CHelpDockingWnd() = default;

CHelpDockingWnd::~CHelpDockingWnd() {
  if (m_hWnd) DestroyWindow();
  if (m_pHelpInfo) m_pHelpInfo->ForgetHelpWindow(this);
}

int CHelpDockingWnd::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CDockingBar::OnCreate(lpCreateStruct) == -1) return -1;
  for (int row = 0; row < kRows; ++row) {
    auto pane = std::make_unique<CWnd>();
    // A pane that cannot be made leaves the pane empty; the bar stays.
    if (pane->Create(nullptr, "", WS_CHILD | WS_VISIBLE,
                     CRect(0, 0, 100, m_rowHeights[static_cast<size_t>(row)]), this,
                     AFX_IDW_PANE_FIRST + static_cast<UINT>(row)))
      m_panes[static_cast<size_t>(row)] = std::move(pane);
  }
  LayoutRows();
  return 0;
}

void CHelpDockingWnd::OnDestroy() {
  if (m_pHelpInfo) m_pHelpInfo->ForgetHelpWindow(this);
  m_pHelpInfo = nullptr;
  // The split is kept for the next start.
  std::string text = std::to_string(m_rowHeights[0]) + "," + std::to_string(m_rowHeights[1]) + "," +
                     std::to_string(m_rowHeights[2]);
  CAppUserFile file;
  file.WriteString(MakeSetupSectionName(1), kSplitKey, text);
  CDockingBar::OnDestroy();
}

void CHelpDockingWnd::OnSize(UINT nType, int cx, int cy) {
  // The rows keep the proportions they had; rows without height share
  // 2/3, 1/15 and 4/15.
  float shares[kRows] = {2.0f / 3.0f, 1.0f / 15.0f, 4.0f / 15.0f};
  int sum = m_rowHeights[0] + m_rowHeights[1] + m_rowHeights[2];
  if (sum > 0) {
    for (int row = 0; row < kRows; ++row)
      shares[row] = static_cast<float>(m_rowHeights[static_cast<size_t>(row)]) / static_cast<float>(sum);
  }
  CDockingBar::OnSize(nType, cx, cy);
  CRect inside;
  GetInsideRect(inside);
  if (inside.Height() <= kMinRowHeight) return;
  int available = inside.Height();
  for (int row = 0; row < kRows; ++row) {
    int height = static_cast<int>(shares[row] * static_cast<float>(available));
    m_rowHeights[static_cast<size_t>(row)] = std::max(height, kMinRowHeight);
  }
  LayoutRows();
}

void CHelpDockingWnd::LayoutRows() {
  CRect inside;
  GetInsideRect(inside);
  int y = inside.top;
  for (int row = 0; row < kRows; ++row) {
    int height = m_rowHeights[static_cast<size_t>(row)];
    if (CWnd* pane = m_panes[static_cast<size_t>(row)].get())
      pane->MoveWindow(inside.left, y, inside.Width(), height, TRUE);
    y += height;
  }
}

void CHelpDockingWnd::RestoreSplit() {
  if (!m_bSplitNotRestored) return;
  m_bSplitNotRestored = FALSE;
  CAppUserFile file;
  std::string text;
  file.ReadStringBuffer(MakeSetupSectionName(1), kSplitKey, "", text, 256);
  if (!text.empty()) {
    // Numbers separated by "," or ";": the first three are the rows' heights.
    std::array<int, kRows> heights = m_rowHeights;
    int count = 0;
    size_t start = 0;
    while (count < kRows && start <= text.size()) {
      size_t end = text.find_first_of(",;", start);
      std::string number = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      heights[static_cast<size_t>(count++)] = std::max(std::atoi(number.c_str()), kMinRowHeight);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    m_rowHeights = heights;
    LayoutRows();
  }
  RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CHelpDockingWnd::ShowHelpInfo(CTegneInfo* pInfo, int nFormId, int nTitleId, int nControlId, int nSubId) {
  bool changed = pInfo != m_pHelpInfo;
  if (changed) {
    // Only the current info knows the pane, so that the pane can tell it
    // when it goes.
    if (m_pHelpInfo) m_pHelpInfo->ForgetHelpWindow(this);
    if (!pInfo) {
      m_pHelpInfo = nullptr;
      m_nFormId = 0;
      RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      return;
    }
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
      if (CWnd* pane = m_panes[static_cast<size_t>(row)].get()) pane->RedrawWindow();
    }
  }
}

void CHelpDockingWnd::ForgetHelpInfo(CTegneInfo* pInfo) {
  if (pInfo && pInfo == m_pHelpInfo) {
    m_pHelpInfo = nullptr;
    m_nFormId = 0;
    // The panes show nothing now.
    if (m_hWnd) RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
}
