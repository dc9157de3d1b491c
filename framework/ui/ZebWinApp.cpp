#include "framework/ui/ZebWinApp.h"

#include <sys/stat.h>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/VnDeletedRecords.h"
#include "framework/data/VnMessages.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/output/VnDrawView.h"
#include "framework/ui/FirmaDataDialog.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/VnViewAudit.h"
#include "framework/ui/graphics/GrafikkFargerDialog.h"
#include "platform/base/MessageSink.h"
#include "platform/base/Places.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/View.h"

IMPLEMENT_DYNAMIC(CZebWinApp, CVnWinApp)

BEGIN_MESSAGE_MAP(CZebWinApp, CVnWinApp)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, OnOpenRecentFile)
ON_COMMAND(26005, OnFirmData)
ON_COMMAND(26074, OnColors)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateDocumentCommand)
ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateDocumentCommand)
ON_UPDATE_COMMAND_UI(26005, OnUpdateAlwaysEnabled)
ON_UPDATE_COMMAND_UI(26074, OnUpdateColors)
ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_SETUP, OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

namespace {

constexpr int kRecentFiles = 4;

}  // namespace

CZebWinApp::CZebWinApp(int moduleNumber, int designCode, int optionFlags)
    : CVnWinApp(moduleNumber, designCode, optionFlags) {}

CZebWinApp::~CZebWinApp() = default;

BOOL CZebWinApp::InitProgram(UINT nRegistryKeyId) {
  // The application profile under the registry key of the program.
  std::string key;
  if (!LoadString(nRegistryKeyId, key) || key.empty()) {
    ShowStartError(0, "Programmets tekster mangler (registernøkkelen).\nProgrammet avbrytes.");
    return FALSE;
  }
  SetRegistryKey(key);
  LoadStdProfileSettings(kRecentFiles);
  if (!m_pRecentFileList) {
    MessageBox("no recentfilelist", MB_OK);
    return FALSE;
  }
  if (!CZebWinApp::InitInstance()) return FALSE;
  RegisterDocTemplates();
  if (!CreateMainFrame() || !GetMainWnd()) return FALSE;
  if (!InitDirectories()) return FALSE;
  // The document types are made known to the desktop by the desktop entry
  // and MIME types installed with the program; the program itself changes
  // no desktop settings.
  OnInitDone();
  UpdateMainTitle();
  if (!m_lpCmdLine.empty()) {
    OpenDocumentFile(m_lpCmdLine.c_str());
  } else if (m_bOpenLastFile && m_pRecentFileList->GetSize() > 0 && !(*m_pRecentFileList)[0].empty()) {
    std::string last = (*m_pRecentFileList)[0];
    OpenDocumentFile(last.c_str());
  }
  if (CVnMDIFrameWnd* frame = GetMainFrameWnd()) {
    frame->DragAcceptFiles(TRUE);
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
  }
  return TRUE;
}

void CZebWinApp::RegisterDocTemplates() {}

BOOL CZebWinApp::CreateMainFrame() { return FALSE; }

void CZebWinApp::OnInitDone() {}

BOOL CZebWinApp::InitInstance() {
  CWaitCursor wait;
  // With the check of the views on, the graphic views note what they paint.
  if (CVnViewAudit::IsOn()) CVnDrawView::SetPaintRecording(TRUE);
  if (!CVnWinApp::InitInstance()) return FALSE;
  LoadColors();
  return TRUE;
}

int CZebWinApp::ExitInstance() {
  UpdateMainTitle(1);
  return CVnWinApp::ExitInstance();
}

BOOL CZebWinApp::OnIdle(long lCount) {
  BOOL more = CVnWinApp::OnIdle(lCount);
  // The first idle step after the user's input: the windows have caught up
  // with it and the bars show its states.
  if (lCount == 0) CVnViewAudit::RunAtIdle();
  if (!more) PurgeDeletedRecords();
  return more;
}

