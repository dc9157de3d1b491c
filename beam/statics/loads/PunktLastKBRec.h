#pragma once
// A point load P (column 6, kN) at the distance a (column 4) from the left end
// of its span.

#include "beam/statics/loads/EnkLastVnRec.h"

class CPunktLastKBRec : public CEnkLastVnRec {
  DECLARE_SERIAL(CPunktLastKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  CPunktLastKBRec();
  ~CPunktLastKBRec() override;

  // Takes the other load's values; x2 and intensity 2 become 0.
  void CopyFrom(CVnRecord* other) override;
  UINT Check() override;
  BOOL GetEndTermsOf(const Values& values, int codes, double length, CVnMatrise& terms) override;
  BOOL GetSectionTermsOf(const Values& values, int codes, double length, double x,
                         CVnMatrise& terms) override;
};
