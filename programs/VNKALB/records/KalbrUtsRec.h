#pragma once
// The printout-contents record of the timber beam (list 1212): the beam's
// choices, then whether to print the largest utilisations (column 18); its
// choices per combination (list 1214) are timber choices. A change keeps
// the results valid.

#include "beam/statics/report/LodvUtsRec.h"

class CKalbrUtsRec : public CLodvUtsRec {
  DECLARE_SERIAL(CKalbrUtsRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColMaxUtilisations = 18;

  CKalbrUtsRec();
  ~CKalbrUtsRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  std::unique_ptr<CVnRecord> CreateListRecord(CVnRecordList* list, int type, int column) override;

 protected:
  BOOL m_bMaxUtilisations = TRUE;
};
