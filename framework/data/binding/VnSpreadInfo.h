#pragma once
// A grid description: binds a record list, or one record (a one-row grid), to
// a grid, a list, a set of controls, a tree node, a figure or a printed
// table. It maps numbered grid columns to record columns, finds the record
// behind every cell, reads and writes cell values through the records'
// user-input setters, passes the data model's notifications on to the
// destinations of its columns and of its bound window, and writes and reads
// the rows of its source as a clipboard record stream.
//
// Grid columns are small numbers chosen by the layout; rows are 0-based
// indexes into the main source. A grid column is one of:
// - plain (sub column -1): the row record's column with the column id;
// - position (sub column -2): the row record's pointer column with the column
//   id, shown and edited as the 1-based position of its target in the
//   column's list (the other source, else the main source);
// - sub column k (0 or more): column k of a second record: the column's other
//   source when that is a record (a foreign column), else the target of the
//   row record's pointer column with the column id, else what the layout's
//   GetRowObject supplies for the row.
//
// Every description is kept in one process-wide list from construction to
// destruction; the broadcasts of the record lists walk it. It registers with
// its sources, which keep the registrations and tell it when they go away.
// The bound window is not owned and must outlive the binding (or be unbound
// with SetWindow(nullptr)).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/binding/VnSpreadInfoColData.h"
#include "platform/base/IdMap.h"
#include "platform/base/Time.h"

