#pragma once
// The base of the capacity record of a section point for one combination
// (the timber program's section checks derive from it): column 0 refers to
// the combination, column 1 is an int of the derived records.

#include "framework/data/VnRecord.h"

class CTKapSnittRec : public CVnRecord {
  DECLARE_SERIAL(CTKapSnittRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColCombination = 0;
  static constexpr int kColValue = 1;

  CTKapSnittRec();
  ~CTKapSnittRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: the combination at the stored index of the combination list.
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

 protected:
  CVnRecordPtr m_combination;
  int m_nValue = 0;
};
