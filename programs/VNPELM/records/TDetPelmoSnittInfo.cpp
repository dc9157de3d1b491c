/*
 * Maps ten grid columns to the result details of each capacity record. The rows come from the
 * root's capacity list, and every column goes through the record's kColResult pointer to a column
 * of the linked result.
 */
#include "programs/VNPELM/records/TDetPelmoSnittInfo.h"

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"

using R = CTreKapStavResult;

IMPLEMENT_DYNCREATE(CTDetPelmoSnittInfo, CVnSpreadInfo)

CTDetPelmoSnittInfo::CTDetPelmoSnittInfo() = default;
CTDetPelmoSnittInfo::~CTDetPelmoSnittInfo() = default;

void CTDetPelmoSnittInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CPelmoAnalVnRec* root = AsPelmoAnalVnRec(owner);
  if (!root) root = GetPelmoRoot(owner);
  if (!root) return;
  SetSource(root->GetCapacityList());
  // Slenderness and factor alternate from 5 on, so info 5 is kColLambdaY and info 6 is kColKy.
  // PrintDetails picks its columns by these info numbers.
  const std::pair<int, int> columns[] = {
      {1, R::kColAxialY}, {2, R::kColAxialZ},  {3, R::kColMomentY}, {4, R::kColMomentZ},  {5, R::kColLambdaY},
      {6, R::kColKy},     {7, R::kColLambdaZ}, {8, R::kColKz},      {9, R::kColLambdaLt}, {10, R::kColKlt}};
  for (const auto& [info, column] : columns) SetColumn(info, CTreKapStavRec::kColResult, column, nullptr);
}
