/*
 * Supplies CPelmoGridView with the row description and six columns of the read-only strengths
 * table.
 */
#include "programs/VNPELM/views/TFasPelmoSnittView.h"

#include "framework/ui/SpreadControl.h"
#include "platform/gui/SpreadDispatch.h"
#include "programs/VNPELM/records/TFasPelmoSnittInfo.h"

IMPLEMENT_DYNCREATE(CTFasPelmoSnittView, CPelmoGridView)

CTFasPelmoSnittView::CTFasPelmoSnittView() : CPelmoGridView(kFormId, kGridId, 1640, TRUE) {}
CTFasPelmoSnittView::~CTFasPelmoSnittView() = default;

std::unique_ptr<CVnSpreadInfo> CTFasPelmoSnittView::CreateInfo() {
  return std::make_unique<CTFasPelmoSnittInfo>();
}

std::vector<CPelmoGridView::Column> CTFasPelmoSnittView::GetColumns() const {
  // Info column 0 is left out here too. The text ids do not follow the grid order: column 3 has
  // the lowest, 1364.
  return {{1, 1, 1372, 1374}, {2, 2, 1376, 1378}, {3, 3, 1364, 1366},
          {4, 4, 1368, 1370}, {5, 5, 1380, 1382}, {6, 6, 1384, 1386}};
}
