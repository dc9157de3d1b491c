#include "framework/ui/3WaySplitterFrame.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "framework/data/VnDataSource.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/output/VnDrawView.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/graphics/DrawMDIChildWnd.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/Document.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/View.h"

IMPLEMENT_DYNCREATE(C3WaySplitterFrame, CVnMDIChildWnd)

BEGIN_MESSAGE_MAP(C3WaySplitterFrame, CVnMDIChildWnd)
ON_COMMAND_RANGE(C3WaySplitterFrame::kFirstNavigateCommand, C3WaySplitterFrame::kLastNavigateCommand,
                 OnNavigate)
ON_UPDATE_COMMAND_UI_RANGE(C3WaySplitterFrame::kFirstNavigateCommand,
                           C3WaySplitterFrame::kLastNavigateCommand, OnUpdateNavigate)
ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
END_MESSAGE_MAP()

namespace {

constexpr const char* kPaneSizesKey = "Deling";
// The tree pane's size at creation.
constexpr int kTreeWidth = 200;
constexpr int kTreeHeight = 400;
// The id the new window of a pane has while the panes are exchanged.
constexpr UINT kTemporaryIdOffset = 9999;
// The frame's keys for the navigation commands, in command order, and the
// key the tree gets for each.
constexpr const char* kNavigateKeys[] = {"Alt+PgUp", "Alt+PgDown", "Alt+End",   "Alt+Home",
                                         "Alt+Left", "Alt+Up",     "Alt+Right", "Alt+Down"};
constexpr UINT kNavigateVirtualKeys[] = {VK_PRIOR, VK_NEXT, VK_END,   VK_HOME,
                                         VK_LEFT,  VK_UP,   VK_RIGHT, VK_DOWN};
constexpr LPARAM kNavigateKeyData = 0x1000001;

int AtLeastMinimum(int size) { return std::max(size, C3WaySplitterFrame::kMinPaneSize); }

}  // namespace

C3WaySplitterFrame::C3WaySplitterFrame() = default;

C3WaySplitterFrame::~C3WaySplitterFrame() = default;

const CRuntimeClass* C3WaySplitterFrame::GetUpperViewClass() { return nullptr; }
const CRuntimeClass* C3WaySplitterFrame::GetLowerViewClass() { return nullptr; }

// ---------------------------------------------------------------------------
// The rules

CSize C3WaySplitterFrame::ComputeInitialSize(CSize mainFrame, const WINDOWPLACEMENT* stored, CSize area) {
  int width = 0, height = 0;
  if (stored) {
    width = stored->rcNormalPosition.right - stored->rcNormalPosition.left;
    height = stored->rcNormalPosition.bottom - stored->rcNormalPosition.top;
  } else {
    width = std::min(static_cast<int>(0.8f * static_cast<float>(mainFrame.cx)), 870);
    height = std::min(static_cast<int>(0.8f * static_cast<float>(mainFrame.cy)), 500);
  }
  // A size stored on a larger screen is cut to the area it lives in.
  if (area.cx > 0) width = std::min(width, area.cx);
  if (area.cy > 0) height = std::min(height, area.cy);
  return CSize(AtLeastMinimum(width), AtLeastMinimum(height));
}

