// The user's own limits and defaults of a record class, kept in the per-user
// settings.
#include "framework/data/VnRecordInfo.h"

// SEAM: the per-user settings store arrives with the settings stores.
void CVnRecordInfo::LoadColumnLimits() {}

void CVnRecordInfo::SaveColumnLimits(int) {}
