// The clipboard record stream of a grid description: the body of every
// data-group copy and paste.
//
// An int32 row count, then per row one value per grid column in the
// iteration order of the column map (CIdMap), with no type information:
//   byte 1 byte; bool, int, long int32; float and double IEEE; text as the
//   archive's text; time int32 seconds since 1970 UTC; pointer int32, the
//   0-based index of the target in the column's list (-1 for none).
// A column's values take the type of the record column behind the cell. When
// a row has no record behind a column, the type comes from the other rows'
// kind of record (the layout's CreateRecord, then GetRowObject), and the
// writer puts the type's empty value there so that the rows stay aligned; a
// column whose type cannot be learned has no values in the stream.
//
// A stream read from the clipboard is outside input: the reader takes the
// whole stream apart first (every count and text length checked against the
// bytes left) and raises CArchiveException before anything changes; only an
// intact stream is then stored, in one undo action.
#include <algorithm>
#include <functional>

#include "framework/data/VnColumnKind.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserAction.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

// One value of the stream as it was read.
struct CVnSpreadInfo::StreamValue {
  int type = -1;             // the column type it was read as; -1: the column has no value
  std::int32_t integer = 0;  // byte, bool, int, long, pointer index
  float single = 0.0f;
  double real = 0.0;
  std::string text;
  CTime time;
};

namespace {

// The fewest bytes a value of the type takes in the stream.
std::uint64_t MinBytes(int type) {
  return VisitColumnType(type, [](auto kind) -> std::uint64_t {
    using Kind = decltype(kind);
    if constexpr (Kind::kType == CVnColInfo::kByte || Kind::kType == CVnColInfo::kString)
      return 1;  // a byte; a text's length prefix
    else if constexpr (Kind::kType == CVnColInfo::kDouble)
      return 8;
    else
      return 4;
  });
}

BOOL IsIntegerType(int type) {
  return VisitColumnType(type, [](auto kind) -> BOOL { return decltype(kind)::kInt32; });
}

// Whether values of the two types are stored alike.
BOOL SameEncoding(int a, int b) { return a == b || (IsIntegerType(a) && IsIntegerType(b)); }

std::int32_t ReadRowCount(CArchive& ar) {
  std::int32_t count = 0;
  ar >> count;
  if (count < 0) ThrowArchiveException(CArchiveException::badIndex);
  return count;
}

}  // namespace

// --- Types of the columns -------------------------------------------------------------------

std::unique_ptr<CVnRecord> CVnSpreadInfo::MakeTemporary(std::unique_ptr<CVnRecord> record) {
  if (record) {
    record->SetDocument(GetDocument());
    record->EnsureRecordInfo();
  }
  return record;
}

int CVnSpreadInfo::GetStreamType(int gridColumn, CVnRecord* rowRecord, Temporaries& temporaries) {
  const CVnSpreadInfoColData* column = FindColumn(gridColumn);
  if (!column) return -1;
  if (!column->IsSubColumn()) return rowRecord ? rowRecord->GetColumnType(column->m_nColumnId) : -1;
  CVnRecord* record = nullptr;
  if (column->m_pOtherSource && column->m_pOtherSource->IsRecord())
    record = static_cast<CVnRecord*>(column->m_pOtherSource);
  else if (rowRecord && column->m_nColumnId != -1 && rowRecord->IsPointerColumn(column->m_nColumnId))
    record = rowRecord->GetPointer(column->m_nColumnId);
  if (!record) {
    if (std::unique_ptr<CVnRecord> made = MakeTemporary(CreateRecord(gridColumn))) {
      record = made.get();
      temporaries.push_back(std::move(made));
    }
  }
  if (!record && rowRecord) record = GetRowObject(gridColumn, rowRecord);
  return record ? record->GetColumnType(column->m_nSubColumn) : -1;
}

std::vector<int> CVnSpreadInfo::GetStreamTypes(CVnRecord* rowRecord, Temporaries& temporaries) {
  std::vector<int> types;
  types.reserve(m_columns.GetCount());
  for (const auto& [gridColumn, column] : m_columns)
    types.push_back(GetStreamType(gridColumn, rowRecord, temporaries));
  return types;
}

std::vector<int> CVnSpreadInfo::GetRowTypes(int row, Temporaries& temporaries) {
  std::vector<int> types;
  types.reserve(m_columns.GetCount());
  CVnRecord* rowRecord = m_pSource ? m_pSource->GetRecordAt(row) : nullptr;
  for (const auto& [gridColumn, column] : m_columns) {
    int recordColumn = column->GetRecordColumn();
    CVnRecord* record = GetRecordAt(0, gridColumn, row, recordColumn);
    const int type = record ? record->GetColumnType(recordColumn) : -1;
    types.push_back(type >= 0 ? type : GetStreamType(gridColumn, rowRecord, temporaries));
  }
  return types;
}

// --- Writing ---------------------------------------------------------------------------------

