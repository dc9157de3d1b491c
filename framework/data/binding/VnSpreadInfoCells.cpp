// The cells of a grid description: the record behind a cell, typed reading
// and writing, and the range of a column's values.
#include <limits>
#include <optional>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnColumnKind.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "platform/base/StringTable.h"

namespace {

// Runs the action on the record and record column of a cell; FALSE when the
// cell has no record.
template <class Action>
BOOL OnCellRecord(CVnSpreadInfo& info, int gridColumn, int row, Action action) {
  // This starting 0 never reaches the action: GetRecord sets the column before it can return a
  // record, and without a record the action is not run.
  int recordColumn = 0;
  CVnRecord* record = info.GetRecord(gridColumn, row, recordColumn);
  // A typed getter that ends here leaves the caller's value as it was, so the caller must test the
  // result before using the value.
  if (!record) return FALSE;
  action(record, recordColumn);
  return TRUE;
}

// Texts of the range of a bool column.
constexpr UINT kBoolLowText = 27068;   // "Svar nei på spørsmålet"
constexpr UINT kBoolHighText = 27067;  // "Svar ja på spørsmålet"

}  // namespace

// --- The record behind a cell ---------------------------------------------------------------

CVnRecord* CVnSpreadInfo::GetRecord(int gridColumn, int row, int& recordColumn) {
  // Finds the record in two steps: first the row's own record, then, for a sub column only, a
  // second record reached from it. With column id 4 and sub column 2, the row's pointer in column
  // 4 is followed and recordColumn becomes 2, a column of the target. A plain or position column
  // stays on the row's record with recordColumn 4.
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!m_pSource || !column) return nullptr;
  CVnRecord* rowRecord = m_pSource->GetRecordAt(row);
  // The row must exist even when the column shows a fixed record, so rows past the end of the
  // source stay empty. recordColumn is still untouched here, which lets GetCell keep its own
  // starting value.
  if (!rowRecord) return nullptr;
  recordColumn = column->GetRecordColumn();
  if (!column->IsSubColumn()) return rowRecord;
  // A fixed record goes before the row's pointer and is the same for every row. Another source
  // that is a list does not end the search here; GetColumnList uses it for positions.
  if (column->m_pOtherSource && column->m_pOtherSource->IsRecord())
    return static_cast<CVnRecord*>(column->m_pOtherSource);
  if (column->m_nColumnId != -1 && rowRecord->IsPointerColumn(column->m_nColumnId)) {
    // A null pointer does not end the search: GetRowObject is still asked for a record.
    if (CVnRecord* target = rowRecord->GetPointer(column->m_nColumnId)) return target;
  }
  CVnRecord* computed = GetRowObject(gridColumn, rowRecord);
  // Raised only when GetRowObject really gave a record, and not lowered again here when a later
  // cell finds its record another way.
  if (computed) m_bComputedRows = TRUE;
  return computed;
}

// Null means that the row does not exist or that its link leads nowhere; IsReferenceEmpty tells
// the two apart.
CVnRecord* CVnSpreadInfo::GetRowSource(int gridColumn, int row) {
  int recordColumn = 0;
  return GetRecord(gridColumn, row, recordColumn);
}

CVnDataCell CVnSpreadInfo::GetCell(int gridColumn, int row) {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  // Set before the search so that a cell without a record still names the column it would show.
  // GetRecord overwrites it with the same number when it gets as far as the row's record.
  int recordColumn = column ? column->GetRecordColumn() : 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  // The row is the record's own only when the record is the row's; a second
  // record finds its row in its own list on request.
  const BOOL rowRecord = record && column && !column->IsSubColumn();
  return CVnDataCell(record, recordColumn, rowRecord ? row : -1);
}

// Stays on the row's record even for a sub column, where GetRecord would go on to the second
// record. An unknown grid column gives null although the row may exist.
CVnRecord* CVnSpreadInfo::GetOwnRecord(int gridColumn, int row) {
  if (!m_pSource || !FindColumn(gridColumn)) return nullptr;
  return m_pSource->GetRecordAt(row);
}

