#pragma once
// The statics object of a continuous-beam span: column 0 a distance (mm)
// that is stored and edited but not read by the statics. It builds the
// span's rotation stiffness from L, I and E and checks the span's data.

#include "beam/statics/model/StatikkStav.h"

class CStatikkStavKB : public CStatikkStav {
  DECLARE_SERIAL(CStatikkStavKB)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColDistance = 0;

  CStatikkStavKB();
  ~CStatikkStavKB() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // I of the span's cross-section, E of its material, L of the span: the
  // first record of the list builds its stiffness; 0 when the flag is 0.
  int BuildStiffness(CStavVnElem* span, CVnRecordList* stiffnessList, int flag) override;
  // The serviceability deflection of the span for the combination (every
  // combination of type 1 or 8 with the all-flag): the curvature of each
  // section point integrated with the trapezoid rule against the influence
  // of the simply supported span, in three passes (largest moment, loads in
  // full, smallest moment). FALSE when a section point has no curvature.
  int SolveSpanDeflections(CStavVnElem* span, CVnRecord* combination, int all) override;
  // The span's displacement summaries (one over all serviceability
  // combinations with the all-flag, then one per combination) and the
  // section points' displacement extremes.
  int SolveSpanDisplacements(CStavVnElem* span, CVnRecord* combination, int all) override;
  // 1805 a node missing, 1806 the material, 1807 the cross-section, 1817 a
  // span of no length (also one shorter than its length is shown with);
  // else 0.
  UINT CheckData(CStavVnElem* span) override;
  // A free cantilever end (the start of the first span with start flag 1,
  // the end of the last with 0) turns rigidly about its support so that its
  // slope there meets the neighbouring span's. 0 when the end is not free.
  virtual int RotateCantilever(CStavVnElem* span, int startFlag, CVnRecord* combination, int all);
  // The number of deflection passes.
  virtual int GetPassCount();

  // Where a load position is measured from at the span's start and end (the
  // node's deviation with flag 8, half its width to the left with 0x10 or to
  // the right with 0x20): along the beam with flag 2, else from the span's
  // start.
  double GetStartOffset(CStavVnElem* span, int flags);
  double GetEndOffset(CStavVnElem* span, int flags);

 protected:
  float m_fDistance = 0.0f;
};