CDocument* CZebWinApp::OpenDocumentFile(const char* lpszFileName) {
  if (!lpszFileName) return nullptr;
  std::string path = lpszFileName;
  if (!path.empty() && path.front() == '"') {
    while (!path.empty() && path.front() == '"') path.erase(0, 1);
    while (!path.empty() && path.back() == '"') path.pop_back();
  }
  if (path.empty()) return nullptr;
  CDocTemplate* pTemplate = GetFirstDocTemplate();
  // A file that is open already comes to the front rather than opening a
  // second time (two documents of one file would overwrite each other).
  if (pTemplate) {
    CDocument* open = nullptr;
    std::string full = FullPath(ToNativePath(path));
    if (pTemplate->MatchDocType(full.c_str(), open) == CDocTemplate::yesAlreadyOpen && open) {
      if (!open->GetViews().empty()) {
        if (CFrameWnd* frame = open->GetViews().front()->GetParentFrame()) frame->ActivateFrame();
      }
      return open;
    }
  }
  // The file's messages name it by its whole path.
  path = FullPath(ToNativePath(path));
  if (!CheckDocumentFile(path)) return nullptr;
  if (!pTemplate) {
    // A document of this program that no window can show yet: the user is
    // told, rather than nothing happening.
    MessageBox(FormatString(FrameworkStrings::kCannotShowDocuments, {path}), MB_OK | MB_ICONINFORMATION);
    return nullptr;
  }
  CWaitCursor wait;
  CDocument* doc = pTemplate->OpenDocumentFile(path.c_str(), TRUE);
  UpdateMainTitle();
  return doc;
}

BOOL CZebWinApp::CanOpenRecentFile() { return TRUE; }

void CZebWinApp::UpdateMainTitle(int) {
  CWnd* main = GetMainWnd();
  if (!main || !main->m_hWnd) return;
  std::string title = LoadString(AFX_IDS_APP_TITLE);
  if (CDocument* doc = GetActiveDocument(); doc && !doc->GetTitle().empty()) title += " - " + doc->GetTitle();
  main->SetWindowText(title);
}

COLORREF CZebWinApp::GetColor(int n) {
  return n >= 0 && n < static_cast<int>(m_colors.size()) ? m_colors[static_cast<size_t>(n)] : 0;
}

COLORREF CZebWinApp::GetDefaultColor(int) { return 0; }

BOOL CZebWinApp::FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(ToNativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

BOOL CZebWinApp::CheckDocumentFile(const std::string& path) {
  CZebDocument document(0);
  document.m_bAutoDelete = FALSE;
  return document.ReadFileHeader(ToNativePath(path), TRUE);
}

void CZebWinApp::LoadColors() {
  if (m_nColorCount <= 0 || !m_colors.empty()) return;
  CAppUserFile file;
  m_colors.resize(static_cast<size_t>(m_nColorCount));
  for (int n = 0; n < m_nColorCount; ++n)
    m_colors[static_cast<size_t>(n)] = file.ReadColour(n, GetDefaultColor(n));
}

void CZebWinApp::SaveColors() {
  CAppUserFile file;
  for (size_t n = 0; n < m_colors.size(); ++n) file.WriteColour(static_cast<int>(n), m_colors[n]);
}

void CZebWinApp::EditColors() {
  // The colours dialog edits a copy of the colour table; after its OK the
  // field brushes are made again and every view of every open document
  // repaints. Cancel changes nothing, so nothing is repainted.
  LoadColors();
  CGrafikkFargerDialog dialog;
  if (dialog.DoModal() != IDOK) return;
  if (CVnMDIFrameWnd* frame = GetMainFrameWnd()) frame->RefreshFieldColors();
  if (!m_pDocManager) return;
  for (CDocTemplate* pTemplate : m_pDocManager->GetTemplates()) {
    for (CDocument* doc : pTemplate->GetDocuments()) {
      for (CView* view : doc->GetViews()) view->SendMessage(VNM_COLORSCHANGED, 0, 0);
    }
  }
}

void CZebWinApp::EditDrawColors() { EditColors(); }

void CZebWinApp::OnFileNew() {
  if (m_pDocManager) CWinApp::OnFileNew();
}

void CZebWinApp::OnFileOpen() {
  m_bOpeningFromFileDialog = TRUE;
  CWinApp::OnFileOpen();
  m_bOpeningFromFileDialog = FALSE;
}

BOOL CZebWinApp::OnOpenRecentFile(UINT nID) {
  if (!CanOpenRecentFile()) return FALSE;
  return CWinApp::OnOpenRecentFile(nID);
}

void CZebWinApp::OnFirmData() {
  CFirmaDataDialog dialog;
  dialog.DoModal();
}

void CZebWinApp::OnColors() { EditColors(); }

void CZebWinApp::OnAppExit() { CWinApp::OnAppExit(); }

void CZebWinApp::OnFilePrintSetup() { CWinApp::OnFilePrintSetup(); }

void CZebWinApp::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CZebWinApp::OnUpdateDocumentCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(GetFirstDocTemplate() != nullptr); }

void CZebWinApp::OnUpdateColors(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nColorCount > 0); }
