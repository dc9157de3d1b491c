#pragma once
// The section forces of one section point for one combination in the
// timber beam (kNm, kN), with the variable part split by load-duration
// class for the creep of the deflections:
//   1, 2 the largest moment and its shear; 4, 5 the smallest moment and its
//   shear; 7, 8 the largest shear and its moment; 10, 11 the smallest shear
//   and its moment; 13, 14 the part that always acts (minimum factors);
//   3, 9, 15, 16 the share of column 1's variable part from load cases of
//   class A, B, C, I; 6, 12, 17, 18 the same for column 4.

#include "beam/statics/results/TKombKBSnittRec.h"

class CTKombKalbSnittRec : public CTKombKBSnittRec {
  DECLARE_SERIAL(CTKombKalbSnittRec)

 public:
  CTKombKalbSnittRec();
  ~CTKombKalbSnittRec() override;

  // Columns 1-18 to 0.
  void Reset() override;
  // The load case's section result (N mm, N) with the row's factors: the
  // maximum factor x psi where the term raises the group, the minimum one
  // x psi on the other side, their difference to the class column of the
  // row's load-duration class.
  BOOL CombineLoadCase(CTLastSnittRec* loadCase, CVnRecord* row) override;
  // Another combination's record with the row's factors (1.0 for a row of
  // criterion 2), each group by the sign of its leading column.
  BOOL CombineWorkingCombination(CTKombSnittRec* other, CVnRecord* row) override;
  // The arithmetic of the two above on values (CSectionCombinationRule).
  const CSectionCombinationRule& GetCombinationRule() const override;

  // The arithmetic on columns 0-18 (index = column).
  static void AddLoadCaseTerm(double* c, double m, double v, double maxFactor, double minFactor,
                              int durationClass);
  static void AddCombinationTerm(double* c, const double* r, double maxFactor, double minFactor,
                                 int criterion);
};
