/*
 * Connects a spread view to the combination list of the beam run record that its owner belongs to.
 */
#include "beam/statics/KombinasjonerKBListInfo.h"

#include "beam/statics/KombKBRec.h"
#include "beam/statics/LodviVnRec.h"

IMPLEMENT_DYNCREATE(CKombinasjonerKBListInfo, CVnSpreadInfo)

CKombinasjonerKBListInfo::CKombinasjonerKBListInfo() = default;
CKombinasjonerKBListInfo::~CKombinasjonerKBListInfo() = default;

void CKombinasjonerKBListInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CLodviVnRec* root = AsLodviVnRec(owner);
  SetSource(root ? root->GetCombinations() : nullptr);
  // The name column is added only when the base left no columns, so an existing layout is kept.
  if (GetColumnCount() == 0) SetColumn(0, CKombKBRec::kColName, -1, nullptr);
}
