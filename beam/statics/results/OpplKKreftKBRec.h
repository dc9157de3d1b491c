#pragma once
// The support forces of one support for one combination, in kN and kNm, in
// four groups: A the largest support moment (1 M, 2 N, 3 spring part, 4
// column-below part, 5 column-above part), B the smallest (6 to 10), C the
// largest support force (11 N, 12 M, 13 to 15 the parts), D the smallest (16
// to 20). Moments are shown negated, so group A is the smallest moment as
// shown.

#include "beam/statics/results/OpplKKreftRec.h"

class CGroupedResultMembers;

class COpplKKreftKBRec : public COpplKKreftRec {
  DECLARE_SERIAL(COpplKKreftKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kValueCount = 20;
  static constexpr int kGroupWidth = 5;

  COpplKKreftKBRec();
  ~COpplKKreftKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void Reset() override;
  // Every value += factor x the other record's.
  BOOL AddCombinationResults(COpplKKreftRec* other, double factor) override;
  // The load case's values (N, N mm) times the factor, in kN and kNm: mode
  // 0 into every group, mode 1 only where they make a leader more extreme;
  // FALSE for another mode.
  BOOL AddLoadCaseResults(COpplLKreftRec* loadCase, int mode, double factor) override;
  BOOL CombineWorkingCombination(COpplKKreftRec* other, CVnRecord* row) override;
  BOOL CombineLoadCase(COpplLKreftRec* loadCase, CVnRecord* row) override;

 protected:
  // The value members as groups.
  CGroupedResultMembers GroupedValues();

  float m_values[kValueCount + 1] = {};
};
