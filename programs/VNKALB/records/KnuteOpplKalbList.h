#pragma once
// The support-node list of the timber beam (list 115).

#include "beam/statics/model/KnuteOpplKBList.h"

class CKnuteOpplKalbList : public CKnuteOpplKBList {
  DECLARE_SERIAL(CKnuteOpplKalbList)

 public:
  CKnuteOpplKalbList();
  ~CKnuteOpplKalbList() override;
};
