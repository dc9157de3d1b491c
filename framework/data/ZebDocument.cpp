#include "framework/data/ZebDocument.h"

#include <malloc.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "framework/data/FrameworkStrings.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnDeletedRecords.h"
#include "framework/data/VnDocumentBuffer.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnJournalAudit.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/Archive.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/base/VectorState.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_SERIAL(CZebDocument, CVnDocument, VERSIONABLE_SCHEMA | 510)

BEGIN_MESSAGE_MAP(CZebDocument, CVnDocument)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(CZebDocument::kDocumentInfoCommand, OnDocumentInfo)
ON_COMMAND(ID_FILE_PAGE_SETUP, OnPageSetup)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
ON_COMMAND(CZebDocument::kCalculateCommand, OnCalculateCommand)
ON_UPDATE_COMMAND_UI(CZebDocument::kCalculateCommand, OnUpdateCalculate)
END_MESSAGE_MAP()

namespace {

constexpr UINT kCalculated = 27457;     // "Beregning ferdig!"
constexpr UINT kNotCalculated = 27461;  // "Beregningen mislyktes."
constexpr UINT kCancelled = 27472;      // "Beregningen ble avbrutt."
// "Inndata er endret: resultatene er ikke beregnet."
constexpr UINT kResultsInvalid = 27476;

// Whether the view shows in its document window: it and the windows up to
// that one are not hidden. The main window need not be shown yet: a
// document opened as the program starts gets the title of its window (and
// so its name in the Vindu menu) before the main window shows.
bool ShowsInFrame(CWnd* view, CWnd* frame) {
  for (CWnd* window = view; window; window = window->GetParent()) {
    if (!(window->GetStyle() & WS_VISIBLE)) return false;
    if (window == frame) return true;
  }
  return false;
}

std::string MenuText(UINT verbId, UINT actionId, BOOL enabled, const char* accelerator) {
  std::string text = enabled ? LoadString(verbId) + " " + LoadString(actionId)
                             : LoadString(FrameworkStrings::kCannot) + " " + LoadString(verbId);
  return text + accelerator;
}

}  // namespace

CZebDocument::CZebDocument() { InitDocument(); }

CZebDocument::CZebDocument(int) { InitDocument(); }

CZebDocument::~CZebDocument() {
  // Replaced records of this document that wait for the idle time go first:
  // they refer to the document.
  GetDeletedRecords().PurgeDocument(this);
  // Then the history, with the records its actions hold: its items let go
  // of the records they refer to first, so that no record of the tree has to
  // seek its items in the history as it goes.
  {
    CSerializeModeScope mode(kSerializeClose);
    m_pUndoList.reset();
  }
  m_pRunRecord.reset();
  m_pTreeObject.reset();
}

void CZebDocument::InitDocument() {
  m_dwCalcFlags = 0;
  m_shownMessages.clear();
  m_bMessagesOnce = TRUE;
  static_cast<void>(m_pRunRecord.release());
  m_pTreeObject.reset();
  m_pUndoList = std::make_unique<CVnUndoList>();
  m_pUndoList->SetDocument(this);
}

CKjoringRecord* CZebDocument::GetKjoringRecord() const {
  CVnRecord* root = m_pRunRecord.get();
  return root && root->IsKindOf(RUNTIME_CLASS(CKjoringRecord)) ? static_cast<CKjoringRecord*>(root) : nullptr;
}

BOOL CZebDocument::AlignDerivedInputs() {
  CKjoringRecord* root = GetKjoringRecord();
  return root && root->AlignDerivedInputs();
}

void CZebDocument::SetRunRecord(CVnRecord* record) {
  static_cast<void>(m_pRunRecord.release());
  m_pRunRecord.reset(record);
  if (record) record->SetDocument(this);
}

CVnChangeView* CZebDocument::TakeTreeRootLink() {
  CVnChangeView* link = m_pRunRecord ? m_pRunRecord->GetChangeView(0, FALSE) : nullptr;
  if (link && !m_pTreeObject) {
    link->SetOwnsChain(TRUE);
    m_pTreeObject.reset(link);
  }
  return link;
}

