#pragma once
// The record as a record of the class T (which declares its run-time class),
// or none: the check walks the run-time classes, which is cheaper than the
// language's cast in the result passes of a solution, where every section
// point and node casts its records for every load case and combination.

#include "framework/data/VnRecord.h"

template <typename T>
T* RecordOfKind(CVnRecord* record) {
  return record && record->IsKindOf(T::GetThisClass()) ? static_cast<T*>(record) : nullptr;
}