class CArchive;
class CMessageTarget;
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
  // Change flags of the values read from a clipboard record stream: further
  // columns of the row follow, and the row's last column.
  static constexpr DWORD kStreamMoreFlags = VNCF_FROM_CLIPBOARD | VNCF_USER_EDIT | VNCF_MORE_COLUMNS;
  static constexpr DWORD kStreamLastFlags = VNCF_FROM_CLIPBOARD | VNCF_USER_EDIT;

  using ColumnMap = CIdMap<short, std::unique_ptr<CVnSpreadInfoColData>>;

  // No columns, no data source; entered into the global list.
  CVnSpreadInfo();
  // Leaves the global list and every source it is registered with; deletes
  // the window destination and the columns with their destinations.
  ~CVnSpreadInfo() override;
  CVnSpreadInfo(const CVnSpreadInfo&) = delete;
  CVnSpreadInfo& operator=(const CVnSpreadInfo&) = delete;

  // --- Operations the layouts override --------------------------------------------
  // Records the owner; layouts bind their source and define their columns.
  virtual void Init(CVnDataSource* owner);
  virtual CVnDataSource* GetOwner() const;
  // The owner's document (without an owner, the main source's).
  virtual CVnDocument* GetDocument() const;
  // Takes a new main source (the base: SetSource).
  virtual void ReplaceSource(CVnDataSource* source, int argument);
  // Tells the bound window that the source goes away (0x8025); its answer,
  // 0 without a window.
  virtual LRESULT Disconnect(CVnDataSource* source);
  // The record a computed column shows for a row (base none).
  virtual CVnRecord* GetRowObject(int gridColumn, CVnRecord* rowRecord);
  // A new, unattached record of the class whose columns the grid column shows
  // (base none); the caller owns it.
  virtual std::unique_ptr<CVnRecord> CreateRecord(int gridColumn);
  virtual BOOL CanInsertRow(int row);
  virtual BOOL CanDeleteRow(int row);
  // The record's row when the record is shown at that column and row, else -1.
  virtual int RowOfRecord(CVnRecord* record, int gridColumn);
  virtual void RowHook(int first, int second, int third);
  // Texts of the smallest and largest value of the column over the rows.
  virtual void GetColumnRange(int gridColumn, std::string& low, std::string& high, DWORD textFlags,
                              UINT baseId);
  // The list changed (TRUE after an insertion, FALSE after a removal); told
  // only to descriptions that asked for it (WatchListChanges).
  virtual void OnListChanged(CVnRecordList* list, BOOL inserted);
  virtual BOOL IsCellLocked(int gridColumn, int row);
  // Inserts a new record before the row, or appends it at or past the end.
  virtual BOOL InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender);
  // Everything shown must be loaded again (0x8026 through the window
  // destination).
  virtual void Redraw(int argument);

  // Typed getters: FALSE, the value untouched, when the cell has no record.
  virtual BOOL GetCellByte(BYTE& value, int gridColumn, int row);
  // Bool, int and long columns; a pointer column answers the 1-based position
  // of its target in the column's list (0 for none).
  virtual BOOL GetCellInt(int& value, int gridColumn, int row);
  virtual BOOL GetCellFloat(float& value, int gridColumn, int row);
  virtual BOOL GetCellDouble(double& value, int gridColumn, int row);
  // The record's text value of the column.
  virtual BOOL GetCellString(std::string& value, int gridColumn, int row);
  virtual BOOL GetCellTime(CTime& value, int gridColumn, int row);
  virtual BOOL GetCellPointer(CVnRecord*& value, int gridColumn, int row);
  virtual BOOL IsCellOverLimit(int gridColumn, int row);

  // Typed setters through the record's user-input setters: FALSE when the
  // cell has no record, else TRUE once the setter was called.
  virtual BOOL SetCellByte(BYTE value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellBool(BOOL value, DWORD flags, CObject* sender, int gridColumn, int row);
  // A pointer column takes the integer as the 1-based position of the target
  // in the column's list: a position outside the list stores no target and
  // answers FALSE.
  virtual BOOL SetCellInt(int value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellLong(LONG value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellFloat(float value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellDouble(double value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellString(const std::string& value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellTime(CTime value, DWORD flags, CObject* sender, int gridColumn, int row);
  virtual BOOL SetCellPointer(CVnRecord* value, DWORD flags, CObject* sender, int gridColumn, int row);

  // The record and record column behind a cell for the stream (writers pass
  // mode 1, readers 0; the base ignores it).
  virtual CVnRecord* GetRecordAt(int mode, int gridColumn, int row, int& recordColumn);

  // The clipboard record stream: an int32 row count, then per row one value
  // per grid column in the order of the column map (no type information).
  // Reading checks the whole stream first and raises CArchiveException for a
  // damaged one before anything changes; the changes are then made in one
  // undo action (the caller's, else one of its own).
  // Replaces the records of a list source by one new record per row; reads
  // the first row into a record source.
  virtual void ReadRecords(CArchive& ar);
  // Overwrites the existing rows in place; rows beyond them are read and
  // dropped.
  virtual void ReadRecordsReplace(CArchive& ar);
  virtual void WriteRecords(CArchive& ar);

  // --- Source, window and columns ---------------------------------------------------------
  // Makes a list, or one record, the main source, moving the registrations.
  void SetSource(CVnDataSource* source);
  CVnDataSource* GetSource() const { return m_pSource; }
  // Binds to the window's parent when that is a view, dialog, control bar,
  // tree view or frame window, else to the window itself; none unbinds.
  void SetWindow(CMessageTarget* window);
  // Binds to the window itself (a form binding its controls).
  void SetBoundWindow(CMessageTarget* window) { m_pWindow = window; }
  CMessageTarget* GetWindow() const { return m_pWindow; }
  // The window destination (owned): told of inserted, removed and selected
  // rows, reloads, and the changes when the description has no columns.
  void SetWindowDestination(std::unique_ptr<CVnDataDestination> destination);
  CVnDataDestination* GetWindowDestination() const { return m_pWindowDestination.get(); }

  // Creates the description of grid column n, or changes an existing one in
  // place (it keeps its place in the map).
  CVnSpreadInfoColData* SetColumn(int gridColumn, int columnId, int subColumn, CVnDataSource* other);
  // Column id -1, the record column as sub column, the source as other
  // source (a fixed record, or none for the layout's row object).
  CVnSpreadInfoColData* SetForeignColumn(int gridColumn, int recordColumn, CVnDataSource* source);
  CVnSpreadInfoColData* FindColumn(int gridColumn) const;
  int GetColumnCount() const { return static_cast<int>(m_columns.GetCount()); }
  const ColumnMap& GetColumns() const { return m_columns; }
  // Adds a destination (owned) to grid column n and registers the column
  // with its sources: with the main source under the column id (plain and
  // position columns), or with the other source under the sub column and,
  // when that is not the main source and the column id is 0 or more, with
  // the main source under the column id. A column is registered once, however
  // many destinations it has. FALSE (the destination deleted) without such a
  // column.
  BOOL SetColumnDestination(int gridColumn, std::unique_ptr<CVnDataDestination> destination);
  // Deletes one destination of the column; a column left without
  // destinations stays registered.
  void RemoveColumnDestination(int gridColumn, const CVnDataDestination* destination);
  // The same registrations without a destination.
  void RegisterColumnOnce(int gridColumn);
  // Unregisters the column from its sources and deletes its description.
  void RemoveColumn(int gridColumn);

  // --- Cells ----------------------------------------------------------------------------
  // The record and record column behind a cell, or none.
  CVnRecord* GetRecord(int gridColumn, int row, int& recordColumn);
  CVnRecord* GetRowSource(int gridColumn, int row);
  // The cell of the record behind the cell (no record when there is none;
  // the row is the row asked, -1 without a record).
  CVnDataCell GetCell(int gridColumn, int row);
  // The row record and the column id (the sub column ignored).
  CVnRecord* GetOwnRecord(int gridColumn, int row);
  CVnDataCell GetOwnCell(int gridColumn, int row);
  // The record of the column at row 0; else, when the column id names a
  // pointer column of row 0's record, the record reached from the first row
  // whose pointer has a target (that row in *row); else none.
  CVnRecord* FindLinkedRecord(int gridColumn, int* row = nullptr);
  // A cell that carries the column's type (through FindLinkedRecord; its
  // record may be absent).
  CVnDataCell GetCellForColumn(int gridColumn);
  // The record column a grid column shows (-1 without the column).
  int GetColumnRecordColumn(int gridColumn) const;
  BOOL IsPositionColumn(int gridColumn) const;
  // The list a pointer column's targets are counted in: the column's other
  // source when it is a list, else the main source when it is one.
  CVnRecordList* GetColumnList(int gridColumn) const;
  BOOL IsWeakLinkColumn(int gridColumn, int row);
  // A sub column whose second record is missing for the row: the column
  // reaches its value through a reference that leads to no record.
  BOOL IsReferenceEmpty(int gridColumn, int row);
  // The display text of the cell; empty and FALSE without a record.
  BOOL GetCellText(std::string& text, int gridColumn, int row, DWORD textFlags = 0, UINT baseId = 0);
  // Set whenever the layout had to supply a cell's record (GetRowObject);
  // the grid reads it after a store and resets it.
  BOOL HasComputedRows() const { return m_bComputedRows; }
  void ResetComputedRows() { m_bComputedRows = FALSE; }

  // --- Notifications ----------------------------------------------------------------------
  // Rows selected in this description's display, passed to the other
  // displays of the main source.
  void SelectRange(int first, int count, BOOL adding, BOOL firstOfBatch, BOOL lastOfBatch);
  // From the data model, passed to the window destination.
  void NotifyInserted(CVnRecordRow& row);
  void NotifyRemoved(CVnRecordRange& range);
  void NotifyChanged(CVnSelectRange& range);
  void NotifyListSorted();
  // A source of the description goes away: it lets go of it and tells the
  // bound window.
  void OnSourceDeleted(CVnDataSource* source);
  // A value shown in a grid column changed: the column's destinations (the
  // window destination when there are no columns) are told, except the
  // sender's.
  void NotifyColumnChange(CVnDataCell& cell, CVnDataDestination* senderDestination, int gridColumn);

  // Every description of the document with columns that watches list
  // changes is told that the list changed.
  static void NotifyListChangedInAll(CVnDocument* document, CVnRecordList* list, BOOL inserted);
  // Every description of the document with columns whose main source is the
  // old record takes the new one: at once when both are of one class; else
  // its window is asked first (0x8024), and when the window does not rebind
  // it (answer 0, or no window) the description calls ReplaceSource.
  static void ReplaceMainSourceInAll(CVnDocument* document, CVnRecord* oldRecord, CVnRecord* newRecord,
                                     int argument);
  // The descriptions that exist now, in the order they were made.
  static const std::vector<CVnSpreadInfo*>& GetAllSpreadInfos();

 protected:
  // From now on the description is told of every list change of its
  // document (OnListChanged); the others are not walked at each change.
  void WatchListChanges();

  // A window kept by derived layouts (their view); cleared by the
  // constructor, not used by the base.
  CMessageTarget* m_pView = nullptr;

 private:
  // One value of a clipboard record stream as it was read.
  struct StreamValue;
  using Temporaries = std::vector<std::unique_ptr<CVnRecord>>;

  void Register(CVnSpreadInfoColData* column, int gridColumn);
  void Unregister(CVnSpreadInfoColData* column);
  static BOOL IsAlive(const CVnSpreadInfo* info);

  // The stream: the type of a column's values for a row record (-1 when it
  // cannot be learned), the types of all columns for a row record or for a
  // row of the source, writing and reading values, storing a row.
  std::unique_ptr<CVnRecord> MakeTemporary(std::unique_ptr<CVnRecord> record);
  int GetStreamType(int gridColumn, CVnRecord* rowRecord, Temporaries& temporaries);
  std::vector<int> GetStreamTypes(CVnRecord* rowRecord, Temporaries& temporaries);
  std::vector<int> GetRowTypes(int row, Temporaries& temporaries);
  void WriteValue(CArchive& ar, int type, CVnRecord* record, int recordColumn, int gridColumn);
  static StreamValue ReadValue(CArchive& ar, int type);
  std::vector<std::vector<StreamValue>> ReadRows(
      CArchive& ar, int count, const std::function<const std::vector<int>&(int)>& typesOfRow);
  void StoreRow(const std::vector<StreamValue>& values, int row);
  template <typename Apply>
  void ApplyInOneAction(Apply apply);

  CMessageTarget* m_pWindow = nullptr;
  CVnDataSource* m_pSource = nullptr;
  CVnDataSource* m_pOwner = nullptr;
  std::unique_ptr<CVnDataDestination> m_pWindowDestination;
  ColumnMap m_columns;
  BOOL m_bComputedRows = FALSE;
};
