#include "beam/statics/grids/KombinasjonerKBListInfo.h"

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"

IMPLEMENT_DYNCREATE(CKombinasjonerKBListInfo, CVnSpreadInfo)

CKombinasjonerKBListInfo::CKombinasjonerKBListInfo() = default;
CKombinasjonerKBListInfo::~CKombinasjonerKBListInfo() = default;

void CKombinasjonerKBListInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CLodviVnRec* root = AsLodviVnRec(owner);
  SetSource(root ? root->GetCombinations() : nullptr);
  if (GetColumnCount() == 0) SetColumn(0, CKombKBRec::kColName, -1, nullptr);
}
