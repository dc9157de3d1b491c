#pragma once
// The displacement summary of one span for one serviceability combination
// (or over all of them): 1 the largest displacement, 2 the displacement of
// the loads acting in full, 3 the smallest displacement (mm, shown negated,
// valid after the deflections).

#include "beam/statics/results/GenForskyFeltRec.h"

class CForskyFeltKBRec : public CGenForskyFeltRec {
  DECLARE_SERIAL(CForskyFeltKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColLargest = 1;
  static constexpr int kColFull = 2;
  static constexpr int kColSmallest = 3;

  CForskyFeltKBRec();
  ~CForskyFeltKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 1 at -1e20, columns 2 and 3 at +1e20.
  virtual void Reset();
  // Takes a section's displacement record d: 1 = max(1, d1, d2), 2 = min(2,
  // d7), 3 = min(3, d1, d2).
  virtual BOOL Update(CVnRecord* displacement);

 protected:
  float m_values[4] = {};
};
