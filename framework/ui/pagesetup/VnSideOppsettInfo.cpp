/*
 * Holds the layout being edited and moves it between the document's run record and a settings
 * store. LoadFromRunRecord fills the fields and makes the font and blank-line rows;
 * StoreToRunRecord writes them back, drops the rows and marks the document modified. ReadAll and
 * WriteAll exchange the same fields with a CProjectIniFile without touching the run record. The
 * rows made by the load set how many rows ReadAll can take, so a load has to come before it if
 * fonts and blank lines are to be read.
 */
#include "framework/ui/pagesetup/VnSideOppsettInfo.h"

#include <algorithm>
#include <cmath>

#include "framework/data/BlankeRecord.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/SkriftRecord.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/ProjectIniFile.h"

IMPLEMENT_DYNCREATE(CVnSideOppsettInfo, CVnPropertyInfo)

namespace {

bool Within(double value, double low, double high) {
  // Both ends are allowed: for a margin 0 and 999 pass and 999.5 does not. NaN and infinities are
  // refused.
  return std::isfinite(value) && value >= low && value <= high;
}

}  // namespace

CVnSideOppsettInfo::CVnSideOppsettInfo() = default;

CVnSideOppsettInfo::~CVnSideOppsettInfo() = default;

// Apply goes from the record into this object and Commit goes the other way, which is easy to mix
// up.
int CVnSideOppsettInfo::Apply() { return LoadFromRunRecord(); }

int CVnSideOppsettInfo::Commit() { return StoreToRunRecord(); }

CZebDocument* CVnSideOppsettInfo::GetDocument() const { return dynamic_cast<CZebDocument*>(m_pNode); }

CKjoringRecord* CVnSideOppsettInfo::GetRunRecord() const {
  // Null comes back for a missing node, a node that is not a CZebDocument, or a run record of
  // another class; load and store both answer FALSE then.
  CZebDocument* document = GetDocument();
  return document ? dynamic_cast<CKjoringRecord*>(document->GetRunRecord()) : nullptr;
}

void CVnSideOppsettInfo::SetFlag(DWORD bit, BOOL bSet) {
  if (bSet) {
    m_nFlags |= bit;
  } else {
    m_nFlags &= ~bit;
  }
}

BOOL CVnSideOppsettInfo::LoadFromRunRecord() {
  CKjoringRecord* run = GetRunRecord();
  if (!run) return FALSE;
  // The record keeps the flags as a signed LONG; the casts here and in StoreToRunRecord carry the
  // bits over unchanged.
  m_nFlags = static_cast<DWORD>(run->m_nLayoutFlags);
  m_fTopMargin = run->m_fTopMargin;
  m_fBottomMargin = run->m_fBottomMargin;
  m_fLeftMargin = run->m_fLeftMargin;
  m_fRightMargin = run->m_fRightMargin;
  m_fPenWidth = run->m_fPenWidth1;
  m_nPageNoStart = run->m_nPageNoStart;
  m_strPageNoPrefix = run->m_strPageNoPrefix;
  m_strFirstPageProjectHeading = run->m_strFirstPageProjectHeading;
  m_strFirstPageDocHeading = run->m_strFirstPageDocHeading;
  m_strSignature = run->m_strSignature;
  m_strLastPageText = run->m_strLastPageText;
  m_strHeaderProjectHeading = run->m_strHeaderProjectHeading;
  m_strHeaderDocHeading = run->m_strHeaderDocHeading;
  m_strFooterText = run->m_strFooterText;
  // Rows are rebuilt from nothing, so a second load replaces them instead of adding to them.
  m_fonts.clear();
  CVnRecordList& fonts = run->GetFonts();
  for (int i = 0; i < fonts.GetRecordCount(); ++i) {
    auto* record = dynamic_cast<CSkriftRecord*>(fonts.GetRecordAt(i));
    if (!record) continue;
    auto row = std::make_unique<CVnFontRow>();
    record->GetFont(row->font, row->size, row->colour);
    m_fonts.push_back(std::move(row));
  }
  m_blankLines.clear();
  CVnRecordList& blanks = run->GetBlankLines();
  for (int i = 0; i < blanks.GetRecordCount(); ++i) {
    auto* record = dynamic_cast<CBlankeRecord*>(blanks.GetRecordAt(i));
    if (record) m_blankLines.push_back(static_cast<short>(record->GetCount()));
  }
  return TRUE;
}

