#pragma once
// The target of a record's column 0 (a result record's load case or
// combination) as CVnRecord::GetPointer(0) gives it. The solution asks it
// of every result record of a beam, often of one class after the other:
// the column's place in the record is looked up once for each class that
// comes.

class CVnRecord;

CVnRecord* ReferenceOf(CVnRecord* record);
