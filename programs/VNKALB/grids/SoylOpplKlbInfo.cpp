/*
 * Binds one column record at a time; the owner and the six columns are set only while missing, so
 * later calls just change the source.
 */
#include "programs/VNKALB/grids/SoylOpplKlbInfo.h"

#include "framework/data/VnRecord.h"

IMPLEMENT_DYNCREATE(CSoylOpplKlbInfo, CSoylOpplVnInfo)

CSoylOpplKlbInfo::CSoylOpplKlbInfo() = default;
CSoylOpplKlbInfo::~CSoylOpplKlbInfo() = default;

void CSoylOpplKlbInfo::BindColumns(CVnDataSource* root, CVnRecord* column) {
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  SetSource(column);
  if (GetColumnCount() == 0)
    for (int n = 0; n <= 5; ++n) SetColumn(n, n, -1, nullptr);
}
