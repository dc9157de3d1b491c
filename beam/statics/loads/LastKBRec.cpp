/*
 * Implements a load case that can be edited, stored, printed, copied and asked for its combination
 * factors. Which columns are read depends on the format version of the file, and the category
 * decides later what the two factor methods answer. Changes to the spans reach the loads through
 * FindLoadsOn, which picks them out of the list owned by the base class. Clipboard data runs
 * through WriteClip and ReadClip, which have to stay mirror images of each other; the self-weight
 * marker ahead of them is written by the caller and read by the list.
 */
#include "beam/statics/loads/LastKBRec.h"

#include <cstdint>

#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/StaticsFormat.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/grids/EnkLastKBInfo.h"
#include "beam/statics/grids/LastKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/loads/LoadCategories.h"
#include "beam/statics/model/DeletionQuestionScope.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/VnTableInfo.h"
#include "framework/output/ZebPrintFile.h"
#include "platform/base/Archive.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_SERIAL(CLastKBRec, CLastVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLastKBRec)

namespace {

// Column 3 is stored from this format version on, columns 4 and 5 from the
// next.
constexpr int kDurationVersion = 613;
constexpr int kCategoryVersion = 617;

constexpr UINT kSpanHasLoads = 2577;  // "Dette feltet har laster. Skall disse lastene slettes?"

// The permanent pair is chosen by whether a dominant case is given, the variable pair by the
// reliability class.
constexpr double kPermanentFactor = 1.35;
constexpr double kPermanentWithDominant = 1.188;
constexpr double kVariableFactor = 1.5;
constexpr double kVariableFactorClass1 = 1.35;

}  // namespace

CLastKBRec::CLastKBRec() = default;
CLastKBRec::~CLastKBRec() = default;

void CLastKBRec::DefineColumns(CVnDataExchange& ex) {
  CLastVnRec::DefineColumns(ex);
  DeclareStringColumnById(ex, kColName, CVnColInfo::kDefaultUsed, 0, kDefaultName);
  DeclareIntColumn(ex, &m_nDurationClass, kColDurationClass, 0, 0, nullptr, 0, 0, 0, 0, 0);
  DeclareIntColumn(ex, &m_nCategory, kColCategory,
                   CVnColInfo::kDefaultUsed | CVnColInfo::kFixedLimits | CVnColInfo::kUserLimits, 0, nullptr,
                   0, 0, kCategoryLast, 0, kCategoryLast);
  DeclareBoolColumn(ex, &m_bDominant, kColDominant, CVnColInfo::kDefaultUsed, 0, FALSE);
}

// Settles edits of the name here; other columns, and a name edit without a value, go to the base
// class.
BOOL CLastKBRec::ValidateEdit(void* value, DWORD flags, CObject* sender, int column) {
  if (column == kColName && value) {
    CVnRecordList* list = GetOwnerList();
    const std::string& name = *static_cast<std::string*>(value);
    // Only a name typed in the display can be refused as a duplicate. A validation without the
    // display flag skips this test, so code that sets a name is not stopped by it. A case in no
    // list has nothing to be compared with and passes.
    if ((flags & VNCF_VALIDATE) && (flags & VNCF_FROM_DISPLAY))
      return list ? list->IsNameUnique(this, kColName, name) : TRUE;
    if ((flags & VNCF_REACT) && list)
      list->IsNameUnique(this, kColName, name);  // tells the user; the name stays
    return TRUE;
  }
  return CLastVnRec::ValidateEdit(value, flags, sender, column);
}

BOOL CLastKBRec::GetLoadFlags(DWORD& flags) {
  if (!CLastVnRec::GetLoadFlags(flags)) return FALSE;
  return ApplyVersionRules(this, flags, kCategoryVersion);
}

// A file of version 615, for example, holds column 3 but not columns 4 and 5: 615 is not older
// than 613 but is older than 617.
BOOL CLastKBRec::IsColumnInFile(int column) {
  if (column == kColDurationClass && IsFileOlderThan(this, kDurationVersion)) return FALSE;
  if ((column == kColCategory || column == kColDominant) && IsFileOlderThan(this, kCategoryVersion))
    return FALSE;
  return CLastVnRec::IsColumnInFile(column);
}

