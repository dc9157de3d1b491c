/*
 * Binds the run record's combination list to a grid that shows only names; a repeated Init renews
 * the source but leaves the existing column as it is.
 */
#include "beam/statics/grids/KombinasjonerKBListInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CKombinasjonerKBListInfo, CVnSpreadInfo)

CKombinasjonerKBListInfo::CKombinasjonerKBListInfo() = default;
CKombinasjonerKBListInfo::~CKombinasjonerKBListInfo() = default;

void CKombinasjonerKBListInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  SetSource(GetRunRecordList(owner, BeamListIds::kCombinations));
  if (GetColumnCount() == 0) SetColumn(0, CKombKBRec::kColName, -1, nullptr);
}
