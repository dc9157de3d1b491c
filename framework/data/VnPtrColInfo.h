#pragma once
// Description of a pointer column (a CVnRecordPtr member): no default, no
// limits.

#include "framework/data/VnColInfo.h"

class CVnPtrColInfo : public CVnColInfo {
  DECLARE_DYNAMIC(CVnPtrColInfo)

 public:
  explicit CVnPtrColInfo(int offset) : CVnColInfo(kPointer, offset) {}
};
