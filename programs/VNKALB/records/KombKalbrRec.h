#pragma once
// A load combination of the timber beam. Its load-duration class is the
// largest class of the load cases its rows name (a load case that names a
// source load case in its column 1 counts with the source's class); the
// design run gives it to the bars' capacity records of the combination.

#include "beam/statics/combinations/KombKBRec.h"

class CKombKalbrRec : public CKombKBRec {
  DECLARE_SERIAL(CKombKalbrRec)

 public:
  // Links 6-8: the design pages of an ultimate combination (utilisations,
  // details, design strengths); none for another combination.
  static constexpr int kUtilisationPage = 6;
  static constexpr int kDetailsPage = 7;
  static constexpr int kStrengthsPage = 8;

  CKombKalbrRec();
  ~CKombKalbrRec() override;

  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // The design pages show while the document holds design results (bit 8).
  DWORD GetViewCalcFlags(CVnChangeView* link) override;
  BOOL IsUltimate() { return GetInt(kColType) == 0; }
  // The beam's printout; for an ultimate combination then the spans'
  // Leff/L and zg.
  void Print(CZebPrintFile* file, BOOL explanations) override;

  // The largest class over the rows (list 120); 0 without rows.
  static int GetLoadDurationClass(CVnRecord* combination);
  // The class of the row's load case, or of the case that load case names
  // in its column 1 (working load cases name their source); 0 without one.
  static int GetRowDurationClass(CVnRecord* row);
};
