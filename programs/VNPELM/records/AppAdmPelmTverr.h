#pragma once
// The administrator of the cross-section member's section point (list 113):
// its load cases (list 135) are CTPelmoKapSnittRec records.

#include "beam/statics/model/AppAdministrator.h"

class CAppAdmPelmTverr : public CAppAdministrator {
  DECLARE_DYNAMIC(CAppAdmPelmTverr)

 public:
  CAppAdmPelmTverr();
  ~CAppAdmPelmTverr() override;

  std::unique_ptr<CVnRecord> CreateSubRecord(CVnRecord* record, int listId) override;
};
