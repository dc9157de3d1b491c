#pragma once
// The load case of the continuous beam: the name (with its default text),
// the load-duration class (column 3, 0 to 4, used by the timber design), the
// load category after NS 3490 (column 4, 0 to 12) and whether the case may be
// the dominant variable load when combinations are generated (column 5). It
// gives the load and combination factors of its category to the generator,
// checks and copies its loads, asks whether its loads on a deleted span may
// go, and keeps its loads where they stand on the beam when two spans become
// one or a span is cut in two.

#include <vector>

#include "beam/statics/loads/LastVnRec.h"

class CArchive;
class CZebPrintFile;

class CLastKBRec : public CLastVnRec {
  DECLARE_SERIAL(CLastKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColDurationClass = 3;
  static constexpr int kColCategory = 4;
  static constexpr int kColDominant = 5;

  // The default name.
  static constexpr const char* kDefaultName = "Navn på lasttilfelle";

  CLastKBRec();
  ~CLastKBRec() override;

  // --- Overrides of records and data sources -------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // A typed name that another load case has is refused (27459).
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // Column 3 is stored from format version 613 on, columns 4 and 5 from 617.
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // CopyToClipboard and PasteFromClipboard.
  CVnClipDataPtr CreateCopyData() override;
  void PasteData(COleDataObject* data) override;
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;
  // 1 when the loads pass their checks.
  DWORD GetCalcFlags() override;

  // --- Operations of load cases -----------------------------------------------------
  // Section-point pairs at the point and moment loads on the bar.
  int AddLoadSections(CStavVnElem* bar, double tolerance, CTGeomVnRec* geometry) override;
  // The three end values of every bar, of which the first goes through. 1.
  int AddEndForcesToNodes() override;

  // The load case in the statics printout: its loads are sorted by span,
  // type and distance (in the document), then the name is printed as a
  // heading and the loads as a table, whose column explanations follow only
  // with explanations.
  virtual void Print(CZebPrintFile* file, BOOL explanations = TRUE);
  virtual void PrintHook1();
  virtual void PrintHook2();
  // 0; the computed self-weight case answers 1.
  virtual int IsSelfWeight();
  // Asked for every load case when a span is deleted. The first case with a
  // load on the span asks whether the loads go (2577, once for all cases of
  // the deletion: asked and answer are shared): Yes deletes the case's loads
  // on the span, No keeps them; 0 on Cancel.
  virtual int ConfirmSpanDeletion(CStavVnElem* bar, BOOL& asked, int& answer);
  // The same question of the case's loads given, which lose their place
  // otherwise than by a span's deletion: Yes deletes them, No keeps them;
  // 0 on Cancel.
  int ConfirmLoadsGoing(const std::vector<CVnRecord*>& loads, BOOL& asked, int& answer);
  // The support between two spans goes and the span `right` reaches back
  // over `left` (of the length given) to the support before: the loads of
  // both move onto `right` and keep their places on the beam.
  void JoinSpanLoads(CStavVnElem* left, CStavVnElem* right, double leftLength);
  // A support was set `cut` mm from the start of the span, whose part beyond
  // it is now the span `beyond`: the loads keep their places on the beam.
  void CutSpanLoads(CStavVnElem* span, CStavVnElem* beyond, double cut);

  // "ZEBW Lodmar Et Lasttilfelle": int32 self-weight marker, the case's
  // row, and (marker 0) its single loads.
  virtual CVnClipDataPtr CopyToClipboard();
  // Appends the pasted load case to the list.
  virtual void PasteFromClipboard(COleDataObject* data);
  // The case's clipboard parts after the marker: the case's row and, unless
  // it is the self-weight case, the rows of its single loads.
  virtual void WriteClip(CArchive& ar);
  virtual void ReadClip(CArchive& ar);

  // The row of the case in a generated ultimate combination: 0 (nothing
  // written) for category 0; otherwise the largest and smallest load
  // factor, psi and the criterion, and 1. Permanent (category 1): 1.35
  // without a dominant case, 1.188 with one, 1.0, 1.0, criterion 0. Variable:
  // 1.5 (1.35 in reliability class 1), 0.0, psi0 of the category (1.0 when
  // this case is the dominant one), criterion 1.
  int GetUlsFactors(int reliabilityClass, CLastKBRec* dominant, double& maxFactor, double& minFactor,
                    double& psi, int& criterion);
  // The same for a serviceability combination (the reliability class does
  // not matter). Permanent: 1.0, 1.0, psi 1.0, criterion 0. Variable: 1.0,
  // 0.0, criterion 1, and psi in a characteristic combination psi0 (1.0 for
  // the dominant case), else psi2 (psi1 for the dominant case). The
  // long-term share equals psi.
  int GetSlsFactors(int reliabilityClass, CLastKBRec* dominant, BOOL characteristic, double& maxFactor,
                    double& minFactor, double& psi, double& share, int& criterion);

  int GetCategory() const { return m_nCategory; }
  BOOL IsDominant() const { return m_bDominant; }
  int GetDurationClass() const { return m_nDurationClass; }

 protected:
  // The frame flags of the case's view link.
  virtual DWORD GetLinkFrameFlags();
  // The loads of the case on the bar.
  std::vector<CVnRecord*> FindLoadsOn(CStavVnElem* bar);

  int m_nDurationClass = 0;
  int m_nCategory = 0;
  BOOL m_bDominant = FALSE;
};
