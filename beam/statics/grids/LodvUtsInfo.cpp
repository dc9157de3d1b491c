/*
 * Shows one print-contents record as a row of choices, followed by a choice for each of its span
 * rows. Init does all the work and defines nothing when the record is missing.
 */
#include "beam/statics/grids/LodvUtsInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/report/FeltValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CLodvUtsInfo, CVnSpreadInfo)

namespace {

CLodvUtsRec* PrintoutOf(CVnDataSource* owner) {
  CVnRecordList* printouts = GetRunRecordList(owner, BeamListIds::kPrintout);
  return printouts ? dynamic_cast<CLodvUtsRec*>(printouts->GetRecordAt(0)) : nullptr;
}

}  // namespace

CLodvUtsInfo::CLodvUtsInfo() = default;
CLodvUtsInfo::~CLodvUtsInfo() = default;

void CLodvUtsInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CLodvUtsRec* printout = PrintoutOf(owner);
  SetSource(printout);
  if (!printout) return;
  for (int column = 0; column < CLodvUtsRec::kChoiceCount; ++column) SetColumn(column, column, -1, nullptr);
  CVnRecordList* rows = printout->GetSpanRows();
  // Each span column gets its fixed record here, so no lookup by row is needed. The choice columns
  // above must stay below kFirstSpanColumn, or the two ranges would overlap.
  for (int i = 0; rows && i < rows->GetRecordCount(); ++i)
    SetForeignColumn(kFirstSpanColumn + i, CFeltValgRec::kColSelected, rows->GetRecordAt(i));
}
