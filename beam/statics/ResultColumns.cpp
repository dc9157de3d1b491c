#include "beam/statics/ResultColumns.h"

#include "framework/data/VnRecord.h"

void ReadResultColumns(CVnRecord* record, int count, double* columns) {
  columns[0] = 0.0;
  for (int i = 1; i <= count; ++i) columns[i] = record ? record->GetFloat(i) : 0.0;
}

void WriteResultColumns(CVnRecord* record, int count, const double* columns) {
  for (int i = 1; i <= count; ++i) {
    const float value = static_cast<float>(columns[i]);
    const float stored = record->GetFloat(i);
    // A stored value that is not a number is replaced as well.
    if (value != stored || stored != stored) record->SetFloat(value, i);
  }
}
