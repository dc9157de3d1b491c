#pragma once
// The administrator of the continuous beam's section points: the
// continuous-beam result records of lists 133, 134, 141, 144 and 147, the
// statics object of list 146, and plain lists for all six.

#include "beam/statics/model/AppAdministrator.h"

class CAppAdmKBTverr : public CAppAdministrator {
  DECLARE_DYNAMIC(CAppAdmKBTverr)

 public:
  CAppAdmKBTverr();
  ~CAppAdmKBTverr() override;

  // A new point gets its statics object.
  void OnRecordAttached(CVnRecord* record, BOOL loading) override;
  std::unique_ptr<CVnRecord> CreateSubRecord(CVnRecord* record, int listId) override;
  std::unique_ptr<CVnRecordList> CreateList(CVnRecord* record, int listId) override;
};
