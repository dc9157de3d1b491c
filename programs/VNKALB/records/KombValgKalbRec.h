#pragma once
// What the printout shows of one combination in the timber beam: the
// beam's choices, then the utilisation table (column 6), the utilisation
// diagrams (7), the lateral-torsional details (8) and the design strengths
// (9). A change keeps the results valid.

#include "beam/statics/report/KombValgRec.h"

class CKombValgKalbRec : public CKombValgRec {
  DECLARE_SERIAL(CKombValgKalbRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColUtilisations = 6;
  static constexpr int kColDiagrams = 7;
  static constexpr int kColDetails = 8;
  static constexpr int kColStrengths = 9;

  CKombValgKalbRec();
  ~CKombValgKalbRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;

 protected:
  BOOL m_bUtilisations = FALSE;
  BOOL m_bDiagrams = FALSE;
  BOOL m_bDetails = FALSE;
  BOOL m_bStrengths = FALSE;
};
