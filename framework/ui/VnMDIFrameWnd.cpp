#include "framework/ui/VnMDIFrameWnd.h"

#include <sys/stat.h>

#include "framework/data/ZebDocument.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrintView.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnViewAudit.h"
#include "framework/ui/VnWinApp.h"
#include "framework/ui/ZebWinApp.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Places.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Brush.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/Document.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/View.h"

IMPLEMENT_DYNCREATE(CVnMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CVnMDIFrameWnd, CMDIFrameWnd)
ON_MESSAGE(WM_SETTINGCHANGE, OnSettingChange)
ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateCascade)
ON_COMMAND(26048, OnHelpSearch)
ON_COMMAND(26050, OnHelpContents)
ON_COMMAND(ID_HELP_INDEX, OnHelpContents)
ON_UPDATE_COMMAND_UI(26048, OnUpdateProgramHelp)
ON_UPDATE_COMMAND_UI(26050, OnUpdateProgramHelp)
ON_UPDATE_COMMAND_UI(ID_HELP_INDEX, OnUpdateProgramHelp)
ON_COMMAND(ID_HELP_USING, OnHelpUsing)
ON_UPDATE_COMMAND_UI(ID_HELP_USING, OnUpdateProgramHelp)
ON_COMMAND(26051, OnHelpFamily)
ON_UPDATE_COMMAND_UI(26051, OnUpdateHelpFamily)
ON_COMMAND(26020, OnHelpWindow)
ON_UPDATE_COMMAND_UI(26020, OnUpdateHelpWindow)
ON_MESSAGE(CVnMDIFrameWnd::kPostedStateText, OnPostedStateText)
ON_MESSAGE(CVnMDIFrameWnd::kPostedViewAudit, OnPostedViewAudit)
END_MESSAGE_MAP()

namespace {

// The longest status text, in characters.
constexpr size_t kMaxStatusText = 255;

bool IsFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(ToNativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The document a document window shows; none for another window.
CDocument* DocumentOfWindow(CWnd* window) {
  auto* frame = dynamic_cast<CFrameWnd*>(window);
  return frame ? frame->GetActiveDocument() : nullptr;
}

// The forms with a help source inside the window, in the order of the
// window's children.
void CollectHelpForms(CWnd* window, std::vector<CVnFormView*>& forms) {
  for (CWnd* child = window ? window->GetWindow(GW_CHILD) : nullptr; child;
       child = child->GetWindow(GW_HWNDNEXT)) {
    if (auto* form = dynamic_cast<CVnFormView*>(child); form && form->GetHelpSource()) forms.push_back(form);
    CollectHelpForms(child, forms);
  }
}

}  // namespace

CVnMDIFrameWnd::CVnMDIFrameWnd() = default;

CVnMDIFrameWnd::~CVnMDIFrameWnd() = default;

BOOL CVnMDIFrameWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                            const RECT& rect, CWnd* pParentWnd, UINT nIDMenu, CCreateContext* pContext) {
  return CMDIFrameWnd::Create(lpszClassName, lpszWindowName, dwStyle & ~FWS_ADDTOTITLE, rect, pParentWnd,
                              nIDMenu, pContext);
}

BOOL CVnMDIFrameWnd::GetPrintOptions(int& options) {
  options = 0;
  return TRUE;
}

BOOL CVnMDIFrameWnd::BuildPrintFile(CDocument*, std::unique_ptr<CVnPrintFile>& printFile) {
  printFile.reset();
  return TRUE;
}

CHelpDockingWnd* CVnMDIFrameWnd::GetHelpWindow() { return nullptr; }

CControlBar* CVnMDIFrameWnd::GetToolBar(int) { return nullptr; }

void CVnMDIFrameWnd::ShowBar(CControlBar* pBar, BOOL bShow) { ShowControlBar(pBar, bShow, FALSE); }

