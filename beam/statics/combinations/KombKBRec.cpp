/*
 * Gives a load combination its editing rules, its pages in the program, its clipboard form and its
 * printout. Type edits reach down into the rows and reset their cracking fields, and CheckRows
 * judges the rows for both the input page and a finished paste. GetChangeView creates a page's
 * link on demand, and the other page methods turn a link back into its index through
 * FindChangeView. Printing and the clipboard bind the same two grid infos, one for the combination
 * and one for its rows.
 */
#include "beam/statics/combinations/KombKBRec.h"

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/StaticsFormat.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/grids/EnkKombKBInfo.h"
#include "beam/statics/grids/KombKBInfo.h"
#include "beam/statics/model/DeletionQuestionScope.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/VnTableInfo.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"

IMPLEMENT_SERIAL(CKombKBRec, CKombVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKombKBRec)

namespace {

// Column 2 is stored from this format version on.
constexpr int kGeneratedVersion = 617;

constexpr UINT kLoadCaseInUse = 2578;  // "Denne lasten ingår i kombinasjoner. Skal de fjernes fra disse?"

// Texts of the calculation types.
constexpr UINT kNotCalculatedText = 1169;
constexpr UINT kUltimateText = 1170;
constexpr UINT kServiceabilityCrackingText = 1171;
constexpr UINT kCrackingOnlyText = 1172;
constexpr UINT kDeflectionOnlyText = 1173;
constexpr UINT kServiceabilityText = 1174;

// Pages of the combination (view-link indexes).
constexpr int kOwnPage = 0;
constexpr int kSpanForcePage = 1;
constexpr int kSpanForcePage2 = 3;
constexpr int kDisplacementPage = 4;
constexpr int kSupportForcePage = 5;

// Calculation flags of the document: statics and deflections computed.

// A tree node of the beam program by its class name, or none.
std::unique_ptr<CZebTreeNode> MakeBeamNode(const char* className) {
  // An unknown class name gives a null node instead of a failure, so callers must accept that a
  // page has none.
  const CRuntimeClass* nodeClass = FindBeamClass(className);
  return nodeClass ? nodeClass->CreateAs<CZebTreeNode>() : nullptr;
}

}  // namespace

CKombKBRec::CKombKBRec() = default;
CKombKBRec::~CKombKBRec() = default;

void CKombKBRec::DefineColumns(CVnDataExchange& ex) {
  CKombVnRec::DefineColumns(ex);
  DeclareStringColumnById(ex, kColName, CVnColInfo::kDefaultUsed, 0, kDefaultName);
  DeclareBoolColumn(ex, &m_bGenerated, kColGenerated, CVnColInfo::kDefaultUsed, 0, FALSE);
}

BOOL CKombKBRec::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  const BOOL before = (flags & VNCF_VALIDATE) != 0;
  const BOOL after = (flags & VNCF_REACT) != 0;
  if (column == kColType) {
    // The old type is noted in the validating phase, because m_nType already holds the new one
    // when the reacting phase compares them.
    if (before) m_nTypeBefore = m_nType;
    // Going from 1 to 8 stays among the serviceability kinds and leaves the rows alone, so
    // cracking values the user typed survive; going from 0 to 1 resets them.
    if (after && m_nType != m_nTypeBefore &&
        !(IsServiceability(KindOf(m_nType)) && IsServiceability(KindOf(m_nTypeBefore)))) {
      // The rows' cracking fields follow the new type.
      const BOOL crackingType = GivesDeflections(KindOf(m_nType));
      for (POSITION p = m_pRows ? m_pRows->GetHeadPosition() : nullptr; p;) {
        if (auto* row = dynamic_cast<CEnkKombVnRec*>(m_pRows->GetNext(p)))
          row->SetCrackingFields(crackingType && row->GetInt(CEnkKombVnRec::kColCriterion) != 0, TRUE);
      }
    }
    // Type edits end here and do not reach the ValidateEdit of CKombVnRec.
    return TRUE;
  }
  // Validating any other column drops the noted type; -1 is none of the combination kinds.
  if (before) m_nTypeBefore = -1;
  if (column == kColName && value) {
    CVnRecordList* list = GetOwnerList();
    const std::string& name = *static_cast<std::string*>(value);
    // Only a name typed in a display can be refused. A name set by the program passes this phase,
    // and one without an owner list has nothing to be compared with.
    if (before && (flags & VNCF_FROM_DISPLAY)) return list ? list->IsNameUnique(this, kColName, name) : TRUE;
    if (after && list) list->IsNameUnique(this, kColName, name);  // tells the user; the name stays
    return TRUE;
  }
  return CKombVnRec::ValidateEdit(value, flags, sender, column);
}

