#pragma once
// The calculation record of the beam (the one record of list 1211): whether
// to calculate the statics (column 0) and the deflections (column 1). A
// change keeps the results valid. Its run checks the input, solves the
// statics and the deflections as asked and answers the calculation flags
// that are valid afterwards: 2 the statics, 4 the deflections.
//
// The beam documents' side of the calculation command (the document's run,
// input check and report of the result) is here too, for the document
// classes of the program layers to call.

#include "framework/data/VnRecord.h"

class CZebDocument;

class CLodvBerRec : public CVnRecord {
  DECLARE_SERIAL(CLodvBerRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColStatics = 0;
  static constexpr int kColDeflections = 1;

  CLodvBerRec();
  ~CLodvBerRec() override;

  void DefineColumns(CVnDataExchange& exchange) override;

  // The calculation: 0 when the input check or the statics fail; else the
  // valid flags. After the input check the derived inputs (the self-weight
  // case) are brought in line (CLodviVnRec::AlignDerivedInputs); when that
  // changed them, the statics are solved whatever the statics column says.
  // Statics off keeps the statics flag of the document; deflections off
  // keep the deflection flag only when the statics were not solved anew
  // (new section points have no deflections). In debug builds
  // a run that succeeds asserts that every result is a finite number.
  virtual DWORD Run(int spare = 0);

 protected:
  // One pass of the run; with forceStatics the statics are solved whatever
  // the statics column says (a repeat pass after sizing moved a bar to a
  // larger section).
  DWORD RunPass(BOOL forceStatics);
  // Whether the last pass solved the statics (asked, forced, or because the
  // self-weight had to be brought in line).
  BOOL HasSolvedStatics() const { return m_bSolvedStatics; }

  BOOL m_bStatics = TRUE;
  BOOL m_bDeflections = TRUE;

 private:
  // The steps of a pass.
  DWORD RunSteps(BOOL forceStatics);

  BOOL m_bSolvedStatics = FALSE;
};

// FALSE when the node, span, cross-section, load-case or combination list of
// the document's beam is empty (the calculation command is then disabled).
BOOL CheckBeamCalculationInput(CZebDocument* document);
// The document's calculation: the input as above, the undo history
// emptied, the run of the first calculation record; the flags it answers
// replace the document's statics and deflection flags. The run's result.
DWORD RunBeamCalculation(CZebDocument* document);
// The result told: 0 shows 5173 "Kunne ikke utføre beregning."; any other
// asks the application's calculation report (BeamCalculationReport.h) to show
// the section-force summary, and nothing without one.
void ReportBeamCalculation(DWORD result);