DWORD CLastKBRec::GetLinkFrameFlags() {
  return BeamFrameFlags::kGraphicFrame | BeamFrameFlags::kLoadsEditable;
}

CVnChangeView* CLastKBRec::GetChangeView(int index, BOOL existingOnly) {
  // Asks for an existing link only, whatever the caller wants, to learn whether the link is there
  // already. Only a link made further down is given its view, frame and template; one that exists
  // comes back as it is. The set-up applies to index 0 alone.
  CVnChangeView* link = CLastVnRec::GetChangeView(index, TRUE);
  if (link || existingOnly || index != 0) return link ? link : CLastVnRec::GetChangeView(index, existingOnly);
  link = CLastVnRec::GetChangeView(index, FALSE);
  auto* list = dynamic_cast<CLasterKBList*>(GetOwnerList());
  const DWORD frameFlags = GetLinkFrameFlags();
  // The list decides which view opens its cases; a case outside a CLasterKBList falls back to the
  // plain load case view.
  link->SetView(list ? list->GetItemViewClass() : FindBeamClass(kLoadCaseView));
  link->SetFrame(FindBeamClass(kGraphicInputFrame), &frameFlags);
  if (UINT format = GetBeamClipFormat(kClipOneLoadCase)) link->AddTemplate(format);
  return link;
}

std::unique_ptr<CZebTreeNode> CLastKBRec::CreateTreeNode(CVnChangeView*) {
  return std::make_unique<CZebListItemNode>();
}

CVnClipDataPtr CLastKBRec::CreateCopyData() { return CopyToClipboard(); }
void CLastKBRec::PasteData(COleDataObject* data) { PasteFromClipboard(data); }

CVnClipDataPtr CLastKBRec::CopyToClipboard() {
  return CreateBeamClipData(kClipOneLoadCase, [this](CArchive& ar) {
    // The marker goes first because the reader must know which record class to create before it
    // can read the row. ReadStream of the list takes it back in the same 32 bits.
    ar << static_cast<std::int32_t>(IsSelfWeight());
    WriteClip(ar);
  });
}

void CLastKBRec::PasteFromClipboard(COleDataObject* data) {
  auto* list = dynamic_cast<CLasterKBList*>(GetOwnerList());
  std::vector<BYTE> bytes;
  // The list does the reading, as a new record has to be appended. With another kind of owner, or
  // without data in this format, nothing happens.
  if (list && GetBeamClipBytes(data, kClipOneLoadCase, bytes)) list->PasteOneFromHandle(bytes);
}

BOOL CLastKBRec::CanCopyForLink(CVnChangeView*) { return TRUE; }
BOOL CLastKBRec::CanPasteForLink(CVnChangeView*) { return TRUE; }

// CheckLoads answers with a message id, 0 meaning no complaint, so the test is turned round to
// give the flag.
DWORD CLastKBRec::GetCalcFlags() { return CheckLoads() == 0 ? 1 : 0; }

// --- Operations -----------------------------------------------------------------------------

int CLastKBRec::AddLoadSections(CStavVnElem* bar, double tolerance, CTGeomVnRec* geometry) {
  if (!bar) return 1;
  for (CVnRecord* record : FindLoadsOn(bar)) {
    // The unchecked cast is allowed because FindLoadsOn returns only records that have passed a
    // dynamic_cast to this class.
    auto* load = static_cast<CEnkLastVnRec*>(record);
    const int type = load->GetInt(CEnkLastVnRec::kColType);
    // The shear force jumps at a point load and the moment at a moment load, so one section could
    // not show the values on both sides. Distributed loads cause no such jump and need no pair.
    if (type == CEnkLastVnRec::kPoint || type == CEnkLastVnRec::kMoment)
      bar->AddSectionPair(load->GetDistance(), tolerance, geometry);
  }
  return 1;
}

