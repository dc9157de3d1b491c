#pragma once
// The base of the statics objects of spans and section points: a record
// that adds nothing.

#include "framework/data/VnRecord.h"

class CStatikkObject : public CVnRecord {
  DECLARE_SERIAL(CStatikkObject)
  DECLARE_VN_RECORDINFO()

 public:
  CStatikkObject();
  ~CStatikkObject() override;
};
