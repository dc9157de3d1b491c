#pragma once
// Description of a float column: default, fixed and user limits as float.

#include "framework/data/VnTypedNumColInfo.h"

class CVnFloatColInfo : public CVnTypedNumColInfo<float> {
  DECLARE_DYNAMIC(CVnFloatColInfo)

 public:
  // The format of a column declared without one.
  static constexpr const char* kDefaultFormat = "%f";

  explicit CVnFloatColInfo(int offset) : CVnTypedNumColInfo<float>(kFloat, offset) {}

  QV_COLINFO_OWN_GROUP(float, Float)
};
