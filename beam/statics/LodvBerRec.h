#pragma once
// The calculation record of the beam (the one record of list 1211): whether
// to calculate the statics (column 0) and the deflections (column 1). A
// change keeps the results valid. The calculation itself belongs to the
// solution layer.

#include "framework/data/VnRecord.h"

class CLodvBerRec : public CVnRecord {
  DECLARE_SERIAL(CLodvBerRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColStatics = 0;
  static constexpr int kColDeflections = 1;

  CLodvBerRec();
  ~CLodvBerRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;

 protected:
  BOOL m_bStatics = TRUE;
  BOOL m_bDeflections = TRUE;
};
