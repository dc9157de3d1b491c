#pragma once
// The calculation document from which every program's document derives: it
// owns the document's root run record and its undo list, keeps the
// calculation flags that say which results are valid (and tells the views
// when they change), writes the document body after the header, carries the
// commands of the File and Edit menus (through its message map), runs the
// calculation command, and shows once-only messages.
//
// The body after the header (VnDocument.h): the calculation flags (int32;
// 16 bits in files of format version 0), then the run record's own stored
// form (VnRecord.h), with no class tag in front of it.
//
// A calculation runs with undo recording suspended and locked. The document
// keeps its own stored form from the start of the run; when the run is
// cancelled, throws, or answers that it failed, the document is put back
// exactly as it was (a new run record read from that form, the calculation
// flags and the modified flag of the start), and the views are told to
// rebuild. Nothing therefore needs to warn that a cancel damages the data.
//
// The document does not close when its last view goes: its frames close it
// (the platform's frame asks whether to save and closes the document with
// its last frame).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnDocument.h"

class CCmdUI;
class CVnChangeView;
class CVnJournalAudit;
class CKjoringRecord;
class CVnRecord;
class CVnUndoList;

class CZebDocument : public CVnDocument {
  DECLARE_SERIAL(CZebDocument)
  DECLARE_MESSAGE_MAP()

 public:
  // Command ids of the document's own commands.
  static constexpr UINT kDocumentInfoCommand = 26000;
  static constexpr UINT kCalculateCommand = 26080;

  CZebDocument();
  // The integer has no effect (the document that only reads a file header is
  // made with it).
  explicit CZebDocument(int);
  // Deletes the run record, the tree object and the undo list.
  ~CZebDocument() override;

  // Calculation flags 0, no messages shown, once-only messages on, no run
  // record, a new undo list told of this document.
  void InitDocument();

  // The root run record. SetRunRecord takes the record over without deleting
  // a previous one (a run record that is being destroyed clears itself
  // here); the record gets this document.
  CVnRecord* GetRunRecord() const { return m_pRunRecord.get(); }
  // The run record as the base run record, or none.
  CKjoringRecord* GetKjoringRecord() const;
  // The run record's inputs that derive from others brought in line
  // (CKjoringRecord::AlignDerivedInputs); TRUE when something changed.
  BOOL AlignDerivedInputs();
  void SetRunRecord(CVnRecord* record);
  CVnUndoList* GetUndoList() const { return m_pUndoList.get(); }
  // The object a program's document makes while it fills the data tree;
  // owned.
  CObject* GetTreeObject() const { return m_pTreeObject.get(); }
  void SetTreeObject(std::unique_ptr<CObject> object) { m_pTreeObject = std::move(object); }
  // The run record's link of index 0, the top of the data tree's chain of
  // links: made when missing, and from the first call on (while no tree
  // object is set) the tree object, owning the chain under it. None without
  // run record or link.
  CVnChangeView* TakeTreeRootLink();
  // The modification time of the document's file at the last open or save.
  CTime GetFileTime() const { return m_fileTime; }
  void ReadFileTime(const std::string& path);

  DWORD GetCalcFlags() const { return m_dwCalcFlags; }
  // Stores the flags and, when they changed, sends 0x8016 (wParam the flags)
  // and then 0x802D to every view, and tells the application that the
  // document's state changed (unless a calculation runs).
  void SetCalcFlags(DWORD flags);
  // Keeps only the flags of the mask. Every change of the flags goes through
  // SetCalcFlags, so whatever wrote the value, the tree and the views learn
  // that results went invalid. During housekeeping nothing is taken.
  void KeepCalcFlags(DWORD mask) {
    if (m_nHousekeeping == 0) SetCalcFlags(m_dwCalcFlags & mask);
  }
  // While held, changes of the flags are stored but not told; the outermost
  // release tells the views once, when the flags then differ from those at
  // the start of the hold. An undo replay, a calculation and the reading of
  // the document's file hold them, so that the views see where the flags
  // end up, not every step on the way.
  void HoldCalcFlags();
  void ReleaseCalcFlags();
  // Housekeeping changes records but no input of the results (the copies of
  // profiles that nothing uses, removed as the document is stored): while
  // it runs, no change takes a calculation flag, not even for a moment (the
  // tree and the views would drop the results they show), and the
  // document's state is not told anew. A save's own steps (the undo history
  // cleared, the header stamped) change no state either, so a save leaves
  // every window as it was.
  void BeginHousekeeping() { ++m_nHousekeeping; }
  void EndHousekeeping() {
    if (m_nHousekeeping > 0) --m_nHousekeeping;
  }

