// The property editing of the beam figure: a support or a span in its
// dialog, several at once with the values copied to the others.

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StatikkStav.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/dialogs/KnuteOpplKBProp.h"
#include "beam/ui/dialogs/StavVnProp.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/output/VnDrawObject.h"
#include "framework/output/VnDrawView.h"

namespace {

// The record flags of a user's edit made by a figure.
constexpr DWORD kUserEdit = VNCF_FIGURE_EDIT;

}  // namespace

// The object under the mouse wins even when it is not selected, so the edited object need not be
// part of the selection. Returns null when there is neither a hit nor a selection.
CVnDrawObject* CBeamFigure::GetObjectToEditNow() const {
  if (CVnDrawObject* hit = HitTestAtMouse()) return hit;
  // Without an object under the mouse (the keyboard), the selected one.
  return GetSelectionCount() > 0 ? GetSelection().front() : nullptr;
}

// The class of the figure object that owns the hit picks the dialog, and an owner that is neither
// a support nor a span opens none. From a mixed selection only objects of the edited one's kind go
// along as the others, without the edited one itself.
void CBeamFigure::EditCurrentObject() {
  CVnDrawObject* object = GetObjectToEditNow();
  if (!object || !IsEditable()) return;
  CVnFigureObject* owner = object->GetFigureObject();
  // Opened after the early return, so that each way through the rest of the method reaches the
  // matching EndUpdateLevel.
  BeginUpdateLevel();
  if (auto* support = dynamic_cast<CSupportFigObj*>(owner)) {
    std::vector<CSupportFigObj*> others;
    for (CVnDrawObject* selected : GetSelection()) {
      auto* other = dynamic_cast<CSupportFigObj*>(selected->GetFigureObject());
      if (other && other != support) others.push_back(other);
    }
    EditSupports(support, others);
  } else if (auto* span = dynamic_cast<CBeamFigObj*>(owner)) {
    std::vector<CBeamFigObj*> others;
    for (CVnDrawObject* selected : GetSelection()) {
      auto* other = dynamic_cast<CBeamFigObj*>(selected->GetFigureObject());
      if (other && other != span) others.push_back(other);
    }
    EditSpans(span, others);
  }
  EndUpdateLevel();
}

void CBeamFigure::EditSupports(CSupportFigObj* support, const std::vector<CSupportFigObj*>& others) {
  CVnRecord* node = GetNodeRecord(IndexOfSupport(support));
  if (!node) return;
  std::vector<CVnRecord*> nodes;
  for (CSupportFigObj* other : others) {
    if (CVnRecord* record = GetNodeRecord(IndexOfSupport(other))) nodes.push_back(record);
  }
  // Counts the whole selection, not just the supports: one support and one span make a multiple
  // edit with an empty node list, and the copying loop then has nothing to do.
  const BOOL multi = GetSelectionCount() >= 2;
  CKnuteOpplKBProp dialog(node, multi, m_pView);
  dialog.SetVnDocument(GetDocument());
  dialog.SetOtherRecords(nodes);
  if (dialog.DoModal() != IDOK || !multi) return;
  if (!dialog.IsLeftAlone(CKnuteOpplKBProp::kType)) {
    const int type = dialog.GetRecord()->GetInt(CKnuteOpplKBElem::kColType);
    for (CVnRecord* other : nodes) {
      // Records that already hold the type are passed over, so no edit is made for an unchanged
      // value.
      if (other->GetInt(CKnuteOpplKBElem::kColType) != type)
        other->EditIntOrBool(type, kUserEdit, this, CKnuteOpplKBElem::kColType);
    }
  }
  dialog.EndMultiEdit();
}

// Runs like EditSupports, but copies three values that live in different places: the length in the
// span record, the axis distance in its statics record and the cross-section through the span
// list.
void CBeamFigure::EditSpans(CBeamFigObj* span, const std::vector<CBeamFigObj*>& others) {
  CVnRecord* bar = GetBarRecord(IndexOfSpan(span));
  if (!bar) return;
  std::vector<CVnRecord*> bars;
  for (CBeamFigObj* other : others) {
    if (CVnRecord* record = GetBarRecord(IndexOfSpan(other))) bars.push_back(record);
  }
  const BOOL multi = GetSelectionCount() >= 2;
  CStavVnProp dialog(bar, multi, m_pView);
  dialog.SetVnDocument(GetDocument());
  dialog.SetOtherRecords(bars);
  if (dialog.DoModal() != IDOK || !multi) return;
  // The edited span's values (its record may have been replaced by a new
  // cross-section of another kind).
  CVnRecord* edited = dialog.GetRecord();
  const float length = edited->GetFloat(CStavVnElem::kColLength);
  const float distance = CStavVnProp::AxisDistanceOf(edited);
  CTGeomVnRec* geometry = CStavVnProp::GeometryOf(edited);
  CBeamModel* model = GetModel();
  auto* list = model ? dynamic_cast<CStavKBList*>(model->GetModelList(BeamListIds::kSpans)) : nullptr;
  // Rows rather than records: a new cross-section may replace a record.
  std::vector<int> rows;
  for (CVnRecord* other : bars) rows.push_back(list ? list->IndexOf(other) : -1);
  for (int row : rows) {
    auto* other = list ? dynamic_cast<CStavVnElem*>(list->GetRecordAt(row)) : nullptr;
    if (!other) continue;
    if (!dialog.IsLeftAlone(CStavVnProp::kLength) && other->GetFloat(CStavVnElem::kColLength) != length)
      other->EditFloat(length, kUserEdit, this, CStavVnElem::kColLength);
    // The axis distance is column 0 of the statics record; a span without such a record keeps its
    // other values and skips this one.
    CVnRecord* statics = other->GetStatikkObject();
    if (!dialog.IsLeftAlone(CStavVnProp::kAxisDistance) && statics && statics->GetFloat(0) != distance)
      statics->EditFloat(distance, kUserEdit, this, 0);
    // Geometries are compared by pointer, not by content. This step comes last for the span,
    // because it may replace the record that other points to; the next round fetches its own
    // record by row.
    if (!dialog.IsLeftAlone(CStavVnProp::kGeometry) && geometry && CStavVnProp::GeometryOf(other) != geometry)
      list->SetSpanGeometry(other, geometry);
  }
  dialog.EndMultiEdit();
}
