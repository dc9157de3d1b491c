#pragma once
// The single loads of one load case (data ids 118 and 151).

#include "framework/data/VnRecordList.h"

class CEnkLastKBList : public CVnRecordList {
  DECLARE_SERIAL(CEnkLastKBList)

 public:
  CEnkLastKBList();
  ~CEnkLastKBList() override;
};
