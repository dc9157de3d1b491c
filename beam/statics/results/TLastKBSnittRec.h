#pragma once
// The section forces of one section point for one load case, in N and N mm:
// 1 bending moment, 2 shear force, 3 the reduced shear force (the shear with
// the reductions of loads near the supports).

#include "beam/statics/results/TLastSnittRec.h"

class CTLastKBSnittRec : public CTLastSnittRec {
  DECLARE_SERIAL(CTLastKBSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColMoment = 1;
  static constexpr int kColShear = 2;
  static constexpr int kColReducedShear = 3;
  static constexpr int kValueCount = 3;

  CTLastKBSnittRec();
  ~CTLastKBSnittRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // With the span's start end forces M0 and V0: M += M0 - V0 x, V += V0.
  void AddEndForceEffect(CVnEndKreftRec* endForces, double x) override;
  void Reset() override;
  // Columns 1 to 3 += the terms.
  void AddSectionTerms(int count, const CVnMatrise& terms) override;
  // Each term brings its column towards 0, never past it and never away.
  void AddShearReductionTerms(int count, const CVnMatrise& terms) override;

  // Column 1 to 3.
  float GetValue(int column) const { return m_values[column]; }

 protected:
  float m_values[kValueCount + 1] = {};
};
