/*
 * Binds the list of columns to a grid of names and can tell whether the first one still has its
 * default name.
 */
#include "beam/statics/grids/SoyleGeomListInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "framework/data/VnRecordList.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CSoyleGeomListInfo, CVnSpreadInfo)

CSoyleGeomListInfo::CSoyleGeomListInfo() = default;
CSoyleGeomListInfo::~CSoyleGeomListInfo() = default;

void CSoyleGeomListInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  SetSource(GetRunRecordList(owner, BeamListIds::kColumns));
  if (GetColumnCount() == 0) SetColumn(0, CSoylOpplVnElem::kColName, -1, nullptr);
}

BOOL CSoyleGeomListInfo::IsNameUnchanged() {
  // Only row 0 is examined; an empty list gives no record and so FALSE.
  CVnRecord* first = GetRowSource(0, 0);
  return first && first->GetString(CSoylOpplVnElem::kColName) == LoadString(1870);
}
