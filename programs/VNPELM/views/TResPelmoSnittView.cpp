/*
 * Supplies CPelmoGridView with the row description and four columns of the read-only utilisation
 * table.
 */
#include "programs/VNPELM/views/TResPelmoSnittView.h"

#include "framework/ui/SpreadControl.h"
#include "platform/gui/SpreadDispatch.h"
#include "programs/VNPELM/records/TResPelmoSnittInfo.h"

IMPLEMENT_DYNCREATE(CTResPelmoSnittView, CPelmoGridView)

CTResPelmoSnittView::CTResPelmoSnittView() : CPelmoGridView(kFormId, kGridId, 1637, TRUE) {}
CTResPelmoSnittView::~CTResPelmoSnittView() = default;

std::unique_ptr<CVnSpreadInfo> CTResPelmoSnittView::CreateInfo() {
  return std::make_unique<CTResPelmoSnittInfo>();
}

std::vector<CPelmoGridView::Column> CTResPelmoSnittView::GetColumns() const {
  // Info columns count from 0, grid columns from 1 because of the row header: grid column 3 shows
  // info column 2.
  return {{1, 0, 1304, 1306}, {2, 1, 1308, 1310}, {3, 2, 1312, 1314}, {4, 3, 1316, 1318}};
}
