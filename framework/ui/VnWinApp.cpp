#include "framework/ui/VnWinApp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "framework/data/VnDocument.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnUtilities.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/data/settings/QvintCfgFile.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/AboutDialog.h"
#include "framework/ui/DocumentInfoDialog.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VnAppFunctions.h"
#include "framework/ui/VnCalcProgressWindow.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/graphics/GrafikkOpsjonerDialog.h"
#include "framework/ui/pagesetup/SideOppsettSheet.h"
#include "platform/base/MessageSink.h"
#include "platform/base/ProgramModules.h"
#include "platform/base/StringTable.h"
#include "platform/base/WinIniProfile.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/ControlBar.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/RequestHold.h"
#include "platform/gui/SplashWnd.h"
#include "platform/gui/View.h"

IMPLEMENT_DYNAMIC(CVnWinApp, CWinApp)

BEGIN_MESSAGE_MAP(CVnWinApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsNoStartDirectory = 27104;
constexpr UINT kIdsNoModuleDirectory = 27105;
constexpr int kRecentFiles = 4;
constexpr UINT kSplashMilliseconds = 2500;

}  // namespace

CVnWinApp* GetVnApp() { return dynamic_cast<CVnWinApp*>(AfxGetApp()); }

CVnWinApp::CVnWinApp(int moduleNumber, int designCode, int optionFlags) : m_nOptionFlags(optionFlags) {
  SetModuleNumber(moduleNumber);
  SetDesignCode(designCode);
  // The documents ask the application from now on.
  InstallAppContext(this);
}

CVnWinApp::~CVnWinApp() {
  m_drawViewData.clear();
  m_pMainFrame.reset();
}

void CVnWinApp::SetMainFrame(std::unique_ptr<CVnMDIFrameWnd> pFrame) {
  m_pMainFrame = std::move(pFrame);
  m_pMainWnd = m_pMainFrame.get();
}

void CVnWinApp::ShowStartError(UINT nID, const char* fallback) {
  // The splash goes first: a failed start shows only its message.
  if (auto* app = GetVnApp()) app->m_pSplash.reset();
  std::string text;
  if (!LoadString(nID, text) || text.empty()) text = fallback;
  std::fprintf(stderr, "%s\n", text.c_str());
  MessageBox(text, MB_OK | MB_ICONERROR);
}

BOOL CVnWinApp::InitInstance() {
  std::string title;
  if (LoadString(AFX_IDS_APP_TITLE, title) && !title.empty()) m_pszAppName = title;
  // The Windows profile of this system (country settings) answers from now
  // on, and the numbers follow it: the country settings were loaded from
  // the built-in ones when they were first needed, which may be before.
  InstallWindowsProfile();
  CVnCountrySettings::Instance().LoadIntlSettings();

  // 1. The splash bitmap, shown while the start goes on.
  if (UINT bitmap = GetSplashBitmapId()) {
    m_pSplash = std::make_unique<CSplashWnd>();
    if (!m_pSplash->Create(bitmap, kSplashMilliseconds)) m_pSplash.reset();
  }
  CWaitCursor wait;
  m_nDataGroupFormat = RegisterClipboardFormat("CF_VN_DATAGROUP");
  // The graphic views' format: registered and kept; nothing is put on the
  // clipboard in it.
  m_nDrawViewFormat = RegisterClipboardFormat("ZEBW DrawView");

  // The out-of-memory text; without it the string tables are not there, and
  // the start says so rather than failing silently.
  if (!LoadString(AFX_IDP_FAILED_MEMORY_ALLOC, m_strOutOfMemory) || m_strOutOfMemory.empty()) {
    ShowStartError(0, "Programmets tekster mangler (tekst 61706).\nProgrammet avbrytes.");
    return FALSE;
  }

  // The start directory.
  std::string cwd(4096, '\0');
  if (!::getcwd(cwd.data(), cwd.size())) {
    ShowStartError(kIdsNoStartDirectory, "Finner ikke oppstart-katalogen.\nProgrammet avbrytes.");
    return FALSE;
  }
  cwd.resize(std::char_traits<char>::length(cwd.c_str()));
  m_strStartDirectory = cwd;

  // The module directory: the folder of the program file.
  if (m_pszHelpFilePath.empty()) {
    if (m_strModuleFileName.empty()) m_strModuleFileName = GetModuleFilePath();
    std::string path = m_strModuleFileName;
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    if (!path.empty()) m_pszHelpFilePath = path + ".HLP";
  }
  size_t slash = m_pszHelpFilePath.find_last_of('/');
  if (slash == std::string::npos || slash == 0) {
    ShowStartError(kIdsNoModuleDirectory, "Finner ikke modul-katalogen.\nProgrammet avbrytes.");
    return FALSE;
  }
  m_strModuleDirectory = m_pszHelpFilePath.substr(0, slash);

  if (!LoadUserSettings()) return FALSE;
  if (!InitInstanceExtra()) return FALSE;
  return TRUE;
}