// For column id 4 and sub column 2 this is the cell of the pointer itself, column 4 of the row's
// record, while GetCell gives column 2 of the record it points to.
CVnDataCell CVnSpreadInfo::GetOwnCell(int gridColumn, int row) {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  CVnRecord* record = GetOwnRecord(gridColumn, row);
  return CVnDataCell(record, column ? column->m_nColumnId : 0, record ? row : -1);
}

// Looks for a row that can stand for the whole column. Row 0 is tried with every way GetRecord
// knows; after that only the pointer column is searched, down to the first row whose pointer is
// set. If rows 0 and 1 have null pointers and row 2 has a target, the result is that target and
// *row is 2.
CVnRecord* CVnSpreadInfo::FindLinkedRecord(int gridColumn, int* row) {
  // The row is 0 also when nothing is found, so the caller must test the returned record and not
  // the row.
  if (row) *row = 0;
  if (CVnRecord* record = GetRowSource(gridColumn, 0)) return record;
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  CVnRecord* first = m_pSource ? m_pSource->GetRecordAt(0) : nullptr;
  // Whenever row 0 exists, a plain or position column has already returned its record above, so
  // what gets past this test is a sub column with a null pointer in row 0.
  if (!column || !first || column->m_nColumnId < 0 || !first->IsPointerColumn(column->m_nColumnId))
    return nullptr;
  const int count = m_pSource->GetRecordCount();
  for (int i = 1; i < count; ++i) {
    CVnRecord* rowRecord = m_pSource->GetRecordAt(i);
    if (!rowRecord || !rowRecord->GetPointer(column->m_nColumnId)) continue;
    if (row) *row = i;
    return GetRowSource(gridColumn, i);
  }
  return nullptr;
}

CVnDataCell CVnSpreadInfo::GetCellForColumn(int gridColumn) {
  const int recordColumn = GetColumnRecordColumn(gridColumn);
  int row = 0;
  CVnRecord* record = FindLinkedRecord(gridColumn, &row);
  // A missing record column (-1) becomes 0 for the cell. The row is the one through which the
  // record was found, also when the record is a pointer's target.
  return CVnDataCell(record, recordColumn < 0 ? 0 : recordColumn, record ? row : -1);
}

// Gives -1 for an unknown grid column, and also for a column that is not a sub column and has no
// column id.
int CVnSpreadInfo::GetColumnRecordColumn(int gridColumn) const {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  return column ? column->GetRecordColumn() : -1;
}

BOOL CVnSpreadInfo::IsPositionColumn(int gridColumn) const {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  return column && column->IsPosition();
}

// The list in which positions of the column's pointers are counted: the other source when it is a
// list, else the description's own source, as for pointers between rows of one list. GetCellInt
// and SetCellInt must both use it, or a position read from a cell would select a different record
// when written back.
CVnRecordList* CVnSpreadInfo::GetColumnList(int gridColumn) const {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  CVnDataSource* other = column ? column->m_pOtherSource : nullptr;
  if (other && other->IsList()) return static_cast<CVnRecordList*>(other);
  return m_pSource && m_pSource->IsList() ? static_cast<CVnRecordList*>(m_pSource) : nullptr;
}

BOOL CVnSpreadInfo::IsWeakLinkColumn(int gridColumn, int row) {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!column || !column->IsSubColumn()) return FALSE;
  // With neither a pointer column nor another source, the record can come only from GetRowObject.
  // Such a column counts as weak for every row, even one that does not exist.
  if (column->m_nColumnId == -1 && !column->m_pOtherSource) return TRUE;
  CVnRecord* rowRecord = GetOwnRecord(gridColumn, row);
  return rowRecord && column->m_nColumnId >= 0 && rowRecord->IsWeakPointerColumn(column->m_nColumnId);
}

