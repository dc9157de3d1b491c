#pragma once
// The grid description of the span table of the timber beam: the beam's
// six columns, and grid column 6 the span's lateral-torsional length Llt
// (mm, bar column 13; 0 leaves the lateral check out).

#include "beam/statics/grids/StavKBInfo.h"

class CStavKalbInfo : public CStavKBInfo {
  DECLARE_DYNCREATE(CStavKalbInfo)

 public:
  static constexpr int kLengthLt = 6;

  CStavKalbInfo();
  ~CStavKalbInfo() override;

  void Init(CVnDataSource* owner) override;
};
