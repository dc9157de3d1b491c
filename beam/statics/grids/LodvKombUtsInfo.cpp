/*
 * Lays out a table of print choices whose cells come from three kinds of record: the selection in
 * the row, its combination, and its row for a span. Init sets the columns, with as many span
 * columns as the beam has spans, and GetRowObject finds the record behind a foreign cell.
 */
#include "beam/statics/grids/LodvKombUtsInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/report/FeltValgRec.h"
#include "beam/statics/report/KombValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_DYNCREATE(CLodvKombUtsInfo, CVnSpreadInfo)

namespace {

CLodvUtsRec* SelectionsPrintout(CVnDataSource* owner) {
  CVnRecordList* printouts = GetRunRecordList(owner, BeamListIds::kPrintout);
  return printouts ? dynamic_cast<CLodvUtsRec*>(printouts->GetRecordAt(0)) : nullptr;
}

int SpanCount(CVnDataSource* owner) {
  CVnRecordList* spans = GetRunRecordList(owner, BeamListIds::kSpans);
  return spans ? spans->GetRecordCount() : 0;
}

}  // namespace

CLodvKombUtsInfo::CLodvKombUtsInfo() = default;
CLodvKombUtsInfo::~CLodvKombUtsInfo() = default;

void CLodvKombUtsInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CLodvUtsRec* printout = SelectionsPrintout(owner);
  SetSource(printout ? printout->GetCombinationRows() : nullptr);
  if (!printout) return;
  SetForeignColumn(0, CKombVnRec::kColName, nullptr);
  SetForeignColumn(1, CKombVnRec::kColType, nullptr);
  for (int column = CKombValgRec::kColSpanForces; column <= CKombValgRec::kColDisplacementCurve; ++column)
    SetColumn(column + 1, column, -1, nullptr);
  // One column per span: a beam with two spans gets grid columns 7 and 8. The null record leaves
  // the choice of record to GetRowObject, since it differs from row to row.
  for (int i = 0; i < SpanCount(owner); ++i)
    SetForeignColumn(kFirstSpanColumn + i, CFeltValgRec::kColSelected, nullptr);
}

CVnRecord* CLodvKombUtsInfo::GetRowObject(int gridColumn, CVnRecord* rowRecord) {
  auto* selection = dynamic_cast<CKombValgRec*>(rowRecord);
  if (!selection) return nullptr;
  if (gridColumn == 0 || gridColumn == 1) return selection->GetCombination();
  // Grid column 9 gives span row 9 - 7 = 2. Grid columns 2 to 6 end in null below, because their
  // values are in the selection itself.
  if (gridColumn >= kFirstSpanColumn && selection->GetSpanRows())
    return selection->GetSpanRows()->GetRecordAt(gridColumn - kFirstSpanColumn);
  return nullptr;
}

BOOL CLodvKombUtsInfo::IsCellLocked(int gridColumn, int) { return gridColumn == 0 || gridColumn == 1; }
