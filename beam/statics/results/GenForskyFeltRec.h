#pragma once
// The base of a span's displacement summary: column 0 refers to the
// combination (none for the summary over all). Files of format 610 and older
// have no column 0.

#include "framework/data/VnRecord.h"

class CGenForskyFeltRec : public CVnRecord {
  DECLARE_SERIAL(CGenForskyFeltRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColCombination = 0;
  // Column 0 is stored from the version after this one.
  static constexpr int kLastVersionWithout = 610;

  CGenForskyFeltRec();
  ~CGenForskyFeltRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;

  CVnRecord* GetCombination() { return GetPointer(kColCombination); }

 protected:
  CVnRecordPtr m_combination;
};