void CVnSpreadInfo::WriteValue(CArchive& ar, int type, CVnRecord* record, int recordColumn, int gridColumn) {
  VisitColumnType(type, [&](auto kind) {
    using Kind = decltype(kind);
    using Value = typename Kind::Value;
    if constexpr (Kind::kType == CVnColInfo::kPointer) {
      CVnRecord* target = record ? Kind::Read(record, recordColumn) : nullptr;
      CVnRecordList* list = GetColumnList(gridColumn);
      ar << static_cast<std::int32_t>(target && list ? list->IndexOf(target) : -1);
    } else if constexpr (Kind::kInt32) {
      ar << static_cast<std::int32_t>(record ? Kind::Read(record, recordColumn) : 0);
    } else if constexpr (Kind::kType == CVnColInfo::kString) {
      ar.WriteString(record ? Kind::Read(record, recordColumn) : Value());
    } else if constexpr (Kind::kType == CVnColInfo::kTime) {
      ar.WriteTime(record ? Kind::Read(record, recordColumn) : Value());
    } else {
      ar << (record ? Kind::Read(record, recordColumn) : Value());  // byte, float, double
    }
  });
}

void CVnSpreadInfo::WriteRecords(CArchive& ar) {
  const int count = m_pSource ? m_pSource->GetRecordCount() : 0;
  ar << static_cast<std::int32_t>(count);
  Temporaries temporaries;
  for (int row = 0; row < count; ++row) {
    for (const auto& [gridColumn, column] : m_columns) {
      int recordColumn = column->GetRecordColumn();
      CVnRecord* record = GetRecordAt(1, gridColumn, row, recordColumn);
      int type = record ? record->GetColumnType(recordColumn) : -1;
      if (type < 0) {
        record = nullptr;
        type = GetStreamType(gridColumn, m_pSource->GetRecordAt(row), temporaries);
      }
      WriteValue(ar, type, record, recordColumn, gridColumn);
    }
  }
}

// --- Reading ---------------------------------------------------------------------------------

CVnSpreadInfo::StreamValue CVnSpreadInfo::ReadValue(CArchive& ar, int type) {
  // A column of no known type has no value in the stream.
  StreamValue value;
  VisitColumnType(type, [&](auto kind) {
    using Kind = decltype(kind);
    value.type = type;
    if constexpr (Kind::kType == CVnColInfo::kByte) {
      BYTE byte = 0;
      ar >> byte;
      value.integer = byte;
    } else if constexpr (Kind::kInt32 || Kind::kType == CVnColInfo::kPointer) {
      ar >> value.integer;
    } else if constexpr (Kind::kType == CVnColInfo::kFloat) {
      ar >> value.single;
    } else if constexpr (Kind::kType == CVnColInfo::kDouble) {
      ar >> value.real;
    } else if constexpr (Kind::kType == CVnColInfo::kString) {
      value.text = ar.ReadString();
    } else {
      value.time = ar.ReadTime();
    }
  });
  return value;
}

std::vector<std::vector<CVnSpreadInfo::StreamValue>> CVnSpreadInfo::ReadRows(
    CArchive& ar, int count, const std::function<const std::vector<int>&(int)>& typesOfRow) {
  // Every row is taken to hold at least one byte (a row without values
  // included, which no paste needs): a count the rest of the stream cannot
  // hold is refused before anything is allocated. Then the rows' smallest
  // sizes together must fit.
  ar.RequireBytes(static_cast<std::uint64_t>(count));
  std::uint64_t least = 0;
  for (int row = 0; row < count; ++row) {
    for (int type : typesOfRow(row)) least += MinBytes(type);
  }
  ar.RequireBytes(least);
  std::vector<std::vector<StreamValue>> rows(static_cast<size_t>(count));
  for (int row = 0; row < count; ++row) {
    const std::vector<int>& types = typesOfRow(row);
    rows[static_cast<size_t>(row)].reserve(types.size());
    for (int type : types) rows[static_cast<size_t>(row)].push_back(ReadValue(ar, type));
  }
  return rows;
}

