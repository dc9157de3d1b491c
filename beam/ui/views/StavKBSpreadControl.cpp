/*
 * Redirects the name column of a spans grid to the cross-section records, while every other
 * column, or a grid without a CStavKBInfo, goes to the base class. Reading asks the description
 * for the name or record, and storing goes either by chosen record or by typed text. A successful
 * store notifies the document's views.
 */
#include "beam/ui/views/StavKBSpreadControl.h"

#include "beam/statics/grids/StavKBInfo.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "framework/data/VnDataSource.h"
#include "framework/data/VnDocument.h"

IMPLEMENT_DYNCREATE(CStavKBSpreadControl, CNameColumnSpreadControl)

CStavKBSpreadControl::CStavKBSpreadControl() = default;
CStavKBSpreadControl::~CStavKBSpreadControl() = default;

BOOL CStavKBSpreadControl::CanEditCell(int col, int row) {
  // Rows count from 1 here, so row 0 and rows past the last record are left to the base class.
  if (IsNameColumn(col) && IsBound() && row >= 1 && row <= GetSource()->GetRecordCount()) return TRUE;
  return CNameColumnSpreadControl::CanEditCell(col, row);
}

BOOL CStavKBSpreadControl::FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) {
  auto* info = dynamic_cast<CStavKBInfo*>(GetSpreadInfo());
  // colIndex counts from 0 while IsNameColumn counts from 1, hence the added 1.
  if (!info || !IsNameColumn(colIndex + 1))
    return CNameColumnSpreadControl::FillCell(text, colIndex, row, cell);
  info->GetGeometryName(row, text);
  return FALSE;
}

BOOL CStavKBSpreadControl::StoreCellValue(CVnDataCell& cell, int col, int row, DWORD flags, CObject* sender) {
  auto* info = dynamic_cast<CStavKBInfo*>(GetSpreadInfo());
  if (!info || !IsNameColumn(col))
    return CNameColumnSpreadControl::StoreCellValue(cell, col, row, flags, sender);
  CVnRecord* chosen = GetChosenRecord(col);
  // A record chosen from the list wins over the cell's text, which keeps two sections of the same
  // name apart. Both paths take a row from 0, so grid row 1 becomes row 0; a failed store returns
  // before the views are told.
  if (chosen ? !StoreChosenRecord(col, row - 1, chosen, flags, sender)
             : !info->SetGeometryFromText(GetActiveCellText(), row - 1))
    return FALSE;
  if (CVnDocument* document = info->GetDocument()) document->UpdateAllViews(nullptr, kGeometryHint, nullptr);
  return TRUE;
}

CVnRecord* CStavKBSpreadControl::GetReferencedRecord(int col, int row) {
  auto* info = dynamic_cast<CStavKBInfo*>(GetSpreadInfo());
  if (!info || !IsNameColumn(col)) return CNameColumnSpreadControl::GetReferencedRecord(col, row);
  return info->GetGeometry(row);
}

BOOL CStavKBSpreadControl::StoreChosenRecord(int col, int row, CVnRecord* record, DWORD flags,
                                             CObject* sender) {
  auto* info = dynamic_cast<CStavKBInfo*>(GetSpreadInfo());
  if (!info || !IsNameColumn(col))
    return CNameColumnSpreadControl::StoreChosenRecord(col, row, record, flags, sender);
  return info->SetGeometry(dynamic_cast<CTGeomVnRec*>(record), row);
}
