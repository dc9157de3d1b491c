// The application's documents, templates, recent files and standard
// commands (WinApp.h).

#include <string>

#include "platform/base/AppProfile.h"
#include "platform/base/MessageSink.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/RequestHold.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

void CWinApp::SetRegistryKey(std::string_view key) {
  if (m_pszProfileName.empty()) m_pszProfileName = m_pszExeName.empty() ? m_pszAppName : m_pszExeName;
  SetApplicationProfile(key, m_pszProfileName);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
  if (nMaxMRU == 0) return;
  m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, "Recent File List", "File%d",
                                                        static_cast<int>(nMaxMRU));
  m_pRecentFileList->ReadList();
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate) {
  if (!pTemplate) return;
  if (!m_pDocManager) m_pDocManager = std::make_unique<CDocManager>();
  m_pDocManager->AddDocTemplate(std::move(pTemplate));
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const {
  return m_pDocManager ? m_pDocManager->GetFirstDocTemplate() : nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
  return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(const std::string& pathName) {
  if (m_pRecentFileList) m_pRecentFileList->Add(pathName);
}

BOOL CWinApp::SaveAllModified() { return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE; }

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
  if (m_pDocManager) m_pDocManager->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::CommitFocusedInput() { return TRUE; }

BOOL SendUserCommand(CWnd* pTarget, UINT nID) {
  if (!pTarget || !nID) return FALSE;
  HWND target = pTarget->m_hWnd;
  // A window whose requests are held (a calculation runs) gets the command
  // when the hold ends.
  if (CRequestHold::KeepCommand(target, nID)) return TRUE;
  // What the user typed is stored before the command acts on it; a value
  // the control refused stops the command.
  if (CWinApp* app = AfxGetApp(); app && !app->CommitFocusedInput()) return FALSE;
  // The store may have taken the window away (a view that follows the data).
  CWnd* window = CWnd::FromHandle(target);
  if (window != pTarget) return FALSE;
  window->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
  return TRUE;
}

int CWinApp::GetOpenDocumentCount() const {
  return m_pDocManager ? m_pDocManager->GetOpenDocumentCount() : 0;
}

BOOL CWinApp::DoPromptFileName(std::string& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
  if (!m_pDocManager) m_pDocManager = std::make_unique<CDocManager>();
  return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

void CWinApp::OnFileNew() {
  if (m_pDocManager) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
  if (m_pDocManager) m_pDocManager->OnFileOpen();
}

void CWinApp::OnFilePrintSetup() {
  CPrintDialog setup(TRUE, GetMainWnd());
  setup.DoModal();
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
  if (!m_pRecentFileList) return FALSE;
  int index = static_cast<int>(nID) - static_cast<int>(m_pRecentFileList->m_nStart);
  if (index < 0 || index >= m_pRecentFileList->GetSize()) return FALSE;
  std::string path = (*m_pRecentFileList)[index];
  if (path.empty()) return FALSE;
  if (!OpenDocumentFile(path.c_str())) {
    // The file cannot be opened any more: it leaves the list. The list may
    // have changed meanwhile, so the entry is looked up again.
    for (int i = 0; i < m_pRecentFileList->GetSize(); ++i) {
      if ((*m_pRecentFileList)[i] == path) {
        m_pRecentFileList->Remove(i);
        break;
      }
    }
  }
  return TRUE;
}

void CWinApp::OnAppExit() {
  if (CWnd* main = GetMainWnd()) main->SendMessage(WM_CLOSE);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
  if (m_pRecentFileList) m_pRecentFileList->UpdateMenu(pCmdUI);
}
