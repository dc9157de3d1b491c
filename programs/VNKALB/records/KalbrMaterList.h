#pragma once
// The timber material list of the timber beam (list 114).

#include "timber/material/TreMaterVnList.h"

class CKalbrMaterList : public CTreMaterVnList {
  DECLARE_SERIAL(CKalbrMaterList)

 public:
  CKalbrMaterList();
  ~CKalbrMaterList() override;
};
