#pragma once
// Description of a byte column: default, fixed and user limits as BYTE.

#include "framework/data/VnTypedNumColInfo.h"

class CVnByteColInfo : public CVnTypedNumColInfo<BYTE> {
  DECLARE_DYNAMIC(CVnByteColInfo)

 public:
  // The format of a column declared without one.
  static constexpr const char* kDefaultFormat = "%i";

  explicit CVnByteColInfo(int offset) : CVnTypedNumColInfo<BYTE>(kByte, offset) {}

  QV_COLINFO_OWN_GROUP(BYTE, Byte)
};
