#pragma once
// The displacement of a node for one combination, in four groups: A the
// largest value 1 (1 value 1, 2 value 2), B the smallest value 1 (3, 4), C
// the largest value 2 (5 value 2, 6 value 1), D the smallest value 2 (7, 8).
// The values are not converted.

#include "beam/statics/results/KnutKForskyRec.h"

class CGroupedResultMembers;

class CKnutKForskyKBRec : public CKnutKForskyRec {
  DECLARE_SERIAL(CKnutKForskyKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kValueCount = 8;
  static constexpr int kGroupWidth = 2;

  CKnutKForskyKBRec();
  ~CKnutKForskyKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void Reset() override;
  BOOL AddCombinationResults(CKnutKForskyRec* other, double factor) override;
  BOOL AddLoadCaseResults(CKnutLForskyRec* loadCase, int mode, double factor) override;
  BOOL CombineWorkingCombination(CKnutKForskyRec* other, CVnRecord* row) override;
  BOOL CombineLoadCase(CKnutLForskyRec* loadCase, CVnRecord* row) override;

 protected:
  // The value members as groups.
  CGroupedResultMembers GroupedValues();

  float m_values[kValueCount + 1] = {};
};
