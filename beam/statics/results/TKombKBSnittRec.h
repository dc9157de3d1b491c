#pragma once
// The section forces of one section point for one combination, in kN and
// kNm: groups A (1 M, 2 V, 3 reduced V) of the largest moment, B (4 to 6) of
// the smallest, C (7 V, 8 M, 9 reduced V) of the largest shear, D (10 to 12)
// of the smallest; 13 and 14 the moment and shear of the loads that act in
// full; 15 and 17 the long-term shares of group A's and group B's variable
// moment, 16 and 18 the factors derived from them. Moments are shown
// negated.

#include "beam/statics/combinations/CombinationRowValues.h"
#include "beam/statics/results/TKombSnittRec.h"

class CTKombKBSnittRec : public CTKombSnittRec {
  DECLARE_SERIAL(CTKombKBSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kValueCount = 18;
  static constexpr int kGroupWidth = 3;
  static constexpr int kColFullMoment = 13;
  static constexpr int kColFullShear = 14;
  static constexpr int kColShareA = 15;
  static constexpr int kColFactorA = 16;
  static constexpr int kColShareB = 17;
  static constexpr int kColFactorB = 18;
  // Columns 15 to 18 are stored from this format version on.
  static constexpr int kSharesVersion = 607;

  CTKombKBSnittRec();
  ~CTKombKBSnittRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;

  // Columns 1 to 14 to 0, 15 to 18 to 1.
  void Reset() override;
  // Columns 1 to 14 += factor x the other's.
  BOOL AddCombinationResults(CTKombSnittRec* other, double factor) override;
  BOOL AddLoadCaseResults(CTLastSnittRec* loadCase, int mode, double factor) override;
  BOOL CombineWorkingCombination(CTKombSnittRec* other, CVnRecord* row) override;
  BOOL CombineLoadCase(CTLastSnittRec* loadCase, CVnRecord* row) override;
  // The arithmetic of the two above on values (CSectionCombinationRule).
  const CSectionCombinationRule& GetCombinationRule() const override;

  // The weighting of the long-term shares (arguments as 32-bit values):
  // (p s + q t) / (p + q), s when p + q is 0; Share limited to 0 .. 1,
  // Weighted to 0.5 .. 1 (a value that is not a number gives 0.5); Factor(s)
  // = 0.6 s + 0.4 limited to 0.5 .. 1.
  static double Share(float p, float q, float s, float t);
  static double Weighted(float p, float q, float s, float t);
  static double Factor(float s);

  // Columns 0 (unused) to 18.
  const float* GetValues() const { return m_values; }

  // The arithmetic of the rows on the values in double precision (column i
  // at index i): a load case's values (M, V, reduced V in kNm and kN) with
  // the row's factors, the long-term shares followed when shares is set; a
  // working combination's values with the row's factors. AddLoadCaseRow
  // returns a bit per column it changed (bit i for column i).
  static unsigned AddLoadCaseRow(double* columns, const double* values, const CCombinationRowValues& factors,
                                 bool shares);
  static void AddWorkingRow(double* columns, const double* other, const CCombinationRowValues& factors);

 protected:
  float m_values[kValueCount + 1] = {};

 private:
  // Whether a row of the criterion follows the long-term shares: a variable
  // row of a calculated combination other than an ultimate one.
  bool FollowsShares(int criterion);
};
