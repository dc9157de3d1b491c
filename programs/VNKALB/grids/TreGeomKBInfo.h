#pragma once
// The grid description of one timber cross-section of the timber beam: the
// generic section's columns (0 the name, 2-6 the section values, 8 the
// standard mark), and grid column 13 = column 10, the rotation about the
// bar axis (0-3 for 0, 90, 180, 270 degrees).

#include "beam/statics/grids/GenGeomInfo.h"

class CTreGeomKBInfo : public CGenGeomInfo {
  DECLARE_DYNCREATE(CTreGeomKBInfo)

 public:
  static constexpr int kRotation = 13;

  CTreGeomKBInfo();
  ~CTreGeomKBInfo() override;

  void BindColumns(CVnDataSource* root, CVnRecord* geometry) override;
};
