#pragma once
// The grid description of the section division of the beam: the division
// record of the first span (its list 123), column 0 the division mode.

#include "framework/data/binding/VnSpreadInfo.h"

class CKSnittDelKBInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKSnittDelKBInfo)

 public:
  CKSnittDelKBInfo();
  ~CKSnittDelKBInfo() override;

  // Binds the division record of the root record's first span (none
  // without a span).
  void Init(CVnDataSource* owner) override;
};
