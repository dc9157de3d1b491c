#pragma once
// The common base of records and record lists: one interface for both (a
// record behaves as a list of one row), and the observer machinery through
// which a changed value reaches everything that shows it.
//
// A source keeps, per column id, the grid descriptions that show the column
// (each registration with a key; the id 0xFFFF stands for every column), the
// distinct grid descriptions bound to it, and by view index the view links
// that say which views, frames and tree nodes open for the data. It owns the
// registrations; it owns neither the grid descriptions, nor the document, nor
// the view links (a view link that something else owns outlives the source
// and only forgets it).

#include <memory>
#include <vector>

#include "framework/data/VnClipData.h"
#include "platform/base/IdMap.h"
#include "platform/base/Object.h"

class CArchive;
class CVnChangeView;
class CVnDataCell;
class CVnDataDestination;
class CVnDocument;
class CVnRecord;
class CVnRecordList;
class CVnSpreadInfo;
class CVnSpreadInfoCell;
class CVnUndoItem;
class CZebDocument;
class CZebTreeNode;
class COleDataObject;

class CVnDataSource : public CObject {
  DECLARE_SERIAL(CVnDataSource)

 public:
  // State flags.
  static constexpr DWORD kStateDestroying = 0x01;  // no undo items are recorded for it
  static constexpr DWORD kStatePrepared = 0x02;    // PrepareDelete has run
  static constexpr DWORD kStateReplacing = 0x04;   // takes part in a record replacement

  // The column id whose registrations are told of every column's change.
  static constexpr int kAllColumns = 0xFFFF;

  using DestinationList = std::vector<std::unique_ptr<CVnSpreadInfoCell>>;

  CVnDataSource();
  ~CVnDataSource() override;

  // Loading keeps the object schema the archive read; nothing is written.
  void Serialize(CArchive& ar) override;

