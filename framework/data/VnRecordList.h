#pragma once
// An ordered list of records, owned by a record (its owner record) or
// embedded in one. Every insertion and removal goes through the list, so that
// each one is undoable, attaches or detaches the record, marks the document
// modified and invalidates results, tells the grid descriptions bound to the
// list and the document's views, and lets the parent records react. The list
// also finds records by a column value, sorts by several columns, checks that
// a name is unique, and replaces a record in place by one of another class.
//
// The list owns its records (see the ownership rule in VnUndoList.h). It keeps
// a cursor (an index and its position) so that walking by index costs one
// step in the usual forward access of grids and reports.

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnDataSource.h"

class CVnRecord;

class CVnRecordList : public CVnDataSource {
  DECLARE_SERIAL(CVnRecordList)

 public:
  // When FALSE, value changes and list edits neither mark the document
  // modified nor invalidate results nor tell grids and views of list changes
  // (a block paste of the grids turns it off for its duration).
  static BOOL TrackChanges;

  static constexpr int kNoLimit = 2147483647;

  CVnRecordList();
  // Removes and deletes every record (no undo is recorded for a list that is
  // going away), detaches its grid descriptions and forgets its owner.
  ~CVnRecordList() override;

  // --- Overrides of the data source -------------------------------------------
  // The stored form: maximum count and owned flag (32 bits each; 16 bits in
  // files of format version 0), then the records as the platform's object
  // list. Reading appends the records, each taking the list as its owning
  // list only; the owned flag stays the one the owner gave the list.
  void Serialize(CArchive& ar) override;
  BOOL IsList() const override;
  CVnRecord* GetRecordAt(int index) override;
  int GetRecordCount() const override;
  int GetMaxRecordCount() const override;
  BOOL CanAddRecord(int index) override;
  BOOL CanDeleteIndex(int index) override;
  BOOL CanEditIndex(int index) override;
  BOOL CanEditRecord(CVnRecord* record) override;
  POSITION GetNodePosition(int index) override;
  CVnRecord* GetNextRecord(POSITION& position) override;
  POSITION InsertRecord(int index, BOOL before, DWORD flags, CObject* sender) override;
  POSITION AddRecord(BOOL atTail, DWORD flags, CObject* sender) override;
  void DeleteRecordAt(int index, DWORD flags, CObject* sender) override;
  void DeleteRecordsAt(int index, int count, DWORD flags, CObject* sender) override;
  void NotifySelection(int first, int count, BOOL adding, BOOL firstOfBatch, BOOL lastOfBatch,
                       CVnSpreadInfo* skip) override;
  void PrepareDeleteChildren() override;
  void RemoveChild(CVnDataSource* child) override;
  CVnDataSource* GetParent() const override;

  // --- Virtual operations of lists -----------------------------------------------
  // After every insertion.
  virtual void OnRecordChanged(CVnRecord* record, POSITION position, int kind, DWORD flags, CObject* sender);
  // Tells every column of the record (ids 0 to the column count - 1).
  virtual void NotifyAllColumns(CVnRecord* record, POSITION position, DWORD flags, CObject* sender);
  // Rows were removed.
  virtual void NotifyRowsChanged(int first, int count);
  virtual void OnRecordsRemoved(int first, int count, DWORD flags, CObject* sender);
  virtual void OnRecordEdited(CVnRecord* record, BOOL inserted, DWORD flags, CObject* sender);
  // Around the removal of several records in one pass (each of them is
  // still removed and told as one removal), so that a list can do once
  // afterwards what would follow each of them.
  virtual void OnRemovalsStarting();
  virtual void OnRemovalsEnded(DWORD flags);
  // The list got its owner record.
  virtual void OnAttachedToRecord(BOOL loading);
  // A new record from the owner record's factory, or none.
  virtual std::unique_ptr<CVnRecord> CreateRecord(int type, int column);
  // The document calculation flags that stay valid when a record of the list
  // changes.
  virtual DWORD GetKeptCalcFlags(int column);

  // --- Construction and ownership ----------------------------------------------
  CVnRecord* GetOwnerRecord() const { return m_pOwnerRecord; }
  // Whether the list hangs, through its owners, from its document's run
  // record (FALSE for the lists of a record taken out of the tree).
  BOOL IsInDocumentTree() const;
  void SetOwnerRecord(CVnRecord* record) { m_pOwnerRecord = record; }
  // Owner and document from the record, then OnAttachedToRecord.
  void AttachToRecord(CVnRecord* record);
  // TRUE: the owner record deletes the list with itself.
  BOOL IsOwned() const { return m_bOwned; }
  void SetOwned(BOOL owned) { m_bOwned = owned; }
  void SetMaxCount(int count) { m_nMaxCount = count; }

