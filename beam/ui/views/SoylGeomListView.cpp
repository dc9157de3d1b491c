/*
 * Binds the form's one-column grid to a list read from the model's root record; m_info must be
 * initialised with that root before the grid is bound to it.
 */
#include "beam/ui/views/SoylGeomListView.h"

#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/TegneInfo.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CSoylGeomListView, CBeamListView)

CSoylGeomListView::CSoylGeomListView() : CBeamListView(kFormId, 0) {
  SetHelpId(HelpContexts::kColumnList);
  SetHelpContext(1879);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CSoylGeomListView::~CSoylGeomListView() = default;

void CSoylGeomListView::BindControls() {
  CVnRecord* root = BeamViews::RootOf(this);
  if (!root) return;
  m_info.Init(root);
  BindListGrid(&m_info, 1);
  // The layout and the first load need the grid, so both are skipped when there is none.
  if (!m_pGrid) return;
  BeamViews::SetupColumns(m_pGrid, {{1, 1870, 1870, 0}}, SSC_STATIC);
  m_pGrid->SetColumnWidth(1, 30);
  m_pGrid->Reload();
}
