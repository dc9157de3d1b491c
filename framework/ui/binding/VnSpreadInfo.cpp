/*
 * Resolves a grid cell to a record and a record column in GetRecord, and builds typed access, the
 * record stream and the range texts on that lookup. Columns are defined with SetColumn before they
 * are registered, since Register reads their fields and the current main source. Value changes
 * come back through NotifyColumnChange to the column's destination, or to the window's when there
 * are no columns; row, selection and sort notices go to the window destination. A list of live
 * descriptions serves the static broadcasts. Sources are plain pointers that are not owned, so
 * OnSourceDeleted has to clear them.
 */
#include "framework/ui/binding/VnSpreadInfo.h"

#include <algorithm>
#include <cfloat>
#include <climits>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataDestination.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRange.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/VnSelectRange.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CVnSpreadInfo, CObject)

namespace {

// A function-local static is built on first use, so a description constructed during static
// initialization still finds a valid list.
std::vector<CVnSpreadInfo*>& AllSpreadInfos() {
  static std::vector<CVnSpreadInfo*> infos;
  return infos;
}

// Change flags of values read from a clipboard record stream.
constexpr DWORD kStreamValueFlags = 0x8001800;
// Differs from kStreamValueFlags in the single bit 0x400000, which ReadRow sets while further
// columns of the row follow.
constexpr DWORD kStreamMoreFlags = 0x8401800;

// Texts of the range of a bool column.
constexpr UINT kBoolLowText = 27068;   // "Svar nei på spørsmålet"
constexpr UINT kBoolHighText = 27067;  // "Svar ja på spørsmålet"

}  // namespace

const std::vector<CVnSpreadInfo*>& CVnSpreadInfo::GetAllSpreadInfos() { return AllSpreadInfos(); }

CVnSpreadInfo::CVnSpreadInfo() { AllSpreadInfos().push_back(this); }

// The order matters. Leaving the global list first keeps broadcasts away from a half-destroyed
// object, and the column destinations are freed last, after the sources have dropped the
// registrations that lead to them.
CVnSpreadInfo::~CVnSpreadInfo() {
  std::erase(AllSpreadInfos(), this);
  m_pWindowDestination.reset();
  // Collects distinct sources, because several columns may share one and a column's other source
  // may equal the main source; the removal then runs once per source.
  std::vector<CVnDataSource*> sources;
  if (m_pSource) sources.push_back(m_pSource);
  for (const auto& [gridColumn, column] : m_columns) {
    if (column->m_pOtherSource &&
        std::find(sources.begin(), sources.end(), column->m_pOtherSource) == sources.end())
      sources.push_back(column->m_pOtherSource);
  }
  for (CVnDataSource* source : sources) source->RemoveDestinationEverywhere(this);
  m_columns.RemoveAll();
}

// --- Overridable operations ---------------------------------------------------------

void CVnSpreadInfo::Init(CVnDataSource* owner) { m_pOwner = owner; }

CVnRecord* CVnSpreadInfo::GetRowObject(int, CVnRecord*) { return nullptr; }

std::unique_ptr<CVnRecord> CVnSpreadInfo::CreateRecord(int) { return nullptr; }

BOOL CVnSpreadInfo::CanInsertRow(int row) { return m_pSource ? m_pSource->CanAddRecord(row) : FALSE; }

BOOL CVnSpreadInfo::CanDeleteRow(int row) { return m_pSource ? m_pSource->CanDeleteIndex(row) : FALSE; }

void CVnSpreadInfo::OnListChanged(CVnRecordList*, BOOL) {}

BOOL CVnSpreadInfo::IsCellReadOnly(int, int) { return FALSE; }

// With three records, row 1 inserts before the second one, while row 3 or row 9 appends. TRUE
// means that a source was there to ask; the results of the source's own calls are not passed on.
BOOL CVnSpreadInfo::InsertRecord(int, int row, DWORD flags, CObject* sender) {
  if (!m_pSource) return FALSE;
  if (row < m_pSource->GetRecordCount())
    m_pSource->InsertRecord(row, TRUE, flags, sender);
  else
    m_pSource->AddRecord(TRUE, flags, sender);
  return TRUE;
}

