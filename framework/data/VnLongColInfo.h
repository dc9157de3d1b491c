#pragma once
// Description of a long column: default, fixed and user limits as LONG.

#include "framework/data/VnTypedNumColInfo.h"

class CVnLongColInfo : public CVnTypedNumColInfo<LONG> {
  DECLARE_DYNAMIC(CVnLongColInfo)

 public:
  // The format of a column declared without one.
  static constexpr const char* kDefaultFormat = "%li";

  explicit CVnLongColInfo(int offset) : CVnTypedNumColInfo<LONG>(kLong, offset) {}

  QV_COLINFO_OWN_GROUP(LONG, Long)
};
