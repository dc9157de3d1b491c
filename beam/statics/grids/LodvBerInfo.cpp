/*
 * Binds the first calculation record, with its statics and deflection choices, to a two-column
 * grid; when the list is missing the source is null, but the columns are still defined.
 */
#include "beam/statics/grids/LodvBerInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/LodvBerRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CLodvBerInfo, CVnSpreadInfo)

CLodvBerInfo::CLodvBerInfo() = default;
CLodvBerInfo::~CLodvBerInfo() = default;

void CLodvBerInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CVnRecordList* list = GetRunRecordList(owner, BeamListIds::kCalculation);
  SetSource(list ? list->GetRecordAt(0) : nullptr);
  if (GetColumnCount() == 0) {
    SetColumn(0, CLodvBerRec::kColStatics, -1, nullptr);
    SetColumn(1, CLodvBerRec::kColDeflections, -1, nullptr);
  }
}