// A pointer is returned as a 1-based position so that 0 can mean no target: the record at index 2
// of the column's list gives 3. Without a list the target's own index is used instead. SetCellInt
// reverses the list form.
BOOL CVnSpreadInfo::GetCellInt(int& value, int gridColumn, int row) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) return FALSE;
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  switch (record->GetColumnType(recordColumn)) {
    case CVnColInfo::kByte:
      value = record->GetByte(recordColumn);
      break;
    case CVnColInfo::kPointer: {
      CVnRecord* target = record->GetPointer(recordColumn);
      CVnRecordList* list = GetColumnList(column);
      value = target ? (list ? list->IndexOf(target) : target->GetIndex()) + 1 : 0;
      break;
    }
    default:
      value = record->GetInt(recordColumn);
      break;
  }
  return TRUE;
}

BOOL CVnSpreadInfo::GetCellString(std::string& value, int gridColumn, int row) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) return FALSE;
  record->GetColumnText(value, recordColumn, 0, 0);
  return TRUE;
}

// FALSE does not always mean that nothing changed. For a pointer column, a value below 1 returns
// before any edit, but a value past the end of the list, or a column without a list, sets the
// pointer to null and then returns FALSE. In a list of five, 5 selects index 4 and 6 clears the
// pointer.
BOOL CVnSpreadInfo::SetCellInt(int value, DWORD flags, CObject* sender, int gridColumn, int row) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) return FALSE;
  if (record->IsPointerColumn(recordColumn)) {
    // A 1-based position in the column's list; none beyond its end.
    if (value < 1) return FALSE;
    CVnRecordList* list = GetColumnList(FindColumn(gridColumn));
    CVnRecord* target = list && value <= list->GetRecordCount() ? list->GetRecordAt(value - 1) : nullptr;
    record->EditPointer(target, flags, sender, recordColumn);
    return target != nullptr;
  }
  record->EditIntOrBool(value, flags, sender, recordColumn);
  return TRUE;
}

BOOL CVnSpreadInfo::SetCellFloat(float value, DWORD flags, CObject* sender, int gridColumn, int row) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) return FALSE;
  record->EditFloat(value, flags, sender, recordColumn);
  return TRUE;
}

BOOL CVnSpreadInfo::SetCellPointer(CVnRecord* value, DWORD flags, CObject* sender, int gridColumn, int row) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) return FALSE;
  record->EditPointer(value, flags, sender, recordColumn);
  return TRUE;
}

// --- Clipboard record stream --------------------------------------------------------

CVnRecordList* CVnSpreadInfo::GetColumnList(const CVnSpreadInfoColData* column) const {
  // The column's other source takes precedence over the main source. The cast depends on the
  // IsList test, so a single record gives null and callers have to handle that.
  CVnDataSource* list = column && column->m_pOtherSource ? column->m_pOtherSource : m_pSource;
  return list && list->IsList() ? static_cast<CVnRecordList*>(list) : nullptr;
}

// A description without a source still writes a count of 0, so the reader always finds a header.
void CVnSpreadInfo::WriteRecords(CArchive& ar) {
  const int count = m_pSource ? m_pSource->GetRecordCount() : 0;
  ar << static_cast<std::int32_t>(count);
  for (int row = 0; row < count; ++row) WriteRow(ar, row);
}

