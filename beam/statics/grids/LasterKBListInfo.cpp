/*
 * Binds the run record's load-case list to a grid with a name column, which is defined on the
 * first Init and kept when the source is renewed.
 */
#include "beam/statics/grids/LasterKBListInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CLasterKBListInfo, CVnSpreadInfo)

CLasterKBListInfo::CLasterKBListInfo() = default;
CLasterKBListInfo::~CLasterKBListInfo() = default;

void CLasterKBListInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  SetSource(GetRunRecordList(owner, BeamListIds::kLoadCases));
  if (GetColumnCount() == 0) SetColumn(0, CLastKBRec::kColName, -1, nullptr);
}
