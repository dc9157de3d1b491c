#pragma once
// The grid description of the single loads of one load case: one row per
// load; grid column 0 the load type, 1 the span (as its position in the span
// list), 2 the distance x1, 3 the extent x2, 4 intensity 1 and 5 intensity 2.

#include "framework/data/binding/VnSpreadInfo.h"

class CEnkLastKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CEnkLastKBInfo)

 public:
  // The grid columns.
  static constexpr int kGridType = 0;
  static constexpr int kGridSpan = 1;
  static constexpr int kGridDistance = 2;
  static constexpr int kGridExtent = 3;
  static constexpr int kGridIntensity1 = 4;
  static constexpr int kGridIntensity2 = 5;

  CEnkLastKBInfo();
  ~CEnkLastKBInfo() override;

  // Binds the single loads (list 118) of the load case; the first time, the
  // six grid columns.
  virtual void SetLoadCase(CVnRecord* loadCase);
  // The span is never locked; every other cell of a row beyond the loads
  // is. The distance is locked for a uniform load, the extent and
  // intensity 2 unless the load is trapezoidal, the type and intensity 1
  // while the row has no span.
  BOOL IsCellLocked(int gridColumn, int row) override;
};