  // --- Virtual operations, with the behaviour of the base -------------------
  virtual BOOL IsRecord() const;
  virtual BOOL IsList() const;
  virtual CVnRecord* GetRecordAt(int index);
  virtual int GetRecordCount() const;
  virtual int GetMaxRecordCount() const;
  virtual BOOL CanAddRecord(int index);
  virtual BOOL CanDeleteIndex(int index);
  virtual BOOL CanEditIndex(int index);
  // Whether the record may be taken out of the source (asked before a cut or
  // a removal from the views and view links).
  virtual BOOL CanEditRecord(CVnRecord* record);
  virtual BOOL CanRemoveIndex(int index);
  virtual POSITION GetNodePosition(int index);
  virtual CVnRecord* GetNextRecord(POSITION& position);
  virtual POSITION InsertRecord(int index, BOOL before, DWORD flags, CObject* sender);
  virtual POSITION AddRecord(BOOL atTail, DWORD flags, CObject* sender);
  virtual void DeleteRecordAt(int index, DWORD flags, CObject* sender);
  virtual void DeleteRecordsAt(int index, int count, DWORD flags, CObject* sender);
  // Rows selected in one grid description, passed to the others.
  virtual void NotifySelection(int first, int count, BOOL adding, BOOL firstOfBatch, BOOL lastOfBatch,
                               CVnSpreadInfo* skip);
  // Tells the registrations of the column (then those of 0xFFFF) that a value
  // changed; an edit from a display (VNCF_FROM_DISPLAY) shows its stored value in
  // the sending destination first. With stop-after-sender only that sender is
  // told.
  virtual LRESULT NotifyChange(CVnRecord* record, DWORD flags, CObject* sender, int column, int row,
                               BOOL stopAfterSender);
  // Called last by NotifyChange.
  virtual LRESULT OnChangeNotified(CVnRecord* record, DWORD flags, CObject* sender, int column, int row);
  virtual BOOL RefreshesTreeOnChange();
  // Whether a printed table shows the row.
  virtual BOOL IncludeTableRow(int row, CVnSpreadInfo* info);
  // Runs once before the source is deleted: children first, then OnDelete.
  virtual void PrepareDelete();
  virtual void PrepareDeleteChildren();
  // The source was attached to a list or loaded (TRUE while a file is opened
  // or an undo is replayed).
  virtual void OnAttached(BOOL loadingOrUndoing);
  virtual void OnDelete(BOOL closingOrUndoing);
  // The view link of a view index, created on demand unless existing-only.
  virtual CVnChangeView* GetChangeView(int index, BOOL existingOnly);
  virtual BOOL GetLoadFlags(DWORD& flags);
  virtual short MapOldColumnId(int column);
  virtual BOOL IsColumnInFile(int column);
  virtual void ReadColumnHook(int column, CArchive& ar);
  virtual BOOL IsListInFile(CVnRecordList* list);
  virtual void OnListLoaded(CVnRecordList* list);
  virtual CVnRecord* GetRunRecord();
  virtual CVnDocument* GetDocument() const;
  virtual BOOL CanCopyForLink(CVnChangeView* link);
  virtual BOOL IsInputData();
  virtual BOOL CanCutForLink(CVnChangeView* link);
  virtual BOOL IsInputRecord();
  // A new tree node for the link; the tree owns it.
  virtual std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link);
  virtual BOOL CanPasteForLink(CVnChangeView* link);
  virtual BOOL IsEditableData();
  // Non-null when the link's tree entry may be selected for editing.
  virtual CObject* GetEditTarget(CVnChangeView* link);
  virtual void RemoveChild(CVnDataSource* child);
  // A new clipboard object with the data, or none.
  virtual CVnClipDataPtr CreateCopyData();
  virtual void PasteData(COleDataObject* data);
  virtual CVnDataSource* GetParent() const;
  virtual DWORD GetViewCalcFlags(CVnChangeView* link);
  virtual DWORD GetCalcFlags();
  // Holds its place among the operations; nothing overrides it.
  virtual LRESULT ReservedQuery(int argument);
  // Told after an undo item of the given kind was replayed on this source.
  virtual void OnUndo(CVnUndoItem* item, int kind);

  // --- State and document ------------------------------------------------------
  DWORD GetState() const { return m_dwState; }
  BOOL HasState(DWORD flags) const { return (m_dwState & flags) != 0; }
  void SetState(DWORD flags) { m_dwState |= flags; }
  void ClearState(DWORD flags) { m_dwState &= ~flags; }
  BOOL IsBeingDestroyed() const { return (m_dwState & kStateDestroying) != 0; }
  void SetDocument(CVnDocument* document) { m_pDocument = document; }
  // The document as the calculation document, or none.
  CZebDocument* GetZebDocument() const;
  // The format version of the document (while a file is read, the file's).
  int GetFileVersion() const;
  int GetLoadedSchema() const { return m_nLoadedSchema; }

  // --- Undo items that refer to the source ------------------------------------
  // Items of the document's undo history that refer to the source (without
  // owning it) count themselves here; a source that goes away while counted
  // has those items dropped from the history first, so that no undo or redo
  // can reach it afterwards.
  void AddUndoReference() { ++m_nUndoReferences; }
  void ReleaseUndoReference() { --m_nUndoReferences; }
  int GetUndoReferenceCount() const { return m_nUndoReferences; }

  // Sources are numbered in the order they are made: an undo journal
  // (CVnUndoList::BeginJournal) records no value change of a source made
  // after it began.
  unsigned long long GetBirth() const { return m_nBirth; }
  static unsigned long long NextBirth();

  // --- Grid descriptions and column destinations ------------------------------
  void AddSpreadInfo(CVnSpreadInfo* info);
  void RemoveSpreadInfo(CVnSpreadInfo* info);
  // The bound grid descriptions, or none.
  const std::vector<CVnSpreadInfo*>* GetSpreadInfos() const { return m_pSpreadInfos.get(); }
  BOOL HasSpreadInfos() const { return m_pSpreadInfos != nullptr; }
  BOOL HasDestination(CVnSpreadInfo* info) const;
  DestinationList* FindDestinations(int column) const;
  DestinationList& GetDestinations(int column);
  void AddDestination(int column, CVnSpreadInfo* info, int key);
  void AddDestinationOnce(int column, CVnSpreadInfo* info, int key);
  void RemoveDestination(int column, CVnSpreadInfo* info);
  void RemoveAllDestinations();
  void MoveDestinations(CVnSpreadInfo* info, CVnDataSource* other);
  void RemoveDestinationEverywhere(CVnSpreadInfo* info) { MoveDestinations(info, nullptr); }
  void DetachSpreadInfos();

  // --- View links ---------------------------------------------------------------
  void SetChangeView(CVnChangeView* link, int index);
  int FindChangeView(const CVnChangeView* link) const;
  BOOL CloseChangeView(CVnChangeView* link, BOOL deleteLink);
  BOOL CloseAllChangeViews(BOOL deleteLinks);
  void MoveChangeViewsTo(CVnDataSource* other);
  void SetTreeItemOnViews(BOOL flag);
  // Slots of the view-link array (empty slots included).
  int GetChangeViewSlotCount() const { return static_cast<int>(m_changeViews.size()); }
  CVnChangeView* GetChangeViewAt(int index) const {
    return index >= 0 && index < GetChangeViewSlotCount() ? m_changeViews[static_cast<size_t>(index)]
                                                          : nullptr;
  }

 protected:
  DWORD m_dwState = 0;
  int m_nLoadedSchema = -1;
  CVnDocument* m_pDocument = nullptr;

  // Drops the undo items that still refer to this source (called by the
  // destructors of records and lists).
  void ForgetUndoReferences();

 private:
  using DestinationMap = CIdMap<WORD, DestinationList>;

  void NotifyEntries(int column, CVnDataCell& cell, CVnDataDestination* senderDestination);

  std::unique_ptr<DestinationMap> m_pDestinations;
  std::unique_ptr<std::vector<CVnSpreadInfo*>> m_pSpreadInfos;
  std::vector<CVnChangeView*> m_changeViews;  // not owned: see the header comment
  int m_nUndoReferences = 0;
  unsigned long long m_nBirth;
};
