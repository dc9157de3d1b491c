#pragma once
// The grid description of the single loads of one load case: one row per
// load; grid column 0 the load type, 1 the span (as its position in the span
// list), 2 the distance x1, 3 the extent x2, 4 intensity 1 and 5 intensity 2.

#include "framework/data/binding/VnSpreadInfo.h"

class CEnkLastKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CEnkLastKBInfo)

 public:
  CEnkLastKBInfo();
  ~CEnkLastKBInfo() override;

  // Binds the single loads (list 118) of the load case; the first time, the
  // six grid columns.
  virtual void SetLoadCase(CVnRecord* loadCase);
};
