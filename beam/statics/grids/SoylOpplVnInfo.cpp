/*
 * Binds one column record to a grid whose column numbers equal the record's own. BindColumnAt
 * finds the record by index and passes it to BindColumns; a missing list passes null, which clears
 * the source but still leaves the grid columns defined.
 */
#include "beam/statics/grids/SoylOpplVnInfo.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CSoylOpplVnInfo, CVnSpreadInfo)

CSoylOpplVnInfo::CSoylOpplVnInfo() = default;
CSoylOpplVnInfo::~CSoylOpplVnInfo() = default;

void CSoylOpplVnInfo::BindColumns(CVnDataSource* root, CVnRecord* column) {
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  SetSource(column);
  if (GetColumnCount() == 0) {
    for (int i = 0; i <= 9; ++i) SetColumn(i, i, -1, nullptr);
  }
}

void CSoylOpplVnInfo::BindColumnAt(CVnDataSource* root, int index) {
  CVnRecordList* list = GetRunRecordList(root, BeamListIds::kColumns);
  BindColumns(root, list ? list->GetRecordAt(index) : nullptr);
}
