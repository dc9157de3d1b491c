#pragma once
// The displacement extremes of a section point over the serviceability
// combinations: 1 the largest and 2 the smallest displacement (mm, shown
// negated, valid after the deflections).

#include "beam/statics/results/GenForskyRec.h"

class CTverrForskyExtKBRec : public CGenForskyRec {
  DECLARE_SERIAL(CTverrForskyExtKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColLargest = 1;
  static constexpr int kColSmallest = 2;

  CTverrForskyExtKBRec();
  ~CTverrForskyExtKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 1 at -1e19, column 2 at +1e19.
  void Reset() override;
  // Column 1 takes the record's column 1 when that is larger (or column 1 is
  // not a number), column 2 its column 2 when that is smaller.
  BOOL TakeExtremes(CGenForskyRec* combination);

 protected:
  float m_fLargest = 0.0f;
  float m_fSmallest = 0.0f;
};
