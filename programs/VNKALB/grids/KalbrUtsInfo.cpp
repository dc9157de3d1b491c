/*
 * Binds one choice to the first record of the run record's printout list. If the list is missing
 * or that record is of another class, the source is null and no column is set.
 */
#include "programs/VNKALB/grids/KalbrUtsInfo.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/KalbrUtsRec.h"

IMPLEMENT_DYNCREATE(CKalbrUtsInfo, CVnSpreadInfo)

CKalbrUtsInfo::CKalbrUtsInfo() = default;
CKalbrUtsInfo::~CKalbrUtsInfo() = default;

void CKalbrUtsInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CVnRecordList* printouts = GetRunRecordList(owner, BeamListIds::kPrintout);
  auto* printout = printouts ? dynamic_cast<CKalbrUtsRec*>(printouts->GetRecordAt(0)) : nullptr;
  SetSource(printout);
  if (printout) SetColumn(0, CKalbrUtsRec::kColMaxUtilisations, -1, nullptr);
}