int CVnWinApp::ExitInstance() {
  SaveUserSettings();
  if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->DestroyWindow();
  ExitInstanceExtra();
  m_pSplash.reset();
  return 0;
}

BOOL CVnWinApp::CommitFocusedInput() {
  CWnd* focus = CWnd::GetFocus();
  // Only a grid and an edit hold input between the user's keys and the
  // record; the other controls store each choice as it is made.
  if (!dynamic_cast<CSpreadControl*>(focus) && !dynamic_cast<CVnEdit*>(focus)) return TRUE;
  return focus->SendMessage(VNM_COMMIT, 0, 0) == 0;
}

void CVnWinApp::AddToRecentFileList(const std::string& pathName) {
  std::string copy = pathName;
  CWinApp::AddToRecentFileList(copy);
}

BOOL CVnWinApp::LoadUserSettings() {
  CAppUserFile file;
  if (m_pRecentFileList) {
    // Files that still exist move up; missing ones drop out. Places not
    // filled keep what the profile's own list put there.
    int next = 0;
    for (int n = 0; n < kRecentFiles && n < m_pRecentFileList->GetSize(); ++n) {
      std::string path;
      if (file.ReadRecentFile(n, path) && !path.empty() && FileExists(path))
        (*m_pRecentFileList)[next++] = path;
    }
  }
  SetCalcCancelMode(file.ReadCancelCalculation());
  m_bOpenLastFile = file.ReadOpenLastFile();
  return TRUE;
}

void CVnWinApp::SaveUserSettings() {
  if (!m_pRecentFileList) return;
  CAppUserFile file;
  for (int n = 0; n < kRecentFiles; ++n) {
    std::string path = n < m_pRecentFileList->GetSize() ? (*m_pRecentFileList)[n] : std::string();
    file.WriteRecentFile(n, path);
  }
}

BOOL CVnWinApp::InitInstanceExtra() { return TRUE; }

void CVnWinApp::ExitInstanceExtra() {}

void CVnWinApp::ShowHiddenInfo() {}

CDocument* CVnWinApp::GetActiveDocument() {
  auto* main = dynamic_cast<CMDIFrameWnd*>(GetMainWnd());
  CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
  // A document window's document is its tree's, whichever pane is active.
  if (auto* window = dynamic_cast<C3WaySplitterFrame*>(child)) return window->GetTreeDocument();
  return child ? child->GetActiveDocument() : nullptr;
}

int CVnWinApp::GetDocumentType(CDocument*) { return -1; }

void CVnWinApp::OnActivateChildFrame(CFrameWnd*, int*) {}

COLORREF CVnWinApp::GetDrawBackgroundColor() { return 0xFFFFFF; }
COLORREF CVnWinApp::GetDrawGuideLineColor() { return 0; }
COLORREF CVnWinApp::GetMarkedFieldColor() { return 0xFF7FFF; }
COLORREF CVnWinApp::GetHighlightColor() { return 255; }
COLORREF CVnWinApp::GetHelpBackgroundColor() { return 0x93FFFF; }
COLORREF CVnWinApp::GetReadOnlyFieldColor() { return 0x93FFFF; }

int CVnWinApp::GetFileVersionSchema(const std::string&) { return 0; }

UINT CVnWinApp::GetSplashBitmapId() { return 0; }

BOOL CVnWinApp::InitDirectories() {
  m_strProgramDirectory = ResolveProgramDirectory();
  SetUserInitials(ResolveUserInitials());
  m_strFamilyHelpFile = m_strProgramDirectory + "QVINT.HLP";
  return TRUE;
}

CDocTemplate* CVnWinApp::FindDocTemplate(const CRuntimeClass* pFrameClass,
                                         const CRuntimeClass* pViewClass) const {
  if (!m_pDocManager) return nullptr;
  for (CDocTemplate* t : m_pDocManager->GetTemplates()) {
    if (t->GetFrameClass() == pFrameClass && t->GetViewClass() == pViewClass) return t;
  }
  return nullptr;
}

CVnDrawViewData* CVnWinApp::LookupDrawViewData(UINT templateId) const {
  auto it = m_drawViewData.find(templateId);
  return it == m_drawViewData.end() ? nullptr : it->second.get();
}

