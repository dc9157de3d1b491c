#pragma once
// Where the values of a result record class stand in its records: the float
// columns 1 .. n, as offsets into a record of the class. The statics compute
// on plain arrays (index = column) and read and write whole records through
// it. A layout is made once per record class and kept for the process, as
// the class's column schema is.

#include <vector>

class CVnRecord;
class CVnRecordInfo;

class CResultLayout {
 public:
  // The layout of the record's class (the float columns 1, 2, ... up to the
  // first column that is missing or no float); none for no record.
  static const CResultLayout* Of(CVnRecord* record);

  // The number of value columns: columns 1 .. GetCount().
  int GetCount() const { return static_cast<int>(m_offsets.size()); }

  // values[i] = column i, for i = 1 .. count (values[0] is left alone).
  void Read(const CVnRecord* record, float* values, int count) const;
  // Column i = values[i] for i = 1 .. count, to the bit, as one value write
  // (CVnValueWrite: kept for the run's journal, the record told). TRUE when
  // a value changed.
  bool Write(CVnRecord* record, const float* values, int count) const;

 private:
  explicit CResultLayout(const CVnRecordInfo* info);

  const CVnRecordInfo* m_pInfo;
  std::vector<int> m_offsets;  // of columns 1 .. n
};