BOOL CVnSpreadInfo::IsReferenceEmpty(int gridColumn, int row) {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  // The row itself must exist: a row past the end gives FALSE, as does a column that is not a sub
  // column.
  return m_pSource && column && column->IsSubColumn() && m_pSource->GetRecordAt(row) &&
         !GetRowSource(gridColumn, row);
}

BOOL CVnSpreadInfo::GetCellText(std::string& text, int gridColumn, int row, DWORD textFlags, UINT baseId) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) {
    // Unlike the typed getters, this one changes the output on failure, so no text of an earlier
    // cell remains in it.
    text.clear();
    return FALSE;
  }
  record->GetColumnText(text, recordColumn, textFlags, baseId);
  return TRUE;
}

// --- Typed getters ------------------------------------------------------------------------

BOOL CVnSpreadInfo::GetCellByte(BYTE& value, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row,
                      [&](CVnRecord* record, int recordColumn) { value = record->GetByte(recordColumn); });
}

// Reads a pointer column as a 1-based position, the counterpart of SetCellInt. A target at index 2
// of the column's list gives 3. A null pointer, a column without a list and a target that is not
// in the list all give 0, still with the result TRUE.
BOOL CVnSpreadInfo::GetCellInt(int& value, int gridColumn, int row) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) return FALSE;
  value = VisitColumnType(record->GetColumnType(recordColumn), [&](auto kind) -> int {
    using Kind = decltype(kind);
    if constexpr (Kind::kType == CVnColInfo::kByte) {
      return Kind::Read(record, recordColumn);
    } else if constexpr (Kind::kType == CVnColInfo::kPointer) {
      CVnRecord* target = Kind::Read(record, recordColumn);
      CVnRecordList* list = GetColumnList(gridColumn);
      const int index = target && list ? list->IndexOf(target) : -1;
      return index + 1;
    } else {
      return record->GetInt(recordColumn);
    }
  });
  return TRUE;
}

BOOL CVnSpreadInfo::GetCellFloat(float& value, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row,
                      [&](CVnRecord* record, int recordColumn) { value = record->GetFloat(recordColumn); });
}

BOOL CVnSpreadInfo::GetCellDouble(double& value, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row,
                      [&](CVnRecord* record, int recordColumn) { value = record->GetDouble(recordColumn); });
}

BOOL CVnSpreadInfo::GetCellString(std::string& value, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    // A text column's text; the display text of a column of another type.
    record->GetColumnText(value, recordColumn, 0, 0);
  });
}

BOOL CVnSpreadInfo::GetCellTime(CTime& value, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row,
                      [&](CVnRecord* record, int recordColumn) { value = record->GetTime(recordColumn); });
}

// TRUE says only that the cell has a record; the pointer read from it may be null.
BOOL CVnSpreadInfo::GetCellPointer(CVnRecord*& value, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row,
                      [&](CVnRecord* record, int recordColumn) { value = record->GetPointer(recordColumn); });
}

BOOL CVnSpreadInfo::IsCellOverLimit(int gridColumn, int row) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  return record && record->IsOverLimit(recordColumn);
}

// --- Typed setters ------------------------------------------------------------------------

BOOL CVnSpreadInfo::SetCellByte(BYTE value, DWORD flags, CObject* sender, int gridColumn, int row) {
  // As in the other setters, the flags and the sender go to the record unchanged. TRUE means that
  // a record was found and asked to make the edit, not that its value became different.
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    record->EditByte(value, flags, sender, recordColumn);
  });
}

BOOL CVnSpreadInfo::SetCellBool(BOOL value, DWORD flags, CObject* sender, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    record->EditIntOrBool(value, flags, sender, recordColumn);
  });
}