BOOL CVnSideOppsettInfo::StoreToRunRecord() {
  CKjoringRecord* run = GetRunRecord();
  if (!run) return FALSE;
  run->m_nLayoutFlags = static_cast<LONG>(m_nFlags);
  run->m_fTopMargin = m_fTopMargin;
  run->m_fBottomMargin = m_fBottomMargin;
  run->m_fLeftMargin = m_fLeftMargin;
  run->m_fRightMargin = m_fRightMargin;
  run->m_fPenWidth1 = m_fPenWidth;
  run->m_nPageNoStart = m_nPageNoStart;
  run->m_strPageNoPrefix = m_strPageNoPrefix;
  run->m_strFirstPageProjectHeading = m_strFirstPageProjectHeading;
  run->m_strFirstPageDocHeading = m_strFirstPageDocHeading;
  run->m_strSignature = m_strSignature;
  run->m_strLastPageText = m_strLastPageText;
  run->m_strHeaderProjectHeading = m_strHeaderProjectHeading;
  run->m_strHeaderDocHeading = m_strHeaderDocHeading;
  run->m_strFooterText = m_strFooterText;
  CVnRecordList& fonts = run->GetFonts();
  // Existing records are updated, with none added or removed. With 5 records and 4 rows, the first
  // 4 are written and the fifth keeps its font.
  const int fontCount = std::min(fonts.GetRecordCount(), static_cast<int>(m_fonts.size()));
  for (int i = 0; i < fontCount; ++i) {
    auto* record = dynamic_cast<CSkriftRecord*>(fonts.GetRecordAt(i));
    const CVnFontRow& row = *m_fonts[static_cast<size_t>(i)];
    if (record) record->SetFont(row.font, row.size, row.colour);
  }
  CVnRecordList& blanks = run->GetBlankLines();
  const int blankCount = std::min(blanks.GetRecordCount(), static_cast<int>(m_blankLines.size()));
  for (int i = 0; i < blankCount; ++i) {
    if (auto* record = dynamic_cast<CBlankeRecord*>(blanks.GetRecordAt(i)))
      record->SetCount(m_blankLines[static_cast<size_t>(i)]);
  }
  // From here the info has no rows: another store would write the plain fields but no fonts or
  // blank lines until LoadFromRunRecord has run again.
  m_fonts.clear();
  m_blankLines.clear();
  if (CZebDocument* document = GetDocument()) document->SetModifiedFlag(TRUE);
  return TRUE;
}