void CZebDocument::ReadFileTime(const std::string& path) {
  const FileStamp stamp = GetFileStamp(path);
  if (stamp.exists) m_fileTime = CTime(stamp.modifiedNs / 1000000000);
}

void CZebDocument::SetCalcFlags(DWORD flags) {
  if (flags == m_dwCalcFlags) return;
  const DWORD old = m_dwCalcFlags;
  m_dwCalcFlags = flags;
  if (m_nCalcFlagsHold == 0) TellCalcFlags(old);
}

void CZebDocument::HoldCalcFlags() {
  if (m_nCalcFlagsHold++ == 0) m_dwHeldCalcFlags = m_dwCalcFlags;
}

void CZebDocument::ReleaseCalcFlags() {
  if (m_nCalcFlagsHold == 0 || --m_nCalcFlagsHold > 0) return;
  if (m_dwCalcFlags != m_dwHeldCalcFlags) TellCalcFlags(m_dwHeldCalcFlags);
}

void CZebDocument::TellCalcFlags(DWORD old) {
  const DWORD flags = m_dwCalcFlags;
  // Flags lost outside a run were taken by an edit (an undo or redo
  // included); flags gained back, by an undo or a run, are valid again.
  if (!IsCalculating()) m_dwFlagsTakenByEdits |= old & ~flags;
  m_dwFlagsTakenByEdits &= ~flags;
  SendMessageToViews(VNM_CALCFLAGS, flags, 0);
  SendMessageToViews(VNM_TREEITEMCHANGED, 1, 0);
  NoticeStateChange();
}

void CZebDocument::NoticeStateChange() {
  if (!IsCalculating()) GetAppContext().OnDocumentStateChanged(this);
}

CZebDocument::CalcState CZebDocument::GetCalcState() {
  if (m_dwFlagsTakenByEdits & ~m_dwCalcFlags) return CalcState::inputChanged;
  return HasValidResults() ? CalcState::valid : CalcState::notCalculated;
}

BOOL CZebDocument::HasValidResults() { return m_dwCalcFlags != 0; }

UINT CZebDocument::GetStatusTextId() {
  return GetCalcState() == CalcState::inputChanged ? kResultsInvalid : 0;
}

void CZebDocument::SetModifiedFlag(BOOL modified) {
  CVnDocument::SetModifiedFlag(modified);
  if (modified && m_nHousekeeping == 0) NoticeStateChange();
}

void CZebDocument::FillDataTree(CObject*) {}
BOOL CZebDocument::CheckInput() { return TRUE; }

std::string CZebDocument::GetMissingInputText() { return {}; }
int CZebDocument::GetMessageId(DWORD, int) { return 0; }

// --- File ------------------------------------------------------------------------------

void CZebDocument::Serialize(CArchive& ar) {
  CVnDocument::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_dwCalcFlags;
    if (m_pRunRecord) {
      CVnArchiveSession session(ar, m_pRunRecord.get());
      m_pRunRecord->Serialize(ar);
    }
    return;
  }
  DWORD flags = 0;
  if (!GetArchiveFlags(flags)) ThrowArchiveException(CArchiveException::badSchema);
  m_dwCalcFlags = static_cast<DWORD>(ReadFileInt(ar, (flags & 0x01) != 0));
  if (IsHeaderOnly()) return;
  if (!m_pRunRecord) ThrowArchiveException(CArchiveException::genericException);
  CVnArchiveSession session(ar, m_pRunRecord.get());
  m_pRunRecord->Serialize(ar);
  session.Finish();
  // A tree this program never writes is no document of it: refused as a
  // file of a wrong form.
  if (CKjoringRecord* root = GetKjoringRecord(); root && !root->CheckLoadedTree())
    ThrowArchiveException(CArchiveException::badIndex);
}

BOOL CZebDocument::OnNewDocument() {
  if (!CVnDocument::OnNewDocument()) return FALSE;
  if (CKjoringRecord* root = GetKjoringRecord()) {
    root->OnNewDocument();
    root->LoadDefaultPageSettings();
  }
  return TRUE;
}

void CZebDocument::FinishLoadedTree(const std::string& path) {
  if (CKjoringRecord* root = GetKjoringRecord()) {
    root->OnDocumentLoaded(path);
  } else if (m_pRunRecord) {
    m_pRunRecord->ResolvePointerColumns();
    m_pRunRecord->FinishLoading();
  }
}

