#pragma once
// Helpers of the result records, whose values are float columns 1 to n: the
// arithmetic works on a copy indexed by column id, which is stored back
// through the record's setters.

class CVnRecord;

// columns[i] = the record's float column i, for i = 1 .. count; column 0 = 0.
void ReadResultColumns(CVnRecord* record, int count, double* columns);
// Sets every float column 1 .. count whose stored value differs.
void WriteResultColumns(CVnRecord* record, int count, const double* columns);
