/*
 * Gives the cross-section item views their record kind and their list, and makes new
 * cross-sections through that list.
 */
#include "beam/ui/views/BasGeomView.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/ui/views/BeamViewSupport.h"

IMPLEMENT_DYNAMIC(CBasGeomView, CBeamItemView)

CBasGeomView::CBasGeomView(UINT nIDTemplate, int nameEditId) : CBeamItemView(nIDTemplate, nameEditId) {}
CBasGeomView::~CBasGeomView() = default;

// A selected source of another kind becomes null, which makes the base class look further for a
// record.
CVnRecord* CBasGeomView::AsShownRecord(CVnDataSource* source) { return dynamic_cast<CTGeomVnRec*>(source); }

CVnRecordList* CBasGeomView::GetRecordList() {
  CBeamModel* model = BeamViews::ModelOf(this);
  return model ? model->GetModelList(BeamListIds::kGeometries) : nullptr;
}

void CBasGeomView::OnNavNew() {
  CBeamModel* model = BeamViews::ModelOf(this);
  auto* list =
      model ? dynamic_cast<CTverrGeomKBList*>(model->GetModelList(BeamListIds::kGeometries)) : nullptr;
  if (!list) return;
  // When the list gives no new record, the view stays where it is.
  if (CTGeomVnRec* geometry = list->NewGeometry()) BeamViews::ShowInTree(this, geometry, 0);
}
