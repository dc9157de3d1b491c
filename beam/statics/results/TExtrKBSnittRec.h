#pragma once
// The section-force extremes of one section point over the combinations of
// one limit state (index 0 ultimate, 1 serviceability): groups A to D as in
// the combination record (columns 1 to 12), and with group A the long-term
// share and factor of the combination that gave it (13, 14), with group B
// those of group B's combination (15, 16).

#include "beam/statics/results/TExtrBDSnittRec.h"

class CGroupedResultMembers;

class CTExtrKBSnittRec : public CTExtrBDSnittRec {
  DECLARE_SERIAL(CTExtrKBSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kValueCount = 16;
  static constexpr int kGroupWidth = 3;
  // Columns 13 to 16 are stored from this format version on.
  static constexpr int kSharesVersion = 607;

  CTExtrKBSnittRec();
  ~CTExtrKBSnittRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;
  // Leaders 1 and 7 at -1e20, 4 and 10 at +1e20, every other column 0.
  void Reset() override;
  BOOL TakeExtremes(CTKombSnittRec* combination) override;

 protected:
  // The value members as groups.
  CGroupedResultMembers GroupedValues();

  float m_values[kValueCount + 1] = {};
};
