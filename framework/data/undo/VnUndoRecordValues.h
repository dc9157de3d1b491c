#pragma once
// Undo item of a record's values as a whole: the value of every number,
// yes/no and time column of one record as it stood before the first change
// of an action (texts and pointers have items of their own). A calculation
// changes tens of thousands of result records, most of them in every
// column: it keeps one such copy per record and journal instead of an item
// per column and change, and the record writes its value members itself
// after it (CVnValueWrite). Replayed, every column that
// differs from the copy gets its value back through its plain setter, and
// the displays are told.

#include <memory>

#include "framework/data/undo/VnUndoItem.h"

class CVnRecord;

class CVnUndoRecordValues : public CVnUndoItem {
  DECLARE_DYNAMIC(CVnUndoRecordValues)

 public:
  static constexpr int kKind = kRecordValues;

  explicit CVnUndoRecordValues(CVnRecord* record);
  ~CVnUndoRecordValues() override;

  void Undo() override;
  const CRuntimeClass* GetTargetClass() override;

  // Whether the column's value is part of such a copy.
  static bool Covers(int columnType);
  // Whether the copy holds these bytes at the offset of the record.
  bool Holds(int offset, const void* bytes, size_t size) const;

 private:
  CVnRecord* m_pRecord;
  int m_nFirst = 0;                          // offset of the first byte kept
  std::unique_ptr<unsigned char[]> m_bytes;  // the record's bytes from m_nFirst on
  int m_nSize = 0;
};