BOOL CZebDocument::OnOpenDocument(const char* path) {
  CWaitCursor wait;
  BOOL ok = FALSE;
  {
    CSerializeModeScope mode(kSerializeOpen);
    // What the load step does to the flags on its way (a record putting a
    // value of its own back, which an edit of it would invalidate) is no
    // edit: the flags of the file stay, and are told once.
    CCalcFlagsHold hold(this);
    ok = CVnDocument::OnOpenDocument(path);
    if (ok) {
      const DWORD flags = m_dwCalcFlags;
      try {
        FinishLoadedTree(path ? path : "");
      } catch (const CException& e) {
        ReportSaveLoadException(path, &e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        ok = FALSE;
      }
      m_dwCalcFlags = flags;
    }
  }
  m_dwFlagsTakenByEdits = 0;
  if (!ok) {
    // Nothing of a file that could not be read stays behind.
    DestroyRunRecord();
    return FALSE;
  }
  ReadFileTime(path ? path : "");
  SetModifiedFlag(FALSE);
  return CreateFirstFrame();
}

void CZebDocument::DestroyRunRecord() {
  if (!m_pRunRecord) return;
  CSerializeModeScope mode(kSerializeClose);
  m_pRunRecord->PrepareDelete();
  m_pRunRecord.reset();
}

BOOL CZebDocument::OnSaveDocument(const char* path) {
  // A running calculation's document is half made: nothing writes it then
  // (the run holds every request that could, HoldRequestsDuringRun).
  assert(!IsCalculating() && "a document saved while its calculation runs");
  if (IsCalculating()) return FALSE;
  const std::string target = path ? path : "";
  CWaitCursor wait;
  BOOL ok = FALSE;
  {
    // A save leaves the document's state, and so every window, as it was.
    CHousekeepingScope housekeeping(this);
    CSerializeModeScope mode(kSerializeSave);
    ok = CVnDocument::OnSaveDocument(path);
    if (ok) {
      if (CKjoringRecord* root = GetKjoringRecord()) root->OnDocumentSaved(target);
    }
  }
  ReadFileTime(target);
  return ok;
}

void CZebDocument::OnCloseDocument() {
  // Nor is it closed under the run.
  assert(!IsCalculating() && "a document closed while its calculation runs");
  if (IsCalculating()) return;
  CSerializeModeScope mode(kSerializeClose);
  if (CKjoringRecord* root = GetKjoringRecord()) root->OnDocumentClosing();
  CVnDocument::OnCloseDocument();  // may destroy the document
}

BOOL CZebDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  const std::string name = GetPathName().empty() ? GetTitle() : GetPathName();
  const int answer = MessageBox(FormatString(AFX_IDP_ASK_TO_SAVE, {name}),
                                MB_YESNOCANCEL | MB_ICONEXCLAMATION, AFX_IDP_ASK_TO_SAVE);
  if (answer == IDCANCEL) return FALSE;
  {
    CHousekeepingScope housekeeping(this);
    m_pUndoList->Clear();
  }
  if (answer == IDYES) return DoFileSave();
  return TRUE;
}

void CZebDocument::DeleteContents() {
  const int windows = GetAppContext().GetWindowsVersion();
  if (windows == 2 || windows == 3) return;
  malloc_trim(0);
}

void CZebDocument::SetTitle(const std::string& title) {
  CVnDocument::SetTitle(title);
  GetAppContext().UpdateMainTitle();
}

void CZebDocument::OnChangedViewList() {
  if (!GetViews().empty() || !m_bAutoDelete) UpdateFrameCounts();
}

