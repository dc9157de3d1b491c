#pragma once
// The grid description of the support-node table of the timber beam: the
// beam's columns, and grid column 14 the lateral-torsional length Llt (mm)
// of the span to the right of the support.

#include "beam/statics/grids/KnuteOpplKBInfo.h"

class CKnuteOpplKalbInfo : public CKnuteOpplKBInfo {
  DECLARE_DYNCREATE(CKnuteOpplKalbInfo)

 public:
  static constexpr int kLengthLt = 14;

  CKnuteOpplKalbInfo();
  ~CKnuteOpplKalbInfo() override;

  void Init(CVnDataSource* owner) override;
};
