#include "beam/statics/grids/LasterKBListInfo.h"

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/LastKBRec.h"

IMPLEMENT_DYNCREATE(CLasterKBListInfo, CVnSpreadInfo)

CLasterKBListInfo::CLasterKBListInfo() = default;
CLasterKBListInfo::~CLasterKBListInfo() = default;

void CLasterKBListInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CLodviVnRec* root = AsLodviVnRec(owner);
  SetSource(root ? root->GetLoadCases() : nullptr);
  if (GetColumnCount() == 0) SetColumn(0, CLastKBRec::kColName, -1, nullptr);
}
