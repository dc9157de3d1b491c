/*
 * Shows the beam as a row of supports and spans and turns edits of that row into changes of the
 * model. CreateInfos ties the figure to the grid descriptions; changed cells then reach
 * NotifyObjects, and inserted or removed rows lead to RebuildWhenDue. Edits write through the same
 * descriptions, inside an update level of the view. Objects and records are matched by index, span
 * i lying between supports i and i + 1, so the objects must be made anew when rows change. A
 * rebuild that has to wait is noted in m_bRebuildDue.
 */
#include "beam/ui/figures/BeamFigure.h"

#include <algorithm>
#include <cmath>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamRoot.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/grids/GenGeomListInfo.h"
#include "beam/statics/grids/KnuteOpplVKBInfo.h"
#include "beam/statics/grids/StavKBInfo.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/figures/BeamDrawObject.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/figures/SupportDrawObject.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRange.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnFigDestination.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnDrawing.h"
#include "platform/base/MessageSink.h"

IMPLEMENT_DYNAMIC(CBeamFigure, CVnFigure)

namespace {

// Record-list changes of the figure: from a display, validated.
constexpr DWORD kListEditFlags = VNCF_FIGURE_ROWS;
// Grid columns of the supports: the support type, the width and the columns
// below and above; of the spans: the length and the cross-section's kind and
// name.
constexpr int kNodeTypeColumn = CKnuteOpplVKBInfo::kGridType;
constexpr int kNodeWidthColumn = CKnuteOpplVKBInfo::kGridWidth;
constexpr int kNodeBelowColumn = CKnuteOpplVKBInfo::kGridColumnBelow;
constexpr int kNodeAboveColumn = CKnuteOpplVKBInfo::kGridColumnAbove;
constexpr int kSpanLengthColumn = CStavKBInfo::kGridLength;
constexpr int kSpanKindColumn = CStavKBInfo::kGridKind;
constexpr int kSpanNameColumn = CStavKBInfo::kGridName;
// The grid columns the supports are inserted from: a support before a row
// (the type), the first support (the width).
constexpr int kInsertSupport = CKnuteOpplVKBInfo::kGridType;
constexpr int kInsertFirstSupport = CKnuteOpplVKBInfo::kGridWidth;
// Upper limit for moving the last support, which has no span on its right to stop it.
constexpr float kNoUpperBound = 9999999.0f;

// The types SetSupportType accepts from the user only at an end of the beam.
BOOL IsEndType(int type) { return type == CKnuteOpplKBElem::kCantilever || type == CKnuteOpplKBElem::kFixed; }

}  // namespace

CBeamFigure::CBeamFigure(float viewWidth, float worldWidth, float worldOffsetX, int scaleFromBeam)
    : m_nScaleFromBeam(scaleFromBeam) {
  SetSize(CVnSize(viewWidth, 185.0f));
  // A world height of 1850 on a view height of 185 gives ten world units to one view unit
  // vertically.
  SetWorldSize(CVnSize(worldWidth, 1850.0f));
  SetWorldOrigin(CVnPoint(worldOffsetX, 1450.0f));
}

CBeamFigure::~CBeamFigure() {
  // The descriptions go first: nothing tells this figure any more.
  m_pNodeInfo.reset();
  m_pSpanInfo.reset();
  m_pSectionInfo.reset();
}

CBeamModel* CBeamFigure::GetModel() const {
  CZebDocument* document = GetDocument();
  return document ? AsBeamModel(document->GetRunRecord()) : nullptr;
}

// --- Grid descriptions ---------------------------------------------------------------------

void CBeamFigure::CreateInfos() {
  // Init comes before the Observe calls, because these attach only to the columns they find in the
  // description. Without a model the descriptions are not made, and the methods using them have to
  // allow for that.
  CBeamModel* model = GetModel();
  if (!model) return;
  m_pNodeInfo = std::make_unique<CKnuteOpplVKBInfo>();
  m_pSpanInfo = std::make_unique<CStavKBInfo>();
  m_pSectionInfo = std::make_unique<CGenGeomListInfo>();
  m_pNodeInfo->Init(model->GetModelRecord());
  m_pSpanInfo->Init(model->GetModelRecord());
  m_pSectionInfo->Init(model->GetModelRecord());
  ObserveNode(m_pNodeInfo.get());
  ObserveBar(m_pSpanInfo.get());
  ObserveRecord(m_pSectionInfo.get());
  m_fSymbolScale = 1.0f;
  if (m_nScaleFromBeam) {
    double length = 0.0;
    CVnRecordList* bars = model->GetModelList(BeamListIds::kSpans);
    for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;)
      length += bars->GetNext(p)->GetFloat(CStavVnElem::kColLength);
    // A beam of 10000 has the scale 1, one of 5000 the scale 0.5. DrawSection multiplies the
    // widths of its sketches by it.
    m_fSymbolScale = static_cast<float>(0.0001 * length);
  }
}

