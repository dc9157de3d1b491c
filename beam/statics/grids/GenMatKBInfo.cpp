#include "beam/statics/grids/GenMatKBInfo.h"

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/model/GenMatVnRec.h"

IMPLEMENT_DYNCREATE(CGenMatKBInfo, CVnSpreadInfo)

CGenMatKBInfo::CGenMatKBInfo() = default;
CGenMatKBInfo::~CGenMatKBInfo() = default;

void CGenMatKBInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CLodviVnRec* root = AsLodviVnRec(owner);
  SetSource(root ? root->GetMaterialRecord() : nullptr);
  if (GetColumnCount() == 0) {
    SetColumn(0, CGenMatVnRec::kColEModulus, -1, nullptr);
    SetColumn(1, CGenMatVnRec::kColDensity, -1, nullptr);
  }
}
