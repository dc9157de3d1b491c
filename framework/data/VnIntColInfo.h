#pragma once
// Description of a int column: default, fixed and user limits as int.

#include "framework/data/VnTypedNumColInfo.h"

class CVnIntColInfo : public CVnTypedNumColInfo<int> {
  DECLARE_DYNAMIC(CVnIntColInfo)

 public:
  // The format of a column declared without one.
  static constexpr const char* kDefaultFormat = "%i";

  explicit CVnIntColInfo(int offset) : CVnTypedNumColInfo<int>(kInt, offset) {}

  QV_COLINFO_OWN_GROUP(int, Int)
};