// The key -1 stands for the description as a whole, the other keys are grid columns. NotifyObjects
// reads the key back to see what changed; with -1 it just repaints. The supports' description also
// becomes the figure's data source, which the other two do not.
void CBeamFigure::ObserveNode(CVnSpreadInfo* pInfo) {
  if (!pInfo) return;
  SetDataSource(pInfo);
  pInfo->SetWindowDestination(std::make_unique<CVnFigDestination>(this, -1));
  for (int column : {1, 4, 5, 6, 7, 8}) {
    if (pInfo->FindColumn(column))
      pInfo->SetColumnDestination(column, std::make_unique<CVnFigDestination>(this, column));
  }
}

void CBeamFigure::ObserveBar(CVnSpreadInfo* pInfo) {
  if (!pInfo) return;
  pInfo->SetWindowDestination(std::make_unique<CVnFigDestination>(this, -1));
  for (int column = 0; column <= 5; ++column) {
    if (pInfo->FindColumn(column))
      pInfo->SetColumnDestination(column, std::make_unique<CVnFigDestination>(this, column));
  }
}

void CBeamFigure::ObserveRecord(CVnSpreadInfo* pInfo) {
  if (!pInfo) return;
  pInfo->SetWindowDestination(std::make_unique<CVnFigDestination>(this, -1));
  if (pInfo->FindColumn(0)) pInfo->SetColumnDestination(0, std::make_unique<CVnFigDestination>(this, 0));
}

// --- Framework operations ------------------------------------------------------------------

int CBeamFigure::IsEditable() {
  // Without a view there are no link flags to ask, and the figure counts as editable.
  return m_pView ? (m_pView->GetLinkFlags() & BeamFrameFlags::kGeometryEditable) != 0 : 1;
}

// The record's row in its list picks the object of the same index. A record not in the list ends
// up as null, since GetSupport and GetSpan return null for an index out of range.
CVnDrawObject* CBeamFigure::FindDrawObject(CObject* pKey) {
  CBeamModel* model = GetModel();
  auto* record = dynamic_cast<CVnRecord*>(pKey);
  if (!model || !record) return nullptr;
  CVnDrawObject* found = nullptr;
  if (dynamic_cast<CKnuteOpplKBElem*>(record)) {
    CSupportFigObj* support = GetSupport(model->GetModelList(BeamListIds::kNodes)->IndexOf(record));
    found = support ? support->GetDrawObject(0) : nullptr;
  } else if (dynamic_cast<CStavVnElem*>(record)) {
    CBeamFigObj* span = GetSpan(model->GetModelList(BeamListIds::kSpans)->IndexOf(record));
    found = span ? span->GetBand() : nullptr;
  }
  // Objects and rows can be out of step while the model is being changed, so the object found must
  // lead back to the very record asked for.
  return found && found->GetRecord() == record ? found : nullptr;
}

// The first segment decides: its pointer 0 is the cross-section. The code is 0 where a segment or
// a cross-section is missing.
int CBeamFigure::SectionCodeOf(CVnRecord* bar) {
  CVnRecordList* segments = bar ? bar->GetChildList(CStavVnElem::kSegments) : nullptr;
  CVnRecord* segment = segments ? segments->GetRecordAt(0) : nullptr;
  CVnRecord* geometry = segment ? segment->GetPointer(0) : nullptr;
  return geometry ? geometry->GetInt(CTGeomVnRec::kColKind) : 0;
}

// Makes the objects from the records in the order support, span, support, span, support;
// IsFirstObject and IsLastObject depend on that order. Positions are added up from the lengths:
// spans of 3000 and 4000 put the supports at 0, 3000 and 7000.
void CBeamFigure::RebuildObjects() {
  CBeamModel* model = GetModel();
  CVnRecordList* nodes = model ? model->GetModelList(BeamListIds::kNodes) : nullptr;
  CVnRecordList* bars = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  if (!nodes || !bars) return;
  const int n = nodes->GetRecordCount(), m = bars->GetRecordCount();
  // A model between two steps of a change keeps the old objects.
  if (n <= 0 || n != m + 1) return;
  DeleteAllObjects();
  // The pending support was one of the objects just deleted.
  m_pPendingSupport = nullptr;
  CVnPoint p(0.0f, kSupportY);
  auto first =
      std::make_unique<CSupportFigObj>(this, p, nodes->GetRecordAt(0)->GetInt(CKnuteOpplKBElem::kColType));
  // The plain pointer is taken before the figure becomes the owner; the next round needs it to
  // link its span.
  CSupportFigObj* previous = first.get();
  AddFigureObject(std::move(first));
  for (int k = 1; k < n; ++k) {
    CVnRecord* bar = bars->GetRecordAt(k - 1);
    CVnRecord* node = nodes->GetRecordAt(k);
    const float length = bar->GetFloat(CStavVnElem::kColLength);
    auto span = std::make_unique<CBeamFigObj>(this, p.x, length, SectionCodeOf(bar));
    span->SetStartSupport(previous);
    previous->SetRightSpan(span.get());
    CBeamFigObj* spanObject = span.get();
    AddFigureObject(std::move(span));
    p.x += length;
    auto support = std::make_unique<CSupportFigObj>(this, p, node->GetInt(CKnuteOpplKBElem::kColType));
    support->SetLeftSpan(spanObject);
    spanObject->SetEndSupport(support.get());
    previous = support.get();
    AddFigureObject(std::move(support));
    ExtendWorldBox(0.0f, p.x, -1050.0f, 0.0f, FALSE);
  }
  // Sent once, when the objects and their links are complete.
  TellViewsDataEdited();
}

