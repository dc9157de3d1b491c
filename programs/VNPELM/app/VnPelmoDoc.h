#pragma once
// The cross-section document (template 3): one timber member with its
// material, section, buckling data and load cases, under its root run
// record. A new document gets the default records; saving clears the undo
// history. The calculation checks the input (showing every problem), asks
// in dialog 131 whether the section may grow, and runs the member check; a
// successful run sets calculation flag 1. The data tree shows the material,
// the geometry, the load cases and the results.

#include <string>

#include "framework/data/ZebDocument.h"
#include "timber/ui/TreBasisDoc.h"

class CPelmoAnalVnRec;

class CVnPelmoDoc : public CVnTreBasisDoc<CZebDocument> {
  DECLARE_SERIAL(CVnPelmoDoc)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kOutputContentsCommand = 26001;
  static constexpr UINT kRootTitle = 1190;

  CVnPelmoDoc();
  ~CVnPelmoDoc() override;

  CPelmoAnalVnRec* GetPelmoRoot() const;
  const std::string& GetModelTitle() const { return m_strModelTitle; }

  // --- The framework's document ----------------------------------------------------------
  // The framework's new document, the default records of model type 0 and the
  // (empty) model title, then the first frame.
  BOOL OnNewDocument() override;
  // The undo history is cleared and the used profiles the section no longer
  // refers to are dropped, then the framework's save.
  BOOL OnSaveDocument(const char* path) override;
  // The input check (every message shown), then dialog 131 with undo
  // suspended; TRUE on OK.
  BOOL ShowCalculationDialog() override;
  // The undo history cleared, the calculation record's run; its result is
  // added to the calculation flags.
  DWORD RunCalculation() override;
  // Calculation flag 1.
  BOOL HasValidResults() override;
  // 1652 "Resultatene er ugyldige." while the results are not valid,
  // whether never computed or taken by an edit (as the results check says
  // it), else nothing (the idle text).
  UINT GetStatusTextId() override;
  void FillDataTree(CObject* treeView) override;
  BOOL CheckUsedProfiles() override;

 protected:
  void OnOutputContents();
  void OnUpdateOutputContents(CCmdUI* pCmdUI);

  std::string m_strModelTitle;
};