BOOL CVnSpreadInfo::SetCellInt(int value, DWORD flags, CObject* sender, int gridColumn, int row) {
  int recordColumn = 0;
  CVnRecord* record = GetRecord(gridColumn, row, recordColumn);
  if (!record) return FALSE;
  if (record->IsPointerColumn(recordColumn)) {
    // A 1-based position in the column's list; outside it, no target.
    CVnRecordList* list = GetColumnList(gridColumn);
    // In a list of 3 records, the value 3 picks index 2, while 0 and 4 pick nothing.
    CVnRecord* target =
        list && value >= 1 && value <= list->GetRecordCount() ? list->GetRecordAt(value - 1) : nullptr;
    record->EditPointer(target, flags, sender, recordColumn);
    // A position outside the list still passes a null target to EditPointer, so FALSE here does
    // not mean that the cell was left alone, as it does when the cell has no record.
    return target != nullptr;
  }
  record->EditIntOrBool(value, flags, sender, recordColumn);
  return TRUE;
}

BOOL CVnSpreadInfo::SetCellLong(LONG value, DWORD flags, CObject* sender, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    record->EditLong(value, flags, sender, recordColumn);
  });
}

BOOL CVnSpreadInfo::SetCellFloat(float value, DWORD flags, CObject* sender, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    record->EditFloat(value, flags, sender, recordColumn);
  });
}

BOOL CVnSpreadInfo::SetCellDouble(double value, DWORD flags, CObject* sender, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    record->EditDouble(value, flags, sender, recordColumn);
  });
}

BOOL CVnSpreadInfo::SetCellString(const std::string& value, DWORD flags, CObject* sender, int gridColumn,
                                  int row) {
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    record->EditString(value, flags, sender, recordColumn);
  });
}

BOOL CVnSpreadInfo::SetCellTime(CTime value, DWORD flags, CObject* sender, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    record->EditTime(value, flags, sender, recordColumn);
  });
}

// Takes the target itself, without looking it up in the column's list as SetCellInt does; null is
// passed on as no target.
BOOL CVnSpreadInfo::SetCellPointer(CVnRecord* value, DWORD flags, CObject* sender, int gridColumn, int row) {
  return OnCellRecord(*this, gridColumn, row, [&](CVnRecord* record, int recordColumn) {
    record->EditPointer(value, flags, sender, recordColumn);
  });
}

// --- Column range -------------------------------------------------------------------------

