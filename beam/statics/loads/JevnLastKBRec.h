#pragma once
// A uniform load of intensity q (column 6, kN/m) over the whole length of its
// span; columns 4, 5 and 7 are not used.

#include "beam/statics/loads/EnkLastVnRec.h"

class CJevnLastKBRec : public CEnkLastVnRec {
  DECLARE_SERIAL(CJevnLastKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  CJevnLastKBRec();
  ~CJevnLastKBRec() override;

  // Takes the other load's values; x1, x2 and intensity 2 become 0.
  void CopyFrom(CVnRecord* other) override;
  // The load lies over the whole length of its span: on another span it
  // becomes a trapezoidal load of the same intensity at both ends over the
  // stretch of its old span.
  void MoveOntoSpan(CStavVnElem* span, double offset) override;
  // Its span cut in two, the load lies over both parts: a load like it on
  // the part beyond the cut follows it in the load case.
  void FollowSpanCut(CStavVnElem* beyond, double cut) override;
  UINT Check() override;
  // Any span holds the load: it covers it whole.
  UINT CheckPlace(double spanStart, double spanLength, double beamEnd) override;
  BOOL GetEndTermsOf(const Values& values, int codes, double length, CVnMatrise& terms) override;
  BOOL GetSectionTermsOf(const Values& values, int codes, double length, double x,
                         CVnMatrise& terms) override;
};