BOOL CKombKBRec::GetLoadFlags(DWORD& flags) {
  if (!CKombVnRec::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kGeneratedVersion);
}

BOOL CKombKBRec::IsColumnInFile(int column) {
  // A file older than this version has no such column; claiming it were there would make the
  // reader take other data for it.
  if (column == kColGenerated && IsFileOlderThan(this, kGeneratedVersion)) return FALSE;
  return CKombVnRec::IsColumnInFile(column);
}

CVnChangeView* CKombKBRec::GetChangeView(int index, BOOL existingOnly) {
  // Asks for an existing link first, so that the frame, view and template settings below are made
  // once, when the link is created.
  CVnChangeView* link = CKombVnRec::GetChangeView(index, TRUE);
  // Index 2 lies inside the range but is no page of this class; it and indexes outside the range
  // get only what the base class already has.
  const BOOL known = index >= kOwnPage && index <= kSupportForcePage && index != 2;
  if (link || existingOnly || !known) return link;
  link = CKombVnRec::GetChangeView(index, FALSE);
  switch (index) {
    case kOwnPage:
      SetBeamLink(link, kCombinationView, kGraphicInputFrame, BeamFrameFlags::kGraphicFrame);
      if (UINT format = GetBeamClipFormat(kClipOneCombination)) link->AddTemplate(format);
      break;
    case kDisplacementPage: {
      SetBeamLink(link, nullptr, kGraphicResultFrame, BeamFrameFlags::kGraphicFrame);
      // The link is set up without a view above, and the run record picks the one that shows span
      // displacements.
      if (CLodviVnRec* root = GetLodviRunRecord(this)) root->ShowSpanDisplacementView(link);
      link->SetLinkFlags(CVnChangeView::kAttachView);
      break;
    }
    case kSupportForcePage:
      SetBeamLink(link, kSupportForceView, kGraphicResultFrame, BeamFrameFlags::kGraphicFrame);
      link->SetLinkFlags(CVnChangeView::kAttachView);
      break;
    // Only the two span force pages, 1 and 3, can arrive here, as the test of known indexes has
    // turned the others away.
    default:
      SetBeamLink(link, kSpanForceView, kGraphicResultFrame, BeamFrameFlags::kGraphicFrame);
      link->SetLinkFlags(CVnChangeView::kAttachView);
      break;
  }
  return link;
}

std::unique_ptr<CZebTreeNode> CKombKBRec::CreateTreeNode(CVnChangeView* link) {
  switch (FindChangeView(link)) {
    case kOwnPage:
      return std::make_unique<CZebListItemNode>();
    case kSpanForcePage:
      return MakeBeamNode("CStatKombItemNode");
    case kSpanForcePage2:
      return MakeBeamNode("CZebFeltNode");
    case kDisplacementPage:
    case kSupportForcePage:
      return std::make_unique<CZebTreeNode>();
    default:
      return nullptr;
  }
}

CVnClipDataPtr CKombKBRec::CreateCopyData() { return CopyToClipboard(); }
void CKombKBRec::PasteData(COleDataObject* data) { PasteFromClipboard(data); }

CVnClipDataPtr CKombKBRec::CopyToClipboard() {
  return CreateBeamClipData(kClipOneCombination, [this](CArchive& ar) { WriteClip(ar); });
}

void CKombKBRec::PasteFromClipboard(COleDataObject* data) {
  auto* list = dynamic_cast<CKombinasjonerKBList*>(GetOwnerList());
  std::vector<BYTE> bytes;
  // The list does the pasting, not this record; without a list of the expected class or bytes in
  // this format nothing happens.
  if (list && GetBeamClipBytes(data, kClipOneCombination, bytes)) list->PasteOneFromHandle(bytes);
}