void CVnWinApp::SetDrawViewData(UINT templateId, std::unique_ptr<CVnDrawViewData> data) {
  if (!data) return;
  m_drawViewData[templateId] = std::move(data);
}

CControlBar* CVnWinApp::GetMainToolBar() {
  CVnMDIFrameWnd* frame = GetMainFrame();
  return frame ? frame->GetToolBar(0) : nullptr;
}

void CVnWinApp::ShowMainToolBar(BOOL bShow) {
  CVnMDIFrameWnd* frame = GetMainFrame();
  CControlBar* bar = frame ? frame->GetToolBar(0) : nullptr;
  if (!bar) return;
  frame->ShowControlBar(bar, bShow, FALSE);
  frame->RecalcLayout();
}

void CVnWinApp::EditDrawColors() {
  if (!m_pDocManager) return;
  for (CDocTemplate* pTemplate : m_pDocManager->GetTemplates()) {
    for (CDocument* doc : pTemplate->GetDocuments()) {
      for (CView* view : doc->GetViews()) view->SendMessage(VNM_COLORSCHANGED, 0, 0);
    }
  }
}

BOOL CVnWinApp::CanEditDrawOptions() { return TRUE; }

BOOL CVnWinApp::EditDrawOptions(CVnDrawOptions& options) {
  CGrafikkOpsjonerDialog dialog;
  dialog.SetOptions(options);
  if (dialog.DoModal() != IDOK) return FALSE;
  dialog.GetOptions(options);
  return TRUE;
}

LRESULT CVnWinApp::SetMessageText(UINT nID, LPARAM lParam, BOOL bRepaintNow) {
  CVnMDIFrameWnd* frame = GetMainFrame();
  return frame ? frame->SetDocumentText(nID, lParam, bRepaintNow) : 0;
}

void CVnWinApp::OnDocumentStateChanged(CZebDocument*) {
  if (CVnMDIFrameWnd* frame = GetMainFrame(); frame && frame->m_hWnd) frame->PostStateText();
}

void CVnWinApp::ShowFatalMessage(BOOL bAllowCancel) {
  std::string text = m_strOutOfMemory.empty() ? LoadString(AFX_IDP_FAILED_MEMORY_ALLOC) : m_strOutOfMemory;
  int answer = MessageBox(text, MB_ICONERROR | (bAllowCancel ? MB_OKCANCEL : MB_OK));
  // Cancel ends the program at once.
  if (bAllowCancel && answer == IDCANCEL) std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<CVnCalcProgress> CVnWinApp::CreateCalcProgress(BOOL cancellable) {
  return std::make_unique<CVnCalcProgressWindow>(cancellable);
}

namespace {

class CMainWindowRunHold : public CVnRunHold {
 public:
  explicit CMainWindowRunHold(CWnd* main)
      : m_hold(main, [] {
          // The run ends as by the user's Avbryt when it still runs; the
          // close then comes once its document is put back.
          CVnAppContext& app = GetAppContext();
          if (app.GetCalcProgressWindow()) app.CancelCalculation();
        }) {}

 private:
  CRequestHold m_hold;
};

}  // namespace

std::unique_ptr<CVnRunHold> CVnWinApp::HoldRequestsDuringRun() {
  CWnd* main = AfxGetMainWnd();
  if (!main || !main->m_hWnd) return nullptr;
  return std::make_unique<CMainWindowRunHold>(main);
}

void CVnWinApp::ShowPageSetup(CVnDocument* pDocument) {
  CSideOppsettSheet::EditPageSetup(dynamic_cast<CZebDocument*>(pDocument));
}

void CVnWinApp::ShowDocumentInfo(CVnDocument* pDocument) {
  if (!pDocument) return;
  CDocumentInfoDialog dialog(pDocument);
  dialog.DoModal();
}

void CVnWinApp::PrintDocument(CVnDocument* pDocument, BOOL direct) {
  if (CVnMDIFrameWnd* frame = GetMainFrame()) frame->PrintDocument(pDocument, direct);
}

void CVnWinApp::PrintPreviewDocument(CVnDocument* pDocument) {
  if (CVnMDIFrameWnd* frame = GetMainFrame()) frame->PrintPreviewDocument(pDocument);
}

void CVnWinApp::OnAppAbout() {
  CAboutDialog about;
  about.DoModal();
}

void CVnWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  if (!pCmdUI->m_pMenu) return;
  if (!m_pRecentFileList) {
    pCmdUI->Enable(FALSE);
    return;
  }
  // Place 0 empty: the placeholder item is disabled. Otherwise the items of
  // the four places, "&<n> <path>" with the current directory's part left
  // out.
  m_pRecentFileList->UpdateMenu(pCmdUI);
}