void CBeamFigure::NotifyObjects(CVnDataCell& cell, CVnDataDestination* pDestination) {
  // Objects to be made anew from the records take every value then.
  if (m_bRebuildDue) return;
  // The destination's key is the grid column it was attached for; without a destination the cell's
  // own column is used.
  const int column = pDestination ? pDestination->m_nKey : cell.GetColumn();
  CVnRecord* record = cell.GetRecord();
  // The earlier value is put back at the end, so that a nested call does not end the outer one's
  // updating state. While the flag is set, MoveSupport notes no pending edit.
  const BOOL wasUpdating = m_bUpdatingFromData;
  m_bUpdatingFromData = TRUE;
  BeginUpdateLevel();
  BOOL lengthChanged = FALSE;
  const BOOL node = dynamic_cast<CKnuteOpplKBElem*>(record) != nullptr;
  const BOOL bar = dynamic_cast<CStavVnElem*>(record) != nullptr;
  if (node && column == kNodeTypeColumn) {
    // FALSE, as the value comes from the record and must not be written back; the check of end
    // types is skipped with it.
    if (CSupportFigObj* support = GetSupport(cell.GetRow())) SetSupportType(support, cell.GetInt(), FALSE);
  } else if (bar && column == kSpanLengthColumn) {
    if (CBeamFigObj* span = GetSpan(cell.GetRow())) {
      // The cell holds a length, the figure wants a position: a span starting at 3000 with the new
      // length 4500 ends at 7500. The supports and spans behind it shift along.
      SetSpanEnd(span, span->GetStart() + cell.GetFloat(), FALSE);
      RebuildLoads();
      lengthChanged = TRUE;
    }
  } else if (!node && (column == kSpanKindColumn || column == kSpanNameColumn)) {
    // A span's cross-section (or its kind) changed: every span takes its
    // code anew.
    for (int i = 0; i < GetSpanCount(); ++i) {
      if (CVnRecord* bar = GetBarRecord(i)) GetSpan(i)->SetSectionCode(SectionCodeOf(bar));
    }
    Invalidate();
  } else {
    Invalidate();
  }
  EndUpdateLevel();
  m_bUpdatingFromData = wasUpdating;
  // The views are told only after the update level has ended and the flag is back.
  if (lengthChanged) TellViewsDataEdited();
}

