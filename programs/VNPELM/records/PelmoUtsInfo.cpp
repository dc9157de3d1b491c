/*
 * Describes the first record of the root's printout list as a grid in which columns 0 to 6 map
 * onto the record columns of the same number.
 */
#include "programs/VNPELM/records/PelmoUtsInfo.h"

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/material/TreMaterVnRec.h"

IMPLEMENT_DYNCREATE(CPelmoUtsInfo, CVnSpreadInfo)

CPelmoUtsInfo::CPelmoUtsInfo() = default;
CPelmoUtsInfo::~CPelmoUtsInfo() = default;

void CPelmoUtsInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CPelmoAnalVnRec* root = AsPelmoAnalVnRec(owner);
  if (!root) root = GetPelmoRoot(owner);
  if (!root) return;
  // A missing printout list gives a null source, but the columns are declared all the same.
  SetSource(root->GetPrintoutList() ? root->GetPrintoutList()->GetRecordAt(0) : nullptr);
  for (int column = 0; column <= 6; ++column) SetColumn(column, column, -1, nullptr);
}
