#include "platform/gui/Document.h"

#include <sys/stat.h>

#include <QStandardPaths>
#include <algorithm>
#include <cerrno>

#include "platform/base/Archive.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/DocumentLock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/Places.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MailHandOver.h"
#include "platform/gui/PreviewWnd.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
ON_COMMAND(ID_FILE_SEND_MAIL, OnFileSendMail)
ON_UPDATE_COMMAND_UI(ID_FILE_SEND_MAIL, OnUpdateFileSendMail)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIdsSaveFile = 61441;
// "%1\nDokumentet er allerede åpnet av %2.\nDet åpnes skrivebeskyttet: ..."
constexpr UINT kIdsOpenedReadOnly = 27113;
// "%1\nDokumentet er åpnet av %2 og kan ikke lagres over.\nVelg et annet navn."
constexpr UINT kIdsSaveTargetLocked = 27114;
// "%1\nFilen er endret på disken etter at den ble åpnet eller sist lagret ..."
constexpr UINT kIdsChangedOnDisk = 27115;
constexpr UINT kIdsLockOwner = 27116;         // "%1 på %2 (%3)"
constexpr UINT kIdsUnknownLockOwner = 27117;  // "en annen bruker av programmet"
// "%1\nFilen er skrivebeskyttet og kan ikke lagres over."
constexpr UINT kIdsWriteProtected = 27118;
// "Vil du lagre dokumentet under et annet navn (Lagre som)?"
constexpr UINT kIdsSaveUnderAnotherName = 27119;
// "%1\nDokumentet kan ikke låses mot at andre åpner det for endring: %2\n..."
constexpr UINT kIdsLockNotMade = 27130;
// Why: a folder, or something else that is no lock file, in the lock file's
// place; no right to write in the folder; a read-only file system; a full
// disk; any other failure with its error number.
constexpr UINT kIdsLockPlaceIsFolder = 27131;
constexpr UINT kIdsLockPlaceTaken = 27132;
constexpr UINT kIdsLockFolderNotWritable = 27133;
constexpr UINT kIdsLockReadOnlyFileSystem = 27134;
constexpr UINT kIdsLockDiskFull = 27135;
constexpr UINT kIdsLockOtherError = 27136;

// Who holds a lock, for the messages.
std::string LockOwnerText(const DocumentLockOwner& owner) {
  if (owner.user.empty() && owner.host.empty()) return LoadString(kIdsUnknownLockOwner);
  return FormatString(kIdsLockOwner, {owner.user, owner.host, owner.time});
}

// Why no lock could be made, for the message.
std::string LockFailureText(int error, const std::string& lockPath) {
  switch (error) {
    case EISDIR:
      return FormatString(kIdsLockPlaceIsFolder, {lockPath});
    case EEXIST:
      return FormatString(kIdsLockPlaceTaken, {lockPath});
    case EACCES:
    case EPERM:
      return LoadString(kIdsLockFolderNotWritable);
    case EROFS:
      return LoadString(kIdsLockReadOnlyFileSystem);
    case ENOSPC:
    case EDQUOT:
      return LoadString(kIdsLockDiskFull);
    default:
      return FormatString(kIdsLockOtherError, {lockPath, std::to_string(error)});
  }
}

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CDocument::CDocument() = default;

CDocument::~CDocument() {
  // A print preview never shows a document that is gone.
  CPreviewWnd::CloseDocumentPreviews(this);
  // Views that outlive their document forget it.
  for (CView* view : m_viewList) view->m_pDocument = nullptr;
}

void CDocument::LockOpenedFile(const std::string& path) {
  m_bReadOnly = FALSE;
  if (!m_bLockFile) return;
  if (!m_pLock) m_pLock = std::make_unique<CDocumentLock>();
  DocumentLockOwner owner;
  switch (m_pLock->Acquire(path, &owner)) {
    case CDocumentLock::acquired:
      return;
    case CDocumentLock::lockedByOther:
      m_bReadOnly = TRUE;
      MessageBox(FormatString(kIdsOpenedReadOnly, {path, LockOwnerText(owner)}), MB_OK | MB_ICONINFORMATION,
                 kIdsOpenedReadOnly);
      return;
    case CDocumentLock::notPossible:
      // Without a lock nothing keeps another instance from opening the
      // document for changes as well, and one's save from losing the
      // other's: the document opens read-only, as one another instance
      // holds, and the user is told why.
      m_bReadOnly = TRUE;
      MessageBox(FormatString(kIdsLockNotMade,
                              {path, LockFailureText(m_pLock->GetError(), CDocumentLock::LockPathOf(path))}),
                 MB_OK | MB_ICONEXCLAMATION, kIdsLockNotMade);
      return;
  }
}

