#pragma once
// The load combinations of the beam (data id 119 of the run record); the
// combination layer fills in its generation, printing and clipboard.

#include "framework/data/VnRecordList.h"

class CZebPrintFile;

class CKombinasjonerKBList : public CVnRecordList {
  DECLARE_SERIAL(CKombinasjonerKBList)

 public:
  CKombinasjonerKBList();
  ~CKombinasjonerKBList() override;

  // The combination chapter of the report; nothing here.
  virtual void PrintAll(CZebPrintFile* file);
};
