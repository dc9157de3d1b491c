#pragma once
// The base of the capacity record of a span for one combination (the timber
// member's checks derive from it): column 0 refers to the combination, none
// in the cross-section program.

#include "framework/data/VnRecord.h"

class CTKapStavRec : public CVnRecord {
  DECLARE_SERIAL(CTKapStavRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColCombination = 0;

  CTKapStavRec();
  ~CTKapStavRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  CVnRecord* ResolvePointer(int column, int storedIndex) override;

  // 1 when the combination is ultimate (calculation type 0), 0 for any other
  // type, 2 when the record has no combination.
  int IsUlsCombination();

 protected:
  CVnRecordPtr m_combination;
};
