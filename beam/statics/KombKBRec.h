#pragma once
// The load combination of the continuous beam: the name with its default
// text and the flag of the combinations the generator made (column 2).

#include "beam/statics/KombVnRec.h"

class CKombKBRec : public CKombVnRec {
  DECLARE_SERIAL(CKombKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColGenerated = 2;

  CKombKBRec();
  ~CKombKBRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;

 protected:
  BOOL m_bGenerated = FALSE;
};
