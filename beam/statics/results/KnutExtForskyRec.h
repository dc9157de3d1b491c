#pragma once
// The base of the extremes of the node results over the combinations of one
// limit state.

#include "beam/statics/results/KnutKForskyRec.h"

class CKnutExtForskyRec : public CKnutKForskyRec {
  DECLARE_SERIAL(CKnutExtForskyRec)
  DECLARE_VN_RECORDINFO()

 public:
  CKnutExtForskyRec();
  ~CKnutExtForskyRec() override;

  virtual BOOL TakeExtremes(CKnutKForskyRec* combination);
};
