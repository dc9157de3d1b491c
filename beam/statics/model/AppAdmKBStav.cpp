/*
 * Adapts a span to the continuous beam by supplying its sub-lists and their records, completing a
 * span when it is attached, and telling the beam root when a span comes, goes or changes length.
 * CreateList and CreateSubRecord work as a pair over the same list ids, and the set-up in
 * OnRecordAttached relies on the lists being there. Attach and delete both skip a span in the
 * replacing state, so that the root's spans and nodes are not changed twice for one exchange. Most
 * steps look up the root or a beam list first and are passed over when it is not found.
 */
#include "beam/statics/model/AppAdmKBStav.h"

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamRoot.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KSnittDelKBRec.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavAvsPrismKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/TverrKBList.h"
#include "beam/statics/model/VnKEndKreftRec.h"
#include "beam/statics/model/VnKStivhetRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/statics/results/FeltKreftKBRec.h"
#include "beam/statics/results/ForskyFeltKBRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListItemNode.h"

IMPLEMENT_DYNAMIC(CAppAdmKBStav, CAppAdministrator)

namespace {

// Declares a float column again at the offset the span recorded for it.
void RedeclareFloat(CVnDataExchange& ex, int id, WORD flags, const char* format, float value, float fixedMin,
                    float userMin, float userMax) {
  // The column keeps the offset the span gave it, so the new declaration changes flags, format,
  // default and limits while the value stays in the same member.
  CVnRecordInfo* info = ex.GetRecordInfo();
  info->AddFloatColumn(id, GetColumnOffset(info, id), flags, 0, format, value, fixedMin, 0.0f, userMin,
                       userMax);
}

}  // namespace

CAppAdmKBStav::CAppAdmKBStav() = default;
CAppAdmKBStav::~CAppAdmKBStav() = default;

// Completes a new span in steps: one segment, a geometry of the right kind, its rows in the
// printout record, the first material, a statics object and a section division. A span being
// loaded gets none of this and only has its owner set by the base call.
void CAppAdmKBStav::OnRecordAttached(CVnRecord* record, BOOL loading) {
  CAppAdministrator::OnRecordAttached(record, loading);
  auto* span = dynamic_cast<CStavVnElem*>(record);
  if (loading || !span) return;
  CBeamRoot* root = GetBeamRoot(span);
  const BOOL replacing = span->HasState(CVnDataSource::kStateReplacing);
  if (replacing) return;  // a copy takes the lists and the place of the span it replaces

  // A new span has exactly one segment: an empty list gets one, a list of three is emptied and
  // gets one, and a list that already has one is left alone.
  CVnRecordList* segments = span->GetSegmentList();
  if (segments && segments->GetRecordCount() != 1) {
    if (segments->GetRecordCount()) segments->RemoveAll(0, nullptr);
    segments->AddTail(nullptr, 0, nullptr);
  }
  // The geometry is the root's standard one, else that of the first span at position 0.0. A span
  // that is itself first in the list has no other to borrow from.
  CVnRecordList* bars = GetBeamList(span, BeamListIds::kSpans);
  CTGeomVnRec* geometry = root ? root->GetStandardGeometry() : nullptr;
  if (!geometry && bars && bars->GetRecordAt(0) != span) {
    if (auto* first = dynamic_cast<CStavVnElem*>(bars->GetRecordAt(0)))
      geometry = first->GetSegmentGeometry(0.0, FALSE);
  }
  // A geometry of another kind than the span's must not be used, so the first one of the matching
  // kind is sought instead. When there is none, the span is left without a call to SetGeometry.
  if (geometry && geometry->GetInt(CTGeomVnRec::kColKind) != span->GetInt(CStavVnElem::kColKind)) {
    auto* geometries = dynamic_cast<CTverrGeomKBList*>(GetBeamList(span, BeamListIds::kGeometries));
    geometry = geometries ? geometries->FindByKind(span->GetInt(CStavVnElem::kColKind)) : nullptr;
  }
  if (geometry) span->SetGeometry(geometry, TRUE);

  CVnRecordList* printouts = GetBeamList(span, BeamListIds::kPrintout);
  if (auto* printout = dynamic_cast<CLodvUtsRec*>(printouts ? printouts->GetRecordAt(0) : nullptr)) {
    // A span with others after it is reported with its index, any other as added at the end. Among
    // four spans, a new one at index 1 gives 1 < 3 and OnSpanInserted(1), while index 3 gives
    // OnSpanAdded.
    const int index = bars ? bars->IndexOf(span) : -1;
    if (bars && index >= 0 && index < bars->GetRecordCount() - 1)
      printout->OnSpanInserted(index);
    else
      printout->OnSpanAdded();
  }
  if (CVnRecordList* materials = GetBeamList(span, BeamListIds::kMaterial))
    span->SetPointer(dynamic_cast<CGenMatVnRec*>(materials->GetRecordAt(0)), CStavVnElem::kColMaterial);

  // GetChildList can fall back to a list of the base, so the id is checked before anything is
  // added. The empty check keeps a statics object that is already there.
  CVnRecordList* statics = span->GetChildList(CStavVnElem::kStatics);
  if (span->GetChildListId(statics) == CStavVnElem::kStatics && statics->GetRecordCount() == 0)
    statics->AddTail(nullptr, 0, nullptr);
  CVnRecordList* division = span->GetChildList(CStavVnElem::kDivision);
  if (span->GetChildListId(division) == CStavVnElem::kDivision && division->GetRecordCount() == 0) {
    division->AddTail(nullptr, 0, nullptr);
    // The new division starts with the values of another span's division, so at least two spans
    // are needed. The model is the span at index 0, or the one at index 1 when the new span itself
    // stands first.
    if (bars && bars->GetRecordCount() > 1) {
      auto* model = dynamic_cast<CStavVnElem*>(bars->GetRecordAt(bars->GetRecordAt(0) == span ? 1 : 0));
      CVnRecord* from = model ? model->GetSectionDivision() : nullptr;
      if (from) division->GetRecordAt(0)->CopyValues(from, -1, FALSE);
    }
  }
  // Comes last, so that the root meets the span with its geometry, material and lists already in
  // place.
  if (root) root->OnSpanInserted(span, 0);
}