  // --- Insertion: the record, or none for a new one from CreateRecord --------
  // Each answers the position of the inserted record (none when there was no
  // record to insert).
  POSITION AddHead(std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender);
  POSITION AddTail(std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender);
  POSITION InsertBefore(POSITION position, std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender);
  POSITION InsertAfter(POSITION position, std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender);
  // The index must be below the count.
  POSITION InsertBeforeIndex(int index, std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender);
  POSITION InsertAfterIndex(int index, std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender);
  // Puts a record back at an index (the undo of a removal): no initialisation
  // and no defaults; an index at or beyond the count appends.
  POSITION InsertRecordAt(int index, std::unique_ptr<CVnRecord> record, DWORD flags, CObject* sender);

  // --- The user's commands: each one user action of the list's document -----------
  // A new record from CreateRecord at the tail, as the action "Sett inn";
  // its position, none when no record was made.
  POSITION NewRecordCommand(DWORD flags, CObject* sender);
  // The record at the index deleted, as the action "Slett" (a deleted record
  // is not put on the clipboard: its step is named for what it is).
  void DeleteRecordCommand(int index, DWORD flags, CObject* sender);

  // --- Removal ---------------------------------------------------------------------
  void RemoveRecord(POSITION position, DWORD flags, CObject* sender);
  void RemoveRecordAt(int index, DWORD flags, CObject* sender);
  void RemoveRecords(POSITION position, int count, DWORD flags, CObject* sender);
  void RemoveRecordsAt(int index, int count, DWORD flags, CObject* sender);
  void RemoveAll(DWORD flags, CObject* sender);
  // One removal without row notification; FALSE when the record refused.
  BOOL RemoveRecordQuiet(POSITION position, int index, DWORD flags, CObject* sender);

  // --- Replacement -------------------------------------------------------------------
  // The new record takes the old one's place. The old record goes to the undo
  // item when one is recorded (TRUE), else to the list of deleted records.
  BOOL ReplaceRecord(CVnRecord* oldRecord, std::unique_ptr<CVnRecord> newRecord, int newType, int oldType,
                     int column);

  // --- Walking and lookup ------------------------------------------------------------
  POSITION GetHeadPosition() const;
  POSITION GetTailPosition() const;
  CVnRecord* GetAt(POSITION position) const;
  // The record at the position; the position moves to the next (previous).
  CVnRecord* GetNext(POSITION& position) const;
  CVnRecord* GetPrev(POSITION& position) const;
  int IndexOf(const CVnRecord* record) const;
  int IndexOfPosition(POSITION position) const;
  // The position of an index through the cursor, or none.
  POSITION GetPosition(int index);

  // --- Search (after a position; none starts at the head) -------------------------
  POSITION FindPositionByInt(int column, int value, POSITION after = nullptr);
  // Exactly (byte-wise) or by the C library's collation.
  POSITION FindPositionByText(int column, const std::string& text, POSITION after = nullptr,
                              BOOL exact = TRUE);
  POSITION FindPositionByPointer(int column, const CVnRecord* target, POSITION after = nullptr);
  // The next match after the position, which is advanced to it; none (the
  // position unchanged) when there is no more.
  CVnRecord* FindRecordByInt(int column, int value, POSITION& position);
  CVnRecord* FindRecordByText(int column, const std::string& text, POSITION& position);
  CVnRecord* FindRecordByPointer(int column, const CVnRecord* target, POSITION& position);
  // Whether a record of the list other than the one given holds the text in
  // the column; tells nobody.
  BOOL IsNameTaken(const CVnRecord* besides, int column, const std::string& text) const;
  // FALSE, after telling the user, when another record of the list holds the
  // text in the column.
  BOOL IsNameUnique(CVnRecord* record, int column, const std::string& text);

  // --- Sorting ------------------------------------------------------------------------
  // Stable sort by the first column, runs of equal records by the next.
  void SortRecords(const std::vector<DWORD>& columns, const std::vector<DWORD>& ascending);
  void RefreshSpreadInfos();

 private:
  struct Node {
    Node* prev = nullptr;
    Node* next = nullptr;
    std::unique_ptr<CVnRecord> record;
  };
  // Removes up to count records from the node on, the first at the index,
  // in one pass (OnRemovalsStarting and OnRemovalsEnded around it).
  void RemovePass(Node* node, int index, int count, DWORD flags, CObject* sender);
  static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }
  static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }

  Node* LinkNew(Node* before, std::unique_ptr<CVnRecord> record);
  std::unique_ptr<CVnRecord> Unlink(Node* node);
  POSITION Insert(Node* before, Node* after, std::unique_ptr<CVnRecord> record, int kind, DWORD flags,
                  CObject* sender);
  void RecordInsertUndo(int index);
  void SendToViews(UINT message, WPARAM wParam, LPARAM lParam);
  void SortRun(int column, BOOL ascending, Node* first, int length);

  int m_nMaxCount = kNoLimit;
  int m_nIndexHint = -1;
  int m_nCursorIndex = 0;
  Node* m_pCursor = nullptr;
  CVnRecord* m_pOwnerRecord = nullptr;
  Node* m_pHead = nullptr;
  Node* m_pTail = nullptr;
  int m_nCount = 0;
  BOOL m_bOwned = FALSE;
};

// -1, 0 or 1 as record a's value of the column compares with b's.
int CompareRecordColumns(CVnRecord* a, CVnRecord* b, int column);
