#pragma once
// Helpers of the result records, whose values are float columns 1 to n kept
// in a member array indexed by column id: the arithmetic works on a copy in
// double precision, which is stored back.

class CVnRecord;

// columns[i] = the record's float column i, for i = 1 .. count; column 0 = 0.
void ReadResultColumns(CVnRecord* record, int count, double* columns);
// columns[i] = members[i], for i = 1 .. count; column 0 = 0.
void LoadResultMembers(const float* members, int count, double* columns);
// Stores every value that changed into the members, as one value write of
// the record (CVnValueWrite: its values kept for undo first, the record told
// of the change once).
void StoreResultMembers(CVnRecord* record, float* members, int count, const double* columns);