// Tells the root that the span leaves the beam. Nothing is done while closing, nor for a span that
// is being replaced, since its successor takes over its place without an insertion either.
void CAppAdmKBStav::OnRecordDeleted(CVnRecord* record, BOOL closing) {
  auto* span = dynamic_cast<CStavVnElem*>(record);
  if (closing || !span || span->HasState(CVnDataSource::kStateReplacing)) return;
  CBeamRoot* root = GetBeamRoot(span);
  if (!root) return;
  // The printout's span rows follow in the span list's OnRecordEdited, while
  // the span still has its index.
  root->OnSpanRemoved(span, 0);
}

// Sets the limits and defaults of the two columns for this beam: a length runs from 0 to 100000
// with default 0, and the other column has default 1 and no limit flags.
void CAppAdmKBStav::DeclareColumns(CVnRecord*, CVnDataExchange& ex) {
  RedeclareFloat(ex, CStavVnElem::kColLength, CVnColInfo::kFixedMin | CVnColInfo::kUserLimits, "%.0f", 0.0f,
                 0.0f, 0.0f, 100000.0f);
  RedeclareFloat(ex, CStavVnElem::kColValue3, CVnColInfo::kDefaultUsed, "%.0f", 1.0f, 0.0f, 0.0f, 0.0f);
}

// Null for other ids leaves the choice to the span's own record and then to the base. That
// includes kSections, which has a list in CreateList but no record here.
std::unique_ptr<CVnRecord> CAppAdmKBStav::CreateSubRecord(CVnRecord*, int listId) {
  switch (listId) {
    case CStavVnElem::kSegments:
      return std::make_unique<CStavAvsPrismKBRec>();
    case CStavVnElem::kDivision:
      return std::make_unique<CKSnittDelKBRec>();
    case CStavVnElem::kSpanForces:
      return std::make_unique<CFeltKreftKBRec>();
    case CStavVnElem::kStiffness:
      return std::make_unique<CVnKStivhetRec>();
    case CStavVnElem::kEndForces:
      return std::make_unique<CVnKEndKreftRec>();
    case CStavVnElem::kDisplacements:
      return std::make_unique<CForskyFeltKBRec>();
    case CStavVnElem::kStatics:
      return std::make_unique<CStatikkStavKB>();
    default:
      return nullptr;
  }
}

std::unique_ptr<CVnRecordList> CAppAdmKBStav::CreateList(CVnRecord*, int listId) {
  switch (listId) {
    case CStavVnElem::kSections:
      return std::make_unique<CTverrKBList>();
    case CStavVnElem::kSegments:
    case CStavVnElem::kStiffness:
    case CStavVnElem::kEndForces:
    case CStavVnElem::kSpanForces:
    case CStavVnElem::kDisplacements:
    case CStavVnElem::kDivision:
    case CStavVnElem::kStatics:
      return std::make_unique<CVnRecordList>();
    default:
      return nullptr;
  }
}

// Only the length column is decided here, and it is accepted whether or not nodes are moved. The
// nodes follow only when both the react and the from-user flags are set, so a length set by code
// does not move them through this path.
int CAppAdmKBStav::ValidateEdit(CVnRecord* record, void*, DWORD flags, CObject*, int column) {
  if (column != CStavVnElem::kColLength) return kNoAnswer;
  auto* span = dynamic_cast<CStavVnElem*>(record);
  if (span && (flags & VNCF_REACT) && (flags & VNCF_FROM_USER)) {
    if (CBeamRoot* root = GetBeamRoot(span)) root->UpdateNodePositions(span, flags);
  }
  return kAccept;
}

// Only a newly made first link without a view class is filled in, so a view chosen earlier is
// kept.
void CAppAdmKBStav::OnChangeView(CVnRecord*, CVnChangeView* link, int index, BOOL existingOnly) {
  if (!link || index != 0 || existingOnly || link->GetViewClass()) return;
  SetBeamLink(link, kSectionForceView, kGraphicResultFrame, BeamFrameFlags::kGraphicFrame);
}

std::unique_ptr<CZebTreeNode> CAppAdmKBStav::CreateTreeNode(CVnRecord*, CVnChangeView*) {
  return std::make_unique<CZebListItemNode>();
}

// Masks the document's flags down to the statics bit, so other finished calculations do not count.
// The result is 0 without a source or document.
DWORD CAppAdmKBStav::GetCalcFlags(CVnDataSource* source) {
  CZebDocument* document = source ? source->GetZebDocument() : nullptr;
  return document ? (document->GetCalcFlags() & BeamCalcFlags::kStaticsDone) : 0;
}
