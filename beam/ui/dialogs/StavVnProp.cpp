/*
 * Edits the length, the axis distance and the cross-section of a span. The first two are bound
 * through m_info, while the cross-section is a plain combo box that AfterCommit reads and applies
 * itself. The combo box holds the names in the order of the model's list, so an item's index is
 * also the record's row; InitDialogData and GetChosenGeometry both rely on that.
 */
#include "beam/ui/dialogs/StavVnProp.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/StatikkStav.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/sketches/HovedGeomTegneInfo.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecordList.h"
#include "platform/gui/ComboBox.h"

IMPLEMENT_DYNAMIC(CStavVnProp, CBjelkePropDialog)

CStavVnProp::CStavVnProp(CVnRecord* pSpan, BOOL bMultiEdit, CWnd* pParentWnd)
    : CBjelkePropDialog(kDialogId, pSpan, bMultiEdit, pParentWnd) {
  SetHelpSource(std::make_shared<CHovedGeomTegneInfo>());
}

CStavVnProp::~CStavVnProp() = default;

// Takes the cross-section at position 0.0 of the span; a record that is no span gives null.
CTGeomVnRec* CStavVnProp::GeometryOf(CVnRecord* span) {
  auto* bar = dynamic_cast<CStavVnElem*>(span);
  return bar ? bar->GetSegmentGeometry(0.0, FALSE) : nullptr;
}

// Gives 0 where the record is no span or has no statics object.
float CStavVnProp::AxisDistanceOf(CVnRecord* span) {
  auto* bar = dynamic_cast<CStavVnElem*>(span);
  CVnRecord* statics = bar ? bar->GetStatikkObject() : nullptr;
  return statics ? statics->GetFloat(0) : 0.0f;
}

void CStavVnProp::InitDialogData() {
  auto* span = dynamic_cast<CStavVnElem*>(m_pRecord);
  if (!span) return;
  m_info.SetSource(span);
  m_info.SetColumn(0, CStavVnElem::kColLength, -1, nullptr);
  m_formData.BindSpreadInfo(kLength, &m_info, 0);
  if (CVnRecord* statics = span->GetStatikkObject()) {
    // The axis distance is kept in the statics object, not in the span, so it enters as a foreign
    // column. Without that object the field stays unbound.
    m_info.SetForeignColumn(1, 0, statics);
    m_formData.BindSpreadInfo(kAxisDistance, &m_info, 1);
  }
  // The cross-sections by name, the span's chosen.
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kGeometry));
  CBeamModel* model = GetBeamModel(span);
  CVnRecordList* geometries = model ? model->GetModelList(BeamListIds::kGeometries) : nullptr;
  // The length and the axis distance are bound by now and work even if the combo box cannot be
  // filled.
  if (!combo || !geometries) return;
  combo->ResetContent();
  for (int i = 0; i < geometries->GetRecordCount(); ++i)
    combo->AddString(geometries->GetRecordAt(i)->GetString(CTGeomVnRec::kColName));
  // The items stand in the list's order: the span's own by its place, also
  // where another cross-section has its name.
  CTGeomVnRec* own = GeometryOf(span);
  combo->SetCurSel(own ? geometries->IndexOf(own) : -1);
}

void CStavVnProp::BlankDifferingFields() {
  BlankEditIfDiffering(kLength, [](CVnRecord* r) { return r->GetFloat(CStavVnElem::kColLength); });
  BlankEditIfDiffering(kAxisDistance, [](CVnRecord* r) { return AxisDistanceOf(r); });
  // Cross-sections compared by identity.
  BlankComboIfDiffering(kGeometry, [](CVnRecord* r) {
    CTGeomVnRec* geometry = GeometryOf(r);
    CBeamModel* model = GetBeamModel(r);
    CVnRecordList* list = model ? model->GetModelList(BeamListIds::kGeometries) : nullptr;
    // The comparison is given a float, so the list index stands for the record. Two cross-sections
    // with the same name still differ, and -1 sets a span without one apart from those that have
    // one.
    return list && geometry ? static_cast<float>(list->IndexOf(geometry)) : -1.0f;
  });
}

CTGeomVnRec* CStavVnProp::GetChosenGeometry() {
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kGeometry));
  CBeamModel* model = GetBeamModel(m_pRecord);
  CVnRecordList* geometries = model ? model->GetModelList(BeamListIds::kGeometries) : nullptr;
  if (!combo || !geometries || combo->GetCurSel() < 0) return nullptr;
  // The cross-section at the item's place (the list as offered).
  auto* geometry = dynamic_cast<CTGeomVnRec*>(geometries->GetRecordAt(combo->GetCurSel()));
  // The name is checked as well as the place: if the list has changed since the combo box was
  // filled, the row may hold another record, and then nothing counts as chosen.
  return geometry && geometry->GetName() == combo->GetLBText(combo->GetCurSel()) ? geometry : nullptr;
}

void CStavVnProp::AfterCommit() {
  if (IsLeftAlone(kGeometry)) return;
  CTGeomVnRec* geometry = GetChosenGeometry();
  auto* span = dynamic_cast<CStavVnElem*>(m_pRecord);
  auto* spans = span ? dynamic_cast<CStavKBList*>(span->GetOwnerList()) : nullptr;
  if (!geometry || !spans) return;
  // A cross-section the span already has is not set again, but the views are told in either case.
  // m_pRecord takes the record the call returns instead of relying on the old one.
  if (GeometryOf(span) != geometry) m_pRecord = spans->SetSpanGeometry(span, geometry);
  if (CVnDocument* document = GetVnDocument()) document->UpdateAllViews(nullptr, kHintGeometry, geometry);
}
