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

  // --- The timber design's report (KalbrUtsRecPrint.cpp in the results) ----
  // After the statics report: the largest utilisations (column 18) when the
  // document holds design results, then for every ultimate combination with
  // a timber choice its heading, its utilisation diagrams, and with design
  // results its utilisation, details and strength tables. The first table
  // of each kind is printed with table style 3, the others with 7.
  void WriteProgramReport(CZebPrintFile* file, int mode) override;
  // Choice column 7 of the combination at the index.
  BOOL WantsUtilisationDiagrams(int index);
  // The four utilisation diagrams of the combination at the index (only
  // when chosen, with design results, for an ultimate combination).
  void PrintUtilisationDiagrams(CZebPrintFile* file, int mode, int index);

 protected:
  BOOL m_bMaxUtilisations = TRUE;
  // The first table of each kind (utilisations, details, strengths) of the
  // report being written.
  BOOL m_bFirstTable[3] = {TRUE, TRUE, TRUE};
};
