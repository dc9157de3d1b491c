#pragma once
// The column schema of one record class: its column descriptions by id (in a
// map with the platform's iteration order, which is the order in which record
// values are stored), the order of the declarations, the pointer columns, the
// calculation flags the columns need and the class change flags. Built on
// first use by the class's own declarations, then shared by every record of
// the class for the life of the process.

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnColInfo.h"
#include "platform/base/IdMap.h"

class CArchive;
class CVnRecord;

class CVnRecordInfo : public CObject {
  DECLARE_DYNAMIC(CVnRecordInfo)

 public:
  // Class change flags.
  static constexpr WORD kParentsValidate = 0x01;  // the parent records take part in edits
  static constexpr WORD kKeepsCalcFlags = 0x02;   // changes leave the calculation flags alone

  using ColumnMap = CIdMap<WORD, std::unique_ptr<CVnColInfo>>;

  // A schema for the record class; it enters itself into the global map,
  // which owns it from then on.
  explicit CVnRecordInfo(const CRuntimeClass* recordClass);

  const CRuntimeClass* GetRecordClass() const { return m_pRecordClass; }
  int GetColumnCount() const { return m_nColumnCount; }
  int GetCalcColumnCount() const { return m_nCalcColumnCount; }
  WORD GetCalcFlagUnion() const { return m_wCalcFlagUnion; }
  WORD GetClassChangeFlags() const { return m_wClassChangeFlags; }
  void SetClassChangeFlags(WORD flags) { m_wClassChangeFlags = flags; }
  const ColumnMap& GetColumns() const { return m_columns; }
  const std::vector<WORD>& GetDeclarationOrder() const { return m_declarationOrder; }
  const std::vector<WORD>& GetPointerColumns() const { return m_pointerColumns; }

  // The bytes of a record of the class that hold the values of its columns
  // of fixed size (every column but texts and pointers): from the first such
  // byte to the end of the last (first -1 when there is none), and whether
  // some of these columns need calculation flags (results) and some need
  // none (inputs: their change takes the flags). Worked out once, and again
  // after a declaration.
  struct ValueSpan {
    int first = -1;
    int end = 0;
    bool results = false;
    bool inputs = false;
  };
  static bool IsFixedSize(int columnType);
  const ValueSpan& GetFixedValueSpan() const {
    return m_bFixedValuesKnown ? m_fixedValues : FindFixedValueSpan();
  }

  CVnColInfo* FindColumn(int id) const {
    const auto* found = m_columns.Find(static_cast<WORD>(id));
    return found ? found->get() : nullptr;
  }

  // Declare a column: a new id gets a description of the column's type at
  // the member offset; a re-declared id keeps its description, type and
  // offset and takes the new flags, limits, default and text. Either way the
  // declaration is recorded (and counted) again. A null format gives the
  // type's default format; a null default text leaves the text as it is.
  void AddByteColumn(int id, int offset, WORD flags, WORD calcFlags, const char* format, BYTE defaultValue,
                     BYTE fixedMin, BYTE fixedMax, BYTE userMin, BYTE userMax);
  void AddBoolColumn(int id, int offset, WORD flags, WORD calcFlags, BOOL defaultValue);
  void AddIntColumn(int id, int offset, WORD flags, WORD calcFlags, const char* format, int defaultValue,
                    int fixedMin, int fixedMax, int userMin, int userMax);
  void AddLongColumn(int id, int offset, WORD flags, WORD calcFlags, const char* format, LONG defaultValue,
                     LONG fixedMin, LONG fixedMax, LONG userMin, LONG userMax);
  void AddFloatColumn(int id, int offset, WORD flags, WORD calcFlags, const char* format, float defaultValue,
                      float fixedMin, float fixedMax, float userMin, float userMax);
  void AddStringColumn(int id, int offset, WORD flags, WORD calcFlags, const char* defaultText);
  void AddPointerColumn(int id, int offset, WORD flags);
  // Records a declaration: a new id takes the description; an id already
  // described keeps its own (the given one is dropped). Returns the
  // description now stored under the id.
  CVnColInfo* AddColumn(int id, std::unique_ptr<CVnColInfo> info);

  // Writes every column's effective default into the record (pointer columns
  // are left alone).
  void ApplyDefaults(CVnRecord* record) const;
  // One column's effective default into its value (nothing for a pointer).
  static void ApplyColumnDefault(const CVnColInfo& info, void* value);

  // The column values of a record as a document file stores them: every
  // column in the order of the column map (see VnRecordSerialize.cpp for the
  // widths and the older forms).
  void WriteValues(CArchive& ar, CVnRecord* record) const;
  void ReadValues(CArchive& ar, CVnRecord* record) const;

  // Where the user's limits of the class live in the per-user settings.
  std::string GetLimitsSection() const;
  static std::string GetLimitsKey(int id);
  // Reads the user's limits of every column but the pointer columns.
  void LoadColumnLimits();
  // Writes one column's limits text.
  void SaveColumnLimits(int id);

 private:
  template <class Info>
  CVnColInfo* Prepare(int id, int offset, WORD flags, WORD calcFlags);
  const ValueSpan& FindFixedValueSpan() const;

  int m_nColumnCount = 0;
  int m_nCalcColumnCount = 0;
  WORD m_wCalcFlagUnion = 0;
  WORD m_wClassChangeFlags = 0;
  const CRuntimeClass* m_pRecordClass;
  ColumnMap m_columns;
  std::vector<WORD> m_declarationOrder;
  std::vector<WORD> m_pointerColumns;
  mutable ValueSpan m_fixedValues;
  mutable bool m_bFixedValuesKnown = false;
};

// The offset of a column's value inside a record of the schema's class, or -1
// when the schema has no such column.
int GetColumnOffset(const CVnRecordInfo* info, int column);
// The address of a column's value inside the record, or null.
void* GetColumnAddress(CVnRecord* record, const CVnRecordInfo* info, int column);
