#pragma once
// The base of the support-force extremes over the combinations of one limit
// state.

#include "beam/statics/results/OpplKKreftRec.h"

class COpplExtKreftRec : public COpplKKreftRec {
  DECLARE_SERIAL(COpplExtKreftRec)
  DECLARE_VN_RECORDINFO()

 public:
  COpplExtKreftRec();
  ~COpplExtKreftRec() override;

  virtual BOOL TakeExtremes(COpplKKreftRec* combination);
};