C3WaySplitterFrame::PaneSizes C3WaySplitterFrame::ComputePaneSizes(const std::string& text, int width,
                                                                   int height, const int currentRows[2]) {
  PaneSizes sizes{};
  std::vector<int> numbers;
  size_t start = 0;
  while (!text.empty() && start <= text.size() && numbers.size() < 4) {
    const size_t end = text.find_first_of(",;", start);
    const std::string field = text.substr(start, end == std::string::npos ? end : end - start);
    char* stop = nullptr;
    const long value = std::strtol(field.c_str(), &stop, 10);
    while (stop && (*stop == ' ' || *stop == '\t')) ++stop;
    if (field.empty() || !stop || *stop != '\0' || value < -100000 || value > 100000) {
      // A damaged text counts as none.
      numbers.clear();
      break;
    }
    numbers.push_back(static_cast<int>(value));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The first size of a pair may not take the room the second needs; the
  // second is cut so that both fit.
  auto pair = [](int first, int second, int total, int* out) {
    first = std::min(first, total - C3WaySplitterFrame::kMinPaneSize);
    out[0] = AtLeastMinimum(first);
    out[1] = AtLeastMinimum(std::min(second, total - out[0]));
  };
  if (numbers.empty()) {
    sizes.columns[0] = AtLeastMinimum(static_cast<int>(0.2 * width));
    sizes.columns[1] = AtLeastMinimum(static_cast<int>(0.8 * width));
    sizes.rows[0] = sizes.rows[1] = AtLeastMinimum(static_cast<int>(0.5 * height));
    return sizes;
  }
  pair(numbers[0], numbers.size() > 1 ? numbers[1] : width - numbers[0], width, sizes.columns);
  if (numbers.size() >= 4) {
    pair(numbers[2], numbers[3], height, sizes.rows);
  } else {
    sizes.rows[0] = AtLeastMinimum(currentRows[0]);
    sizes.rows[1] = AtLeastMinimum(currentRows[1]);
  }
  return sizes;
}

std::string C3WaySplitterFrame::ComposeTitle(const std::string& current, const std::string& itemText) {
  std::string title = current;
  const size_t separator = title.find(" - ", 1);
  if (separator != std::string::npos) title.erase(separator);
  return itemText.empty() ? title : title + " - " + itemText;
}

// ---------------------------------------------------------------------------
// Creation

BOOL C3WaySplitterFrame::GetInitialSize(CREATESTRUCT& cs) {
  CAppUserFile file;
  WINDOWPLACEMENT stored;
  const BOOL haveStored = file.ReadChildPlacement(m_nWindowNumber, m_nWindowNumber, stored);
  CSize main(1000, 800), area(0, 0);
  if (CVnMDIFrameWnd* frame = GetMainFrame(); frame && frame->m_hWnd) {
    CRect r;
    frame->GetWindowRect(&r);
    main = CSize(r.Width(), r.Height());
    frame->GetClientRect(&r);
    area = CSize(r.Width(), r.Height());
  }
  const CSize size = ComputeInitialSize(main, haveStored ? &stored : nullptr, area);
  cs.cx = size.cx;
  cs.cy = size.cy;
  return TRUE;
}

BOOL C3WaySplitterFrame::PreCreateWindow(CREATESTRUCT& cs) {
  return GetInitialSize(cs) && CVnMDIChildWnd::PreCreateWindow(cs);
}

BOOL C3WaySplitterFrame::OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext) {
  const CRuntimeClass* upper = GetUpperViewClass();
  const CRuntimeClass* lower = GetLowerViewClass();
  if (!pContext || !pContext->m_pNewViewClass || !upper || !lower) return FALSE;
  if (!m_wndOuter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
  if (!m_wndOuter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(kTreeWidth, kTreeHeight), pContext))
    return FALSE;
  if (!m_wndInner.CreateStatic(&m_wndOuter, 2, 1, WS_CHILD | WS_VISIBLE | WS_BORDER,
                               static_cast<UINT>(m_wndOuter.IdFromRowCol(0, 1))))
    return FALSE;
  const int height = std::max(lpcs ? lpcs->cy - kPaneHeightMargin : 0, 20);
  if (!m_wndInner.CreateView(0, 0, upper, CSize(0, height), pContext) ||
      !m_wndInner.CreateView(1, 0, lower, CSize(0, height), pContext))
    return FALSE;
  m_pUpperView = dynamic_cast<CView*>(m_wndInner.GetPane(0, 0));
  m_pLowerView = dynamic_cast<CView*>(m_wndInner.GetPane(1, 0));
  if (!m_pUpperView || !m_pLowerView) return FALSE;
  // The two panes share a change of the window's height as the user split
  // it, instead of the lower one taking all of it (a short window, tiled
  // among others, left the drawing a strip too low for its bars).
  m_wndInner.SetRowsProportional(TRUE);
  m_wndInner.SetLayoutHook([this] { FitInnerRows(); });
  for (UINT i = 0; i <= kLastNavigateCommand - kFirstNavigateCommand; ++i)
    AddAccelerator(kFirstNavigateCommand + i, kNavigateKeys[i]);
  // The tree is the active view until the user chooses another.
  SetActiveView(GetTreeView(), FALSE);
  m_bFirstShowPending = TRUE;
  RestorePaneSizes(lpcs ? lpcs->cx : 0, lpcs ? lpcs->cy : 0);
  return TRUE;
}

