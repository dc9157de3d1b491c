#pragma once
// A grid description: binds a record list, or one record (a one-row grid), to
// a grid, a list, a set of controls, a figure or a printed table. It maps
// numbered grid columns to record columns, finds the record behind every
// cell, reads and writes cell values through the records' user-input setters,
// passes the data model's notifications on to the destination of its bound
// window, and writes and reads the rows of its source as a clipboard record
// stream.
//
// Every description is kept in one process-wide list from construction to
// destruction; the broadcasts of the record lists walk it. It registers with
// its source (and with the other sources of its columns); the source keeps
// the registrations and tells it when it goes away.

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnDataCell.h"
#include "framework/ui/binding/VnSpreadInfoColData.h"
#include "platform/base/IdMap.h"

class CArchive;
class CVnDataDestination;
class CVnDataSource;
class CVnDocument;
class CVnRecord;
class CVnRecordList;
class CVnRecordRange;
class CVnRecordRow;
class CVnSelectRange;

class CVnSpreadInfo : public CObject {
  DECLARE_DYNCREATE(CVnSpreadInfo)

 public:
  // No columns, no data source; entered into the global list.
  CVnSpreadInfo();
  // Leaves the global list and every source it is registered with.
  ~CVnSpreadInfo() override;

  // --- Operations that the grid descriptions of the programs override --------
  // Binds the source and defines the columns (the base records the owner).
  virtual void Init(CVnDataSource* owner);
  // The object whose column a foreign grid column shows for a row (none).
  virtual CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord);
  // A new record for a cell whose target is missing (none); the caller owns
  // it.
  virtual std::unique_ptr<CVnRecord> CreateRecord(int gridColumn);
  virtual BOOL CanInsertRow(int row);
  virtual BOOL CanDeleteRow(int row);
  // The list changed (TRUE after an insertion, FALSE after a removal).
  virtual void OnListChanged(CVnRecordList* list, BOOL inserted);
  virtual BOOL IsCellReadOnly(int gridColumn, int row);
  // Inserts a new record before the row, or appends it at or past the end.
  virtual BOOL InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender);
  // Typed cells: FALSE (the value untouched) when the cell has no record.
  virtual BOOL GetCellInt(int& value, int gridColumn, int row);
  virtual BOOL GetCellString(std::string& value, int gridColumn, int row);
  // A position column takes the integer as the 1-based position of the
  // target in the column's list.
  virtual BOOL SetCellInt(int value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellFloat(float value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellPointer(CVnRecord* value, DWORD flags, CObject* sender, int gridColumn, int row);
  // The clipboard record stream: an int32 row count, then per row the values
  // of the grid columns in the order of the column map. Reading into a list
  // replaces its records; into one record, overwrites it.
  virtual void ReadRecords(CArchive& ar);
  virtual void WriteRecords(CArchive& ar);

  // --- Source and columns -------------------------------------------------------
  // Makes a list, or one record, the main source, moving the registrations.
  void SetSource(CVnDataSource* source);
  CVnDataSource* GetSource() const { return m_pSource; }
  CVnDataSource* GetOwner() const { return m_pOwner; }
  CVnDocument* GetDocument() const;
  CVnSpreadInfoColData* SetColumn(int gridColumn, int recordColumn, int subColumn, CVnDataSource* other);
  CVnSpreadInfoColData* SetForeignColumn(int gridColumn, int recordColumn, CVnDataSource* other);
  CVnSpreadInfoColData* FindColumn(int gridColumn) const;
  int GetColumnCount() const { return static_cast<int>(m_columns.GetCount()); }
  // The destination of a grid column (owned), registered with the sources
  // for the column's changes.
  void SetColumnDestination(int gridColumn, std::unique_ptr<CVnDataDestination> destination);
  // The same registrations without a destination, each made once.
  void RegisterColumnOnce(int gridColumn);
  // The destination of the bound window (owned): told of inserted, removed
  // and selected rows, and of the changes when the description has no
  // columns.
  void SetWindowDestination(std::unique_ptr<CVnDataDestination> destination);
  CVnDataDestination* GetWindowDestination() const { return m_pWindowDestination.get(); }

  // --- Cells ------------------------------------------------------------------------
  // The record behind a cell (or the sub-record of the column), or none.
  CVnRecord* GetRowSource(int row, int gridColumn);
  // The cell of the row's record for the grid column (no record when the row
  // or the column has none).
  CVnDataCell GetCell(int row, int gridColumn);
  // A cell that carries the column's type (its record may be absent).
  CVnDataCell GetCellForColumn(int gridColumn);
  // The record and the record column behind a cell.
  CVnRecord* GetRecord(int gridColumn, int row, int& recordColumn);
  // The texts of the smallest and the largest value of the column over the
  // rows.
  void GetColumnRange(int gridColumn, std::string& low, std::string& high, DWORD textFlags, UINT baseId);
  BOOL HasComputedRows() const { return m_bComputedRows; }
  void ResetComputedRows() { m_bComputedRows = FALSE; }

  // --- Notifications ------------------------------------------------------------------
  // Rows selected in this description's window, passed to the others.
  void SelectRange(int first, int count, BOOL adding, BOOL firstOfBatch, BOOL lastOfBatch);
  void NotifyInserted(CVnRecordRow& row);
  void NotifyRemoved(CVnRecordRange& range);
  void NotifyChanged(CVnSelectRange& range);
  void NotifyListSorted();
  // The source is going away: the description lets go of it.
  void OnSourceDeleted(CVnDataSource* source);
  // A value of a grid column changed.
  void NotifyColumnChange(CVnDataCell& cell, CVnDataDestination* senderDestination, int gridColumn);

  // Every description of the document over the list (with columns) is told
  // that the list changed.
  static void NotifyListChangedInAll(CVnDocument* document, CVnRecordList* list, BOOL inserted);
  // Every description of the document with columns whose source is the old
  // record is rebound to the new one.
  static void ReplaceMainSourceInAll(CVnDocument* document, CVnRecord* oldRecord, CVnRecord* newRecord,
                                     int newType);
  // The descriptions that exist now, in the order they were made.
  static const std::vector<CVnSpreadInfo*>& GetAllSpreadInfos();

 private:
  void Register(int gridColumn, BOOL once);
  CVnRecordList* GetColumnList(const CVnSpreadInfoColData* column) const;
  void WriteRow(CArchive& ar, int row);
  void ReadRow(CArchive& ar, int row);

  CVnDataSource* m_pSource = nullptr;
  CVnDataSource* m_pOwner = nullptr;
  std::unique_ptr<CVnDataDestination> m_pWindowDestination;
  CIdMap<short, std::unique_ptr<CVnSpreadInfoColData>> m_columns;
  BOOL m_bComputedRows = FALSE;
};