BOOL CDocument::LockSaveTarget(const std::string& path, std::unique_ptr<CDocumentLock>& newLock) {
  if (!m_bLockFile) return TRUE;
  if (m_pLock && m_pLock->IsHeld() && m_pLock->GetLockPath() == CDocumentLock::LockPathOf(path)) return TRUE;
  newLock = std::make_unique<CDocumentLock>();
  DocumentLockOwner owner;
  switch (newLock->Acquire(path, &owner)) {
    case CDocumentLock::acquired:
      return TRUE;
    case CDocumentLock::notPossible:
      // A folder where no lock can be made: the save itself tells whether
      // the file can be written.
      newLock.reset();
      return TRUE;
    case CDocumentLock::lockedByOther:
      break;
  }
  newLock.reset();
  MessageBox(FormatString(kIdsSaveTargetLocked, {path, LockOwnerText(owner)}), MB_OK | MB_ICONEXCLAMATION,
             kIdsSaveTargetLocked);
  return FALSE;
}

BOOL CDocument::ConfirmOverwriteChanged(const std::string& path) {
  if (FullPath(path) != m_strStampPath || !m_fileStamp.exists) return TRUE;
  const FileStamp now = GetFileStamp(path);
  // A file that is gone loses nothing when it is written anew.
  if (!now.exists || now == m_fileStamp) return TRUE;
  return MessageBox(FormatString(kIdsChangedOnDisk, {path}), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2,
                    kIdsChangedOnDisk) == IDYES;
}

void CDocument::ReleaseLock() {
  if (m_pLock) m_pLock->Release();
  m_bReadOnly = FALSE;
}

void CDocument::SetTitle(const std::string& title) {
  m_strTitle = title;
  UpdateFrameCounts();
}

void CDocument::SetPathName(const std::string& path, BOOL bAddToMRU) {
  m_strPathName = FullPath(ToNativePath(path));
  SetTitle(FileNameOf(m_strPathName));
  if (bAddToMRU) {
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
  }
}

void CDocument::AddView(CView* pView) {
  if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end()) return;
  m_viewList.push_back(pView);
  pView->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
  auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
  if (it == m_viewList.end()) return;
  m_viewList.erase(it);
  pView->m_pDocument = nullptr;
  if (m_bCloseWaits) {
    // The last window that the close waited for has gone: the close ends.
    if (m_viewList.empty()) EndClose();
    return;
  }
  OnChangedViewList();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
  // A view may go while the others are told: work on a copy, skip the gone.
  std::vector<CView*> views = m_viewList;
  for (CView* view : views) {
    if (view == pSender) continue;
    if (std::find(m_viewList.begin(), m_viewList.end(), view) == m_viewList.end()) continue;
    // A view replaced in its pane, which waits for its destruction, shows nothing any more.
    if (view->IsDestroyPending()) continue;
    view->OnUpdate(pSender, lHint, pHint);
  }
}

