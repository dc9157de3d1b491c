#pragma once
// The limits of a record's number column as the record itself holds them to
// a value: a value outside the column's active limits (the user's where they
// are on, else the fixed ones) is refused with the limits message, as the
// grids and forms refuse a typed one. Records call it for the columns whose
// values the calculations cannot use outside their limits, so that a paste
// or another caller's validated edit is held to them as a user's is.

#include "platform/base/Types.h"

class CVnRecord;

class CColumnLimits {
 public:
  // Whether the value lies within the float column's active limits.
  static BOOL IsWithin(CVnRecord* record, int column, float value);
  // FALSE, after the limits message, when the value lies outside them.
  static BOOL Accept(CVnRecord* record, int column, float value);
};
