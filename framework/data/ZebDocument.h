#pragma once
// The calculation document from which every program's document derives: it
// owns the document's root run record and its undo list, keeps the
// calculation flags that say which results are valid (and tells the views
// when they change), runs undo and redo for the Edit menu, and shows once-only
// messages.

#include <memory>
#include <vector>

#include "framework/data/VnDocument.h"

class CVnRecord;
class CVnUndoList;

class CZebDocument : public CVnDocument {
  DECLARE_SERIAL(CZebDocument)

 public:
  CZebDocument();
  // The integer has no effect (the document that only reads a file header is
  // made with it).
  explicit CZebDocument(int);
  // Deletes the run record, then the undo list.
  ~CZebDocument() override;

  // Calculation flags 0, no messages shown, once-only messages on, no run
  // record, a new undo list told of this document.
  void InitDocument();

  // The root run record. SetRunRecord takes the record over without deleting
  // a previous one (a run record that is being destroyed clears itself
  // here); the record gets this document.
  CVnRecord* GetRunRecord() const { return m_pRunRecord.get(); }
  void SetRunRecord(CVnRecord* record);
  CVnUndoList* GetUndoList() const { return m_pUndoList.get(); }

  DWORD GetCalcFlags() const { return m_dwCalcFlags; }
  // Stores the flags and, when they changed, sends 0x8016 (wParam the flags)
  // and then 0x802D to every view.
  void SetCalcFlags(DWORD flags);
  // Keeps only the flags of the mask.
  void KeepCalcFlags(DWORD mask) { m_dwCalcFlags &= mask; }

  // Undo and redo of the Edit menu, with the views told before and after.
  void OnEditUndo();
  void OnEditRedo();

  // The string id of the once-only message of a flag bit and an index; 0 or
  // less for none.
  virtual int GetMessageId(DWORD flag, int index);
  // Shows the message of the flag once per index and document.
  void ShowMessageOnce(DWORD flag, BOOL error, int index);
  void EnableMessagesOnce(BOOL on) { m_bMessagesOnce = on; }

 private:
  void RunUndoCommand(BOOL redo);

  DWORD m_dwCalcFlags = 0;
  std::unique_ptr<CVnRecord> m_pRunRecord;
  std::unique_ptr<CVnUndoList> m_pUndoList;
  std::vector<DWORD> m_shownMessages;
  BOOL m_bMessagesOnce = TRUE;
};