void CDocument::OnChangedViewList() {
  if (m_viewList.empty() && m_bAutoDelete) {
    OnCloseDocument();
    return;
  }
  UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts() {
  // The distinct frames of the visible views, numbered 1, 2, ... when there
  // are several; a single frame shows no number.
  std::vector<CFrameWnd*> frames;
  for (CView* view : m_viewList) {
    if (!view->IsWindowVisible()) continue;
    CFrameWnd* frame = view->GetDocumentFrame();
    if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
  }
  int number = 1;
  for (CFrameWnd* frame : frames) {
    frame->m_nWindow = frames.size() == 1 ? 0 : number++;
    frame->OnUpdateFrameTitle(TRUE);
  }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
  // Another frame of the document stays open: no question.
  for (CView* view : m_viewList) {
    CFrameWnd* frame = view->GetDocumentFrame();
    if (frame && frame != pFrame) return TRUE;
  }
  return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.clear();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
  std::string path = ToNativePath(lpszPathName ? lpszPathName : "");
  CFile file;
  CFileException fe;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
    if (fe.m_strFileName.empty()) fe.m_strFileName = path;
    ReportSaveLoadException(path.c_str(), &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag(TRUE);  // changed while it is read
  // The file as it is read: a later save over it asks when another program
  // has changed it since.
  const FileStamp stamp = GetFileStamp(path);
  try {
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
    file.Close();
  } catch (const std::exception& e) {
    file.Abort();
    // Nothing of a half-read file stays.
    DeleteContents();
    SetModifiedFlag(FALSE);
    ReportSaveLoadException(path.c_str(), &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  } catch (...) {
    file.Abort();
    DeleteContents();
    SetModifiedFlag(FALSE);
    ReportSaveLoadException(path.c_str(), nullptr, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  m_strStampPath = FullPath(path);
  m_fileStamp = stamp;
  RemoveLeftoverTempFiles(path);
  LockOpenedFile(path);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
  std::string path = ToNativePath(lpszPathName ? lpszPathName : "");
  // A file whose rights forbid writing is never replaced, though its
  // folder would let a new file take its place.
  if (IsWriteProtected(path)) {
    MessageBox(FormatString(kIdsWriteProtected, {path}), MB_OK | MB_ICONEXCLAMATION, kIdsWriteProtected);
    return FALSE;
  }
  // The lock of another file than the document's own is taken for the save
  // and kept only when the save succeeded.
  std::unique_ptr<CDocumentLock> newLock;
  if (!LockSaveTarget(path, newLock) || !ConfirmOverwriteChanged(path)) return FALSE;
  RemoveLeftoverTempFiles(path);
  // The whole archive is made first; the file on disk is replaced only
  // when all of it is there.
  CMemFile memory(64 * 1024);
  try {
    CArchive ar(&memory, CArchive::store | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
  } catch (const std::exception& e) {
    ReportSaveLoadException(path.c_str(), &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  } catch (...) {
    ReportSaveLoadException(path.c_str(), nullptr, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  struct stat before {};
  bool existed = ::stat(path.c_str(), &before) == 0;
  const std::vector<BYTE>& bytes = memory.Data();
  std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!WriteFileAtomically(path, data)) {
    CFileException fe(CFileException::CauseFromErrno(errno), errno, path);
    ReportSaveLoadException(path.c_str(), &fe, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  if (!existed) {
    // A new document gets the rights every new file of the user gets.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(path.c_str(), 0666 & ~mask);
  }
  SetModifiedFlag(FALSE);
  m_strStampPath = FullPath(path);
  m_fileStamp = GetFileStamp(path);
  // The document's file is now the one written, held by this document.
  if (newLock) m_pLock = std::move(newLock);
  m_bReadOnly = FALSE;
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // A close asked for again while the document closes (from a window that
  // goes with it) changes nothing.
  if (m_bClosing) return;
  m_bClosing = TRUE;
  // A preview of the document closes first: nothing prints a document that
  // is closing.
  CPreviewWnd::CloseDocumentPreviews(this);
  // The document must outlive the destruction of its frames.
  m_bAutoDeleteAtEnd = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  for (;;) {
    // The next view whose window has not gone and does not wait to go.
    auto next =
        std::find_if(m_viewList.begin(), m_viewList.end(), [](CView* v) { return !v->IsDestroyPending(); });
    if (next == m_viewList.end()) break;
    CView* view = *next;
    if (CFrameWnd* frame = view->GetDocumentFrame()) {
      PreCloseFrame(frame);
      frame->DestroyWindow();
    } else if (view->m_hWnd) {
      view->DestroyWindow();
    }
    // A view without a window, or whose window did not take it out of the
    // list, leaves it here.
    if (std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end() &&
        !view->IsDestroyPending())
      RemoveView(view);
  }
  if (!m_viewList.empty()) {
    // The close came from within a window of the document (its frame's own
    // close): that window waits to be destroyed until its event has
    // returned, and the document, which its views still show, ends when the
    // last of them has gone. Meanwhile it is no longer one of its template's
    // documents.
    m_bCloseWaits = TRUE;
    if (m_bAutoDeleteAtEnd && m_pDocTemplate) m_pDocTemplate->KeepWhileClosing(this);
    return;
  }
  EndClose();
}

void CDocument::EndClose() {
  m_bCloseWaits = FALSE;
  m_bAutoDelete = m_bAutoDeleteAtEnd;
  DeleteContents();
  ReleaseLock();
  m_bClosing = FALSE;
  if (m_bAutoDelete && m_pDocTemplate) {
    // Destroys the document when this function returns.
    std::unique_ptr<CDocument> self = m_pDocTemplate->DetachDocument(this);
  }
}

void CDocument::ReportSaveLoadException(const char* lpszPathName, const std::exception* e, BOOL,
                                        UINT nIDPDefault) {
  if (dynamic_cast<const CUserException*>(e)) return;
  std::string cause;
  if (auto* ce = dynamic_cast<const CException*>(e); !ce || !ce->GetErrorMessage(cause)) {
    cause.clear();
    if (dynamic_cast<const std::bad_alloc*>(e)) cause = LoadString(27344);
  }
  MessageBox(FormatSaveLoadFailure(nIDPDefault, lpszPathName ? lpszPathName : "", cause),
             MB_OK | MB_ICONEXCLAMATION, nIDPDefault);
}

std::string CDocument::FormatSaveLoadFailure(UINT nIDPrompt, const std::string& path,
                                             const std::string& cause) {
  std::string text = LoadString(nIDPrompt);
  if (!path.empty()) text += "\n" + path;
  if (!cause.empty()) text += "\n" + cause;
  return text;
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  std::string name = m_strPathName.empty() ? m_strTitle : m_strPathName;
  if (name.empty()) name = LoadString(AFX_IDS_UNTITLED);
  std::string prompt = FormatString(AFX_IDP_ASK_TO_SAVE, {name});
  switch (MessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      return DoFileSave();
    default:
      return TRUE;
  }
}

BOOL CDocument::DoSave(const char* lpszPathName, BOOL bReplace) {
  std::string newName = lpszPathName ? lpszPathName : "";
  // Another instance holds the document's file: the save goes to a name the
  // user chooses.
  if (m_bReadOnly && !newName.empty() && FullPath(ToNativePath(newName)) == m_strPathName) newName.clear();
  for (;;) {
    if (!newName.empty()) {
      // A file the user has not made writable: the save offers another
      // name (Lagre som), asked again for a name that is read-only too.
      const std::string target = ToNativePath(newName);
      if (!IsWriteProtected(target)) break;
      const std::string question =
          FormatString(kIdsWriteProtected, {FullPath(target)}) + "\n" + LoadString(kIdsSaveUnderAnotherName);
      if (MessageBox(question, MB_YESNO | MB_ICONEXCLAMATION, kIdsWriteProtected) != IDYES) return FALSE;
      newName.clear();
    }
    newName = m_strPathName;
    if (newName.empty()) newName = GetProposedFileName();
    CWinApp* app = AfxGetApp();
    if (!app || !app->DoPromptFileName(newName, kIdsSaveFile, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE,
                                       m_pDocTemplate))
      return FALSE;
  }
  CWaitCursor wait;
  if (!OnSaveDocument(newName.c_str())) return FALSE;
  if (bReplace) SetPathName(newName);
  return TRUE;
}

std::string CDocument::GetProposedFileName() {
  std::string name = m_strTitle;
  std::string ext;
  if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.empty() &&
      ext.find_first_of("*?;") == std::string::npos && name.find('.') == std::string::npos)
    name += ext;
  return name;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.empty() ? nullptr : m_strPathName.c_str()); }

void CDocument::OnFileClose() {
  if (!SaveModified()) return;
  OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }

namespace {

// The desktop's way to a new mail with a file attached; empty when missing.
std::string MailProgram() {
  return QStandardPaths::findExecutable(QStringLiteral("xdg-email")).toStdString();
}

}  // namespace

void CDocument::OnFileSendMail() {
  const std::string mailer = MailProgram();
  if (mailer.empty() || m_strPathName.empty()) return;
  // The mail carries the document as it is saved: unsaved changes are
  // saved first.
  if (IsModified() && !DoFileSave()) return;
  CMailHandOver::Start(mailer, m_strPathName);
}

void CDocument::OnUpdateFileSendMail(CCmdUI* pCmdUI) {
  pCmdUI->Enable(!m_strPathName.empty() && !MailProgram().empty());
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