void CVnSpreadInfo::StoreRow(const std::vector<StreamValue>& values, int row) {
  size_t index = 0;
  const size_t count = m_columns.GetCount();
  for (const auto& [gridColumn, column] : m_columns) {
    const StreamValue& value = values[index];
    const DWORD flags = ++index < count ? kStreamMoreFlags : kStreamLastFlags;
    if (value.type < 0) continue;
    // Each cell is found just before it is stored: a pointer stored earlier
    // in the row may lead the later columns to another record.
    int recordColumn = column->GetRecordColumn();
    CVnRecord* record = GetRecordAt(0, gridColumn, row, recordColumn);
    if (!record) continue;
    const int type = record->GetColumnType(recordColumn);
    if (!SameEncoding(type, value.type)) continue;
    VisitColumnType(type, [&, gridColumn = gridColumn](auto kind) {
      using Kind = decltype(kind);
      constexpr WORD kindType = Kind::kType;
      if constexpr (kindType == CVnColInfo::kByte) {
        record->EditByte(static_cast<BYTE>(value.integer), flags, nullptr, recordColumn);
      } else if constexpr (kindType == CVnColInfo::kBool || kindType == CVnColInfo::kInt) {
        record->EditIntOrBool(value.integer, flags, nullptr, recordColumn);
      } else if constexpr (kindType == CVnColInfo::kLong) {
        record->EditLong(value.integer, flags, nullptr, recordColumn);
      } else if constexpr (kindType == CVnColInfo::kFloat) {
        record->EditFloat(value.single, flags, nullptr, recordColumn);
      } else if constexpr (kindType == CVnColInfo::kDouble) {
        record->EditDouble(value.real, flags, nullptr, recordColumn);
      } else if constexpr (kindType == CVnColInfo::kString) {
        record->EditString(value.text, flags, nullptr, recordColumn);
      } else if constexpr (kindType == CVnColInfo::kTime) {
        record->EditTime(value.time, flags, nullptr, recordColumn);
      } else {
        // An index outside the column's list stores no target.
        CVnRecordList* list = GetColumnList(gridColumn);
        CVnRecord* target = list && value.integer >= 0 && value.integer < list->GetRecordCount()
                                ? list->GetRecordAt(value.integer)
                                : nullptr;
        record->EditPointer(target, flags, nullptr, recordColumn);
      }
    });
  }
}

template <typename Apply>
void CVnSpreadInfo::ApplyInOneAction(Apply apply) {
  // The caller's action takes the changes when one is open; else they get
  // one of their own, rolled back when storing fails half-way (none while
  // undo is suspended).
  CUserAction action(m_pSource ? m_pSource->GetZebDocument() : nullptr, CUserAction::kPasteName);
  apply();
}

void CVnSpreadInfo::ReadRecords(CArchive& ar) {
  if (!m_pSource || !m_pSource->IsList()) {
    // One record: the first row is read into it.
    ReadRecordsReplace(ar);
    return;
  }
  auto* list = static_cast<CVnRecordList*>(m_pSource);
  const int count = ReadRowCount(ar);
  std::vector<int> types;
  {
    Temporaries temporaries;
    if (count > 0) {
      if (count > list->GetMaxRecordCount()) ThrowArchiveException(CArchiveException::badIndex);
      // The new rows are records of the kind the list makes.
      std::unique_ptr<CVnRecord> probe = MakeTemporary(list->CreateRecord(-1, -1));
      if (!probe) ThrowArchiveException(CArchiveException::genericException);
      CVnRecord* rowRecord = probe.get();
      temporaries.push_back(std::move(probe));
      types = GetStreamTypes(rowRecord, temporaries);
    }
  }
  const std::vector<std::vector<StreamValue>> rows =
      ReadRows(ar, count, [&types](int) -> const std::vector<int>& { return types; });

  ApplyInOneAction([&] {
    if (list->GetRecordCount() > 0) list->DeleteRecordsAt(0, list->GetRecordCount(), 0, nullptr);
    // All rows first, so that pointers into this list find their targets.
    std::vector<CVnRecord*> added;
    added.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      POSITION position = list->AddRecord(TRUE, 0, nullptr);
      if (!position) ThrowArchiveException(CArchiveException::genericException);
      added.push_back(list->GetAt(position));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      const int row = list->IndexOf(added[i]);
      if (row >= 0) StoreRow(rows[i], row);
    }
  });
}

void CVnSpreadInfo::ReadRecordsReplace(CArchive& ar) {
  const int count = ReadRowCount(ar);
  const int current = m_pSource ? m_pSource->GetRecordCount() : 0;
  const int stored = std::min(count, current);
  std::vector<std::vector<int>> rowTypes;
  std::vector<int> skipTypes;
  {
    Temporaries temporaries;
    for (int row = 0; row < stored; ++row) rowTypes.push_back(GetRowTypes(row, temporaries));
    if (count > stored) {
      // Rows beyond the source are read as rows of the source's kind.
      CVnRecord* rowRecord = m_pSource ? m_pSource->GetRecordAt(0) : nullptr;
      if (!rowRecord && m_pSource && m_pSource->IsList()) {
        if (std::unique_ptr<CVnRecord> probe =
                MakeTemporary(static_cast<CVnRecordList*>(m_pSource)->CreateRecord(-1, -1))) {
          rowRecord = probe.get();
          temporaries.push_back(std::move(probe));
        }
      }
      // Without a kind of record there is nothing to read the rows by.
      if (!rowRecord) ThrowArchiveException(CArchiveException::genericException);
      skipTypes = GetStreamTypes(rowRecord, temporaries);
    }
  }
  const std::vector<std::vector<StreamValue>> rows =
      ReadRows(ar, count, [&](int row) -> const std::vector<int>& {
        return row < stored ? rowTypes[static_cast<size_t>(row)] : skipTypes;
      });
  if (stored == 0) return;
  ApplyInOneAction([&] {
    for (int row = 0; row < stored; ++row) StoreRow(rows[static_cast<size_t>(row)], row);
  });
}
