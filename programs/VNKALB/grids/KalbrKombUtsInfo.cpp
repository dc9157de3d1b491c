/*
 * Shows each combination choice of the printout record as a row that draws on two records. Grid
 * columns 0 and 1 are foreign: GetRowObject leads them to the choice's combination, and
 * IsCellLocked locks them. The other columns are bound straight to the choice. Without a printout
 * record the source is null and no columns are set here.
 */
#include "programs/VNKALB/grids/KalbrKombUtsInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/KombValgKalbRec.h"

IMPLEMENT_DYNCREATE(CKalbrKombUtsInfo, CVnSpreadInfo)

CKalbrKombUtsInfo::CKalbrKombUtsInfo() = default;
CKalbrKombUtsInfo::~CKalbrKombUtsInfo() = default;

void CKalbrKombUtsInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CVnRecordList* printouts = GetRunRecordList(owner, BeamListIds::kPrintout);
  auto* printout = printouts ? dynamic_cast<CLodvUtsRec*>(printouts->GetRecordAt(0)) : nullptr;
  SetSource(printout ? printout->GetCombinationRows() : nullptr);
  if (!printout) return;
  SetForeignColumn(0, CKombVnRec::kColName, nullptr);
  SetForeignColumn(1, CKombVnRec::kColType, nullptr);
  // Choice column 8, for example, lands on grid column 2 + 8 - 6 = 4.
  for (int column = CKombValgKalbRec::kColUtilisations; column <= CKombValgKalbRec::kColStrengths; ++column)
    SetColumn(kFirstChoiceColumn + column - CKombValgKalbRec::kColUtilisations, column, -1, nullptr);
}

CVnRecord* CKalbrKombUtsInfo::GetRowObject(int gridColumn, CVnRecord* rowRecord) {
  auto* choice = dynamic_cast<CKombValgRec*>(rowRecord);
  // Null also for a row that is not a combination choice.
  return choice && (gridColumn == 0 || gridColumn == 1) ? choice->GetCombination() : nullptr;
}

BOOL CKalbrKombUtsInfo::IsCellLocked(int gridColumn, int) { return gridColumn == 0 || gridColumn == 1; }