// The stream carries neither column numbers nor types, so the reader must have the same columns
// with the same types in the same order. A column without a record writes nothing, and ReadRow
// consumes nothing for one. Any change of a width or a case here needs the same change there.
void CVnSpreadInfo::WriteRow(CArchive& ar, int row) {
  for (const auto& [gridColumn, column] : m_columns) {
    int recordColumn = 0;
    CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
    if (!record) continue;
    switch (record->GetColumnType(recordColumn)) {
      case CVnColInfo::kByte:
        ar << record->GetByte(recordColumn);
        break;
      case CVnColInfo::kBool:
      case CVnColInfo::kInt:
      case CVnColInfo::kLong:
        // The three integer-like types share one fixed 32-bit form, which ReadRow takes back
        // through EditIntOrBool.
        ar << static_cast<std::int32_t>(record->GetInt(recordColumn));
        break;
      case CVnColInfo::kFloat:
        ar << record->GetFloat(recordColumn);
        break;
      case CVnColInfo::kDouble:
        ar << record->GetDouble(recordColumn);
        break;
      case CVnColInfo::kString:
        ar.WriteString(record->GetString(recordColumn));
        break;
      case CVnColInfo::kTime:
        ar.WriteTime(record->GetTime(recordColumn));
        break;
      case CVnColInfo::kPointer: {
        CVnRecord* target = record->GetPointer(recordColumn);
        CVnRecordList* list = GetColumnList(column.get());
        // The stream holds a 0-based index with -1 for no target, unlike the 1-based position of
        // GetCellInt. A target in a column without a list is also written as -1.
        ar << static_cast<std::int32_t>(target && list ? list->IndexOf(target) : -1);
        break;
      }
      default:
        break;
    }
  }
}

// The count is checked before the old records are deleted, so a refused header leaves the list as
// it was. A failure in a later row is not rolled back: the old records are gone and the rows read
// so far stay. Without a source the rows are left unread in the archive.
void CVnSpreadInfo::ReadRecords(CArchive& ar) {
  std::int32_t count = 0;
  ar >> count;
  if (count < 0) ThrowArchiveException(CArchiveException::badIndex);
  // Every row holds at least one byte per column: a count the rest of the
  // stream cannot hold is refused before anything changes.
  ar.RequireBytes(static_cast<std::uint64_t>(count) * std::max<std::uint64_t>(1, m_columns.GetCount()));
  if (!m_pSource) return;
  if (m_pSource->IsList()) {
    if (m_pSource->GetRecordCount() > 0)
      m_pSource->DeleteRecordsAt(0, m_pSource->GetRecordCount(), 0, nullptr);
    for (int row = 0; row < count; ++row) {
      // The list was emptied above, so the record appended here has the index row that ReadRow
      // uses next.
      if (!m_pSource->AddRecord(TRUE, 0, nullptr)) ThrowArchiveException(CArchiveException::genericException);
      ReadRow(ar, row);
    }
  } else {
    // A single record has one row, so successive rows overwrite it and the values of the last one
    // remain.
    for (int row = 0; row < count; ++row) ReadRow(ar, 0);
  }
}

// Mirrors WriteRow case by case. Values go through the Edit setters with a null sender, so no
// destination is named as the origin of the change.
void CVnSpreadInfo::ReadRow(CArchive& ar, int row) {
  size_t left = m_columns.GetCount();
  for (const auto& [gridColumn, column] : m_columns) {
    // The count drops before the record is looked up, so columns without a record are counted too.
    // With three columns left becomes 2, 1 and 0, which gives the more flags twice and the plain
    // value flags for the last.
    const DWORD flags = --left > 0 ? kStreamMoreFlags : kStreamValueFlags;
    int recordColumn = 0;
    CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
    if (!record) continue;
    switch (record->GetColumnType(recordColumn)) {
      case CVnColInfo::kByte: {
        BYTE value = 0;
        ar >> value;
        record->EditByte(value, flags, nullptr, recordColumn);
        break;
      }
      case CVnColInfo::kBool:
      case CVnColInfo::kInt:
      case CVnColInfo::kLong: {
        std::int32_t value = 0;
        ar >> value;
        record->EditIntOrBool(value, flags, nullptr, recordColumn);
        break;
      }
      case CVnColInfo::kFloat: {
        float value = 0;
        ar >> value;
        record->EditFloat(value, flags, nullptr, recordColumn);
        break;
      }
      case CVnColInfo::kDouble: {
        double value = 0;
        ar >> value;
        record->EditDouble(value, flags, nullptr, recordColumn);
        break;
      }
      case CVnColInfo::kString:
        record->EditString(ar.ReadString(), flags, nullptr, recordColumn);
        break;
      case CVnColInfo::kTime:
        record->EditTime(ar.ReadTime(), flags, nullptr, recordColumn);
        break;
      case CVnColInfo::kPointer: {
        std::int32_t index = -1;
        ar >> index;
        CVnRecordList* list = GetColumnList(column.get());
        // An index outside the current list, including the -1 of an empty pointer, becomes a null
        // target instead of an access out of range.
        CVnRecord* target =
            list && index >= 0 && index < list->GetRecordCount() ? list->GetRecordAt(index) : nullptr;
        record->EditPointer(target, flags, nullptr, recordColumn);
        break;
      }
      default:
        break;
    }
  }
}

