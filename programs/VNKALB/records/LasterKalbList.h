#pragma once
// The load-case list of the timber beam (list 117); each load case carries its load-duration class (column
// 3).

#include "beam/statics/loads/LasterKBList.h"

class CLasterKalbList : public CLasterKBList {
  DECLARE_SERIAL(CLasterKalbList)

 public:
  CLasterKalbList();
  ~CLasterKalbList() override;

  // A design document's load cases show with their load-duration class.
  const CRuntimeClass* GetItemViewClass() override;
  // In a design document: the load case's load-duration class.
  void PrintLoadCaseExtra(CZebPrintFile* file, CLastKBInfo* info) override;
};
