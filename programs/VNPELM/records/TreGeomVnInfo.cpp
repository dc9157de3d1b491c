/*
 * Joins two records in one grid row: the section name from the geometry record, which is the
 * grid's source, and the lengths and checks from the member, added as foreign columns.
 */
#include "programs/VNPELM/records/TreGeomVnInfo.h"

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"

IMPLEMENT_DYNCREATE(CTreGeomVnInfo, CVnSpreadInfo)

CTreGeomVnInfo::CTreGeomVnInfo() = default;
CTreGeomVnInfo::~CTreGeomVnInfo() = default;

void CTreGeomVnInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CPelmoAnalVnRec* root = AsPelmoAnalVnRec(owner);
  if (!root) root = GetPelmoRoot(owner);
  if (!root) return;
  SetSource(root->GetGeometry());
  // Info 1 and 2 are not set here; the member's columns start at 3.
  SetColumn(0, 0, -1, nullptr);
  CPelmStavElem* member = root->GetMember();
  const std::pair<int, int> memberColumns[] = {
      {3, CStavVnElem::kColLength},     {4, CTreStavVnElem::kColCheckY},  {5, CTreStavVnElem::kColLengthY},
      {6, CTreStavVnElem::kColCheckZ},  {7, CTreStavVnElem::kColLengthZ}, {8, CTreStavVnElem::kColCheckLt},
      {9, CTreStavVnElem::kColLengthLt}};
  // Each check is followed by its length: info 4 is kColCheckY and info 5 is kColLengthY.
  for (const auto& [info, column] : memberColumns) SetForeignColumn(info, column, member);
}
