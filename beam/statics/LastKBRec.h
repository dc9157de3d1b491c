#pragma once
// The load case of the continuous beam: the name (with its default text), the
// load-duration class (column 3), the load category after NS 3490 (column 4,
// 0 to 12) and whether the case may be the dominant variable load when
// combinations are generated (column 5).

#include "beam/statics/LastVnRec.h"

class CLastKBRec : public CLastVnRec {
  DECLARE_SERIAL(CLastKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColDurationClass = 3;
  static constexpr int kColCategory = 4;
  static constexpr int kColDominant = 5;

  CLastKBRec();
  ~CLastKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;

 protected:
  int m_nDurationClass = 0;
  int m_nCategory = 0;
  BOOL m_bDominant = FALSE;
};
