/*
 * Extends a load combination with design pages, a load duration class and the lateral buckling
 * data of the spans. The pages, the extra printed table and the span data belong to ultimate
 * combinations only. The span data lie in the capacity records of the bars, not here; WriteClip
 * and ReadClip both reach them through CLateralBucklingRows, which keeps their columns alike.
 * ReadClip reads them only while CKombKalbrList has raised the flag for a timber stream.
 */
#include "programs/VNKALB/records/KombKalbrRec.h"

#include <algorithm>
#include <memory>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/ZebListItemNode.h"
#include "framework/output/VnSpreadPrintBinding.h"
#include "framework/output/ZebPrintFile.h"
#include "programs/VNKALB/grids/KalbroVipFaktInfo.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KombKalbrList.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_SERIAL(CKombKalbrRec, CKombKBRec, VERSIONABLE_SCHEMA | 622)

namespace {

// One flag for all combinations: ReadClip receives only an archive, which does not tell it which
// format is being read.
BOOL g_bReadingTimberStream = FALSE;

// The spans' lateral buckling data of one combination: one row per span
// (list 111), grid column 0 Leff/L and 1 zg of the span's capacity record
// of the combination; a new row record is a capacity record.
class CLateralBucklingRows : public CVnSpreadInfo {
 public:
  explicit CLateralBucklingRows(CKombKalbrRec* combination) : m_pCombination(combination) {
    CVnRecord* run = combination->GetRunRecord();
    CVnSpreadInfo::Init(run);
    SetSource(run ? run->GetChildList(BeamListIds::kSpans) : nullptr);
    SetForeignColumn(0, CTreKapStavRec::kColLengthRatio, nullptr);
    SetForeignColumn(1, CTreKapStavRec::kColLoadHeight, nullptr);
  }
  // The row is a bar, but its values belong to the bar's capacity record for this combination, so
  // the row is redirected there. A bar that is not a timber member gives null.
  CVnRecord* GetRowObject(int, CVnRecord* rowRecord) override {
    auto* bar = dynamic_cast<CTreStavVnElem*>(rowRecord);
    return bar ? bar->FindCapacityRecord(m_pCombination) : nullptr;
  }
  std::unique_ptr<CVnRecord> CreateRecord(int) override { return std::make_unique<CTreKapStavRec>(); }

 private:
  CKombKalbrRec* m_pCombination;
};

}  // namespace

CKombKalbrRec::CKombKalbrRec() = default;
CKombKalbrRec::~CKombKalbrRec() = default;

CVnChangeView* CKombKalbrRec::GetChangeView(int index, BOOL existingOnly) {
  if (index == 0) {
    // A design document's combination shows with the lateral-buckling data
    // of its spans.
    CVnChangeView* existing = CKombKBRec::GetChangeView(index, TRUE);
    // Only a link created by this call gets the timber view and format; one found before keeps
    // what it has.
    CVnChangeView* link = existing ? existing : CKombKBRec::GetChangeView(index, existingOnly);
    CBeamModel* model = GetBeamModel(this);
    if (!existing && link && model && model->IsDesignModel()) {
      link->SetView(FindBeamClass("CKombKalbrAlfaView"));
      if (UINT format = GetKalbroClipFormat(kClipKalbroOneCombination)) link->AddTemplate(format);
    }
    return link;
  }
  if (index < kUtilisationPage || index > kStrengthsPage)
    return CKombKBRec::GetChangeView(index, existingOnly);
  CVnChangeView* link = CKombVnRec::GetChangeView(index, TRUE);
  // Tested before an existing link is returned, so a combination that is no longer ultimate stops
  // offering its pages even if their links remain.
  if (!IsUltimate()) return nullptr;
  if (link || existingOnly) return link;
  link = CKombVnRec::GetChangeView(index, FALSE);
  if (!link) return nullptr;
  // The index less kUtilisationPage picks the view: 0, 1 or 2. The pages must stay numbered
  // without gaps and in this order.
  static const char* const kViews[] = {"CTResKalbSnittView", "CTDetKalbSnittView", "CTFasKalbSnittView"};
  SetBeamLink(link, kViews[index - kUtilisationPage], "CKalbrResultGrafFrame", BeamFrameFlags::kGraphicFrame);
  link->SetLinkFlags(CVnChangeView::kAttachView);
  return link;
}

std::unique_ptr<CZebTreeNode> CKombKalbrRec::CreateTreeNode(CVnChangeView* link) {
  const int index = FindChangeView(link);
  if (index == kUtilisationPage) {
    // If the node class is not found or cannot be created, control falls through to the beam's
    // node.
    if (const CRuntimeClass* node = FindBeamClass("CDimTreKombItemNode")) {
      if (auto tree = node->CreateAs<CZebTreeNode>()) return tree;
    }
  }
  if (index == kDetailsPage || index == kStrengthsPage) return std::make_unique<CZebListItemNode>();
  return CKombKBRec::CreateTreeNode(link);
}

