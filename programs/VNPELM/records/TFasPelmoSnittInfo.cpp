/*
 * Shows the strengths in each capacity record's linked result as grid columns 1 to 6, with the
 * rows from the root's capacity list.
 */
#include "programs/VNPELM/records/TFasPelmoSnittInfo.h"

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"

using R = CTreKapStavResult;

IMPLEMENT_DYNCREATE(CTFasPelmoSnittInfo, CVnSpreadInfo)

CTFasPelmoSnittInfo::CTFasPelmoSnittInfo() = default;
CTFasPelmoSnittInfo::~CTFasPelmoSnittInfo() = default;

void CTFasPelmoSnittInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CPelmoAnalVnRec* root = AsPelmoAnalVnRec(owner);
  if (!root) root = GetPelmoRoot(owner);
  if (!root) return;
  SetSource(root->GetCapacityList());
  // The info number doubles as the result's column number: info 3 reads result column 3, so
  // renumbering those columns would shift this grid.
  for (int info = 1; info <= 6; ++info) SetColumn(info, CTreKapStavRec::kColResult, info, nullptr);
}
