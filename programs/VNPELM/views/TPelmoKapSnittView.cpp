/*
 * Supplies CPelmoGridView with the editable load-case table: its row description, eight columns
 * and the cell types for numbers and the drop-down list.
 */
#include "programs/VNPELM/views/TPelmoKapSnittView.h"

#include "framework/ui/SpreadControl.h"
#include "platform/gui/SpreadDispatch.h"
#include "programs/VNPELM/records/TPelmoKapSnittInfo.h"

IMPLEMENT_DYNCREATE(CTPelmoKapSnittView, CPelmoGridView)

CTPelmoKapSnittView::CTPelmoKapSnittView() : CPelmoGridView(kFormId, kGridId, 1636, FALSE) {}
CTPelmoKapSnittView::~CTPelmoKapSnittView() = default;

std::unique_ptr<CVnSpreadInfo> CTPelmoKapSnittView::CreateInfo() {
  return std::make_unique<CTPelmoKapSnittInfo>();
}

std::vector<CPelmoGridView::Column> CTPelmoKapSnittView::GetColumns() const {
  // Info columns are out of grid order: grid column 2 shows info column 2, but 3 shows 1. The help
  // ids 1236 to 1252 must equal the force constants of CPelmoTegneinfoKraft, which highlights its
  // arrows by them.
  return {{1, 0, 1236, 1238}, {2, 2, 1240, 1242},        {3, 1, 1244, 1246}, {4, 4, 1248, 1250},
          {5, 3, 1252, 1254}, {6, 5, 1256, 1258, 10.17}, {7, 6, 1264, 1266}, {8, 7, 1268, 1270}};
}

void CTPelmoKapSnittView::FormatGrid(CSpreadControl* grid) {
  for (int col = 1; col <= 8; ++col)
    if (col != 6) grid->SetColumnCellType(SSC_FLOAT, col, TRUE);
  grid->SetColumnCellType(SSC_COMBOBOX, 6, TRUE);
  // Texts 1259 to 1263; the next id, 1264, already belongs to column 7.
  for (int n = 0; n < 5; ++n) grid->AddColumnListItemFromResource(6, n, 1259 + static_cast<UINT>(n));
  grid->ApplyColumnList(6);
  grid->SetColumnFlag1(6);
  grid->SetColumnFlag2(6);
}