void CBeamFigure::Draw(CVnDrawing* pDrawing) {
  if (!pDrawing || m_objects.empty()) {
    // Both ways out clear m_pDrawing, so no pointer to a finished drawing is left behind.
    m_pDrawing = nullptr;
    return;
  }
  pDrawing->PushMapMode(1, TRUE);
  pDrawing->PushViewportOrg(0, 0, TRUE);
  for (size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->Draw(pDrawing);
  pDrawing->PopViewportOrg();
  pDrawing->PopMapMode();
  m_pDrawing = nullptr;
}

// Removes the record behind a draw object from the model; the figure object itself goes when the
// objects are made anew. If m_bDeleting is already set, as during DeleteSelection, that rebuild is
// left to the outer call.
void CBeamFigure::DeleteObject(CVnDrawObject* pObject) {
  CBeamModel* model = GetModel();
  if (!pObject || !model) return;
  const BOOL outermost = !m_bDeleting;
  m_bDeleting = TRUE;
  BeginUpdateLevel();
  CVnRecordList* nodes = model->GetModelList(BeamListIds::kNodes);
  CVnRecordList* bars = model->GetModelList(BeamListIds::kSpans);
  // The record the object stood for when the deletion of the selection
  // began; an earlier deletion of the selection may have moved it, or taken
  // it away.
  CVnFigureObject* owner = pObject->GetFigureObject();
  const auto kept = m_deletedRecords.find(owner);
  CVnRecord* record = kept != m_deletedRecords.end() ? kept->second : nullptr;
  if (auto* support = dynamic_cast<CSupportFigObj*>(owner)) {
    // With no record kept, as in a deletion outside DeleteSelection, the object's index in the
    // figure is used.
    const int index = record ? nodes->IndexOf(record) : IndexOfSupport(support);
    CVnRecord* node = nodes->GetRecordAt(index);
    // The first support cannot be deleted, as the beam starts there. A record that an earlier
    // deletion took away is passed over as well.
    if (node && index > 0 && nodes->GetRecordCount() > 1) {
      CVnRecord* left = bars->GetRecordAt(index - 1);
      CVnRecord* right = node->GetPointer(CKnuteOpplKBElem::kColRightSpan);
      // Both lengths are read before the removal. Deleting the support between spans of 3000 and
      // 4000 leaves one span of 7000 at index - 1, which keeps the supports behind it in place.
      const float merged = (left ? left->GetFloat(CStavVnElem::kColLength) : 0.0f) +
                           (right ? right->GetFloat(CStavVnElem::kColLength) : 0.0f);
      // The last support takes the last span with it: its loads are asked
      // about as those of a span deleted; an interior support's two spans
      // become one, which keeps the loads of both.
      if (right || !left || bars->CanEditRecord(left)) {
        nodes->RemoveRecordAt(index, kListEditFlags, this);
        if (right) WriteSpanLength(index - 1, merged);
      }
    }
  } else if (auto* span = dynamic_cast<CBeamFigObj*>(owner)) {
    const int index = record ? bars->IndexOf(record) : IndexOfSpan(span);
    CVnRecord* bar = bars->GetRecordAt(index);
    if (bar && bars->CanEditRecord(bar)) bars->RemoveRecordAt(index, kListEditFlags, this);
  }
  if (outermost) {
    m_bDeleting = FALSE;
    // The objects follow the model, the merged length included (the
    // figure's own writes are not told back to it), before the update level
    // ends: its repaint shows them, not the deleted ones.
    RebuildObjects();
    RebuildLoads();
  }
  EndUpdateLevel();
}

void CBeamFigure::DeleteSelection() {
  // The flag keeps OnRecordsRemoved from rebuilding, which would delete objects that are still in
  // the selection.
  const BOOL outermost = !m_bDeleting;
  m_bDeleting = TRUE;
  if (outermost) {
    m_deletedRecords.clear();
    // The records are looked up before the first deletion, because rows shift while the objects
    // stay. With supports 1 and 2 selected, removing 1 moves the record of 2 to row 1, though its
    // object is still number 2.
    for (CVnDrawObject* object : m_selection) {
      CVnFigureObject* owner = object->GetFigureObject();
      if (auto* support = dynamic_cast<CSupportFigObj*>(owner))
        m_deletedRecords[owner] = GetNodeRecord(IndexOfSupport(support));
      else if (auto* span = dynamic_cast<CBeamFigObj*>(owner))
        m_deletedRecords[owner] = GetBarRecord(IndexOfSpan(span));
    }
  }
  // One update level around the deletion and the new objects: the view
  // paints once, the beam as it is afterwards.
  BeginUpdateLevel();
  CVnFigure::DeleteSelection();
  if (outermost) {
    m_bDeleting = FALSE;
    m_deletedRecords.clear();
    RebuildObjects();
    RebuildLoads();
  }
  EndUpdateLevel();
}

void CBeamFigure::OnRecordsInserted(CVnRecordRow&) { RebuildWhenDue(); }

void CBeamFigure::OnRecordsRemoved(CVnRecordRange&) {
  // While the selection is being deleted the objects stay until the end:
  // the selected draw objects are still to be deleted.
  if (m_bDeleting) return;
  RebuildWhenDue();
}

// While the view holds its updates only the flag is set, so several row changes within one level
// can share a rebuild. OnUpdatesReleased makes up for it, or IndexObjects if someone asks for the
// objects earlier.
void CBeamFigure::RebuildWhenDue() {
  if (m_pView && m_pView->GetUpdateCount() > 0) {
    m_bRebuildDue = TRUE;
    return;
  }
  RebuildNow();
}

void CBeamFigure::RebuildNow() {
  // Cleared first: whoever asks for the objects during the rebuild comes through IndexObjects,
  // which would start another one while the flag is set.
  m_bRebuildDue = FALSE;
  BeginUpdateLevel();
  RebuildObjects();
  RebuildLoads();
  EndUpdateLevel();
}

void CBeamFigure::OnUpdatesReleased() {
  if (m_bRebuildDue) RebuildNow();
}

// A single span can be edited, a single support only if it is not the first. Two or more objects
// are accepted without a look at what they are; DeleteObject then passes over a first support.
BOOL CBeamFigure::CanEdit(int) {
  const int count = GetSelectionCount();
  if (count == 0) return FALSE;
  if (count >= 2) return TRUE;
  CVnFigureObject* owner = m_selection.front()->GetFigureObject();
  if (dynamic_cast<CBeamFigObj*>(owner)) return TRUE;
  auto* support = dynamic_cast<CSupportFigObj*>(owner);
  return support && IndexOfSupport(support) > 0 && GetSupportCount() > 1;
}

void CBeamFigure::OnViewChanged(const CVnRect& previousVisible) {
  if (!m_pView) return;
  // The middle of the area seen before is scrolled to, so the user keeps the same part of the beam
  // in sight.
  const CVnPoint centre((previousVisible.p1.x + previousVisible.p2.x) / 2,
                        (previousVisible.p1.y + previousVisible.p2.y) / 2);
  ScrollTo(ViewToFigure(centre), 4);
}

// True for one object or none; several selected objects count only if they are supports without
// exception.
BOOL CBeamFigure::HasCurrentObject() {
  if (GetSelectionCount() < 2) return TRUE;
  for (CVnDrawObject* object : m_selection) {
    if (!dynamic_cast<CSupportFigObj*>(object->GetFigureObject())) return FALSE;
  }
  return TRUE;
}

int CBeamFigure::GetSelectionRow(CVnDrawObject* pObject) const {
  CVnFigureObject* owner = pObject ? pObject->GetFigureObject() : nullptr;
  if (auto* span = dynamic_cast<CBeamFigObj*>(owner)) return IndexOfSpan(span);
  if (auto* support = dynamic_cast<CSupportFigObj*>(owner)) return IndexOfSupport(support);
  return -1;
}

// The lengths are written once the move has ended, not at each step of a drag.
void CBeamFigure::EndMoveSelection(CVnDrawObject* pObject, CSize offset) {
  CVnFigure::EndMoveSelection(pObject, offset);
  FlushPendingEdits();
}

// --- Edits -----------------------------------------------------------------------------------

int CBeamFigure::LocateOnBeam(CPoint point, float& beamX, float& localX) {
  // Returns 1 with localX from the start of the span hit, or 0 with localX from the nearer end of
  // the beam. With spans 0 to 3000 and 3000 to 7000, a snapped x of 5000 gives 1 and 2000, 7500
  // gives 0 and 500, and -200 gives 0 and -200. On an inner support the left span is found first.
  CVnPoint world = ViewToWorld(point);
  if (m_pView) m_pView->SnapPoint(world);
  beamX = world.x;
  if (beamX < 0.0f) {
    localX = beamX;
    return 0;
  }
  for (int i = 0; i < GetSpanCount(); ++i) {
    CBeamFigObj* span = GetSpan(i);
    if (beamX >= span->GetStart() && beamX <= span->GetEnd()) {
      localX = beamX - span->GetStart();
      return 1;
    }
  }
  CSupportFigObj* last = GetSupport(GetSupportCount() - 1);
  localX = beamX - (last ? last->GetPosition().x : 0.0f);
  return 0;
}

// Whichever support would end up inside the beam must not be of an end type. Beyond the last
// support that is the present last one; at or before it, it is the new one. With one support or
// none there is nothing to refuse.
BOOL CBeamFigure::CanAppendSpan(float x, int type) {
  if (GetSupportCount() <= 1) return TRUE;
  CSupportFigObj* last = GetSupport(GetSupportCount() - 1);
  const BOOL refused = x > last->GetPosition().x ? IsEndType(last->GetType()) : IsEndType(type);
  if (refused) {
    MessageBox(BeamStrings::kCannotAppendSpan, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

// Without supports the first one and a span up to x are made; with one support a span is added
// from 0. From two supports on, a point within a span splits it and a point beyond the beam
// appends a span. A resulting span shorter than kMinSpanLength is refused before the model is
// touched.
BOOL CBeamFigure::AddSupportAt(float x, int type) {
  CBeamModel* model = GetModel();
  if (!model || !CanAppendSpan(x, type)) return FALSE;
  auto refuse = [] {
    MessageBox(kIdsBadSpanLength, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  };
  const int supports = GetSupportCount();
  if (supports == 0) {
    if (x < kMinSpanLength) return refuse();
    BeginUpdateLevel();
    m_pNodeInfo->InsertRecord(kInsertFirstSupport, 0, kListEditFlags, this);
    // The new support is in the same update level as the span, so the view does not paint a beam
    // with one support in between.
    const BOOL done = AppendSpan(0.0f, x, type);
    EndUpdateLevel();
    return done;
  }
  if (supports == 1) return x < kMinSpanLength ? refuse() : AppendSpan(0.0f, x, type);
  double local = 0.0;
  const int index =
      dynamic_cast<CStavKBList*>(model->GetModelList(BeamListIds::kSpans))->FindSpanAt(x, local);
  if (index >= 0) {
    CBeamFigObj* span = GetSpan(index);
    const float a = static_cast<float>(local);
    // Both parts of a split span keep a length, as an appended span must.
    if (!span || a < kMinSpanLength || span->GetLength() - a < kMinSpanLength) return refuse();
    return SplitSpan(index, a, type);
  }
  const float end = GetSupport(supports - 1)->GetPosition().x;
  // With x left of the last support the difference is negative, so a point in front of the beam is
  // refused here too.
  return x - end < kMinSpanLength ? refuse() : AppendSpan(end, x, type);
}

// Inserting the span's row must also bring its end support, expected at row + 1. GetSpan sees the
// new objects although the updates are held, because IndexObjects carries out a rebuild that is
// due. If either object is missing, nothing more is written and the result is FALSE.
BOOL CBeamFigure::AppendSpan(float, float x, int type) {
  CVnRecordList* bars = GetModel()->GetModelList(BeamListIds::kSpans);
  const int row = bars->GetRecordCount();
  BeginUpdateLevel();
  m_pSpanInfo->InsertRecord(0, row, kListEditFlags, this);
  CBeamFigObj* span = GetSpan(row);
  CSupportFigObj* end = GetSupport(row + 1);
  BOOL done = span && end;
  if (done) {
    SetSpanEnd(span, x, TRUE);
    SetSupportType(end, type, TRUE);
  }
  EndUpdateLevel();
  return done;
}

BOOL CBeamFigure::SplitSpan(int index, float local, int type) {
  CBeamFigObj* span = GetSpan(index);
  // Copied now, because the insert below makes the objects anew and the span pointer is no longer
  // valid after it.
  const float start = span->GetStart(), oldEnd = span->GetEnd();
  const int code = span->GetSectionCode();
  // Both parts are the span they were cut from: they keep its
  // cross-section, and with it its self-weight.
  auto* bar = dynamic_cast<CStavVnElem*>(GetBarRecord(index));
  CTGeomVnRec* geometry = bar ? bar->GetSegmentGeometry(0.0, FALSE) : nullptr;
  CVnRecordList* nodes = GetModel()->GetModelList(BeamListIds::kNodes);
  const int count = nodes->GetRecordCount();
  // The supports' description inserts before the last support by adding a
  // support behind it: the beam's end support then keeps its own data at
  // the end, where the new support must not take it over.
  CVnRecord* end = nodes->GetRecordAt(index + 1);
  // True when the span to be cut ends at the beam's last support: with 3 supports that is index 1.
  const BOOL lastSpan = index + 1 == count - 1;
  const int endType = end->GetInt(CKnuteOpplKBElem::kColType);
  const float endWidth = end->GetFloat(CKnuteOpplKBElem::kColWidth);
  CVnRecord* endBelow = end->GetPointer(CKnuteOpplKBElem::kColColumnBelow);
  CVnRecord* endAbove = end->GetPointer(CKnuteOpplKBElem::kColColumnAbove);
  BeginUpdateLevel();
  m_pNodeInfo->InsertRecord(kInsertSupport, index + 1, kListEditFlags, this);
  CSupportFigObj* support = GetSupport(index + 1);
  CBeamFigObj* left = GetSpan(index);
  BOOL done = support && left && GetSpan(index + 1);
  // The old end record now stands where the new support belongs, so its data are written to the
  // record behind it. Cutting span 1 of a beam with 3 supports leaves the old end record at row 2,
  // and its width, columns and type go to row 3.
  if (done && lastSpan && nodes->GetRecordCount() == count + 1 && nodes->GetRecordAt(index + 1) == end) {
    const int row = index + 2;
    SetCellFloat(m_pNodeInfo.get(), endWidth, kNodeWidthColumn, row, 0);
    SetCellPointer(m_pNodeInfo.get(), endBelow, kNodeBelowColumn, row, 0);
    SetCellPointer(m_pNodeInfo.get(), endAbove, kNodeAboveColumn, row, 0);
    SetSupportType(GetSupport(row), endType, TRUE);
  }
  if (done) {
    // The span keeps its record as the part before the support; the new
    // span beyond it takes what was set for the span, and the loads there.
    CBeamModel* model = GetModel();
    CBeamRoot* root = model ? AsBeamRoot(model->GetModelRecord()) : nullptr;
    auto* beyond = dynamic_cast<CStavVnElem*>(GetBarRecord(index + 1));
    // Done before the lengths and the cross-section are written below, and only if the left part
    // still has the record the span had.
    if (root && bar && beyond && GetBarRecord(index) == bar) root->OnSpanCut(bar, beyond, local);
    SetSupportType(support, type, TRUE);
    // Cutting a span from 0 to 6000 at 2000 first sets the left end to 2000, which shifts
    // everything behind it. Setting the right part's end to the old 6000 then gives it the length
    // 4000 and brings the later supports back to their places.
    SetSpanEnd(left, start + local, TRUE);
    left->SetSectionCode(code);
    if (CBeamFigObj* right = GetSpan(index + 1)) SetSpanEnd(right, oldEnd, TRUE);
    ApplyGeometry(index, geometry);
    ApplyGeometry(index + 1, geometry);
  }
  EndUpdateLevel();
  return done;
}

BOOL CBeamFigure::SetSupportType(CSupportFigObj* support, int type, BOOL writeBack) {
  if (!support) return FALSE;
  // Checked only for the user's own changes; a type coming from the record is shown as it is. On
  // refusal neither the object nor the record changes.
  if (writeBack && IsEndType(type) && !IsFirstObject(support) && !IsLastObject(support)) {
    MessageBox(BeamStrings::kNotAtEnd, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  support->SetType(type);
  if (writeBack) SetCellInt(m_pNodeInfo.get(), type, kNodeTypeColumn, IndexOfSupport(support), 0);
  Invalidate();
  return TRUE;
}

// Moves a support between its neighbours and leaves the other supports alone, unlike SetSpanEnd.
// With spans 0 to 3000 and 3000 to 7000, moving the inner support to 3500 makes both 3500 long and
// the beam still ends at 7000.
BOOL CBeamFigure::MoveSupport(CSupportFigObj* support, float x) {
  const int index = IndexOfSupport(support);
  // The first support stays where the beam starts.
  if (index <= 0) return FALSE;
  CBeamFigObj* left = support->GetLeftSpan();
  CBeamFigObj* right = support->GetRightSpan();
  const float lower = left ? left->GetStart() : 0.0f;
  const float upper = right ? right->GetEnd() : kNoUpperBound;
  // Strictly between the limits, so neither span gets the length 0. Written as a negation, the
  // test also refuses an x that is not a number.
  if (!(lower < x && x < upper)) return FALSE;
  const CVnSize d(x - support->GetPosition().x, 0.0f);
  support->OffsetWorld(d);
  if (left) left->MoveSecondCorner(d);
  if (right) right->MoveFirstCorner(d);
  Invalidate();
  // Nothing is written yet: FlushPendingEdits stores the lengths later. A move that comes from the
  // data needs no writing.
  if (!m_bUpdatingFromData) m_pPendingSupport = support;
  return TRUE;
}

// Changes the length of one span and keeps those behind it. With spans of 3000 and 4000, setting
// the first end to 3500 moves the second span to 3500 to 7500. An x before the span's start is
// refused, the start itself is accepted.
BOOL CBeamFigure::SetSpanEnd(CBeamFigObj* span, float x, BOOL writeBack) {
  const int index = IndexOfSpan(span);
  if (index < 0 || x < span->GetStart()) return FALSE;
  const CVnSize d(x - span->GetEnd(), 0.0f);
  span->MoveSecondCorner(d);
  if (CSupportFigObj* end = span->GetEndSupport()) end->OffsetWorld(d);
  const auto& spans = Spans();
  // Mode 2 moves each later span with its end support. Its start support has already been moved by
  // the span before, so each support moves once.
  for (size_t i = static_cast<size_t>(index) + 1; i < spans.size(); ++i) spans[i]->MoveWithSupport(d, 2);
  Invalidate();
  if (writeBack) WriteSpanLength(index, span->GetLength());
  return TRUE;
}

void CBeamFigure::FlushPendingEdits() {
  CSupportFigObj* support = m_pPendingSupport;
  // Taken out before the writes, so a nested call finds nothing pending.
  m_pPendingSupport = nullptr;
  // The lookup may itself carry out a due rebuild, which deletes the support. The pointer is
  // therefore only compared with the present objects before it is used.
  if (!support || IndexOfSupport(support) < 0) return;
  BeginUpdateLevel();
  if (CBeamFigObj* left = support->GetLeftSpan()) WriteSpanLength(IndexOfSpan(left), left->GetLength());
  if (CBeamFigObj* right = support->GetRightSpan()) WriteSpanLength(IndexOfSpan(right), right->GetLength());
  EndUpdateLevel();
}

void CBeamFigure::ApplyStandardGeometry(int spanIndex) {
  CBeamModel* model = GetModel();
  if (CBeamRoot* root = model ? AsBeamRoot(model->GetModelRecord()) : nullptr)
    root->ApplyStandardGeometryToSpan(spanIndex);
}

// Does nothing without a cross-section or when the span already has it, so SplitSpan can call it
// for both parts.
void CBeamFigure::ApplyGeometry(int spanIndex, CTGeomVnRec* geometry) {
  auto* bar = dynamic_cast<CStavVnElem*>(GetBarRecord(spanIndex));
  CBeamModel* model = GetModel();
  CBeamRoot* root = model ? AsBeamRoot(model->GetModelRecord()) : nullptr;
  if (root && bar && geometry && bar->GetSegmentGeometry(0.0, FALSE) != geometry)
    root->ApplyGeometryToSpan(spanIndex, geometry);
}

// The span's index in the figure is also its row in the spans' grid description.
BOOL CBeamFigure::WriteSpanLength(int index, float length) {
  return SetCellFloat(m_pSpanInfo.get(), length, kSpanLengthColumn, index, 0);
}

// --- Objects ---------------------------------------------------------------------------------

void CBeamFigure::IndexObjects() const {
  // Whoever asks for the objects before the held updates end gets them made
  // anew from the records first.
  if (m_bRebuildDue) const_cast<CBeamFigure*>(this)->RebuildNow();
  // The lists are filled again only after the set of objects has changed, so repeated lookups need
  // no new scan.
  if (m_nIndexedGeneration == GetObjectsGeneration()) return;
  m_spans.clear();
  m_supports.clear();
  for (const auto& object : m_objects) {
    if (auto* span = dynamic_cast<CBeamFigObj*>(object.get()))
      m_spans.push_back(span);
    else if (auto* support = dynamic_cast<CSupportFigObj*>(object.get()))
      m_supports.push_back(support);
  }
  m_nIndexedGeneration = GetObjectsGeneration();
}

// The reference is to the cached list, which a later call may clear and fill again. Do not keep
// it, or the pointers in it, across an insert or a rebuild.
const std::vector<CBeamFigObj*>& CBeamFigure::Spans() const {
  IndexObjects();
  return m_spans;
}

const std::vector<CSupportFigObj*>& CBeamFigure::Supports() const {
  IndexObjects();
  return m_supports;
}

int CBeamFigure::GetSpanCount() const { return static_cast<int>(Spans().size()); }

int CBeamFigure::GetSupportCount() const { return static_cast<int>(Supports().size()); }

// Gives -1 for null and for an object no longer in the figure.
int CBeamFigure::IndexOfSpan(const CBeamFigObj* span) const {
  const auto& spans = Spans();
  auto found = std::find(spans.begin(), spans.end(), span);
  return found != spans.end() ? static_cast<int>(found - spans.begin()) : -1;
}

int CBeamFigure::IndexOfSupport(const CSupportFigObj* support) const {
  const auto& supports = Supports();
  auto found = std::find(supports.begin(), supports.end(), support);
  return found != supports.end() ? static_cast<int>(found - supports.begin()) : -1;
}

// An index out of range gives null, so a -1 from a failed search can be passed on.
CBeamFigObj* CBeamFigure::GetSpan(int index) const {
  const auto& spans = Spans();
  return index >= 0 && index < static_cast<int>(spans.size()) ? spans[static_cast<size_t>(index)] : nullptr;
}

CSupportFigObj* CBeamFigure::GetSupport(int index) const {
  const auto& supports = Supports();
  return index >= 0 && index < static_cast<int>(supports.size()) ? supports[static_cast<size_t>(index)]
                                                                 : nullptr;
}

// Looks at the whole row of objects, which starts and ends with a support.
BOOL CBeamFigure::IsFirstObject(const CVnFigureObject* object) const {
  return !m_objects.empty() && m_objects.front().get() == object;
}

BOOL CBeamFigure::IsLastObject(const CVnFigureObject* object) const {
  return !m_objects.empty() && m_objects.back().get() == object;
}

// --- What the figure objects ask -----------------------------------------------------------

int CBeamFigure::GetSectionKind(int spanIndex) {
  CBeamModel* model = GetModel();
  // Without a model the kind is 0, which DrawSection shows as the letters "AI".
  return model ? model->GetBarSectionKind(spanIndex) : 0;
}

std::string CBeamFigure::GetGeometryName(int spanIndex) {
  std::string name;
  // Without a description the name stays empty, and DrawSection then writes none.
  if (m_pSpanInfo) m_pSpanInfo->GetGeometryName(spanIndex, name);
  return name;
}

void CBeamFigure::DrawSpanGeometry(int spanIndex, CVnDrawing* pDrawing, float x, float y, float size,
                                   float width) {
  if (CBeamModel* model = GetModel()) model->DrawSpanGeometry(spanIndex, pDrawing, x, y, size, width);
}

CVnRecord* CBeamFigure::GetNodeRecord(int index) const {
  CBeamModel* model = GetModel();
  CVnRecordList* nodes = model ? model->GetModelList(BeamListIds::kNodes) : nullptr;
  return nodes ? nodes->GetRecordAt(index) : nullptr;
}

CVnRecord* CBeamFigure::GetBarRecord(int index) const {
  CBeamModel* model = GetModel();
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  return spans ? spans->GetRecordAt(index) : nullptr;
}

// --- Helpers ---------------------------------------------------------------------------------

void CBeamFigure::BeginUpdateLevel() {
  // Each call needs its EndUpdateLevel on every way out, or the view goes on holding its updates.
  // Without a view both do nothing, and RebuildWhenDue rebuilds at once.
  if (m_pView) m_pView->BeginUpdate();
}

void CBeamFigure::EndUpdateLevel() {
  if (m_pView) m_pView->EndUpdate();
}

void CBeamFigure::RebuildLoads() {
  // The load figure is optional; where there is one, its objects are made anew to follow the
  // beam's.
  if (m_pLoadFigure) m_pLoadFigure->RebuildObjects();
}

void CBeamFigure::TellViewsDataEdited() {
  if (CZebDocument* document = GetDocument()) document->SendMessageToViews(VNM_CONTROLSTORED, 0, 0, nullptr);
}

void CBeamFigure::Invalidate() {
  // The window may not exist yet. FALSE leaves the background unerased when the view repaints.
  if (m_pView && m_pView->m_hWnd) m_pView->Invalidate(FALSE);
}
