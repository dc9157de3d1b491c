#pragma once
// The load combinations of the beam (data id 119 of the run record). Besides
// the usual list behaviour it generates the standard combinations of NS 3490
// from the load cases: the ultimate ones (one without a dominant variable
// load and one per load case marked dominant) and the serviceability ones
// (the quasi-permanent one and, per dominant load case, a characteristic and
// a frequent one). Each generator replaces only its own earlier results of
// its limit state and appends the new ones after all other combinations. The
// list also answers positions among the combinations of a kind, asks
// whether a load case may leave the combinations, and copies and pastes its
// combinations as data groups.

#include <initializer_list>
#include <string>
#include <vector>

#include "beam/statics/clipboard/BeamClipList.h"
#include "beam/statics/combinations/CombinationKind.h"

class CArchive;
class CKombKBRec;
class CLastKBRec;
class CZebPrintFile;

class CKombinasjonerKBList : public CBeamClipList {
  DECLARE_SERIAL(CKombinasjonerKBList)

 public:
  CKombinasjonerKBList();
  ~CKombinasjonerKBList() override;

  // --- Overrides --------------------------------------------------------------------
  // A list node for the links 0 and 1.
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // 0 the list view with both combination formats, 1 the result list view.
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  // CopyToClipboard and PasteFromClipboard.
  CVnClipDataPtr CreateCopyData() override;
  void PasteData(COleDataObject* data) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;

  // --- Generation -------------------------------------------------------------------------
  // Replaces the generated ultimate combinations: "Ingen dominerende", then
  // "<case> er dominerende" per dominant case (a dominant case of category 1
  // is reported with 1890 and skipped). Plain edits with undo. The number of
  // combinations made.
  int GenerateUlsCombinations();
  // Replaces the generated serviceability combinations: "Tilnærmet
  // permanent", then per dominant case "<case> er dominerende.
  // Karakteristisk" and "<case> er dominerende. Ofte forekommende.". The
  // edits run the rows' own rules. The number of combinations made.
  int GenerateSlsCombinations();

  // --- Operations ------------------------------------------------------------------------
  // "ZEBW Lodmar Alle Kombinasjoner": int32 count, then each combination's
  // WriteClip.
  virtual CVnClipDataPtr CopyToClipboard();
  // The "all" format replaces the list; else the "one" format appends.
  virtual void PasteFromClipboard(COleDataObject* data);
  // The combination chapter of the report: the heading
  // "Lastkombinasjoner", then every combination, the explanation of the table
  // columns under the first table only.
  virtual void PrintAll(CZebPrintFile* file);
  // Appends the combination of a one-combination stream. The stream is read
  // whole before anything changes; a damaged one is reported and changes
  // nothing.
  virtual BOOL PasteOneFromHandle(const std::vector<BYTE>& bytes);
  // Every combination confirms the removal of the load case from its rows,
  // sharing the question; 1 only when all agreed (no further combination is
  // asked after a Cancel).
  virtual int ConfirmLoadCaseRemoval(CVnRecord* loadCase);

  // Positions from 0 among the combinations of a kind, -1 when it is not
  // one of them: calculated (type other than -2), serviceability (1, 8),
  // ultimate (0, 6).
  int IndexOfCalculated(CVnRecord* combination);
  int IndexOfServiceability(CVnRecord* combination);
  int IndexOfUltimate(CVnRecord* combination);

 private:
  void AddClipFormats(CVnChangeView* link) override;
  void ReadStream(CArchive& ar, BOOL all, BOOL trial) override;
  // Removes the generated combinations of the kinds.
  void RemoveGenerated(std::initializer_list<CombinationKind> kinds);
  // A new generated combination at the end; with reactions the edits ask
  // for the validation and after-change passes.
  CKombKBRec* AppendGenerated(const std::string& name, CombinationKind kind, BOOL reactions);
  // The row of a load case at the end of the combination.
  void AppendRow(CKombKBRec* combination, CLastKBRec* loadCase, double maxFactor, double minFactor,
                 double psi, int criterion, const double* share, BOOL reactions);
  // The load cases of the run record, in list order.
  std::vector<CLastKBRec*> GetLoadCases();
};
