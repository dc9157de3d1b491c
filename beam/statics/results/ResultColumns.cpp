/*
 * Copies values between float storage and double working arrays, and writes back only what
 * differs.
 */
#include "beam/statics/results/ResultColumns.h"

#include "framework/data/VnRecord.h"
#include "framework/data/VnValueWrite.h"

void ReadResultColumns(CVnRecord* record, int count, double* columns) {
  columns[0] = 0.0;
  // Without a record all columns read as 0.
  for (int i = 1; i <= count; ++i) columns[i] = record ? record->GetFloat(i) : 0.0;
}

void LoadResultMembers(const float* members, int count, double* columns) {
  columns[0] = 0.0;
  for (int i = 1; i <= count; ++i) columns[i] = members[i];
}

void StoreResultMembers(CVnRecord* record, float* members, int count, const double* columns) {
  CVnValueWrite write(record);
  for (int i = 1; i <= count; ++i) {
    // The comparison follows the rounding to float, so a difference too small for a float causes
    // no write.
    const float value = static_cast<float>(columns[i]);
    const float stored = members[i];
    // A stored value that is not a number is replaced as well.
    if (value == stored && stored == stored) continue;
    write.Changing(i);
    members[i] = value;
  }
}
