#pragma once
// A concentrated moment M0 (column 6, kNm; anticlockwise positive) at the
// distance a (column 4) from the left end of its span.

#include "beam/statics/loads/EnkLastVnRec.h"

class CMomentLastKBRec : public CEnkLastVnRec {
  DECLARE_SERIAL(CMomentLastKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  CMomentLastKBRec();
  ~CMomentLastKBRec() override;

  // Takes the other load's values; x2 and intensity 2 become 0.
  void CopyFrom(CVnRecord* other) override;
  UINT Check() override;
  BOOL GetEndTermsOf(const Values& values, int codes, double length, CVnMatrise& terms) override;
  BOOL GetSectionTermsOf(const Values& values, int codes, double length, double x,
                         CVnMatrise& terms) override;
};