int CLastKBRec::AddEndForcesToNodes() {
  const double selector[3] = {1.0, 0.0, 0.0};
  BookEndForces(3, selector);
  return 1;
}

void CLastKBRec::Print(CZebPrintFile* file, BOOL explanations) {
  if (!file) return;
  if (m_pLoads)
    m_pLoads->SortRecords({CEnkLastVnRec::kColSpan, CEnkLastVnRec::kColType, CEnkLastVnRec::kColDistance},
                          {TRUE, TRUE, TRUE});
  CLastKBInfo info;
  info.BindLoadCase(this);
  CEnkLastKBInfo loads;
  loads.SetLoadCase(this);
  std::string name;
  info.GetCellText(name, 0, 0);
  file->WriteHeading(name, 2);
  file->WriteBlankLines(1);
  if (auto* list = dynamic_cast<CLasterKBList*>(GetOwnerList())) list->PrintLoadCaseExtra(file, &info);

  CVnSpreadPrintBinding binding(&loads);
  const int table = file->AddTable(&binding, 0, 0, 0, 0, 1, explanations ? 0 : CVnTableInfo::kNoExplanation);
  struct Column {
    int column;
    UINT description, shortHeader, valueTexts;
  };
  // The entries stand in print order, not column order: 1, 0, 2, 4, 3, 5. Only column 0 has a text
  // base for its values.
  static const Column kColumns[] = {{1, 1120, 1122, 0}, {0, 1124, 1126, CEnkLastVnRec::kTypeTextBase},
                                    {2, 1132, 1134, 0}, {4, 1136, 1138, 0},
                                    {3, 1144, 1146, 0}, {5, 1148, 1150, 0}};
  for (const Column& c : kColumns)
    file->AddTableColumn(table, c.column, c.description, 0, c.shortHeader, 0, 0, c.valueTexts, 0);
  file->PrintTables();
}
void CLastKBRec::PrintHook1() {}
void CLastKBRec::PrintHook2() {}
int CLastKBRec::IsSelfWeight() { return 0; }

// Returns a separate list of pointers, so callers can remove or move loads while they walk it
// without disturbing a POSITION in m_pLoads. The loads stay owned by m_pLoads. A null bar or a
// missing list gives an empty result.
std::vector<CVnRecord*> CLastKBRec::FindLoadsOn(CStavVnElem* bar) {
  std::vector<CVnRecord*> loads;
  for (POSITION p = m_pLoads ? m_pLoads->GetHeadPosition() : nullptr; p;) {
    auto* load = dynamic_cast<CEnkLastVnRec*>(m_pLoads->GetNext(p));
    if (load && bar && load->GetSpan() == bar) loads.push_back(load);
  }
  return loads;
}

int CLastKBRec::ConfirmSpanDeletion(CStavVnElem* bar, BOOL& asked, int& answer) {
  return ConfirmLoadsGoing(FindLoadsOn(bar), asked, answer);
}

int CLastKBRec::ConfirmLoadsGoing(const std::vector<CVnRecord*>& loads, BOOL& asked, int& answer) {
  // Returning before the question means that it appears at the first case that has loads
  // concerned. A Cancel therefore comes back before loads of any case have been removed.
  if (loads.empty()) return 1;
  if (!asked) {
    answer = CDeletionQuestionScope::Ask(kSpanHasLoads);
    asked = TRUE;
  }
  if (answer == IDCANCEL) return 0;
  // An answer other than Yes or Cancel keeps the loads and lets the operation go on.
  if (answer == IDYES) {
    for (CVnRecord* load : loads) m_pLoads->RemoveChild(load);
  }
  return 1;
}

