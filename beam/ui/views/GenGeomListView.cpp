/*
 * Lists the cross-section geometries in a grid of two static columns, name and kind. The base
 * class obtains the grid from CreateListGrid, and BindControls connects it to m_info and then lays
 * it out.
 */
#include "beam/ui/views/GenGeomListView.h"

#include <utility>
#include <vector>

#include "beam/statics/BeamModel.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "beam/ui/views/NodeListControlGeom.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/TegneInfo.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CGenGeomListView, CBeamListView)

CGenGeomListView::CGenGeomListView() : CBeamListView(kFormId, 0) {
  m_dwStretch = 0x180;
  SetHelpId(HelpContexts::kSectionGeometryList);
  SetHelpContext(1877);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CGenGeomListView::~CGenGeomListView() = default;

std::unique_ptr<CNodeListControlStatic> CGenGeomListView::CreateListGrid() {
  return std::make_unique<CNodeListControlGeom>();
}

void CGenGeomListView::BindControls() {
  CBeamModel* model = BeamViews::ModelOf(this);
  // Without a model nothing is bound, and the grid stays unformatted.
  if (!model) return;
  m_info.Init(model->GetModelRecord());
  BindListGrid(&m_info, 2);
  if (!m_pGrid) return;
  BeamViews::SetupColumns(m_pGrid, {{1, 1871, 1871, 0}, {2, 1068, 1070, 1}}, SSC_STATIC);
  m_pGrid->SetColumnWidth(1, 30);
  m_pGrid->SetColumnWidth(2, 12);
  // The kind is stored as a number, so column 2 gets a text for each value. The choices come from
  // the model, as in the spans grid of the main geometry, and must be in place before the Reload.
  std::vector<std::pair<int, UINT>> kinds;
  model->AddGeometryTypeChoices(kinds, CTGeomVnRec::kColKind);
  for (const auto& [value, text] : kinds) m_pGrid->AddColumnListItemFromResource(2, value, text);
  m_pGrid->SetColumnFlag1(2);
  m_pGrid->Reload();
}
