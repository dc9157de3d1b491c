#pragma once
// The extremes of the support forces of one support over the combinations of
// one limit state: the groups of the combination record, each taken whole
// from the combination whose leader is more extreme. The leaders start at
// -1e20 (A, C) and +1e20 (B, D).

#include "beam/statics/results/OpplExtKreftRec.h"

class CGroupedResultMembers;

class COpplExtKreftKBRec : public COpplExtKreftRec {
  DECLARE_SERIAL(COpplExtKreftKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kValueCount = 20;
  static constexpr int kGroupWidth = 5;

  COpplExtKreftKBRec();
  ~COpplExtKreftKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  void Reset() override;
  BOOL TakeExtremes(COpplKKreftRec* combination) override;

 protected:
  // The value members as groups.
  CGroupedResultMembers GroupedValues();

  float m_values[kValueCount + 1] = {};
};
