#include "programs/VNPELM/records/TPelmoKapSnittInfo.h"

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"

using R = CTreKapStavResult;

IMPLEMENT_DYNCREATE(CTPelmoKapSnittInfo, CVnSpreadInfo)

CTPelmoKapSnittInfo::CTPelmoKapSnittInfo() = default;
CTPelmoKapSnittInfo::~CTPelmoKapSnittInfo() = default;

void CTPelmoKapSnittInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CPelmoAnalVnRec* root = AsPelmoAnalVnRec(owner);
  if (!root) root = GetPelmoRoot(owner);
  if (!root) return;
  SetSource(root->GetLoadCaseList());
  for (int info = 0; info <= 4; ++info) SetColumn(info, CTreKapTverrRec::kColN + info, -1, nullptr);
  // The capacity records' list is the other source of their columns: a
  // value typed in one window reaches the grids of the others through it.
  for (int info = 5; info <= 7; ++info)
    SetColumn(info, CTreKapTverrRec::kColMemberCapacity, CTreKapStavRec::kColLoadClass + info - 5,
              root->GetCapacityList());
}