void CVnMDIFrameWnd::RestoreWindowPlacement() {
  CAppUserFile file;
  WINDOWPLACEMENT placement;
  CWinApp* app = AfxGetApp();
  if (!file.ReadWindowPlacement(placement)) {
    // The first start: the main window fills the screen.
    if (app && app->m_nCmdShow == SW_SHOWNORMAL) app->m_nCmdShow = SW_SHOWMAXIMIZED;
    return;
  }
  if (placement.showCmd == static_cast<UINT>(SW_SHOWMINIMIZED)) {
    placement.showCmd = placement.flags == WPF_RESTORETOMAXIMIZED ? SW_SHOWMAXIMIZED : SW_RESTORE;
  }
  SetWindowPlacement(&placement);
  if (app && app->m_nCmdShow == SW_SHOWNORMAL) app->m_nCmdShow = static_cast<int>(placement.showCmd);
}

void CVnMDIFrameWnd::SaveWindowPlacement() {
  CAppUserFile file;
  file.WriteWindowPlacement(*this);
}

namespace {

constexpr UINT kMainIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
constexpr DWORD kMainToolBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
constexpr UINT kHelpPaneId = 0xE8F0;
constexpr int kHelpPaneHeight = 240;

std::string BarStateName(UINT nID) {
  std::string name = LoadString(nID);
  return name.empty() ? "MainToolBar" : name;
}

}  // namespace

BOOL CVnMDIFrameWnd::CreateMainBars(UINT nToolBarId, UINT nToolBarTitleId, CHelpDockingWnd& help) {
  EnableDocking(CBRS_ALIGN_ANY);
  if (!m_wndToolBar.Create(this, kMainToolBarStyle, AFX_IDW_TOOLBAR) || !m_wndToolBar.LoadToolBar(nToolBarId))
    return FALSE;
  m_wndToolBar.SetWindowText(LoadString(nToolBarTitleId));
  m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar, AFX_IDW_DOCKBAR_TOP);
  if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !m_wndStatusBar.SetIndicators(kMainIndicators, 4))
    return FALSE;
  if (!help.Create(this, "Hjelpeinfo", WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kHelpPaneId)) return FALSE;
  help.EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&help, AFX_IDW_DOCKBAR_BOTTOM);
  // High enough for the sketches and their labels at their drawn size.
  help.SetDockedSize(kHelpPaneHeight);
  SetMessageText(AFX_IDS_IDLEMESSAGE);
  return TRUE;
}

void CVnMDIFrameWnd::RestoreMainLayout(UINT nBarStateNameId) {
  RestoreWindowPlacement();
  LoadBarState(BarStateName(nBarStateNameId));
  if (CHelpDockingWnd* help = GetHelpWindow()) help->RestoreSplit();
}

void CVnMDIFrameWnd::SaveMainLayout(UINT nBarStateNameId) {
  SaveBarState(BarStateName(nBarStateNameId));
  SaveWindowPlacement();
}

LRESULT CVnMDIFrameWnd::SetMessageText(UINT nID, LPARAM lParam, BOOL bRepaintNow) {
  // A command's text stands until the user does something else.
  if (m_nDocumentTextActions >= 0) {
    if (GetUserActionCount() == m_nDocumentTextActions) return 0;
    m_nDocumentTextActions = -1;
  }
  LRESULT result = SendMessage(WM_SETMESSAGESTRING, nID, lParam);
  if (!bRepaintNow) return 0;
  if (auto* bar = dynamic_cast<CControlBar*>(GetMessageBar())) bar->RepaintNow();
  return result;
}

LRESULT CVnMDIFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
  std::string text;
  if (wParam == 0) {
    if (lParam) text = reinterpret_cast<const char*>(lParam);
  } else {
    // The idle text stands for what the active document says of itself.
    UINT id = static_cast<UINT>(wParam);
    if (id == AFX_IDS_IDLEMESSAGE) {
      id = GetIdleTextId();
      m_bStateTextWanted = FALSE;
    }
    // The prompt: the string up to its last line break (the rest is the
    // tool tip), at most 255 characters.
    text = Utf8Left(LoadString(id), kMaxStatusText);
    size_t lineBreak = text.find_last_of('\n');
    if (lineBreak != std::string::npos) text.erase(lineBreak);
  }
  if (CWnd* bar = GetMessageBar()) bar->SetWindowText(text);
  UINT last = m_nIDLastMessage;
  // With lParam 1 the frame keeps the id it tracked before.
  if (!(wParam != 0 && lParam == 1)) {
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
  }
  return last;
}