void C3WaySplitterFrame::RestorePaneSizes(int width, int height) {
  CAppUserFile file;
  std::string text;
  file.ReadStringBuffer(MakeSetupSectionName(m_nWindowNumber), kPaneSizesKey, "", text, 256);
  // The rows keep their creation heights unless the text gives others.
  const int creation = std::max(height - kPaneHeightMargin, 20);
  const int rows[2] = {creation, creation};
  const PaneSizes sizes = ComputePaneSizes(text, width, height, rows);
  m_wndOuter.SetColumnInfo(0, sizes.columns[0], kMinPaneSize);
  m_wndOuter.SetColumnInfo(1, sizes.columns[1], kMinPaneSize);
  // Only the default width follows the tree's items.
  m_nFittedTreeWidth = text.empty() ? 0 : -1;
  m_wndInner.SetRowInfo(0, sizes.rows[0], kMinPaneSize);
  m_wndInner.SetRowInfo(1, sizes.rows[1], kMinPaneSize);
  m_wndOuter.RecalcLayout();
  m_wndInner.RecalcLayout();
}

void C3WaySplitterFrame::FitInnerRows() {
  if (!m_wndInner.m_hWnd) return;
  CRect inner;
  m_wndInner.GetClientRect(&inner);
  int most = 0;
  if (auto* view = dynamic_cast<CScrollView*>(m_pUpperView); view && view->m_hWnd)
    most = view->GetHeightShowingAll(inner.Width());
  m_wndInner.SetRowLimits(0, kLeastUpperHeight, most);
  int least = kLeastDrawingHeight;
  if (auto* drawing = dynamic_cast<CDrawMDIChildWnd*>(m_pLowerFrame); drawing && drawing->m_hWnd)
    least += drawing->GetBarsHeight();
  m_wndInner.SetRowLimits(1, least, 0);
  // A window too short for both least heights takes the room from the
  // drawing (the lower pane gets what the upper one leaves); it is no
  // shorter than leaves the drawing room for its scroll bars beside its
  // bars. Shorter, the drawing shrank to a strip with no scroll bar, or to
  // nothing.
  CRect frame;
  GetWindowRect(&frame);
  const int around = frame.Height() - inner.Height();
  if (inner.Height() > 0 && around >= 0)
    SetMinTrackSize(CSize(0, kLeastUpperHeight + CSplitterWnd::kBarSize + least - kLeastDrawingHeight +
                                 kLeastScrolledDrawingHeight + around));
}

void C3WaySplitterFrame::StoreLayout() {
  if (!m_wndOuter.m_hWnd || !m_wndInner.m_hWnd) return;
  int sizes[4] = {0, 0, 0, 0}, minimum = 0;
  m_wndOuter.GetColumnInfo(0, sizes[0], minimum);
  m_wndOuter.GetColumnInfo(1, sizes[1], minimum);
  m_wndInner.GetRowInfo(0, sizes[2], minimum);
  m_wndInner.GetRowInfo(1, sizes[3], minimum);
  CAppUserFile file;
  const std::string section = MakeSetupSectionName(m_nWindowNumber);
  file.WriteString(section, kPaneSizesKey,
                   std::to_string(sizes[0]) + "," + std::to_string(sizes[1]) + "," +
                       std::to_string(sizes[2]) + "," + std::to_string(sizes[3]));
  WINDOWPLACEMENT placement;
  if (GetWindowPlacement(&placement)) {
    std::string text;
    FormatWindowPlacement(placement, text);
    file.WriteString(section, MakeWindowKeyName(m_nWindowNumber), text);
  }
}