// --- Source and columns -----------------------------------------------------------------

void CVnSpreadInfo::SetSource(CVnDataSource* source) {
  if (source == m_pSource) return;
  if (m_pSource)
    m_pSource->MoveDestinations(this, source);
  else if (source)
    source->AddSpreadInfo(this);
  m_pSource = source;
}

// The owner decides the document when there is one; the broadcasts compare this result with the
// document they are sent for.
CVnDocument* CVnSpreadInfo::GetDocument() const {
  if (m_pOwner) return m_pOwner->GetDocument();
  return m_pSource ? m_pSource->GetDocument() : nullptr;
}

// An existing column is changed in place, so its destination and pointers to it stay valid.
// Nothing is registered here, and existing registrations keep their old record column. The map is
// keyed by short, so a grid column must lie between -32768 and 32767.
CVnSpreadInfoColData* CVnSpreadInfo::SetColumn(int gridColumn, int recordColumn, int subColumn,
                                               CVnDataSource* other) {
  if (CVnSpreadInfoColData* column = FindColumn(gridColumn)) {
    column->m_nColumnId = recordColumn;
    column->m_nSubColumn = subColumn;
    column->m_pOtherSource = other;
    return column;
  }
  return m_columns
      .SetAt(static_cast<short>(gridColumn),
             std::make_unique<CVnSpreadInfoColData>(recordColumn, subColumn, other))
      .get();
}

// The record column is stored as the sub column and the column id becomes -1, which means no
// pointer column in the main source. SetForeignColumn(4, 7, other) makes GetRecord report record
// column 7 and take the record from other if that is a single record, else from GetRowObject.
CVnSpreadInfoColData* CVnSpreadInfo::SetForeignColumn(int gridColumn, int recordColumn,
                                                      CVnDataSource* other) {
  return SetColumn(gridColumn, -1, recordColumn, other);
}

CVnSpreadInfoColData* CVnSpreadInfo::FindColumn(int gridColumn) const {
  const auto* found = m_columns.Find(static_cast<short>(gridColumn));
  return found ? found->get() : nullptr;
}

// A cell reached through a pointer can change in two ways: the value in the target, or the pointer
// itself. Column id 5 with sub column 2 and another list therefore registers column 2 there and
// column 5 in the main source. If the other source is the main source, column 2 alone is
// registered.
void CVnSpreadInfo::Register(int gridColumn, BOOL once) {
  CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!column) return;
  auto add = [this, gridColumn, once](CVnDataSource* source, int recordColumn) {
    // A missing source is skipped without an error, so the main source has to be set before a
    // plain column is registered.
    if (!source) return;
    if (once)
      source->AddDestinationOnce(recordColumn, this, gridColumn);
    else
      source->AddDestination(recordColumn, this, gridColumn);
  };
  // Both negative sub columns, plain and position, show a column of the row record itself, so its
  // column id in the main source is enough.
  if (column->m_nSubColumn < 0) {
    add(m_pSource, column->m_nColumnId);
    return;
  }
  if (column->m_pOtherSource) add(column->m_pOtherSource, column->m_nSubColumn);
  if ((!column->m_pOtherSource || column->m_pOtherSource != m_pSource) && column->m_nColumnId >= 0)
    add(m_pSource, column->m_nColumnId);
}

// The column must already exist; otherwise the destination, passed by value, is destroyed on
// return and nothing is registered.
void CVnSpreadInfo::SetColumnDestination(int gridColumn, std::unique_ptr<CVnDataDestination> destination) {
  CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!column) return;
  column->m_pDestination = std::move(destination);
  Register(gridColumn, FALSE);
}

void CVnSpreadInfo::RegisterColumnOnce(int gridColumn) { Register(gridColumn, TRUE); }

