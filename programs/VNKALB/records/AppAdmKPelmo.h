#pragma once
// The administrator of the section points of the timber beam (id 113). In a
// design document the points get timber design-force records in list 135
// and their timber statics object (list 146); everything else, and every
// point of a statics document, is the continuous beam's.

#include "beam/statics/model/AppAdmKBTverr.h"

class CAppAdmKPelmo : public CAppAdmKBTverr {
  DECLARE_DYNAMIC(CAppAdmKPelmo)

 public:
  CAppAdmKPelmo();
  ~CAppAdmKPelmo() override;

  std::unique_ptr<CVnRecord> CreateSubRecord(CVnRecord* record, int listId) override;
};
