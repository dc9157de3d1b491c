#pragma once
// The extremes of a node's displacements over the combinations of one limit
// state: the groups of the combination record, taken whole; the leaders
// start at -1e20 (A, C) and +1e20 (B, D).

#include "beam/statics/results/KnutExtForskyRec.h"

class CGroupedResultMembers;

class CKnutExtForskyKBRec : public CKnutExtForskyRec {
  DECLARE_SERIAL(CKnutExtForskyKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kValueCount = 8;
  static constexpr int kGroupWidth = 2;

  CKnutExtForskyKBRec();
  ~CKnutExtForskyKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void Reset() override;
  BOOL TakeExtremes(CKnutKForskyRec* combination) override;

 protected:
  // The value members as groups.
  CGroupedResultMembers GroupedValues();

  float m_values[kValueCount + 1] = {};
};
