#pragma once
// The load combination of the continuous beam: the name with its default
// text and the flag of the combinations the generator made (column 2). It
// checks its rows before a calculation, keeps the rows' cracking fields
// right when its calculation type changes, names its calculation type,
// copies and pastes itself as a data group, offers its result pages, and
// asks whether rows of a load case that goes may go with it.

#include <memory>
#include <string>

#include "beam/statics/combinations/KombVnRec.h"

class CArchive;
class CKombKBInfo;
class CZebPrintFile;

class CKombKBRec : public CKombVnRec {
  DECLARE_SERIAL(CKombKBRec)
  DECLARE_VN_RECORDINFO()

 public:
  static constexpr int kColGenerated = 2;

  // The default name.
  static constexpr const char* kDefaultName = "Navn på lastkombinasjon";

  // Results of CheckRows: the rows are inconsistent or a load case is
  // missing; a long-term share above psi (only with cracking checks).
  static constexpr int kRowsFailed = 1159;
  static constexpr int kShareFailed = 1816;

  CKombKBRec();
  ~CKombKBRec() override;

  // --- Overrides of records and data sources -------------------------------------
  void DefineColumns(CVnDataExchange& exchange) override;
  // Column 0: a changed calculation type resets the rows' cracking fields
  // unless old and new type are both serviceability types (1, 7, 8). Column
  // 1: a typed name that another combination has is refused (27459).
  BOOL ValidateEdit(void* value, DWORD flags, CObject* sender, int column) override;
  // Column 2 is stored from format version 617 on.
  BOOL GetLoadFlags(DWORD& flags) override;
  BOOL IsColumnInFile(int column) override;
  CVnChangeView* GetChangeView(int index, BOOL existingOnly) override;
  std::unique_ptr<CZebTreeNode> CreateTreeNode(CVnChangeView* link) override;
  // CopyToClipboard and PasteFromClipboard.
  CVnClipDataPtr CreateCopyData() override;
  void PasteData(COleDataObject* data) override;
  // Copy and paste for the combination's own page only.
  BOOL CanCopyForLink(CVnChangeView* link) override;
  BOOL CanPasteForLink(CVnChangeView* link) override;

  // --- Operations of combinations -------------------------------------------------------
  // Without rows kRowsFailed; else the result of the last row that fails:
  // kRowsFailed for a missing load case or a smallest factor above the
  // largest, kShareFailed for a long-term share above psi in a
  // serviceability combination of a model with cracking checks. Without
  // cracking checks every row's cracking fields go back to their defaults.
  int CheckRows() override;

  // The combination in the statics printout: the heading "name (type)",
  // then the rows as a table, whose column explanations follow only with
  // explanations.
  virtual void Print(CZebPrintFile* file, BOOL explanations);
  // The text of a calculation type: "Beregnes ikke", "Brudd", "Bruks"
  // ("Bruks (riss+nedb.)" with cracking checks), "Kun riss",
  // "Kun nedbøyning".
  virtual void GetCalcTypeText(std::string& text, int type);
  virtual void GetCalcTypeTextOfInfo(std::string& text, CKombKBInfo* info);
  // The combination's row, then the rows of its load cases.
  virtual void WriteClip(CArchive& ar);
  // Reads what WriteClip wrote, then checks the rows.
  virtual void ReadClip(CArchive& ar);
  virtual std::unique_ptr<CKombKBInfo> CreateInfo();
  // "ZEBW Lodmar En Kombinasjon": WriteClip.
  virtual CVnClipDataPtr CopyToClipboard();
  // Appends the pasted combination to the list.
  virtual void PasteFromClipboard(COleDataObject* data);
  // Asked for every combination before a load case is cut or deleted, with
  // asked and answer shared by all: rows of the load case ask 2578 once;
  // Yes removes them, No keeps them; 0 on Cancel.
  virtual int ConfirmLoadCaseRemoval(CVnRecord* loadCase, BOOL& asked, int& answer);

  // Whether the page of the link may show: the combination itself (0) when
  // its rows are sound, span and support forces (1, 3, 5) of a calculated
  // combination after a statics run, displacements (4) of a serviceability
  // combination after a deflection run.
  BOOL IsPageEnabled(CVnChangeView* link);
  BOOL IsGenerated() const { return m_bGenerated; }

 protected:
  BOOL m_bGenerated = FALSE;

 private:
  // The calculation type before an edit of it; -1 when none.
  int m_nTypeBefore = -1;
};
