#pragma once
// The own limits of a typed edit of value type 2 (int): default 0,
// minimum INT_MIN, maximum INT_MAX.

#include <cfloat>
#include <climits>

#include "framework/ui/controls/VnTypedMinMaxData.h"

class CVnIntMinMaxData : public CVnTypedMinMaxData<int> {
  DECLARE_DYNAMIC(CVnIntMinMaxData)

 public:
  CVnIntMinMaxData() : CVnTypedMinMaxData<int>(INT_MIN, INT_MAX) {}

  QV_MINMAX_OWN_GROUP(int, Int)
};
