#pragma once
// One row of a combination as the result passes take it: the row record, its
// factors, and what it brings in: its load case, or for a span-wise row
// whose load case is cut span by span, that case's working combination.

#include "beam/statics/combinations/CombinationRowValues.h"

class CVnRecord;

struct CCombinationTerm {
  CVnRecord* row = nullptr;
  CCombinationRowValues values;
  CVnRecord* source = nullptr;  // the load case, or the working combination
  bool working = false;
};
