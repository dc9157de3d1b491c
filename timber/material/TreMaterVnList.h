#pragma once
// The list class of the timber materials (list 114). Each program derives its
// material list from it; the material records pass their view links and
// their printout on to the list that owns them.

#include "framework/data/VnRecordList.h"

class CZebPrintFile;

class CTreMaterVnList : public CVnRecordList {
  DECLARE_SERIAL(CTreMaterVnList)

 public:
  CTreMaterVnList();
  ~CTreMaterVnList() override;

  // The printout of the materials, which a material record hands to its
  // list; nothing here (the programs' lists print).
  virtual void Print(CZebPrintFile* file);
};
