#pragma once
// The printout contents of a cross-section document (the one record of list
// 1012): seven switches, all on by default: material (0), geometry (1) with
// its section constants (2), load cases (3), the result summary (4), the
// details (5) and the design strengths (6). A change keeps the results
// valid. It writes the document's print stream.

#include <memory>

#include "framework/data/VnRecord.h"

class CZebPrintFile;
class CZebReportSetup;

class CPelmoUtsRec : public CVnRecord {
  DECLARE_SERIAL(CPelmoUtsRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColMaterial = 0;
  static constexpr int kColGeometry = 1;
  static constexpr int kColConstants = 2;
  static constexpr int kColLoadCases = 3;
  static constexpr int kColSummary = 4;
  static constexpr int kColDetails = 5;
  static constexpr int kColStrengths = 6;
  static constexpr int kColumnCount = 7;

  CPelmoUtsRec();
  ~CPelmoUtsRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;
  // A new print stream of the document with the chosen parts, laid out by
  // the given setup or else by the page settings of the document's run
  // record; a stream that could not be opened is returned unwritten.
  virtual std::unique_ptr<CZebPrintFile> WritePrintout(const CZebReportSetup* setup = nullptr);

  BOOL GetSwitch(int column) const {
    return column >= 0 && column < kColumnCount ? m_bSwitches[column] : FALSE;
  }

 protected:
  BOOL m_bSwitches[kColumnCount] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};
};