void CVnSpreadInfo::SetWindowDestination(std::unique_ptr<CVnDataDestination> destination) {
  m_pWindowDestination = std::move(destination);
}

// --- Cells ---------------------------------------------------------------------------------

CVnRecord* CVnSpreadInfo::GetRecord(int gridColumn, int row, int& recordColumn) {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!m_pSource || !column) return nullptr;
  CVnRecord* rowRecord = m_pSource->GetRecordAt(row);
  if (!rowRecord) return nullptr;
  recordColumn = column->m_nSubColumn >= 0 ? column->m_nSubColumn : column->m_nColumnId;
  if (column->m_nSubColumn < 0) return rowRecord;
  // Such a record is the same for all rows; another source that is a list falls through to the
  // pointer column.
  if (column->m_pOtherSource && column->m_pOtherSource->IsRecord())
    return static_cast<CVnRecord*>(column->m_pOtherSource);
  if (column->m_nColumnId != -1 && rowRecord->IsPointerColumn(column->m_nColumnId)) {
    if (CVnRecord* target = rowRecord->GetPointer(column->m_nColumnId)) return target;
  }
  CVnRecord* computed = GetRowObject(gridColumn, rowRecord);
  if (computed) m_bComputedRows = TRUE;
  return computed;
}

CVnRecord* CVnSpreadInfo::GetRowSource(int row, int gridColumn) {
  int recordColumn = 0;
  return GetRecord(gridColumn, row, recordColumn);
}

CVnDataCell CVnSpreadInfo::GetCell(int row, int gridColumn) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) {
    const CVnSpreadInfoColData* column = FindColumn(gridColumn);
    // Even without a record the cell names the record column, with the same choice as in
    // GetRecord; row -1 marks it as empty.
    recordColumn = column ? (column->m_nSubColumn >= 0 ? column->m_nSubColumn : column->m_nColumnId) : 0;
  }
  return CVnDataCell(record, recordColumn, record ? row : -1);
}

CVnDataCell CVnSpreadInfo::GetCellForColumn(int gridColumn) {
  CVnDataCell cell = GetCell(0, gridColumn);
  if (cell.GetRecord() || !m_pSource) return cell;
  // The first row whose pointer column has a target shows the column's type.
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  // A column without a column id has no pointer to follow, so the empty cell of row 0 is returned
  // without a scan.
  if (!column || column->m_nColumnId < 0) return cell;
  const int count = m_pSource->GetRecordCount();
  for (int row = 0; row < count; ++row) {
    CVnDataCell found = GetCell(row, gridColumn);
    if (found.GetRecord()) return found;
  }
  return cell;
}

