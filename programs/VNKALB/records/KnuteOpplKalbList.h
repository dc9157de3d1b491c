#pragma once
// The support-node list of the timber beam (list 115).

#include "beam/statics/model/KnuteOpplKBList.h"

class CKnuteOpplKalbList : public CKnuteOpplKBList {
  DECLARE_SERIAL(CKnuteOpplKalbList)

 public:
  CKnuteOpplKalbList();
  ~CKnuteOpplKalbList() override;

  // Link 0 of a design document: the timber main geometry.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // "Hovedgeometri": the beam's table, in a design document with the
  // span's Llt after its length.
  void PrintGeometry(CZebPrintFile* file) override;
};
