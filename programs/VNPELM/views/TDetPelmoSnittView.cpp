/*
 * Supplies CPelmoGridView with the row description and ten columns of the read-only details table;
 * the base class does the binding.
 */
#include "programs/VNPELM/views/TDetPelmoSnittView.h"

#include "framework/ui/SpreadControl.h"
#include "platform/gui/SpreadDispatch.h"
#include "programs/VNPELM/records/TDetPelmoSnittInfo.h"

IMPLEMENT_DYNCREATE(CTDetPelmoSnittView, CPelmoGridView)

CTDetPelmoSnittView::CTDetPelmoSnittView() : CPelmoGridView(kFormId, kGridId, 1638, TRUE) {}
CTDetPelmoSnittView::~CTDetPelmoSnittView() = default;

std::unique_ptr<CVnSpreadInfo> CTDetPelmoSnittView::CreateInfo() {
  return std::make_unique<CTDetPelmoSnittInfo>();
}

std::vector<CPelmoGridView::Column> CTDetPelmoSnittView::GetColumns() const {
  // Info column 0 is left out, so both numberings run from 1. Each header id is its help id plus
  // 2, as 1344 and 1346.
  return {{1, 1, 1344, 1346}, {2, 2, 1348, 1350},  {3, 3, 1352, 1354}, {4, 4, 1356, 1358},
          {5, 5, 1320, 1322}, {6, 6, 1332, 1334},  {7, 7, 1324, 1326}, {8, 8, 1336, 1338},
          {9, 9, 1328, 1330}, {10, 10, 1340, 1342}};
}
