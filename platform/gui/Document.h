#pragma once
// Documents: the data a program edits, with its title, file path and
// modified flag, and the views that show it. A document reads itself from a
// file through an archive (Serialize) and writes itself the same way. Its
// template owns it; closing the document destroys the frames of its views
// and then the document. Loading and saving need no window: a document works
// without a screen as long as nobody asks a question (message boxes go
// through the message sink).
//
// Opening reads the whole file; any failure reports it (the load-failure
// report), empties the document again (DeleteContents) and answers FALSE, so
// a failed open leaves nothing half-loaded. Saving writes the archive into a
// new file beside the target and renames it over the target only when
// everything was written: a failed save leaves the old file as it was and
// says so. The new file keeps the old one's owner, group and rights where
// the user may keep them. A file whose rights give the user no write
// permission (IsWriteProtected) is never replaced: the save says so and
// offers another name. Opening and saving remove what killed saves of the
// file left behind (RemoveLeftoverTempFiles).
//
// Two documents on one file: a save over the file the document was read
// from (or last saved to) asks first when the file changed on disk since
// (another program saved it). A document class that sets m_bLockFile keeps
// a lock file beside its file while it is open (DocumentLock.h): a file that
// another instance holds opens read-only with a message, and so does a file
// whose lock cannot be made (the message says why); a read-only document's
// save asks for another name, and a save to a file that another instance
// holds is refused with a message.
//
// Commands: 57602 close, 57603 save, 57604 save as. A command not handled by
// the document goes on to its template.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/gui/CmdTarget.h"

class CDocumentLock;

class CCmdUI;
class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
  DECLARE_MESSAGE_MAP()

 public:
  CDocument();
  ~CDocument() override;

  const std::string& GetTitle() const { return m_strTitle; }
  // Sets the title and refreshes the titles of the document's frames.
  virtual void SetTitle(const std::string& title);
  const std::string& GetPathName() const { return m_strPathName; }
  // Sets the path (made absolute) and the title (the file's name); with
  // bAddToMRU the path goes to the application's recent-file list.
  virtual void SetPathName(const std::string& path, BOOL bAddToMRU = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

  // Views, in the order they were added.
  void AddView(CView* pView);
  void RemoveView(CView* pView);
  const std::vector<CView*>& GetViews() const { return m_viewList; }
  // Calls OnUpdate of every view but the sender.
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
  // A view came or went. With no view left and automatic deletion on, the
  // document closes.
  virtual void OnChangedViewList();
  // Numbers the document's frames when there are several ("Title:1").
  virtual void UpdateFrameCounts();

  // Whether the frame may close: when it is the last frame of the document,
  // the document asks to save its changes first.
  virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
  virtual void PreCloseFrame(CFrameWnd* pFrame);

  // Empties the document (the base has nothing to empty).
  virtual void DeleteContents();
  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(const char* lpszPathName);
  virtual BOOL OnSaveDocument(const char* lpszPathName);
  // Closes the document's print preview, destroys the frames of the views,
  // empties the document and, with automatic deletion, lets the template
  // destroy it. A close asked for from within one of the document's windows
  // (its frame's own close) ends when those windows have gone
  // (CWnd::DestroyWindow waits for their events to return): the document
  // leaves its template's list at once, and is emptied and destroyed when
  // its last view has gone.
  virtual void OnCloseDocument();
  // The message box of a failed load or save; a user exception (already
  // reported) stays silent. nIDPDefault is the first line: 61697 for a load,
  // 61698 for a save.
  virtual void ReportSaveLoadException(const char* lpszPathName, const std::exception* e, BOOL bSaving,
                                       UINT nIDPDefault);
  // The text of that message: the prompt's string, the file's path and the
  // cause, each on its own line (the path and the cause only when given).
  static std::string FormatSaveLoadFailure(UINT nIDPrompt, const std::string& path, const std::string& cause);

  // Asks whether to save the changes (61699, Yes/No/Cancel): FALSE when the
  // user cancels or the save fails.
  virtual BOOL SaveModified();
  // Saves to the path, or, with none, to a path the user chooses in the save
  // dialog (the template's filter). With bReplace the path becomes the
  // document's.
  virtual BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE);
  // Saves to the document's path, asking for one when it has none.
  virtual BOOL DoFileSave();
  // The name the save dialog proposes for a document without a file: its
  // title with the template's extension (when the title has none), in the
  // dialog's folder for new documents. A document class may propose a path
  // in a folder of its own.
  virtual std::string GetProposedFileName();

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;

  // Closing the last view closes the document.
  BOOL m_bAutoDelete = TRUE;

  // Whether the document keeps a lock file beside its file (set by the
  // document class).
  BOOL m_bLockFile = FALSE;
  // TRUE while another instance holds the document's file: saves go to
  // another name.
  BOOL IsReadOnly() const { return m_bReadOnly; }
  // The lock held for the document's file, or none.
  const CDocumentLock* GetLock() const { return m_pLock.get(); }

 protected:
  void OnFileClose();
  void OnFileSave();
  void OnFileSaveAs();
  // "Send som E-mail..." (57612): a new mail of the desktop's mail program
  // (xdg-email) with the document's file attached, saved first when it has
  // changes; a failed hand-over is told (MailHandOver.h). Enabled when the
  // document has a file and xdg-email is there.
  void OnFileSendMail();
  void OnUpdateFileSendMail(CCmdUI* pCmdUI);

  std::string m_strTitle;
  std::string m_strPathName;
  BOOL m_bModified = FALSE;
  CDocTemplate* m_pDocTemplate = nullptr;
  std::vector<CView*> m_viewList;

 private:
  friend class CDocTemplate;

  // Takes the lock of the file the document was read from: another
  // instance's, or a lock that cannot be made, makes the document
  // read-only, with a message.
  void LockOpenedFile(const std::string& path);
  // Before a save to the path: TRUE when the document holds the path's
  // lock, has taken it into newLock, or can do without one; another
  // instance's lock is said and FALSE.
  BOOL LockSaveTarget(const std::string& path, std::unique_ptr<CDocumentLock>& newLock);
  // Before a save over the file the document was read from or last saved
  // to: TRUE when it is unchanged on disk or the user lets it be
  // overwritten.
  BOOL ConfirmOverwriteChanged(const std::string& path);
  void ReleaseLock();
  // The end of the close, once the document's views have gone.
  void EndClose();

  // From the start of the close until the document has ended.
  BOOL m_bClosing = FALSE;
  // The close waits for windows of the document to go.
  BOOL m_bCloseWaits = FALSE;
  // Whether the document is destroyed when its close ends.
  BOOL m_bAutoDeleteAtEnd = FALSE;
  BOOL m_bReadOnly = FALSE;
  std::unique_ptr<CDocumentLock> m_pLock;
  // The file as it was on disk when it was read or last saved.
  std::string m_strStampPath;
  FileStamp m_fileStamp;
};