  // The state of the document's results, from its flags alone:
  // - valid: computed for the present input;
  // - inputChanged: some were computed, and an edit since (told as a loss of
  //   flags outside a calculation, not undone) took them away;
  // - notCalculated: none are valid and no edit took them (a new document,
  //   one read from a file without valid results, a run that failed).
  // A successful run, and reading the document, forget what edits took.
  enum class CalcState { valid, inputChanged, notCalculated };
  CalcState GetCalcState();
  // Whether the flags hold valid results, edits aside. Base: any flag.
  virtual BOOL HasValidResults();
  // The status bar's text for the document whenever nothing else stands
  // there (where the idle text "Trykk F1 for hjelp" would): the string id of
  // what its state says, 0 for the idle text itself. Base: 27476 "Inndata
  // er endret: resultatene er ikke beregnet." for inputChanged, else 0.
  virtual UINT GetStatusTextId();
  // The modified flag; an edit (the flag set outside a calculation) tells
  // the application that the document's state changed.
  void SetModifiedFlag(BOOL modified = TRUE) override;

  // --- Virtual operations of the calculation documents --------------------------
  // Fills the input branch of the navigation tree. Nothing.
  virtual void FillDataTree(CObject* treeView);
  // Whether the input allows a calculation (enables the command). TRUE.
  virtual BOOL CheckInput();
  // What the input lacks for a calculation, as the user reads it beside the
  // greyed command (its tool tip); empty when nothing is known to lack.
  // Empty.
  virtual std::string GetMissingInputText();
  // The string id of the once-only message of a flag bit and an index; 0 or
  // less for none.
  virtual int GetMessageId(DWORD flag, int index);

  // --- Overrides of the document -----------------------------------------------
  // Header, calculation flags, then (unless only the header is read) the run
  // record's tree; a tree the run record does not own as its program's
  // (CKjoringRecord::CheckLoadedTree) is refused as a file of a wrong form.
  void Serialize(CArchive& ar) override;
  // The header, then the run record's new-document event and the default
  // page settings.
  BOOL OnNewDocument() override;
  // Reads the file, finishes the tree (the calculation flags of the file
  // stay), takes the file time and makes the first frame. A file that could
  // not be read leaves no tree: the run record is destroyed.
  BOOL OnOpenDocument(const char* path) override;
  BOOL OnSaveDocument(const char* path) override;
  // The run record is told, then the platform's close (which destroys the
  // document when its template holds it).
  void OnCloseDocument() override;
  // Asks 61699 for a modified document: Yes saves (FALSE when that failed),
  // No discards, Cancel keeps the document and its undo history (FALSE). The
  // undo history is cleared on Yes and No.
  BOOL SaveModified() override;
  // Gives the run-time heap's free memory back to the system.
  void DeleteContents() override;
  // The platform's title, then the main window's title.
  void SetTitle(const std::string& title) override;
  // Frame numbers while views remain; the document never closes itself here.
  void OnChangedViewList() override;
  // Numbers the frames of the visible views (":1", ":2"; none for a single
  // frame); graphic frames take no number.
  void UpdateFrameCounts() override;

  // Makes and shows the document's first frame through its template; FALSE
  // without run record or template, or when the frame could not be made.
  BOOL CreateFirstFrame();

  // --- Commands (message map) -------------------------------------------------------
  // Save (57603, enabled when modified) and Save As (57604), with the
  // serialisation mode of the save command.
  void OnFileSave();
  void OnFileSaveAs();
  // Close (57602): the platform's close (asks to save first).
  void OnFileClose();
  // Document information (26000), page setup (57605), print (57607), direct
  // print on the default printer (57608, the tool bar's) and print preview
  // (57609): the windows of the layers above.
  void OnDocumentInfo();
  void OnPageSetup();
  void OnFilePrint();
  void OnFilePrintDirect();
  void OnFilePrintPreview();
  // Undo (57643) and redo (57644) of the Edit menu, with the views told
  // before and after.
  void OnEditUndo();
  void OnEditRedo();
  // The menu texts of undo and redo; TRUE when the command is enabled.
  BOOL GetUndoMenuText(std::string& text) const;
  BOOL GetRedoMenuText(std::string& text) const;
  // The calculation command (26080, enabled when CheckInput answers TRUE):
  // confirms the settings (nothing recorded), then OnCalculate.
  void OnCalculateCommand();
  // Runs the calculation (behind a progress window when the cancel mode asks
  // for one) and tells the views. The run's changes go to the undo list's
  // journal: a run without a result is rolled back, so that the document,
  // its flags and its undo history are as before, every record the same
  // object; a run with a result clears the history.
  void OnCalculate();

