#include "programs/VNKALB/views/KnuteOpplKalbAlfaView.h"

#include <memory>

#include "beam/ui/views/BeamViewSupport.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "platform/gui/SpreadDispatch.h"
#include "programs/VNKALB/grids/StavKalbInfo.h"
#include "timber/checks/TreStavVnElem.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKalbAlfaView, CKnuteOpplKBAlfaView)

namespace {

constexpr UINT kIdsLengthLt = 3152;        // "Vippelengde"
constexpr UINT kIdsLengthLtHeader = 3154;  // "Llt(mm)"

}  // namespace

CKnuteOpplKalbAlfaView::CKnuteOpplKalbAlfaView() { SetHelpContext(3474); }

CKnuteOpplKalbAlfaView::~CKnuteOpplKalbAlfaView() = default;

void CKnuteOpplKalbAlfaView::CreateBarInfo() { m_pBarInfo = std::make_unique<CStavKalbInfo>(); }

void CKnuteOpplKalbAlfaView::BindControls() {
  CKnuteOpplKBAlfaView::BindControls();
  CStavKBSpreadControl* grid = GetSpanGrid();
  if (!grid || !GetBarInfo() || grid->GetMaxCols() >= kLengthLtColumn) return;
  // The grid's column data are made for its column count: it is set up
  // again with the fifth column and bound anew.
  grid->SetMaxCols(kLengthLtColumn);
  grid->Init(TRUE);
  m_formData.BindSpreadInfo(kSpanGrid, GetBarInfo(), 0);
  FormatGrid();
}

void CKnuteOpplKalbAlfaView::FormatGrid() {
  CStavKBSpreadControl* grid = GetSpanGrid();
  if (!grid) return;
  // Bound before the base's layout reloads the grid, which takes the
  // columns' value types from their cells.
  if (grid->GetMaxCols() >= kLengthLtColumn)
    grid->SetColumnBinding(kLengthLtColumn, static_cast<int>(kIdsLengthLt), CStavKalbInfo::kLengthLt);
  CKnuteOpplKBAlfaView::FormatGrid();
  grid->SetColumnWidth(kLengthLtColumn, 6.54);
  BeamViews::SetupColumns(
      grid, {{kLengthLtColumn, static_cast<int>(kIdsLengthLt), kIdsLengthLtHeader, CStavKalbInfo::kLengthLt}},
      SSC_EDIT);
  grid->Reload();
}
