#pragma once
// One span row of a printout selection: column 0 prints the section results
// of the span (row i is span i). A change keeps the results valid.

#include "framework/data/VnRecord.h"

class CFeltValgRec : public CVnRecord {
  DECLARE_SERIAL(CFeltValgRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColSelected = 0;

  CFeltValgRec();
  ~CFeltValgRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;

 protected:
  BOOL m_bSelected = FALSE;
};
