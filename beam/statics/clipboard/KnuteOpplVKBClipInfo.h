#pragma once
// One support's row of the main-geometry clipboard stream: grid column 1 the
// support type, 4 the width, 5 the deviation, 7 the column below and 8 the
// column above, each column as its index in the column list.

#include "framework/data/binding/VnSpreadInfo.h"

class CKnuteOpplVKBClipInfo : public CVnSpreadInfo {
  DECLARE_DYNCREATE(CKnuteOpplVKBClipInfo)

 public:
  CKnuteOpplVKBClipInfo();
  ~CKnuteOpplVKBClipInfo() override;

  // Binds the support at the index of the root record's support list.
  void SetNode(CVnDataSource* root, int index);
};
