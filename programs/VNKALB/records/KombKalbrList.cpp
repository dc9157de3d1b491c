/*
 * Holds the combinations of a timber document, gives them a branch of design pages and moves them
 * over the clipboard. Copying writes the count and lets each CKombKalbrRec write itself. Pasting
 * picks the format and hands the bytes to PasteTimberStream, which raises a flag in CKombKalbrRec
 * so that the span data are read as well. Writer and reader must change together.
 */
#include "programs/VNKALB/records/KombKalbrList.h"

#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/clipboard/BeamClipboard.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/KombKalbrRec.h"

IMPLEMENT_SERIAL(CKombKalbrList, CKombinasjonerKBList, VERSIONABLE_SCHEMA | 622)

CKombKalbrList::CKombKalbrList() = default;
CKombKalbrList::~CKombKalbrList() = default;

std::unique_ptr<CZebTreeNode> CKombKalbrList::CreateTreeNode(CVnChangeView* link) {
  if (FindChangeView(link) == kDesignLink) return std::make_unique<CZebListNode>();
  return CKombinasjonerKBList::CreateTreeNode(link);
}

namespace {

BOOL IsDesignDocument(CVnDataSource* source) {
  CBeamModel* model = GetBeamModel(source);
  return model && model->GetBeamKind() != CBeamModel::kGeneralBeam;
}

BOOL HasUltimate(CVnRecordList* list) {
  for (POSITION p = list->GetHeadPosition(); p;) {
    auto* combination = dynamic_cast<CKombKalbrRec*>(list->GetNext(p));
    if (combination && combination->IsUltimate()) return TRUE;
  }
  return FALSE;
}

}  // namespace

CVnChangeView* CKombKalbrList::GetChangeView(int index, BOOL existingOnly) {
  // The lookup creates nothing; it makes sure the timber templates are added once, when the link
  // is made.
  if (index == 0 && !existingOnly && !CVnRecordList::GetChangeView(0, TRUE)) {
    CVnChangeView* link = CKombinasjonerKBList::GetChangeView(0, FALSE);
    if (link && IsDesignDocument(this)) {
      for (KalbroClipFormat format : {kClipKalbroAllCombinations, kClipKalbroOneCombination}) {
        if (UINT id = GetKalbroClipFormat(format)) link->AddTemplate(id);
      }
    }
    return link;
  }
  if (index != kDesignLink) return CKombinasjonerKBList::GetChangeView(index, existingOnly);
  CVnChangeView* link = CVnRecordList::GetChangeView(index, TRUE);
  if (link || existingOnly) return link;
  link = CVnRecordList::GetChangeView(index, FALSE);
  if (link) SetBeamLink(link, "CKombKalbrListView", "CKalbrResultGrafFrame", BeamFrameFlags::kGraphicFrame);
  return link;
}

CVnClipDataPtr CKombKalbrList::CopyToClipboard() {
  // Without an ultimate combination there are no span data to carry, so the beam's own format is
  // enough.
  if (!IsDesignDocument(this) || !HasUltimate(this)) return CKombinasjonerKBList::CopyToClipboard();
  return CreateKalbroClipData(kClipKalbroAllCombinations, [this](CArchive& ar) {
    ar << static_cast<std::int32_t>(GetRecordCount());
    for (POSITION p = GetHeadPosition(); p;) {
      auto* combination = dynamic_cast<CKombKalbrRec*>(GetNext(p));
      // The count is already in the stream, so skipping a record would leave the reader one short.
      if (!combination) ThrowArchiveException(CArchiveException::badClass);
      combination->WriteClip(ar);
    }
  });
}

void CKombKalbrList::PasteFromClipboard(COleDataObject* data) {
  std::vector<BYTE> bytes;
  // The beam's formats are tested first and win when both sorts are present. Data in none of the
  // formats leave a design document unchanged.
  if (HasBeamClipData(data, kClipAllCombinations) || HasBeamClipData(data, kClipOneCombination) ||
      !IsDesignDocument(this)) {
    CKombinasjonerKBList::PasteFromClipboard(data);
  } else if (GetKalbroClipBytes(data, kClipKalbroAllCombinations, bytes)) {
    PasteTimberStream(bytes, TRUE);
  } else if (GetKalbroClipBytes(data, kClipKalbroOneCombination, bytes)) {
    PasteTimberStream(bytes, FALSE);
  }
}

BOOL CKombKalbrList::PasteTimberStream(const std::vector<BYTE>& bytes, BOOL all) {
  // The combinations read their spans' data only while the stream is a
  // timber one.
  struct TimberScope {
    TimberScope() { CKombKalbrRec::SetReadingTimberStream(TRUE); }
    // Lowers the flag on every way out, also when PasteStream throws.
    ~TimberScope() { CKombKalbrRec::SetReadingTimberStream(FALSE); }
  } scope;
  return PasteStream(bytes, all);
}
