#pragma once
// The base of a span's section-force summary for one combination (or for the
// extremes of a limit state): column 0 refers to the combination.

#include "framework/data/VnRecord.h"

class CFeltKreftVnRec : public CVnRecord {
  DECLARE_SERIAL(CFeltKreftVnRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColCombination = 0;

  CFeltKreftVnRec();
  ~CFeltKreftVnRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  virtual void Reset();
  // Takes the result of section point index of count at position x;
  // TRUE here.
  virtual BOOL AddSection(CVnRecord* sectionResult, int index, int count, double x);

  CVnRecord* GetCombination() { return GetPointer(kColCombination); }

 protected:
  CVnRecordPtr m_combination;
};