BOOL CKombKBRec::CanCopyForLink(CVnChangeView* link) { return FindChangeView(link) == kOwnPage; }
BOOL CKombKBRec::CanPasteForLink(CVnChangeView* link) { return FindChangeView(link) == kOwnPage; }

// --- Operations --------------------------------------------------------------------------------

int CKombKBRec::CheckRows() {
  // A combination without rows counts as failed, which also keeps its own page from being enabled.
  if (!m_pRows || m_pRows->GetRecordCount() == 0) return kRowsFailed;
  CLodviVnRec* root = GetLodviRunRecord(this);
  const BOOL cracking = root && root->HasCrackingChecks();
  int result = 0;
  for (POSITION p = m_pRows->GetHeadPosition(); p;) {
    auto* row = dynamic_cast<CEnkKombVnRec*>(m_pRows->GetNext(p));
    if (!row) continue;
    // This check also writes: in a model without cracking checks each row is put back to the
    // default cracking values, without undo. Callers that only want the answer, such as
    // IsPageEnabled, cause this as well.
    if (!cracking) row->SetCrackingFields(FALSE, FALSE);
    // The loop goes through all rows and the last one that fails decides the result: a share
    // failure followed by a missing load case gives kRowsFailed, the reverse order kShareFailed.
    switch (row->CheckRow()) {
      case CEnkKombVnRec::kNoLoadCase:
      case CEnkKombVnRec::kMinAboveMax:
        result = kRowsFailed;
        break;
      case CEnkKombVnRec::kShareAbovePsi:
        // A share above psi matters only where cracking is checked and the kind is a
        // serviceability one; otherwise the row passes.
        if (cracking && IsServiceability(KindOf(m_nType))) result = kShareFailed;
        break;
      default:
        break;
    }
  }
  return result;
}

void CKombKBRec::Print(CZebPrintFile* file, BOOL explanations) {
  if (!file) return;
  std::unique_ptr<CKombKBInfo> info = CreateInfo();
  info->BindCombination(this);
  CEnkKombKBInfo rows;
  rows.SetCombination(GetDocument(), this, TRUE);
  std::string typeText;
  GetCalcTypeText(typeText, m_nType);
  file->WriteHeading(m_strName + " (" + typeText + ")", 2);
  file->WriteBlankLines(1);

  // The table works through pointers to these local objects, so PrintTables has to run before the
  // method returns.
  CVnSpreadPrintBinding binding(&rows);
  const int table = file->AddTable(&binding, 0, 0, 0, 0, 1, explanations ? 0 : CVnTableInfo::kNoExplanation);
  struct Column {
    int column;
    UINT description, shortHeader, valueTexts;
  };
  // The order here is the printed order, which puts the criterion before the largest factor. Only
  // the criterion column has texts for its values.
  static const Column kColumns[] = {{0, 1192, 1194, 0}, {2, 1196, 1198, CEnkKombVnRec::kCriterionTextBase},
                                    {1, 1200, 1202, 0}, {3, 1204, 1206, 0},
                                    {4, 1208, 1210, 0}, {5, 1012, 1014, 0},
                                    {6, 1016, 1018, 0}};
  CLodviVnRec* root = GetLodviRunRecord(this);
  const BOOL cracking = root && root->HasCrackingChecks();
  for (const Column& c : kColumns) {
    // Columns 5 and 6 hold the cracking values and are left out when the model has no cracking
    // checks.
    if (c.column >= 5 && !cracking) continue;
    file->AddTableColumn(table, c.column, c.description, 0, c.shortHeader, 0, 0, c.valueTexts, 0);
  }
  file->PrintTables();
}

