#pragma once
// The own limits of a typed edit of value type 5 (double): default 0,
// minimum -DBL_MAX, maximum DBL_MAX.

#include <cfloat>
#include <climits>

#include "framework/ui/controls/VnTypedMinMaxData.h"

class CVnDoubleMinMaxData : public CVnTypedMinMaxData<double> {
  DECLARE_DYNAMIC(CVnDoubleMinMaxData)

 public:
  CVnDoubleMinMaxData() : CVnTypedMinMaxData<double>(-DBL_MAX, DBL_MAX) {}

  QV_MINMAX_OWN_GROUP(double, Double)
};