DWORD CKombKalbrRec::GetViewCalcFlags(CVnChangeView* link) {
  const int index = link ? link->GetIndex() : -1;
  if (index < kUtilisationPage || index > kStrengthsPage) return CKombKBRec::GetViewCalcFlags(link);
  CZebDocument* document = GetZebDocument();
  // Passes on the document's kDesignDone bit alone. It is 0 while that bit is not set, without a
  // document, or for a combination that is not ultimate.
  return IsUltimate() && document ? document->GetCalcFlags() & KalbroCalcFlags::kDesignDone : 0;
}

int CKombKalbrRec::GetLoadDurationClass(CVnRecord* combination) {
  CVnRecordList* rows = combination ? combination->GetChildList(kRows) : nullptr;
  // The row with the highest class decides: rows of class 1, 3 and 2 give 3. Without a combination
  // or rows the result stays 0.
  int largest = 0;
  for (POSITION p = rows ? rows->GetHeadPosition() : nullptr; p;)
    largest = std::max(largest, GetRowDurationClass(rows->GetNext(p)));
  return largest;
}

int CKombKalbrRec::GetRowDurationClass(CVnRecord* row) {
  CVnRecord* loadCase = row ? row->GetPointer(CEnkKombVnRec::kColLoadCase) : nullptr;
  if (!loadCase) return 0;
  // A load case that refers to a source takes the class of the source, and its own is ignored. The
  // reference is followed one step only.
  if (CVnRecord* source = loadCase->GetPointer(CLastVnRec::kColSource)) loadCase = source;
  return loadCase->GetInt(CLastKBRec::kColDurationClass);
}

void CKombKalbrRec::Print(CZebPrintFile* file, BOOL explanations) {
  CKombKBRec::Print(file, explanations);
  CBeamModel* model = GetBeamModel(this);
  if (!file || !model || !model->IsDesignModel() || !IsUltimate()) return;
  CKalbroVipFaktInfo info;
  info.Init(model->GetModelRecord());
  info.SetCombination(this);
  CVnSpreadPrintBinding binding(&info);
  const int table = file->AddTable(&binding, 0, 1, 1034, 0, 1, 7);
  file->AddTableColumn(table, 0, 3136, 0, 3138, 0, 0, 0, 0);
  file->AddTableColumn(table, 1, 3140, 0, 3142, 0, 0, 0, 0);
  file->PrintTables();
}

BOOL CKombKalbrRec::ReadingTimberStream() { return g_bReadingTimberStream; }
void CKombKalbrRec::SetReadingTimberStream(BOOL timber) { g_bReadingTimberStream = timber; }

CVnClipDataPtr CKombKalbrRec::CopyToClipboard() {
  if (!IsUltimate()) return CKombKBRec::CopyToClipboard();
  return CreateKalbroClipData(kClipKalbroOneCombination, [this](CArchive& ar) { WriteClip(ar); });
}

void CKombKalbrRec::PasteFromClipboard(COleDataObject* data) {
  // The timber paste goes through the list, because the reading flag is raised there; it appends a
  // combination and does not overwrite this one. If the beam's format is present too, it takes
  // precedence.
  auto* list = dynamic_cast<CKombKalbrList*>(GetOwnerList());
  std::vector<BYTE> bytes;
  if (list && !HasBeamClipData(data, kClipOneCombination) &&
      GetKalbroClipBytes(data, kClipKalbroOneCombination, bytes)) {
    list->PasteTimberStream(bytes, FALSE);
    return;
  }
  CKombKBRec::PasteFromClipboard(data);
}

void CKombKalbrRec::WriteClip(CArchive& ar) {
  // The beam's part comes first and the span rows after it, the order in which ReadClip takes
  // them.
  CKombKBRec::WriteClip(ar);
  if (!IsUltimate()) return;
  CLateralBucklingRows rows(this);
  rows.WriteRecords(ar);
}

void CKombKalbrRec::ReadClip(CArchive& ar) {
  CKombKBRec::ReadClip(ar);
  // Must follow the beam's read, which fills in the values of this combination before it is asked
  // whether it is ultimate. With the flag down the stream has no span rows, and reading them would
  // run into whatever comes next.
  if (!g_bReadingTimberStream || !IsUltimate()) return;
  CLateralBucklingRows rows(this);
  rows.ReadRecordsReplace(ar);
}
