#pragma once
// The own limits of a typed edit of value type 4 (float): default 0,
// minimum -FLT_MAX, maximum FLT_MAX.

#include <cfloat>
#include <climits>

#include "framework/ui/controls/VnTypedMinMaxData.h"

class CVnFloatMinMaxData : public CVnTypedMinMaxData<float> {
  DECLARE_DYNAMIC(CVnFloatMinMaxData)

 public:
  CVnFloatMinMaxData() : CVnTypedMinMaxData<float>(-FLT_MAX, FLT_MAX) {}

  QV_MINMAX_OWN_GROUP(float, Float)
};