// Makes two passes: one finds a record that gives the type, the other keeps the extremes together
// with the records they came from, because the final text is made by the record. Both texts stay
// empty without a source or without any record behind the column.
void CVnSpreadInfo::GetColumnRange(int gridColumn, std::string& low, std::string& high, DWORD textFlags,
                                   UINT baseId) {
  low.clear();
  high.clear();
  if (!m_pSource) return;
  const int count = m_pSource->GetRecordCount();
  // The first row with a record behind the column gives the type.
  CVnRecord* typeRecord = nullptr;
  int typeColumn = 0;
  for (int row = 0; row < count && !typeRecord; ++row) typeRecord = GetRecord(gridColumn, row, typeColumn);
  if (!typeRecord) return;
  const int type = typeRecord->GetColumnType(typeColumn);
  // A bool column needs no scan; its two fixed texts cover the possible values.
  if (type == CVnColInfo::kBool) {
    low = LoadString(kBoolLowText);
    high = LoadString(kBoolHighText);
    return;
  }
  const BOOL byteOrInt = type == CVnColInfo::kByte || type == CVnColInfo::kInt;
  const BOOL asText = type == CVnColInfo::kString ||
                      (byteOrInt && ((textFlags & VNTF_STRING_TABLE) ||
                                     (typeRecord->GetColumnFlags(typeColumn) & CVnColInfo::kStringId)));
  // With baseId 500 and VNTF_STRING_TABLE, a byte value of 3 loads string 503. When the column's
  // own kStringId flag makes the value a text, 3 is the string number itself.
  const UINT textBase = (textFlags & VNTF_STRING_TABLE) ? baseId : 0;

  BOOL first = TRUE;
  double lowest = 0.0;
  double highest = 0.0;
  // These starting values matter if all rows are skipped below: the type record then formats 0 for
  // both ends.
  CVnRecord* lowRecord = typeRecord;
  CVnRecord* highRecord = typeRecord;
  int lowColumn = typeColumn;
  int highColumn = typeColumn;
  for (int row = 0; row < count; ++row) {
    int recordColumn = 0;
    CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
    if (!record) continue;
    if (asText) {
      std::string text;
      if (type == CVnColInfo::kString)
        text = record->GetString(recordColumn);
      else
        text = LoadString(textBase + static_cast<UINT>(type == CVnColInfo::kByte
                                                           ? record->GetByte(recordColumn)
                                                           : record->GetInt(recordColumn)));
      // Texts are ranked by length, not alphabetically: Oslo, Bergen and Rom give Rom as low and
      // Bergen as high. Among equal lengths the earlier row stays.
      if (first || text.size() < low.size()) low = text;
      if (first || text.size() > high.size()) high = text;
      first = FALSE;
      continue;
    }
    double value = 0.0;
    switch (type) {
      case CVnColInfo::kByte:
        value = record->GetByte(recordColumn);
        break;
      case CVnColInfo::kInt:
      case CVnColInfo::kLong:
        // The largest value of the type is left out of the range, here and in the float and double
        // cases; otherwise a single such row would become the high end.
        if (record->GetInt(recordColumn) == INT_MAX) continue;
        value = record->GetInt(recordColumn);
        break;
      case CVnColInfo::kFloat:
        if (record->GetFloat(recordColumn) >= FLT_MAX) continue;
        value = record->GetFloat(recordColumn);
        break;
      case CVnColInfo::kDouble:
        if (record->GetDouble(recordColumn) >= DBL_MAX) continue;
        value = record->GetDouble(recordColumn);
        break;
      case CVnColInfo::kTime:
        value = static_cast<double>(record->GetTime(recordColumn).GetTime());
        break;
      case CVnColInfo::kPointer: {
        CVnRecord* target = record->GetPointer(recordColumn);
        // Pointers are compared by the target's own index, and a null pointer counts as -1, below
        // index 0.
        value = target ? target->GetIndex() : -1;
        break;
      }
      default:
        continue;
    }
    if (first || value < lowest) {
      lowest = value;
      lowRecord = record;
      lowColumn = recordColumn;
    }
    if (first || value > highest) {
      highest = value;
      highRecord = record;
      highColumn = recordColumn;
    }
    first = FALSE;
  }
  if (asText) return;

  const BOOL thousands = (textFlags & VNTF_THOUSANDS) != 0;
  // Turns the double back into the column's type before formatting. Byte, int and float values
  // pass through a double without loss, so the text shows the stored value.
  auto text = [&](CVnRecord* record, int recordColumn, double value, std::string& out) {
    switch (type) {
      case CVnColInfo::kByte:
        record->GetByteText(static_cast<BYTE>(value), out, recordColumn, thousands);
        break;
      case CVnColInfo::kInt:
        record->GetIntText(static_cast<int>(value), out, recordColumn, thousands);
        break;
      case CVnColInfo::kLong:
        record->GetLongText(static_cast<LONG>(value), out, recordColumn, thousands);
        break;
      case CVnColInfo::kFloat:
        record->GetFloatText(static_cast<float>(value), out, recordColumn, thousands);
        break;
      case CVnColInfo::kDouble:
        record->GetDoubleText(value, out, recordColumn, thousands);
        break;
      case CVnColInfo::kTime:
        record->FormatTimeValue(CTime(static_cast<std::int64_t>(value)), out, recordColumn, textFlags);
        break;
      case CVnColInfo::kPointer:
        // The compared number was just an index, so the text comes from the pointer of the
        // remembered record.
        record->FormatPointerValue(record->GetPointer(recordColumn), out, recordColumn, textFlags);
        break;
      default:
        break;
    }
  };
  text(lowRecord, lowColumn, lowest, low);
  text(highRecord, highColumn, highest, high);
}