void CVnSpreadInfo::GetColumnRange(int gridColumn, std::string& low, std::string& high, DWORD textFlags,
                                   UINT baseId) {
  // Works in two passes: the first finds the column's type, the second compares the rows. Both
  // texts are emptied first, so a return without a source or without any record leaves an empty
  // range.
  low.clear();
  high.clear();
  if (!m_pSource) return;
  const int count = m_pSource->GetRecordCount();
  // The first row with a record behind the column gives the type.
  CVnRecord* typeRecord = nullptr;
  int typeColumn = 0;
  for (int row = 0; row < count && !typeRecord; ++row) typeRecord = GetRecord(gridColumn, row, typeColumn);
  if (!typeRecord) return;
  // The second pass reads every row as this type, so the records behind the column must agree on
  // it, even where each row leads to a different record.
  const int type = typeRecord->GetColumnType(typeColumn);
  // The two answers of a bool column are fixed, so its rows are not examined: the range is the
  // same when every row holds the same value.
  if (type == CVnColInfo::kBool) {
    low = LoadString(kBoolLowText);
    high = LoadString(kBoolHighText);
    return;
  }
  const BOOL byteOrInt = type == CVnColInfo::kByte || type == CVnColInfo::kInt;
  // The caller's string table flag goes before the column's own kStringId flag; both apply to byte
  // and int columns only.
  const BOOL tableTexts = byteOrInt && (textFlags & VNTF_STRING_TABLE);
  const BOOL idTexts =
      byteOrInt && !tableTexts && (typeRecord->GetColumnFlags(typeColumn) & CVnColInfo::kStringId);
  const BOOL asText = type == CVnColInfo::kString || tableTexts || idTexts;
  // With the string table flag the value is an offset: base 500 and value 3 load text 503. In a
  // kStringId column the value is the text's id itself, so the base is 0.
  const UINT textBase = tableTexts ? baseId : 0;

  BOOL first = TRUE;
  double lowest = 0.0;
  double highest = 0.0;
  // These starting values are also used when every row is left out of the comparison, as in an int
  // column holding only the largest int: both ends are then formatted from 0 with the first record
  // found.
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
      // Texts are compared by length in bytes, not by alphabet: low gets the shortest and high the
      // longest. For "Oslo", "Bergen" and "Rana" the result is "Oslo" and "Bergen"; the strict
      // comparison keeps the earlier row when lengths are equal.
      if (first || text.size() < low.size()) low = text;
      if (first || text.size() > high.size()) high = text;
      first = FALSE;
      continue;
    }
    // The value as a number; none for a row left out of the range.
    const std::optional<double> number = VisitColumnType(type, [&](auto kind) -> std::optional<double> {
      using Kind = decltype(kind);
      using Value = typename Kind::Value;
      constexpr WORD kindType = Kind::kType;
      if constexpr (kindType == CVnColInfo::kByte) {
        return Kind::Read(record, recordColumn);
      } else if constexpr (kindType == CVnColInfo::kInt || kindType == CVnColInfo::kLong ||
                           kindType == CVnColInfo::kFloat || kindType == CVnColInfo::kDouble) {
        // The type's largest value is left out.
        const Value v = Kind::Read(record, recordColumn);
        // For float and double the comparison leaves out positive infinity as well.
        if (v >= std::numeric_limits<Value>::max()) return std::nullopt;
        return v;
      } else if constexpr (kindType == CVnColInfo::kTime) {
        return static_cast<double>(Kind::Read(record, recordColumn).GetTime());
      } else if constexpr (kindType == CVnColInfo::kPointer) {
        CVnRecord* target = Kind::Read(record, recordColumn);
        // Pointers are ordered by the index of their target, and a null pointer takes part as -1
        // instead of being skipped.
        return target ? target->GetIndex() : -1;
      } else {
        return std::nullopt;  // bool and text columns have no numeric range
      }
    });
    if (!number) continue;
    const double value = *number;
    // The record and its column are kept along with the number, because the text is later made by
    // that record and a sub column may have a different one in each row. The first counted row
    // sets both ends, so the starting 0.0 never competes with real values.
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
  // Low and high already hold their texts here; going on would overwrite them with formatted
  // numbers.
  if (asText) return;

  // The number formatters get only this one bit of the flags, while times and pointers get the
  // flags whole.
  const BOOL sign = (textFlags & 0x01) != 0;
  // Turns an end of the range back into the column's type and lets its record format it. Byte, int
  // and float values pass through double without loss, so the cast restores the value read. A
  // pointer cannot be rebuilt from its index, so it is read again from the record.
  auto text = [&](CVnRecord* record, int recordColumn, double value, std::string& out) {
    VisitColumnType(type, [&](auto kind) {
      using Kind = decltype(kind);
      constexpr WORD kindType = Kind::kType;
      if constexpr (kindType == CVnColInfo::kByte)
        record->GetByteText(static_cast<BYTE>(value), out, recordColumn, sign);
      else if constexpr (kindType == CVnColInfo::kInt)
        record->GetIntText(static_cast<int>(value), out, recordColumn, sign);
      else if constexpr (kindType == CVnColInfo::kLong)
        record->GetLongText(static_cast<LONG>(value), out, recordColumn, sign);
      else if constexpr (kindType == CVnColInfo::kFloat)
        record->GetFloatText(static_cast<float>(value), out, recordColumn, sign);
      else if constexpr (kindType == CVnColInfo::kDouble)
        record->GetDoubleText(value, out, recordColumn, sign);
      else if constexpr (kindType == CVnColInfo::kTime)
        record->FormatTimeValue(CTime(static_cast<std::int64_t>(value)), out, recordColumn, textFlags);
      else if constexpr (kindType == CVnColInfo::kPointer)
        record->FormatPointerValue(Kind::Read(record, recordColumn), out, recordColumn, textFlags);
    });
  };
  text(lowRecord, lowColumn, lowest, low);
  text(highRecord, highColumn, highest, high);
}