void CZebDocument::UpdateFrameCounts() {
  // The graphic frames are found by name: they take no number; nor does a
  // frame inside a document window's pane (its document window counts).
  const CRuntimeClass* graphic = CRuntimeClass::FromName("CDrawMDIChildWnd");
  std::vector<CFrameWnd*> frames;
  for (CView* view : GetViews()) {
    if (!view->m_hWnd) continue;
    CFrameWnd* frame = view->GetDocumentFrame();
    if (!frame || (graphic && frame->IsKindOf(graphic)) || !ShowsInFrame(view, frame)) continue;
    if (std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
  }
  int number = 1;
  for (CFrameWnd* frame : frames) {
    frame->m_nWindow = frames.size() == 1 ? 0 : number++;
    frame->OnUpdateFrameTitle(TRUE);
  }
}

BOOL CZebDocument::CreateFirstFrame() {
  CDocTemplate* docTemplate = GetDocTemplate();
  if (!m_pRunRecord || !docTemplate) return FALSE;
  if (!docTemplate->GetFrameClass()) return TRUE;  // a template of documents without windows
  CFrameWnd* frame = docTemplate->CreateNewFrame(this, nullptr);
  if (!frame) {
    GetAppContext().ShowFatalMessage(FALSE);
    return FALSE;
  }
  docTemplate->InitialUpdateFrame(frame, this, TRUE);
  return TRUE;
}

// --- Commands --------------------------------------------------------------------------

void CZebDocument::OnFileSave() {
  CSerializeModeScope mode(kSerializeSaveCommand);
  DoFileSave();
}

void CZebDocument::OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(IsModified()); }

void CZebDocument::OnFileSaveAs() {
  CSerializeModeScope mode(kSerializeSaveCommand);
  DoSave(nullptr, TRUE);
}

void CZebDocument::OnFileClose() { CVnDocument::OnFileClose(); }

void CZebDocument::OnDocumentInfo() { GetAppContext().ShowDocumentInfo(this); }
void CZebDocument::OnPageSetup() { GetAppContext().ShowPageSetup(this); }
void CZebDocument::OnFilePrint() { GetAppContext().PrintDocument(this, FALSE); }
void CZebDocument::OnFilePrintDirect() { GetAppContext().PrintDocument(this, TRUE); }
void CZebDocument::OnFilePrintPreview() { GetAppContext().PrintPreviewDocument(this); }

void CZebDocument::RunUndoCommand(BOOL redo) {
  SendMessageToViews(VNM_BEGINCHANGE, 0, CUserAction::kAllViews);
  if (redo)
    m_pUndoList->Redo();
  else
    m_pUndoList->Undo();
  UpdateAllViews(nullptr, VNM_UNDONE, nullptr);
  SendMessageToViews(VNM_TREEITEMCHANGED, 1, 0);
  SendMessageToViews(VNM_ENDCHANGE, 0, CUserAction::kAllViews);
  NoticeStateChange();
}

void CZebDocument::OnEditUndo() { RunUndoCommand(FALSE); }

void CZebDocument::OnEditRedo() { RunUndoCommand(TRUE); }

void CZebDocument::OnUpdateEditUndo(CCmdUI* pCmdUI) {
  std::string text;
  pCmdUI->Enable(GetUndoMenuText(text));
  pCmdUI->SetText(text);
}

void CZebDocument::OnUpdateEditRedo(CCmdUI* pCmdUI) {
  std::string text;
  pCmdUI->Enable(GetRedoMenuText(text));
  pCmdUI->SetText(text);
}

BOOL CZebDocument::GetUndoMenuText(std::string& text) const {
  const BOOL enabled = m_pUndoList->GetUndoCount() > 0;
  text = MenuText(FrameworkStrings::kUndo, m_pUndoList->GetUndoNameId(), enabled, "\tCtrl+Z");
  return enabled;
}

BOOL CZebDocument::GetRedoMenuText(std::string& text) const {
  const BOOL enabled = m_pUndoList->GetRedoCount() > 0;
  text = MenuText(FrameworkStrings::kRedo, m_pUndoList->GetRedoNameId(), enabled, "\tCtrl+Y");
  return enabled;
}

// --- Calculation -------------------------------------------------------------------------

namespace {

// Whether a run checks its journal (CVnJournalAudit) and, when it fails,
// the stored form it is put back to: in the debug builds, the tests'.
#ifdef NDEBUG
constexpr bool kCheckRunJournal = false;
#else
constexpr bool kCheckRunJournal = true;
#endif

}  // namespace

void CZebDocument::OnUpdateCalculate(CCmdUI* pCmdUI) {
  const BOOL possible = CheckInput();
  pCmdUI->Enable(possible);
  // A greyed command says what it waits for.
  pCmdUI->SetToolTip(possible ? std::string() : GetMissingInputText());
}