void C3WaySplitterFrame::FitTreePane() {
  CTreeViewEx* tree = GetTreeView();
  if (m_nFittedTreeWidth < 0 || !tree || !m_wndOuter.m_hWnd) return;
  int width = 0, minimum = 0;
  m_wndOuter.GetColumnInfo(0, width, minimum);
  // A width other than the one last laid out here is the user's.
  if (m_nFittedTreeWidth > 0 && width != m_nFittedTreeWidth) {
    m_nFittedTreeWidth = -1;
    return;
  }
  m_nFittedTreeWidth = width;
  CRect frame;
  m_wndOuter.GetClientRect(&frame);
  const int wanted = std::min(tree->GetIdealWidth(), static_cast<int>(0.4 * frame.Width()));
  if (wanted <= width) return;
  int right = 0;
  m_wndOuter.GetColumnInfo(1, right, minimum);
  m_wndOuter.SetColumnInfo(0, wanted, kMinPaneSize);
  m_wndOuter.SetColumnInfo(1, AtLeastMinimum(right - (wanted - width)), kMinPaneSize);
  m_wndOuter.RecalcLayout();
  m_wndOuter.GetColumnInfo(0, m_nFittedTreeWidth, minimum);
}

void C3WaySplitterFrame::OnShowWindow(BOOL bShow, UINT nStatus) {
  CVnMDIChildWnd::OnShowWindow(bShow, nStatus);
  if (!bShow || !m_bFirstShowPending) return;
  m_bFirstShowPending = FALSE;
  if (OpensMaximized()) {
    MDIMaximize();
    // The default split (not the stored one, nor the user's) is that of
    // the window's size as it opens.
    if (m_nFittedTreeWidth >= 0) {
      CRect window;
      GetWindowRect(&window);
      RestorePaneSizes(window.Width(), window.Height());
    }
  }
  FitTreePane();
}

BOOL C3WaySplitterFrame::OpensMaximized() {
  // A window opening beside others opens maximised when the active one is
  // (the main window's area does so). One opening alone opens as the last
  // one of its number closed was shown; a document's window (number 0) is
  // maximised when none was stored yet, a table's opens at its own size.
  if (CMDIFrameWnd* main = GetMDIFrame()) {
    for (CMDIChildWnd* other : main->GetChildFrames()) {
      if (other != this && other->IsWindowVisible()) return FALSE;
    }
  }
  CAppUserFile file;
  WINDOWPLACEMENT stored;
  if (!file.ReadChildPlacement(m_nWindowNumber, m_nWindowNumber, stored)) return m_nWindowNumber == 0;
  return stored.showCmd == static_cast<UINT>(SW_SHOWMAXIMIZED);
}

LRESULT C3WaySplitterFrame::OnHelpHitTest(WPARAM wParam, LPARAM lParam) {
  return m_pUpperView && m_pUpperView->m_hWnd ? m_pUpperView->SendMessage(WM_HELPHITTEST, wParam, lParam) : 0;
}

void C3WaySplitterFrame::OnClose() {
  // The default lower view comes back first, so that a lower frame never
  // outlives the document window.
  if (m_pUpperView) {
    m_pUpperView->SetFocus();
    SetActiveView(m_pUpperView);
  }
  SetupBottomPane(GetLowerViewClass(), 0, FALSE);
  CVnMDIChildWnd::OnClose();
}

void C3WaySplitterFrame::OnDestroy() {
  StoreLayout();
  m_pUpperView = nullptr;
  m_pLowerView = nullptr;
  m_pLowerFrame = nullptr;
  CVnMDIChildWnd::OnDestroy();
}

// ---------------------------------------------------------------------------
// The panes

CTreeViewEx* C3WaySplitterFrame::GetTreeView() const {
  return m_wndOuter.m_hWnd ? dynamic_cast<CTreeViewEx*>(m_wndOuter.GetPane(0, 0)) : nullptr;
}

CDocument* C3WaySplitterFrame::GetTreeDocument() const {
  CTreeViewEx* tree = GetTreeView();
  return tree ? tree->GetDocument() : nullptr;
}

CDocument* C3WaySplitterFrame::GetActiveDocument() {
  CDocument* document = GetTreeDocument();
  return document ? document : CVnMDIChildWnd::GetActiveDocument();
}

BOOL C3WaySplitterFrame::ShowSource(CVnDataSource* source, int viewIndex) {
  CTreeViewEx* tree = GetTreeView();
  return tree && tree->SelectRecord(source, viewIndex);
}