CVnPrintView* CVnMDIFrameWnd::CreatePrintView(CDocument* pDocument) {
  std::unique_ptr<CVnPrintView> made = RUNTIME_CLASS(CVnPrintView)->CreateAs<CVnPrintView>();
  if (!made) return nullptr;
  CVnPrintView* view = made.get();
  std::unique_ptr<CWnd> owned(std::move(made));
  // No view of the document's: the document's views never include it, and
  // closing the document leaves it.
  if (!view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), this, CVnPrintView::kPaneId, nullptr))
    return nullptr;
  AdoptWindow(std::move(owned));
  view->SetPrintDocument(pDocument);
  m_pPrintView = view;
  return view;
}

void CVnMDIFrameWnd::PrintDocument(CDocument* pDocument, BOOL direct) {
  CVnPrintView* view = m_pPrintView ? m_pPrintView : CreatePrintView(pDocument);
  if (!view) return;
  view->SetPrintDocument(pDocument);
  view->SendMessage(WM_COMMAND, MAKEWPARAM(direct ? ID_FILE_PRINT_DIRECT : ID_FILE_PRINT, 0), 0);
}

void CVnMDIFrameWnd::PrintPreviewDocument(CDocument* pDocument) {
  CVnPrintView* view = m_pPrintView ? m_pPrintView : CreatePrintView(pDocument);
  if (!view) return;
  view->SetPrintDocument(pDocument);
  view->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT_PREVIEW, 0), 0);
}

BOOL CVnMDIFrameWnd::CreateFieldBrushes() {
  DeleteFieldBrushes();
  CVnWinApp* app = GetVnApp();
  if (!app) return FALSE;
  m_pHelpBackgroundBrush = std::make_unique<CBrush>(app->GetHelpBackgroundColor());
  m_pReadOnlyFieldBrush = std::make_unique<CBrush>(app->GetReadOnlyFieldColor());
  m_pMarkedFieldBrush = std::make_unique<CBrush>(app->GetMarkedFieldColor());
  return m_pHelpBackgroundBrush->GetSafeHandle() && m_pReadOnlyFieldBrush->GetSafeHandle() &&
         m_pMarkedFieldBrush->GetSafeHandle();
}

BOOL CVnMDIFrameWnd::DeleteFieldBrushes() {
  BOOL ok = TRUE;
  for (auto* brush : {&m_pHelpBackgroundBrush, &m_pReadOnlyFieldBrush, &m_pMarkedFieldBrush}) {
    if (*brush && (*brush)->GetSafeHandle() && !(*brush)->DeleteObject()) ok = FALSE;
    brush->reset();
  }
  return ok;
}

HBRUSH CVnMDIFrameWnd::GetHelpBackgroundBrush() {
  if (!m_pHelpBackgroundBrush) CreateFieldBrushes();
  return m_pHelpBackgroundBrush ? static_cast<HBRUSH>(m_pHelpBackgroundBrush->GetSafeHandle()) : nullptr;
}

HBRUSH CVnMDIFrameWnd::GetReadOnlyFieldBrush() {
  if (!m_pReadOnlyFieldBrush) CreateFieldBrushes();
  return m_pReadOnlyFieldBrush ? static_cast<HBRUSH>(m_pReadOnlyFieldBrush->GetSafeHandle()) : nullptr;
}

HBRUSH CVnMDIFrameWnd::GetMarkedFieldBrush() {
  if (!m_pMarkedFieldBrush) CreateFieldBrushes();
  return m_pMarkedFieldBrush ? static_cast<HBRUSH>(m_pMarkedFieldBrush->GetSafeHandle()) : nullptr;
}