  // The status text a run shows at its end in place of "Beregning ferdig!"
  // when it gave results but did not do all it was asked (a sizing that
  // found no section that holds): the string id, set by the run while it
  // runs; every run starts without one. A run without results says
  // "Beregningen mislyktes." (a cancelled one "Beregningen ble avbrutt.")
  // whatever was set.
  void SetRunEndText(UINT id) {
    if (IsCalculating()) m_nRunEndText = id;
  }

  // Shows the message of the flag once per index and document; during the
  // calculation command it waits until the run's progress window is gone, so
  // that the message stands over the document and not over the progress.
  void ShowMessageOnce(DWORD flag, BOOL error, int index);
  void EnableMessagesOnce(BOOL on) { m_bMessagesOnce = on; }
  BOOL AreMessagesOnceEnabled() const { return m_bMessagesOnce; }
  // Forgets which once-only messages were shown (a new calculation shows
  // them again).
  void ClearShownMessages() { m_shownMessages.clear(); }

 protected:
  void OnUpdateFileSave(CCmdUI* pCmdUI);
  void OnUpdateEditUndo(CCmdUI* pCmdUI);
  void OnUpdateEditRedo(CCmdUI* pCmdUI);
  void OnUpdateCalculate(CCmdUI* pCmdUI);

 private:
  void RunUndoCommand(BOOL redo);
  // The run record's tree after a read: pointers resolved, finishing pass.
  void FinishLoadedTree(const std::string& path);
  // The run record's stored form.
  std::vector<BYTE> SaveTreeSnapshot();
  // The ends of a run: its changes kept, or the document put back as it
  // was (journal: whether the run was recorded; TRUE when the run had
  // changed something that was put back).
  void KeepRun();
  BOOL PutBackAfterFailedRun(BOOL journal, const std::vector<BYTE>& snapshot, DWORD calcFlags, BOOL modified);
  // Stops a debug build whose run changed the document past its journal.
  void CheckRunJournal(const CVnJournalAudit& audit);
  void DestroyRunRecord();

  // Tells the views that the flags changed from the old ones, and keeps
  // which flags an edit took.
  void TellCalcFlags(DWORD old);
  // Tells the application that the document's state changed, unless a
  // calculation runs (it says its own end).
  void NoticeStateChange();

  DWORD m_dwCalcFlags = 0;
  // The flags that edits took since they were last valid (CalcState).
  DWORD m_dwFlagsTakenByEdits = 0;
  int m_nCalcFlagsHold = 0;
  int m_nHousekeeping = 0;
  DWORD m_dwHeldCalcFlags = 0;
  std::unique_ptr<CVnRecord> m_pRunRecord;
  CTime m_fileTime;
  std::unique_ptr<CObject> m_pTreeObject;
  std::unique_ptr<CVnUndoList> m_pUndoList;
  std::vector<DWORD> m_shownMessages;
  BOOL m_bMessagesOnce = TRUE;
  // Once-only messages of the run under way: string id and whether an error.
  std::vector<std::pair<int, BOOL>> m_waitingMessages;
  BOOL m_bRunProgressShown = FALSE;
  UINT m_nRunEndText = 0;
};

// Housekeeping of a document (if there is one) for the life of a scope,
// ended also when the scope is left by an exception.
class CHousekeepingScope {
 public:
  explicit CHousekeepingScope(CZebDocument* document) : m_pDocument(document) {
    if (m_pDocument) m_pDocument->BeginHousekeeping();
  }
  ~CHousekeepingScope() {
    if (m_pDocument) m_pDocument->EndHousekeeping();
  }
  CHousekeepingScope(const CHousekeepingScope&) = delete;
  CHousekeepingScope& operator=(const CHousekeepingScope&) = delete;

 private:
  CZebDocument* m_pDocument;
};

// Holds a document's calculation flags (if there is a document) for the
// life of a scope, released also when the scope is left by an exception.
class CCalcFlagsHold {
 public:
  explicit CCalcFlagsHold(CZebDocument* document) : m_pDocument(document) {
    if (m_pDocument) m_pDocument->HoldCalcFlags();
  }
  ~CCalcFlagsHold() {
    if (m_pDocument) m_pDocument->ReleaseCalcFlags();
  }
  CCalcFlagsHold(const CCalcFlagsHold&) = delete;
  CCalcFlagsHold& operator=(const CCalcFlagsHold&) = delete;

 private:
  CZebDocument* m_pDocument;
};