CView* C3WaySplitterFrame::CreateReplacementView(const CRuntimeClass* viewClass, CView* replaced, UINT nID) {
  if (!viewClass || !m_wndInner.m_hWnd) return nullptr;
  CCreateContext context;
  context.m_pCurrentDoc = replaced ? replaced->GetDocument() : GetTreeDocument();
  context.m_pNewDocTemplate = context.m_pCurrentDoc ? context.m_pCurrentDoc->GetDocTemplate() : nullptr;
  context.m_pLastView = replaced;
  std::unique_ptr<CView> made = viewClass->CreateAs<CView>();
  if (!made) return nullptr;
  CView* view = made.get();
  std::unique_ptr<CWnd> owned(std::move(made));
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_BORDER, CRect(0, 0, 0, 0), &m_wndInner, nID, &context))
    return nullptr;
  AdoptWindow(std::move(owned));
  view->SendMessage(WM_INITIALUPDATE, 0, 0);
  return view;
}

BOOL C3WaySplitterFrame::ReplaceTopView(const CRuntimeClass* viewClass, BOOL force) {
  if (!viewClass || !m_pUpperView) return FALSE;
  CView* active = GetActiveView();
  const BOOL upperWasActive = active == m_pUpperView;
  // Pending input in the upper view's controls is written first.
  if (upperWasActive && m_pUpperView->IsChild(GetFocus())) m_pUpperView->SetFocus();
  if (!force && m_pUpperView->GetRuntimeClass() == viewClass) {
    OnUpdateFrameTitle(TRUE);
    return TRUE;
  }
  if (upperWasActive) SetActiveView(m_pLowerView, FALSE);
  const UINT temporary = static_cast<UINT>(m_wndInner.IdFromRowCol(0, 0)) + kTemporaryIdOffset;
  CView* view = CreateReplacementView(viewClass, m_pUpperView, temporary);
  if (!view) {
    if (upperWasActive) SetActiveView(m_pUpperView, FALSE);
    return FALSE;
  }
  CView* old = m_pUpperView;
  m_wndInner.SetRedraw(FALSE);
  old->SetDlgCtrlID(static_cast<int>(temporary));
  old->ShowWindow(SW_HIDE);
  view->SetDlgCtrlID(m_wndInner.IdFromRowCol(0, 0));
  view->ShowWindow(SW_SHOW);
  m_pUpperView = view;
  // The old view may be the one whose event asked for the new one (a
  // double click on a row of its list): it goes once that event is over.
  old->DestroyWindow();
  m_wndInner.SetRedraw(TRUE);
  m_wndInner.RecalcLayout();
  if (upperWasActive) SetActiveView(view, FALSE);
  FitTreePane();
  RedrawWindow();
  OnUpdateFrameTitle(TRUE);
  return TRUE;
}

