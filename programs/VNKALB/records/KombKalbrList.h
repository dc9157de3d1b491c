#pragma once
// The combination list of the timber beam (list 119), whose records are timber combinations.

#include "beam/statics/combinations/KombinasjonerKBList.h"

class CKombKalbrList : public CKombinasjonerKBList {
  DECLARE_SERIAL(CKombKalbrList)

 public:
  CKombKalbrList();
  ~CKombKalbrList() override;
};