void CVnMDIFrameWnd::RefreshFieldColors() {
  CreateFieldBrushes();
  if (CHelpDockingWnd* help = GetHelpWindow())
    help->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVnMDIFrameWnd::OnDestroy() {
  // The windows as the last action left them, checked while they stand.
  CVnViewAudit::Run();
  DeleteFieldBrushes();
  m_pPrintView = nullptr;
  CMDIFrameWnd::OnDestroy();
}

void CVnMDIFrameWnd::OnChildActivated(CMDIChildWnd* pChild) {
  CMDIFrameWnd::OnChildActivated(pChild);
  if (auto* app = dynamic_cast<CZebWinApp*>(GetVnApp())) app->UpdateMainTitle();
  FollowActiveDocument(pChild);
}

LRESULT CVnMDIFrameWnd::SetDocumentText(UINT nID, LPARAM lParam, BOOL bRepaintNow) {
  // A state change told before the command's text does not cover it.
  m_bStateTextWanted = FALSE;
  m_nDocumentTextActions = -1;
  const LRESULT result = SetMessageText(nID, lParam, bRepaintNow);
  m_nDocumentTextActions = GetUserActionCount();
  return result;
}

UINT CVnMDIFrameWnd::GetIdleTextId() {
  auto* document = dynamic_cast<CZebDocument*>(DocumentOfWindow(MDIGetActive()));
  const UINT id = document ? document->GetStatusTextId() : 0;
  return id != 0 ? id : AFX_IDS_IDLEMESSAGE;
}

void CVnMDIFrameWnd::PostStateText() {
  m_bStateTextWanted = TRUE;
  if (m_bStateTextPosted) return;
  m_bStateTextPosted = TRUE;
  PostMessage(kPostedStateText, 0, 0);
}

LRESULT CVnMDIFrameWnd::OnPostedStateText(WPARAM, LPARAM) {
  m_bStateTextPosted = FALSE;
  if (!m_bStateTextWanted) return 0;
  // The document changed: a command's text of its former state goes.
  m_nDocumentTextActions = -1;
  SetMessageText(AFX_IDS_IDLEMESSAGE, 0, FALSE);
  return 0;
}

BOOL CVnMDIFrameWnd::GetExpectedIdleText(std::string& text) {
  if (m_nIDLastMessage != AFX_IDS_IDLEMESSAGE || m_bStateTextPosted) return FALSE;
  text = Utf8Left(LoadString(GetIdleTextId()), kMaxStatusText);
  const size_t lineBreak = text.find_last_of('\n');
  if (lineBreak != std::string::npos) text.erase(lineBreak);
  return TRUE;
}

LRESULT CVnMDIFrameWnd::OnPostedViewAudit(WPARAM wParam, LPARAM) {
  CVnViewAudit::OnScheduled(static_cast<int>(wParam));
  return 0;
}

BOOL CVnMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL handled = CMDIFrameWnd::OnCommand(wParam, lParam);
  CVnViewAudit::Schedule();
  return handled;
}

void CVnMDIFrameWnd::FollowActiveDocument(CMDIChildWnd* pChild) {
  if (!pChild) {
    // No window active while document windows are still shown (a dialog or
    // another program has the focus): nothing changes. Without any, the bar
    // and the pane show nothing of a document.
    for (CMDIChildWnd* child : GetChildFrames())
      if (child->IsWindowVisible()) return;
    if (!m_hFollowedWindow) return;
  } else if (pChild->m_hWnd == m_hFollowedWindow) {
    // The same window again (it changed its state): what stands, stays.
    return;
  }
  m_hFollowedWindow = pChild ? pChild->m_hWnd : nullptr;
  // A command's text belongs to the window it was given in.
  m_nDocumentTextActions = -1;
  SetMessageText(AFX_IDS_IDLEMESSAGE, 0, FALSE);
  // Another window of the same document has forms of its own, with their
  // own focused fields: the pane follows it as any other.
  ShowHelpOfWindow(pChild);
}

void CVnMDIFrameWnd::ShowHelpOfActiveWindow() { ShowHelpOfWindow(MDIGetActive()); }