// --- Notifications -----------------------------------------------------------------------

void CVnSpreadInfo::SelectRange(int first, int count, BOOL adding, BOOL firstOfBatch, BOOL lastOfBatch) {
  if (m_pSource) m_pSource->NotifySelection(first, count, adding, firstOfBatch, lastOfBatch, this);
}

void CVnSpreadInfo::NotifyInserted(CVnRecordRow& row) {
  if (m_pWindowDestination) m_pWindowDestination->OnRecordChanged(row);
}

void CVnSpreadInfo::NotifyRemoved(CVnRecordRange& range) {
  if (m_pWindowDestination) m_pWindowDestination->OnRowsChanged(range);
}

// Carries a selected range, not a changed value; value changes go through NotifyColumnChange.
void CVnSpreadInfo::NotifyChanged(CVnSelectRange& range) {
  if (m_pWindowDestination) m_pWindowDestination->OnSelectRange(range);
}

void CVnSpreadInfo::NotifyListSorted() {
  if (m_pWindowDestination) m_pWindowDestination->OnReload(0);
}

// Main source and column sources are handled apart because SetSource also resets m_pSource. The
// loop runs in both cases, since a column may name the main source as its other source. Such a
// column then falls back to its pointer column or GetRowObject.
void CVnSpreadInfo::OnSourceDeleted(CVnDataSource* source) {
  if (source == m_pSource) {
    SetSource(nullptr);
  } else {
    source->RemoveDestinationEverywhere(this);
  }
  for (auto& [gridColumn, column] : m_columns) {
    if (column->m_pOtherSource == source) column->m_pOtherSource = nullptr;
  }
}

// Exactly one destination can be told: with columns it is the column's own, and the window
// destination is not a fallback for a column that has none.
void CVnSpreadInfo::NotifyColumnChange(CVnDataCell& cell, CVnDataDestination* senderDestination,
                                       int gridColumn) {
  // Keeps a change from echoing to where it was made. Two destinations count as the same when they
  // share a target that is not null, so two without a target are still told of each other's
  // changes.
  auto skip = [senderDestination](CVnDataDestination* destination) {
    if (!senderDestination) return false;
    if (destination == senderDestination) return true;
    CObject* target = destination->GetTarget();
    return target && target == senderDestination->GetTarget();
  };
  if (GetColumnCount() > 0) {
    CVnSpreadInfoColData* column = FindColumn(gridColumn);
    CVnDataDestination* destination = column ? column->m_pDestination.get() : nullptr;
    if (destination && !skip(destination)) destination->OnCellChanged(cell);
  } else if (m_pWindowDestination && !skip(m_pWindowDestination.get())) {
    m_pWindowDestination->OnCellChanged(cell);
  }
}

void CVnSpreadInfo::NotifyListChangedInAll(CVnDocument* document, CVnRecordList* list, BOOL inserted) {
  // Walks a copy, because OnListChanged may create or destroy descriptions. The search in the live
  // list has to come before info is dereferenced, as an earlier call may have deleted it.
  // Descriptions made during the walk are not visited.
  const std::vector<CVnSpreadInfo*> infos = AllSpreadInfos();
  for (CVnSpreadInfo* info : infos) {
    if (std::find(AllSpreadInfos().begin(), AllSpreadInfos().end(), info) == AllSpreadInfos().end()) continue;
    if (info->m_pSource == list && info->GetColumnCount() > 0 && info->GetDocument() == document)
      info->OnListChanged(list, inserted);
  }
}

void CVnSpreadInfo::ReplaceMainSourceInAll(CVnDocument* document, CVnRecord* oldRecord, CVnRecord* newRecord,
                                           int) {
  const std::vector<CVnSpreadInfo*> infos = AllSpreadInfos();
  for (CVnSpreadInfo* info : infos) {
    // A description without columns keeps its source here, even if that is the old record.
    if (info->m_pSource == oldRecord && info->GetColumnCount() > 0 && info->GetDocument() == document) {
      // A bound window may rebind the description itself when the record's
      // class changed; without one the description rebinds to the new
      // record.
      info->SetSource(newRecord);
    }
  }
}