// Works in two passes. Numbers, fonts and blank-line counts are first read into locals and
// checked, and any refusal returns while the members are still untouched; only then is everything
// assigned. A new check belongs in the first pass, or a refused store could leave the layout half
// changed.
BOOL CVnSideOppsettInfo::ReadAll(const CProjectIniFile& store, std::string* badKey) {
  // badKey may be null and is written only on refusal, so after success it still holds whatever
  // the caller put there.
  auto refuse = [badKey](const std::string& key) {
    if (badKey) *badKey = key;
    return FALSE;
  };
  const double top = store.ReadTopMargin(), bottom = store.ReadBottomMargin();
  const double left = store.ReadLeftMargin(), right = store.ReadRightMargin();
  const double pen = store.ReadPenWidth();
  const int firstPage = store.ReadPageNoStart();
  // The table order decides which key is reported when several are out of range. The page number
  // is widened to double to share the same check; a TopMargin of 1000 is refused with "TopMargin".
  const struct {
    const char* key;
    double value;
    double high;
  } numbers[] = {
      {"TopMargin", top, kMaxMargin},   {"BottomMargin", bottom, kMaxMargin},
      {"LeftMargin", left, kMaxMargin}, {"RightMargin", right, kMaxMargin},
      {"PenWidth1", pen, kMaxPenWidth}, {"PagenoStart", static_cast<double>(firstPage), kMaxPageNoStart}};
  for (const auto& n : numbers) {
    if (!Within(n.value, 0.0, n.high)) return refuse(n.key);
  }
  std::vector<CVnFontRow> fonts;
  // The store's count is not relied on: -1 becomes 0, and 10 with 4 rows held becomes 4, which
  // keeps every index below inside m_fonts.
  const int fontCount = std::clamp(store.ReadFontCount(), 0, static_cast<int>(m_fonts.size()));
  for (int i = 0; i < fontCount; ++i) {
    // Starts from a copy of the row held, so the store's values go into the copy and the member
    // stays as it is until the second pass.
    CVnFontRow row = *m_fonts[static_cast<size_t>(i)];
    store.ReadFont(i, row.font, row.size, row.colour);
    // Rows count from 0 but the reported keys from 1: a bad size in row 2 gives "Font3". Sizes
    // from 10 to 1000, that is 1 to 100 points, are accepted.
    if (row.size < kMinFontSize || row.size > kMaxFontSize) return refuse("Font" + std::to_string(i + 1));
    fonts.push_back(row);
  }
  std::vector<short> blanks;
  const int blankCount = std::clamp(store.ReadBlankLineCount(), 0, static_cast<int>(m_blankLines.size()));
  for (int i = 0; i < blankCount; ++i) {
    const int count = store.ReadBlankLines(i);
    // The check is made on the int, before the narrowing to short, so a large count cannot wrap
    // round into the valid range.
    if (count < 0 || count > kMaxBlankLines) return refuse("Blanks" + std::to_string(i + 1));
    blanks.push_back(static_cast<short>(count));
  }
  // Every value is within its limits: the layout takes them.
  m_fTopMargin = static_cast<float>(top);
  m_fBottomMargin = static_cast<float>(bottom);
  m_fLeftMargin = static_cast<float>(left);
  m_fRightMargin = static_cast<float>(right);
  m_fPenWidth = static_cast<float>(pen);
  m_nPageNoStart = firstPage;
  // The texts and flags have no limits to check and are read straight into the members, which is
  // why they wait until nothing can be refused any more.
  store.ReadPageNoPrefix(m_strPageNoPrefix);
  m_nFlags = static_cast<DWORD>(store.ReadLayoutFlags());
  store.ReadFirstPageText(m_strFirstPageProjectHeading);
  store.ReadInitials(m_strSignature);
  store.ReadLastPageText(m_strLastPageText);
  store.ReadHeaderText(m_strHeaderProjectHeading);
  store.ReadFooterText(m_strFooterText);
  // Rows beyond those read keep their present fonts; the clamp above guarantees that m_fonts[i]
  // exists.
  for (size_t i = 0; i < fonts.size(); ++i) *m_fonts[i] = fonts[i];
  for (size_t i = 0; i < blanks.size(); ++i) m_blankLines[i] = blanks[i];
  return TRUE;
}

// Writes the layout as it stands, without checking limits. The document headings of the first page
// and of the header are left out here just as in ReadAll, so they do not travel through a store.
void CVnSideOppsettInfo::WriteAll(CProjectIniFile& store) const {
  store.WriteTopMargin(m_fTopMargin);
  store.WriteBottomMargin(m_fBottomMargin);
  store.WriteLeftMargin(m_fLeftMargin);
  store.WriteRightMargin(m_fRightMargin);
  store.WritePenWidth(m_fPenWidth);
  store.WritePageNoStart(m_nPageNoStart);
  store.WritePageNoPrefix(m_strPageNoPrefix);
  store.WriteLayoutFlags(static_cast<int>(m_nFlags));
  store.WriteFirstPageText(m_strFirstPageProjectHeading);
  store.WriteInitials(m_strSignature);
  store.WriteLastPageText(m_strLastPageText);
  store.WriteHeaderText(m_strHeaderProjectHeading);
  store.WriteFooterText(m_strFooterText);
  // Rows are written under their zero-based index, the same index ReadAll passes to ReadFont.
  // After StoreToRunRecord there are no rows, and both loops write nothing.
  for (size_t i = 0; i < m_fonts.size(); ++i) {
    const CVnFontRow& row = *m_fonts[i];
    store.WriteFont(static_cast<int>(i), row.font, row.size, row.colour);
  }
  for (size_t i = 0; i < m_blankLines.size(); ++i)
    store.WriteBlankLines(static_cast<int>(i), m_blankLines[i]);
}