BOOL C3WaySplitterFrame::SetupBottomPane(const CRuntimeClass* cls, DWORD linkFlags, BOOL force) {
  if (!cls || !m_pLowerView) return FALSE;
  // A drawing view there now learns the flags of the link shown.
  if (auto* drawing = dynamic_cast<CVnDrawView*>(m_pLowerView))
    drawing->SetLinkFlags(static_cast<int>(linkFlags));
  const BOOL wantFrame = (linkFlags & CVnChangeView::kFrameClass) != 0;
  if (!force) {
    if (wantFrame && m_pLowerFrame && m_pLowerFrame->GetRuntimeClass() == cls) return TRUE;
    if (!wantFrame && m_pLowerView->GetRuntimeClass() == cls) return TRUE;
  }
  const BOOL lowerWasActive = GetActiveView() == m_pLowerView;
  if (lowerWasActive) SetActiveView(m_pUpperView, FALSE);
  auto restore = [&] {
    if (lowerWasActive) SetActiveView(m_pLowerView, FALSE);
  };
  const UINT temporary = static_cast<UINT>(m_wndInner.IdFromRowCol(1, 0)) + kTemporaryIdOffset;
  CWnd* newWindow = nullptr;
  CView* newView = nullptr;
  CFrameWnd* newFrame = nullptr;
  if (!wantFrame) {
    newView = CreateReplacementView(cls, m_pLowerView, temporary);
    newWindow = newView;
  } else {
    std::unique_ptr<CFrameWnd> made = cls->CreateAs<CFrameWnd>();
    if (!made) {
      restore();
      return FALSE;
    }
    newFrame = made.get();
    std::unique_ptr<CWnd> owned(std::move(made));
    CDocument* document = m_pLowerView->GetDocument() ? m_pLowerView->GetDocument() : GetTreeDocument();
    if (!newFrame->CreateInsideWindow(&m_wndInner, temporary, document)) {
      restore();
      return FALSE;
    }
    AdoptWindow(std::move(owned));
    // Made visible without taking the focus from where the user is.
    newFrame->InitialUpdateFrame(document, FALSE);
    newFrame->ShowWindow(SW_SHOWNA);
    newView = newFrame->GetActiveView();
    newWindow = newFrame;
  }
  if (!newWindow || !newView) {
    if (newWindow) newWindow->DestroyWindow();
    restore();
    return FALSE;
  }
  newWindow->ShowWindow(SW_HIDE);
  m_wndInner.SetRedraw(FALSE);
  CWnd* oldWindow = m_pLowerFrame ? static_cast<CWnd*>(m_pLowerFrame) : static_cast<CWnd*>(m_pLowerView);
  oldWindow->SetDlgCtrlID(static_cast<int>(temporary) + 1);
  oldWindow->ShowWindow(SW_HIDE);
  newWindow->SetDlgCtrlID(m_wndInner.IdFromRowCol(1, 0));
  newWindow->ShowWindow(SW_SHOW);
  m_pLowerView = newView;
  m_pLowerFrame = newFrame;
  oldWindow->DestroyWindow();
  m_wndInner.SetRedraw(TRUE);
  m_wndInner.RecalcLayout();
  if (newFrame) {
    newFrame->RecalcLayout();
    newFrame->RedrawWindow();
  }
  if (auto* drawing = dynamic_cast<CVnDrawView*>(m_pLowerView)) {
    drawing->OnPlacedInPane();
    drawing->SetLinkFlags(static_cast<int>(linkFlags));
  }
  if (lowerWasActive) SetActiveView(m_pLowerView, FALSE);
  return TRUE;
}

BOOL C3WaySplitterFrame::UpdateSourceCommand(CCmdUI* pCmdUI, CVnDataSource* source, int viewIndex) {
  if (!source) {
    pCmdUI->Enable(FALSE);
    pCmdUI->SetCheck(0);
    return FALSE;
  }
  CVnChangeView* link = source->GetChangeView(viewIndex, FALSE);
  CTreeViewEx* tree = GetTreeView();
  CVnChangeView* selected = tree ? tree->GetSelectedItemRef().GetObject() : nullptr;
  pCmdUI->Enable(link != nullptr);
  pCmdUI->SetCheck(link && link == selected ? 1 : 0);
  return TRUE;
}

LRESULT C3WaySplitterFrame::SendToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* except) {
  if (m_pUpperView && m_pUpperView != except) m_pUpperView->SendMessage(message, wParam, lParam);
  if (m_pLowerView && m_pLowerView != except) m_pLowerView->SendMessage(message, wParam, lParam);
  CTreeViewEx* tree = GetTreeView();
  if (!tree) return 0;
  if (tree == except) return 1;
  return tree->SendMessage(message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Routing, title, navigation

BOOL C3WaySplitterFrame::OnFrameCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  // While the lower frame's view is active, its frame comes first.
  if (m_pLowerFrame && m_pLowerView && GetActiveView() == m_pLowerView &&
      m_pLowerFrame->OnFrameCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    return TRUE;
  return CVnMDIChildWnd::OnFrameCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void C3WaySplitterFrame::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CVnMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
  std::string item;
  if (CTreeViewEx* tree = GetTreeView()) tree->GetSelectedItemText(item);
  const std::string title = ComposeTitle(GetWindowText(), item);
  if (title != GetWindowText()) SetWindowText(title);
}

void C3WaySplitterFrame::OnNavigate(UINT nID) {
  CTreeViewEx* tree = GetTreeView();
  if (!tree || nID < kFirstNavigateCommand || nID > kLastNavigateCommand) return;
  const UINT key = kNavigateVirtualKeys[nID - kFirstNavigateCommand];
  HWND h = tree->m_hWnd;
  tree->SendMessage(WM_KEYDOWN, key, kNavigateKeyData);
  if (CWnd::FromHandle(h) == tree)
    tree->SendMessage(WM_KEYUP, key, kNavigateKeyData | (1u << 30) | (1u << 31));
}

void C3WaySplitterFrame::OnUpdateNavigate(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