void CKombKBRec::GetCalcTypeText(std::string& text, int type) {
  UINT id = 0;
  switch (KindOf(type)) {
    case CombinationKind::kNotCalculated:
      id = kNotCalculatedText;
      break;
    case CombinationKind::kUltimate:
      id = kUltimateText;
      break;
    case CombinationKind::kServiceability: {
      CLodviVnRec* root = GetLodviRunRecord(this);
      id = root && root->HasCrackingChecks() ? kServiceabilityCrackingText : kServiceabilityText;
      break;
    }
    case CombinationKind::kCrackingOnly:
      id = kCrackingOnlyText;
      break;
    case CombinationKind::kDeflectionOnly:
      id = kDeflectionOnlyText;
      break;
    // The working kind 2, kind 6 and unknown numbers keep id 0 and so give an empty text.
    default:
      break;
  }
  text = id ? LoadString(id) : std::string();
}

void CKombKBRec::GetCalcTypeTextOfInfo(std::string& text, CKombKBInfo* info) {
  int type = ToInt(CombinationKind::kUltimate);
  // The type comes from the grid cell and not from m_nType, so the text follows what the info
  // shows; an unreadable cell clears it.
  if (!info || !info->GetCellInt(type, 0, 0)) {
    text.clear();
    return;
  }
  GetCalcTypeText(text, type);
}

std::unique_ptr<CKombKBInfo> CKombKBRec::CreateInfo() { return std::make_unique<CKombKBInfo>(); }

void CKombKBRec::WriteClip(CArchive& ar) {
  std::unique_ptr<CKombKBInfo> info = CreateInfo();
  info->BindCombination(this);
  CEnkKombKBInfo rows;
  rows.SetCombination(GetDocument(), this, TRUE);
  // The combination's own record goes before its rows, and ReadClip must read them in the same
  // order with the same bindings.
  info->WriteRecords(ar);
  rows.WriteRecords(ar);
}

void CKombKBRec::ReadClip(CArchive& ar) {
  std::unique_ptr<CKombKBInfo> info = CreateInfo();
  info->BindCombination(this);
  CEnkKombKBInfo rows;
  rows.SetCombination(GetDocument(), this, TRUE);
  info->ReadRecords(ar);
  rows.ReadRecords(ar);
  // The result is not used; the call is made for its effect on the rows, whose pasted cracking
  // values return to the defaults in a model without cracking checks.
  CheckRows();
}

int CKombKBRec::ConfirmLoadCaseRemoval(CVnRecord* loadCase, BOOL& asked, int& answer) {
  // The rows are collected first and removed later, because removing one during the walk would
  // disturb the list position.
  std::vector<CVnRecord*> rows;
  for (POSITION p = m_pRows && loadCase ? m_pRows->GetHeadPosition() : nullptr; p;) {
    CVnRecord* row = m_pRows->GetNext(p);
    if (row->GetPointer(CEnkKombVnRec::kColLoadCase) == loadCase) rows.push_back(row);
  }
  if (rows.empty()) return 1;
  // The caller keeps asked and answer between calls, so with several combinations using the load
  // case the user is asked once and the answer holds for the rest.
  if (!asked) {
    answer = CDeletionQuestionScope::Ask(kLoadCaseInUse);
    asked = TRUE;
  }
  // Only cancelling returns 0, which stops the removal. Yes takes the rows out, while any other
  // answer leaves them and still returns 1.
  if (answer == IDCANCEL) return 0;
  if (answer == IDYES) {
    for (CVnRecord* row : rows) m_pRows->RemoveChild(row);
  }
  return 1;
}

BOOL CKombKBRec::IsPageEnabled(CVnChangeView* link) {
  CZebDocument* document = GetZebDocument();
  // Without a document no result counts as computed, so only the combination's own page can be
  // enabled.
  const DWORD flags = document ? document->GetCalcFlags() : 0;
  switch (FindChangeView(link)) {
    case kOwnPage:
      return CheckRows() == 0;
    case kSpanForcePage:
    case kSpanForcePage2:
    case kSupportForcePage:
      // A combination that is not calculated has no results to show.
      return IsCalculated(KindOf(m_nType)) && (flags & BeamCalcFlags::kStaticsDone) != 0;
    case kDisplacementPage:
      // Kinds 1 and 8 can have this page. Kind 7 is a serviceability kind too, but no deflections
      // are computed for it.
      return GivesDeflections(KindOf(m_nType)) && (flags & BeamCalcFlags::kDeflectionsDone) != 0;
    default:
      return FALSE;
  }
}