// The computed self-weight is left to follow the spans' sections: one load
// over every span.
void CLastKBRec::JoinSpanLoads(CStavVnElem* left, CStavVnElem* right, double leftLength) {
  if (IsSelfWeight() || !left || !right || left == right) return;
  // Both spans' loads are found before any moves.
  const std::vector<CVnRecord*> onLeft = FindLoadsOn(left);
  // After the move the loads of `left` stand on `right` as well, and a search made then could not
  // tell which of them still need the shift.
  const std::vector<CVnRecord*> onRight = FindLoadsOn(right);
  // With a left span of 4000, a load 1500 into `right` has to end up 5500 from the new start,
  // while one 1500 into `left` stays at 1500. Hence the offset leftLength here and 0.0 in the next
  // loop.
  for (CVnRecord* load : onRight) static_cast<CEnkLastVnRec*>(load)->MoveOntoSpan(right, leftLength);
  for (CVnRecord* load : onLeft) static_cast<CEnkLastVnRec*>(load)->MoveOntoSpan(right, 0.0);
}

void CLastKBRec::CutSpanLoads(CStavVnElem* span, CStavVnElem* beyond, double cut) {
  if (IsSelfWeight() || !span || !beyond || span == beyond) return;
  for (CVnRecord* load : FindLoadsOn(span)) static_cast<CEnkLastVnRec*>(load)->FollowSpanCut(beyond, cut);
}

void CLastKBRec::WriteClip(CArchive& ar) {
  CLastKBInfo info;
  info.BindLoadCase(this);
  info.WriteRecords(ar);
  // The loads of the self-weight case are left out because the list computes them afresh from the
  // spans after a paste.
  if (IsSelfWeight()) return;
  CEnkLastKBInfo loads;
  loads.SetLoadCase(this);
  loads.WriteRecords(ar);
}

void CLastKBRec::ReadClip(CArchive& ar) {
  CLastKBInfo info;
  info.BindLoadCase(this);
  info.ReadRecords(ar);
  // This must give the same answer as it did for the case that was written, or the archive gets
  // out of step. ReadStream sees to that by choosing the record class from the marker.
  if (IsSelfWeight()) return;
  CEnkLastKBInfo loads;
  loads.SetLoadCase(this);
  loads.ReadRecords(ar);
}

// --- Factors of generated combinations ----------------------------------------------------

int CLastKBRec::GetUlsFactors(int reliabilityClass, CLastKBRec* dominant, double& maxFactor,
                              double& minFactor, double& psi, int& criterion) {
  if (m_nCategory == kCategoryExcluded) return 0;
  if (m_nCategory == kCategoryPermanent) {
    // Only the presence of a dominant case counts here, not which case it is.
    maxFactor = dominant ? kPermanentWithDominant : kPermanentFactor;
    minFactor = 1.0;
    psi = 1.0;
    criterion = 0;
    return 1;
  }
  maxFactor = reliabilityClass == 1 ? kVariableFactorClass1 : kVariableFactor;
  // A variable load may drop out altogether where it relieves the beam, whereas a permanent one
  // keeps at least its full value, 1.0.
  minFactor = 0.0;
  // Factor and psi are handed back separately and not multiplied here. A variable case in
  // reliability class 1 that is not dominant gives 1.35, 0.0 and its psi0.
  psi = dominant == this ? 1.0 : GetPsi0(m_nCategory);
  criterion = 1;
  return 1;
}

int CLastKBRec::GetSlsFactors(int, CLastKBRec* dominant, BOOL characteristic, double& maxFactor,
                              double& minFactor, double& psi, double& share, int& criterion) {
  if (m_nCategory == kCategoryExcluded) return 0;
  if (m_nCategory == kCategoryPermanent) {
    maxFactor = 1.0;
    minFactor = 1.0;
    psi = 1.0;
    share = 1.0;
    criterion = 0;
    return 1;
  }
  maxFactor = 1.0;
  minFactor = 0.0;
  // Without a dominant case the comparison with this fails for every case, so variable cases get
  // psi0 in a characteristic combination and psi2 otherwise.
  if (characteristic)
    psi = dominant == this ? 1.0 : GetPsi0(m_nCategory);
  else
    psi = dominant == this ? GetPsi1(m_nCategory) : GetPsi2(m_nCategory);
  share = psi;
  criterion = 1;
  return 1;
}
