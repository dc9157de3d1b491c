#pragma once
// The page layout of a document's printed report while the page-setup sheet
// edits it: a copy of the run record's layout columns, fonts and blank lines,
// taken when the sheet opens and written back when the user presses OK. It
// also reads the layout from, and writes it to, the registry default and
// template files. Values read from a store are outside input: each is checked
// against the limits of its field, and a store with a value out of them is
// refused whole.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/sheets/VnPropertyInfo.h"
#include "platform/base/GdiTypes.h"

class CKjoringRecord;
class CProjectIniFile;
class CZebDocument;

// The font of one text type: its description, size (tenths of a point) and
// colour.
struct CVnFontRow {
  LOGFONT font;
  int size = 0;
  COLORREF colour = 0;
};

class CVnSideOppsettInfo : public CVnPropertyInfo {
  DECLARE_DYNCREATE(CVnSideOppsettInfo)

 public:
  // The limits of the fields (Decisions of the sheet's fields).
  static constexpr double kMaxMargin = 999.0;
  static constexpr double kMaxPenWidth = 10.0;
  static constexpr int kMaxPageNoStart = 999;
  static constexpr int kMaxBlankLines = 99;
  static constexpr int kMinFontSize = 10;    // tenths of a point
  static constexpr int kMaxFontSize = 1000;  // tenths of a point

  CVnSideOppsettInfo();
  ~CVnSideOppsettInfo() override;

  // The node's run record into the fields (LoadFromRunRecord).
  int Apply() override;
  // The fields into the node's run record (StoreToRunRecord).
  int Commit() override;

  // The document whose run record is edited (the node), and its run record.
  CZebDocument* GetDocument() const;
  CKjoringRecord* GetRunRecord() const;

  // Copies flags, margins, line width, first page number and the texts, then
  // one font row per font record and one count per blank-line record, in
  // list order. FALSE without a run record.
  BOOL LoadFromRunRecord();
  // Writes the same values into the run record's members directly (no undo,
  // no notices), pairs rows and records in list order up to the shorter,
  // empties its own rows and marks the document modified.
  BOOL StoreToRunRecord();

  // The layout from a store: every value checked against its field; FALSE,
  // with the key of the first value out of its limits and nothing changed,
  // for a store that holds one. No more font and blank-line rows are read
  // than the info holds.
  BOOL ReadAll(const CProjectIniFile& store, std::string* badKey = nullptr);
  // The layout into a store: the keys ReadAll reads and every row held.
  void WriteAll(CProjectIniFile& store) const;

  BOOL HasFlag(DWORD bit) const { return (m_nFlags & bit) != 0; }
  void SetFlag(DWORD bit, BOOL bSet);

  DWORD m_nFlags = 0;
  float m_fTopMargin = 0.0f;
  float m_fBottomMargin = 0.0f;
  float m_fLeftMargin = 0.0f;
  float m_fRightMargin = 0.0f;
  float m_fPenWidth = 0.0f;
  int m_nPageNoStart = 0;
  std::string m_strPageNoPrefix;
  std::string m_strFirstPageProjectHeading;
  std::string m_strFirstPageDocHeading;
  std::string m_strSignature;
  std::string m_strLastPageText;
  std::string m_strHeaderProjectHeading;
  std::string m_strHeaderDocHeading;
  std::string m_strFooterText;
  std::vector<std::unique_ptr<CVnFontRow>> m_fonts;
  std::vector<short> m_blankLines;
};
