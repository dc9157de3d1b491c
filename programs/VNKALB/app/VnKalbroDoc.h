#pragma once
// The document of the timber beam program: the beam document on the timber
// layers, with the timber beam's run record. A design document (model 4)
// has the timber calculation dialog (506), keeps its design results (flag
// 8) only as long as the run that made them, shows them in the result tree
// ("Utnyttelser" and the design pages of the ultimate combinations), and
// checks that its profiles are in the open tables. A statics document
// (model 0) behaves as the beam's.

#include "beam/ui/app/BjelkeDocument.h"
#include "timber/ui/TreBasisDoc.h"

class CKalbroVnRec;

class CVnKalbroDoc : public CVnTreBasisDoc<CBjelkeDocument> {
  DECLARE_SERIAL(CVnKalbroDoc)
  DECLARE_MESSAGE_MAP()

 public:
  using Base = CVnTreBasisDoc<CBjelkeDocument>;

  CVnKalbroDoc();
  ~CVnKalbroDoc() override;

  CKalbroVnRec* GetKalbroRoot() const;
  // The "Utnyttelser" link, or none.
  CVnChangeView* GetUtilisationLink() const { return m_pUtilisationLink; }

  // The undo list is emptied and the used profiles no section refers to
  // are dropped, then the beam's save.
  BOOL OnSaveDocument(const char* path) override;
  // Model 0: the beam's dialog; else dialog 506 with undo suspended and
  // locked. TRUE on OK.
  BOOL ShowCalculationDialog() override;
  // The beam's calculation; the run's flags replace the document's flags 2,
  // 4 and 8.
  DWORD RunCalculation() override;
  // The beam's results branch; with design results (flag 8) beside it
  // "Utnyttelser" and the design pages of every ultimate combination.
  DWORD FillResultTree(CObject* treeView) override;
  void RemoveResultTree(CObject* treeView) override;
  // Model 0: TRUE. Else TRUE when every used profile is in an open table
  // (every entry is tested).
  BOOL CheckUsedProfiles() override;
  // The results the document's model computes: the statics (flag 2), and
  // for a design document the design (flag 8).
  BOOL HasValidResults() override;
  // The framework's text for results an edit took (27476 "Inndata er
  // endret: resultatene er ikke beregnet."); 27475 "Resultatene er ikke
  // beregnet." while none were computed.
  UINT GetStatusTextId() override;

 protected:
  // 26001 "&Innhold utskrift...": the timber printout-contents dialog.
  void OnOutputContents();

 private:
  void ReleaseDesignLinks(CObject* treeView);

  CVnChangeView* m_pUtilisationLink = nullptr;
  CVnChangeView* m_pDesignCombinationsLink = nullptr;
};
