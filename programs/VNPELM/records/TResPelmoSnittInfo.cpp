/*
 * Presents four utilisations for each capacity record as grid columns 0 to 3, taking the rows from
 * the root's capacity list and the values from each record's linked result.
 */
#include "programs/VNPELM/records/TResPelmoSnittInfo.h"

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"

using R = CTreKapStavResult;

IMPLEMENT_DYNCREATE(CTResPelmoSnittInfo, CVnSpreadInfo)

CTResPelmoSnittInfo::CTResPelmoSnittInfo() = default;
CTResPelmoSnittInfo::~CTResPelmoSnittInfo() = default;

void CTResPelmoSnittInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CPelmoAnalVnRec* root = AsPelmoAnalVnRec(owner);
  if (!root) root = GetPelmoRoot(owner);
  if (!root) return;
  SetSource(root->GetCapacityList());
  // The four result columns must stay consecutive: info 2 reads kColTensionBending + 2.
  for (int info = 0; info <= 3; ++info)
    SetColumn(info, CTreKapStavRec::kColResult, CTreKapStavResult::kColTensionBending + info, nullptr);
}
