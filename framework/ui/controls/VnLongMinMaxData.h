#pragma once
// The own limits of a typed edit of value type 3 (long): default 0,
// minimum INT_MIN, maximum INT_MAX.

#include <cfloat>
#include <climits>

#include "framework/ui/controls/VnTypedMinMaxData.h"

class CVnLongMinMaxData : public CVnTypedMinMaxData<LONG> {
  DECLARE_DYNAMIC(CVnLongMinMaxData)

 public:
  CVnLongMinMaxData() : CVnTypedMinMaxData<LONG>(INT_MIN, INT_MAX) {}

  QV_MINMAX_OWN_GROUP(LONG, Long)
};