void CVnMDIFrameWnd::ShowHelpOfWindow(CWnd* pWindow) {
  CHelpDockingWnd* help = GetHelpWindow();
  if (!help || !help->m_hWnd) return;
  std::vector<CVnFormView*> forms;
  CollectHelpForms(pWindow, forms);
  // The pane shows one of the window's forms already (a field's help with
  // its own detail): it stays.
  for (CVnFormView* form : forms)
    if (form->GetHelpSource() == help->GetHelpInfo()) return;
  // The form that holds the focus, else the window's active view, else the
  // first.
  CWnd* focus = GetFocus();
  auto* frame = dynamic_cast<CFrameWnd*>(pWindow);
  CView* active = frame ? frame->GetActiveView() : nullptr;
  CVnFormView* shown = forms.empty() ? nullptr : forms.front();
  for (CVnFormView* form : forms) {
    if (focus && (focus == form || form->IsChild(focus))) {
      shown = form;
      break;
    }
    if (form == active) shown = form;
  }
  if (shown)
    shown->ShowOwnHelpInfo();
  else
    help->ShowHelpInfo(nullptr, 0, 0, 0, -1);
}

BOOL CVnMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
  UINT previous = m_nRunningWindowCommand;
  m_nRunningWindowCommand = nID;
  BOOL done = CMDIFrameWnd::OnMDIWindowCmd(nID);
  m_nRunningWindowCommand = previous;
  return done;
}

LRESULT CVnMDIFrameWnd::OnSettingChange(WPARAM, LPARAM lParam) {
  Default();
  const char* section = reinterpret_cast<const char*>(lParam);
  if (CVnCountrySettings::Instance().LoadIntlSettings(section)) {
    if (CVnWinApp* app = GetVnApp()) {
      if (CDocument* doc = app->GetActiveDocument()) doc->UpdateAllViews(nullptr);
    }
  }
  return 0;
}

// Cascading acts on maximised document windows as well: they come back to
// their own size, one below the other.
void CVnMDIFrameWnd::OnUpdateCascade(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

// The help files of the Windows help viewer are not shown on this system: the
// commands stay disabled while no such file is installed.
void CVnMDIFrameWnd::OnHelpSearch() {
  // The keyword search of the program's help, with every keyword.
  static const char kAllKeywords[] = "";
  if (CWinApp* app = AfxGetApp())
    app->WinHelp(reinterpret_cast<std::uintptr_t>(kAllKeywords), HELP_PARTIALKEY);
}

void CVnMDIFrameWnd::OnHelpContents() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(HelpContexts::kContents, HELP_CONTEXT);
}

void CVnMDIFrameWnd::OnHelpUsing() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(HelpContexts::kUsingHelp, HELP_CONTEXT);
}

void CVnMDIFrameWnd::OnUpdateProgramHelp(CCmdUI* pCmdUI) {
  CWinApp* app = AfxGetApp();
  pCmdUI->Enable(app && IsFile(app->m_pszHelpFilePath));
}

void CVnMDIFrameWnd::OnHelpFamily() {
  if (CVnWinApp* app = GetVnApp()) ::WinHelp(ToNativePath(app->GetFamilyHelpFile()), HELP_FINDER, 0);
}

void CVnMDIFrameWnd::OnUpdateHelpFamily(CCmdUI* pCmdUI) {
  CVnWinApp* app = GetVnApp();
  pCmdUI->Enable(app && IsFile(app->GetFamilyHelpFile()));
}

void CVnMDIFrameWnd::OnHelpWindow() {
  CHelpDockingWnd* help = GetHelpWindow();
  if (help) ShowBar(help, !help->IsVisible());
}

void CVnMDIFrameWnd::OnUpdateHelpWindow(CCmdUI* pCmdUI) {
  CHelpDockingWnd* help = GetHelpWindow();
  pCmdUI->Enable(help != nullptr);
  pCmdUI->SetCheck(help && help->IsVisible() ? 1 : 0);
}