void CZebDocument::OnCalculateCommand() {
  // The settings dialog records nothing; the run records into the undo
  // list's journal, which never reaches the history (OnCalculate).
  {
    CUserAction hold(this, CUserAction::kUnrecorded);
    if (!ShowCalculationDialog()) return;
  }
  OnCalculate();
}

void CZebDocument::OnCalculate() {
  CVnAppContext& app = GetAppContext();
  // The run owns the document until it has ended, its messages shown: what
  // would close or save it meanwhile waits (a close of the main window
  // cancels the run first). Made first, it goes last.
  const std::unique_ptr<CVnRunHold> hold = app.HoldRequestsDuringRun();
  m_bCalculating = TRUE;
  m_nRunEndText = 0;
  std::optional<CWaitCursor> wait(std::in_place);
  app.SetMessageText(FrameworkStrings::kCalculating, 0, TRUE);
  SendMessageToViews(VNM_BEGINUPDATE, 0, 0);
  // The result lists the run fills tell the views once, after it.
  HoldTreeItemNotices();
  // The calculation's window comes at once, before the run's preparation
  // (which on a large document takes its time), so that the user sees the
  // program work and can cancel where the setting allows it.
  const int mode = app.GetCalcCancelMode();
  std::unique_ptr<CVnCalcProgress> progress;
  if (mode >= 1) progress = app.CreateCalcProgress(mode >= 2);
  m_bRunProgressShown = progress != nullptr;

  // The document as the run finds it. A run that ends without a result is
  // rolled back in place through the journal, so that every window stays on
  // its records. The debug builds (and the tests with them) check that the
  // run changes nothing past the journal, and that the stored form of a
  // run put back is the one it found.
  const DWORD calcFlags = m_dwCalcFlags;
  const BOOL modified = IsModified();
  std::vector<BYTE> snapshot;
  std::optional<CVnJournalAudit> audit;
  if (kCheckRunJournal) {
    try {
      snapshot = SaveTreeSnapshot();
    } catch (const std::exception&) {
      snapshot.clear();
    }
  }
  const BOOL journal = m_pUndoList->BeginJournal();
  if (kCheckRunJournal && journal) audit.emplace(m_pRunRecord.get());
  // Without the journal (an action stays open) nothing of the run is
  // recorded, into that action least of all.
  if (!journal) {
    m_pUndoList->Suspend();
    m_pUndoList->Lock();
  }

  DWORD result = 0;
  BOOL failed = FALSE;
  BOOL cancelled = FALSE;
  // The views learn the flags the run ends with, once.
  std::optional<CCalcFlagsHold> flagsHold(std::in_place, this);
  // The dialog's and the toolkit's code ran just before: the run's
  // arithmetic starts on a clean vector state.
  ClearUpperVectorState();
  try {
    result = RunCalculation();
  } catch (...) {
    // The user's cancel included: the run ends with no result.
    failed = TRUE;
    cancelled = app.IsCalcCancelled();
    result = 0;
  }
  // The window goes with the run, before what the run left is kept or put
  // back and its messages shown.
  progress.reset();
  m_bRunProgressShown = FALSE;
  if (!journal) {
    m_pUndoList->Unlock();
    m_pUndoList->Resume();
  }

  if (audit && m_pUndoList->GetCurrentAction()) CheckRunJournal(*audit);
  BOOL putBack = FALSE;
  if (failed || result == 0)
    putBack = PutBackAfterFailedRun(journal, snapshot, calcFlags, modified);
  else if (journal)
    KeepRun();
  flagsHold.reset();
  // The results are the run's now: what edits took before is computed.
  if (!putBack && !failed && result != 0) m_dwFlagsTakenByEdits = 0;

  const BOOL listsChanged = EndTreeItemNoticeHold();
  SendMessageToViews(VNM_ENDUPDATE, 0, 0);
  // The views follow what was put back as they follow an undo (a section
  // the run's sizing moved on, say).
  if (putBack) UpdateAllViews(nullptr, VNM_UNDONE, nullptr);
  if (putBack || listsChanged) SendMessageToViews(VNM_TREEITEMCHANGED, 1, 0);
  SendMessageToViews(VNM_REFRESH, 0, 0);
  wait.reset();
  // What the run came to: a run cancelled (by the user's Avbryt, or by a
  // close of the main window) says so, one that gave no result otherwise is
  // not reported as done, nor one that stopped short of what it was asked
  // as done in full.
  const UINT endText = cancelled               ? kCancelled
                       : failed || result == 0 ? kNotCalculated
                       : m_nRunEndText         ? m_nRunEndText
                                               : kCalculated;
  // The messages the run raised, now that its progress window is gone, and
  // the report of a run without results: the status bar tells the run's
  // end as they show, no longer that it goes on.
  std::vector<std::pair<int, BOOL>> waiting;
  waiting.swap(m_waitingMessages);
  if (!waiting.empty() || failed || result == 0) app.SetMessageText(endText, 0, TRUE);
  for (const auto& [id, error] : waiting)
    MessageBox(static_cast<UINT>(id), MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
  OnCalculated(result);
  // Told again after the messages and report (whose buttons' prompts cover
  // it). The text shows with the views' own painting when the command
  // returns.
  app.SetMessageText(endText, 0, FALSE);
  m_bCalculating = FALSE;
}

void CZebDocument::KeepRun() {
  // The history went with the run: its records are not those it changed.
  // Cleared first, so that the records the journal lets go of are not
  // sought in it. The records the history and the journal held are no part
  // of the document: what they change as they go (a pointer of one of them
  // to another cleared) takes none of the results the run has just made.
  const DWORD flags = m_dwCalcFlags;
  m_pUndoList->Clear();
  m_pUndoList->EndJournal(TRUE);
  SetCalcFlags(flags);
}

void CZebDocument::CheckRunJournal(const CVnJournalAudit& audit) {
  const std::vector<std::string> changes =
      audit.FindChangesPastJournal(m_pRunRecord.get(), *m_pUndoList->GetCurrentAction());
  if (changes.empty()) return;
  for (const std::string& change : changes)
    std::fprintf(stderr, "A calculation changed %s\n", change.c_str());
  assert(changes.empty() && "a calculation changed the document past its journal");
}

BOOL CZebDocument::PutBackAfterFailedRun(BOOL journal, const std::vector<BYTE>& snapshot, DWORD calcFlags,
                                         BOOL modified) {
  BOOL putBack = FALSE;
  try {
    if (journal) putBack = m_pUndoList->EndJournal(FALSE);
    SetCalcFlags(calcFlags);
    SetModifiedFlag(modified);
    // Something the journal did not see (a change past the record setters)
    // leaves the stored form other than it was: the records stay where the
    // windows have them, but no result of the document counts as valid.
    if (!snapshot.empty() && SaveTreeSnapshot() != snapshot) {
      SetCalcFlags(0);
      assert(!"a calculation put back left the document's stored form other than it was");
    }
  } catch (...) {
    // The document stays as the run left it, its results not valid.
    SetCalcFlags(0);
  }
  return putBack;
}

std::vector<BYTE> CZebDocument::SaveTreeSnapshot() {
  if (!m_pRunRecord) return {};
  CSerializeModeScope mode(kSerializeSave);
  CVnDocumentBuffer file;
  CArchive ar(&file, CArchive::store);
  SetArchiveDocument(ar, this);
  {
    CVnArchiveSession session(ar, m_pRunRecord.get());
    m_pRunRecord->Serialize(ar);
  }
  ar.Close();
  return file.Detach();
}

// --- Once-only messages -------------------------------------------------------------------

void CZebDocument::ShowMessageOnce(DWORD flag, BOOL error, int index) {
  if (!m_bMessagesOnce || index < 0) return;
  if (m_shownMessages.size() < static_cast<size_t>(index) + 1)
    m_shownMessages.resize(static_cast<size_t>(index) + 1, 0);
  DWORD& shown = m_shownMessages[static_cast<size_t>(index)];
  if (shown & flag) return;
  const int id = GetMessageId(flag, index);
  if (id <= 0) return;
  shown |= flag;
  if (m_bRunProgressShown) {
    m_waitingMessages.emplace_back(id, error);
    return;
  }
  MessageBox(static_cast<UINT>(id), MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}
