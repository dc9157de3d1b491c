#pragma once
// A linearly varying load on the stretch from a (column 4) to a + d (column 5
// the extent d) of its span: intensity q1 (column 6, kN/m) at a and q2 (column
// 7) at a + d. A load whose extent is below 1e-19 adds nothing. A load that
// runs past the end of its span is cut, for each statics pass, into parts on
// the following spans whose intensities join linearly; the load itself is left
// as the user gave it.

#include "beam/statics/loads/EnkLastVnRec.h"

class CTrapesLastKBRec : public CEnkLastVnRec {
  DECLARE_SERIAL(CTrapesLastKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  CTrapesLastKBRec();
  ~CTrapesLastKBRec() override;

  // Takes the other load's values.
  void CopyFrom(CVnRecord* other) override;
  UINT Check() override;
  // Also 1812: the load runs past the beam's end.
  UINT CheckPlace(double spanStart, double spanLength, double beamEnd) override;
  BOOL GetEndTermsOf(const Values& values, int codes, double length, CVnMatrise& terms) override;
  BOOL GetSectionTermsOf(const Values& values, int codes, double length, double x,
                         CVnMatrise& terms) override;
  // The load's parts on the spans it reaches, when it runs past the end of
  // its span.
  void SplitValues(const Values& values, int span, BOOL isPart, const std::vector<double>& lengths,
                   std::vector<CLoadPart>& parts) override;
  // The parts as records of the load case's list 151; none when the load
  // lies on its span.
  int SplitAtSpanEnd(double length, POSITION& firstPart, BOOL firstCall) override;
};
