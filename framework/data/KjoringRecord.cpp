/*
 * Ties the report layout and its two member lists to the document's life, from creation or loading
 * to closing. InitNew registers the lists as children the record does not own, and the destructor
 * takes them out again before they die as members. While a file is read, GetLoadFlags judges it as
 * a whole by its version and IsColumnInFile judges single columns. For default settings, one store
 * object passes through three readers that set columns and append rows.
 */
#include "framework/data/KjoringRecord.h"

#include <algorithm>
#include <memory>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/ProjectIniFile.h"

IMPLEMENT_SERIAL(CKjoringRecord, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKjoringRecord)

CKjoringRecord::CKjoringRecord() = default;

CKjoringRecord::~CKjoringRecord() {
  // Only the document's current run record clears the pointer; another record, or one without a
  // document, leaves it alone.
  if (CZebDocument* document = GetZebDocument(); document && document->GetRunRecord() == this)
    document->SetRunRecord(nullptr);
  // The member lists go before the record part: the record must forget them
  // first, as they are not its to delete.
  DeleteChildList(&m_fonts);
  DeleteChildList(&m_blankLines);
}

void CKjoringRecord::DefineColumns(CVnDataExchange& ex) {
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclareLongColumn(ex, &m_nLayoutFlags, kLayoutFlags, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareFloatColumn(ex, &m_fTopMargin, kTopMargin, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fBottomMargin, kBottomMargin, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fLeftMargin, kLeftMargin, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fRightMargin, kRightMargin, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fPenWidth1, kPenWidth1, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareFloatColumn(ex, &m_fPenWidth2, kPenWidth2, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  DeclareIntColumn(ex, &m_nPageNoStart, kPageNoStart, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareStringColumn(ex, &m_strPageNoPrefix, kPageNoPrefix, 0, 0, "");
  DeclareStringColumn(ex, &m_strSignature, kSignature, 0, 0, "");
  DeclareStringColumn(ex, &m_strHeaderDocHeading, kHeaderDocHeading, 0, 0, "");
  DeclareStringColumn(ex, &m_strFooterText, kFooterText, 0, 0, "");
  DeclareStringColumn(ex, &m_strFirstPageDocHeading, kFirstPageDocHeading, 0, 0, "");
  DeclareStringColumn(ex, &m_strLastPageText, kLastPageText, 0, 0, "");
  DeclareStringColumn(ex, &m_strHeaderProjectHeading, kHeaderProjectHeading, 0, 0, "");
  DeclareStringColumn(ex, &m_strFirstPageProjectHeading, kFirstPageProjectHeading, 0, 0, "");
}

void CKjoringRecord::InitNew() {
  CVnRecord::InitNew();
  // The lists are members of this object, so the record must not delete them; this is set before
  // AddChildList registers them.
  m_fonts.SetOwned(FALSE);
  m_blankLines.SetOwned(FALSE);
  AddChildList(&m_fonts);
  AddChildList(&m_blankLines);
  // Attaching comes last, so the child lists are in place when it runs. The root itself sits in no
  // list.
  AttachToList(nullptr);
}

BOOL CKjoringRecord::GetLoadFlags(DWORD& flags) {
  if (!CVnRecord::GetLoadFlags(flags)) return FALSE;
  const int version = GetFileVersion();
  // With the program at version 622, a file of 623 is refused, one of 604 loads with 0x02 added
  // and one of 605 loads without that addition.
  if (version > GetAppContext().GetFileFormatVersion()) return FALSE;
  if (version < kProjectHeadingsVersion) flags |= 0x02;
  return TRUE;
}

BOOL CKjoringRecord::IsColumnInFile(int column) {
  // In a file of version 604 these two columns count as absent; the base class decides on the
  // others.
  if ((column == kHeaderProjectHeading || column == kFirstPageProjectHeading) &&
      GetFileVersion() < kProjectHeadingsVersion)
    return FALSE;
  return CVnRecord::IsColumnInFile(column);
}

void CKjoringRecord::OnDelete(BOOL) {}

// --- Life events ------------------------------------------------------------------------

void CKjoringRecord::OnNewDocument() {}

void CKjoringRecord::OnDocumentLoaded(const std::string&) {
  // Pointers are resolved first, so the finishing pass works on a linked tree.
  ResolvePointerColumns();
  FinishLoading();
}

void CKjoringRecord::OnDocumentSaved(const std::string&) {}

void CKjoringRecord::OnDocumentClosing() {
  // The close mode covers PrepareDelete, and the previous mode returns when the function ends,
  // also on an exception.
  CSerializeModeScope mode(kSerializeClose);
  PrepareDelete();
}

void CKjoringRecord::GetStandardText(std::string& text) { text = GetAppContext().GetStandardName(); }

void CKjoringRecord::GetExtraTitle(std::string& text) { text.clear(); }

BOOL CKjoringRecord::CheckLoadedTree() { return TRUE; }

BOOL CKjoringRecord::AlignDerivedInputs() { return FALSE; }

BOOL CKjoringRecord::HoldsRecordsOf(CVnRecordList* list, const CRuntimeClass* recordClass) {
  // An empty list gives FALSE, although no record in it is of a wrong class.
  if (!list || list->GetRecordCount() == 0) return FALSE;
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    CVnRecord* record = list->GetNext(pos);
    if (!record || !record->IsKindOf(recordClass)) return FALSE;
  }
  return TRUE;
}

// --- Default page settings --------------------------------------------------------------

void CKjoringRecord::LoadDefaultPageSettings() {
  CProjectIniFile store;
  ReadPageLayout(store);
  ReadFonts(store);
  ReadBlankLines(store);
}

void CKjoringRecord::ReadPageLayout(const CProjectIniFile& store) {
  m_nLayoutFlags = store.ReadLayoutFlags();
  m_fTopMargin = static_cast<float>(store.ReadTopMargin());
  m_fBottomMargin = static_cast<float>(store.ReadBottomMargin());
  m_fLeftMargin = static_cast<float>(store.ReadLeftMargin());
  m_fRightMargin = static_cast<float>(store.ReadRightMargin());
  m_fPenWidth1 = static_cast<float>(store.ReadPenWidth());
  // The store supplies one pen width, so both columns start equal.
  m_fPenWidth2 = m_fPenWidth1;
  m_nPageNoStart = store.ReadPageNoStart();
  store.ReadPageNoPrefix(m_strPageNoPrefix);
  m_strSignature = GetAppContext().GetUserInitials();
  // The stored initials are only a fallback for a program context that has none.
  if (m_strSignature.empty()) store.ReadInitials(m_strSignature);
  // Header and first-page texts fill the project headings; the two document headings keep their
  // values.
  store.ReadHeaderText(m_strHeaderProjectHeading);
  store.ReadFooterText(m_strFooterText);
  store.ReadFirstPageText(m_strFirstPageProjectHeading);
  store.ReadLastPageText(m_strLastPageText);
}

namespace {

// More rows than any report has text types or places: a damaged count in the
// settings makes no more records than this.
constexpr int kMaxStoredRows = 256;

}  // namespace

void CKjoringRecord::ReadFonts(const CProjectIniFile& store) {
  const int count = std::clamp(store.ReadFontCount(), 0, kMaxStoredRows);
  // A stored count of 3 takes rows 0 to 2 from the store and 3 to 6 from the defaults; a count of
  // 9 gives nine stored rows.
  for (int i = 0; i < count || i < 7; ++i) {
    LOGFONT font;
    int size = 0;
    COLORREF colour = 0;
    if (i < count)
      store.ReadFont(i, font, size, colour);
    else
      GetDefaultFont(i, font, size, colour);
    // The list takes the record over, so it is fetched back by position to be filled.
    POSITION position = m_fonts.AddTail(std::make_unique<CSkriftRecord>(), 0, nullptr);
    static_cast<CSkriftRecord*>(m_fonts.GetAt(position))->SetFont(font, size, colour);
  }
}

void CKjoringRecord::ReadBlankLines(const CProjectIniFile& store) {
  const int count = std::clamp(store.ReadBlankLineCount(), 0, kMaxStoredRows);
  // Unlike the fonts, this stops at seven: of 9 stored counts the last two are not read.
  for (int i = 0; i < 7; ++i) {
    POSITION position = m_blankLines.AddTail(std::make_unique<CBlankeRecord>(), 0, nullptr);
    static_cast<CBlankeRecord*>(m_blankLines.GetAt(position))
        ->SetCount(i < count ? store.ReadBlankLines(i) : GetDefaultBlankLines(i));
  }
}
