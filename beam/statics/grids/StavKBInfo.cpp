/*
 * Presents the beam's spans as a table that joins each span with its cross-section and statics
 * object. Init binds the list, and GetRowObject supplies the other records for the foreign
 * columns. New spans go through InsertRecord, which also gives them the standard geometry in most
 * cases, while the geometry setters assign a cross-section through the span list.
 */
#include "beam/statics/grids/StavKBInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamRoot.h"
#include "beam/statics/model/StatikkStavKB.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDocument.h"
#include "framework/data/undo/UserAction.h"

IMPLEMENT_DYNCREATE(CStavKBInfo, CVnSpreadInfo)

CStavKBInfo::CStavKBInfo() = default;
CStavKBInfo::~CStavKBInfo() = default;

void CStavKBInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  SetSource(GetRunRecordList(owner, BeamListIds::kSpans));
  if (GetColumnCount() == 0) {
    SetColumn(kGridLength, CStavVnElem::kColLength, -1, nullptr);
    SetForeignColumn(kGridKind, CTGeomVnRec::kColKind, nullptr);
    SetForeignColumn(kGridName, CTGeomVnRec::kColName, nullptr);
    SetForeignColumn(kGridDistance, CStatikkStavKB::kColDistance, nullptr);
    SetForeignColumn(kGridInertia, CTGeomVnRec::kColInertia, nullptr);
    SetForeignColumn(kGridArea, CTGeomVnRec::kColArea, nullptr);
  }
}

CVnRecord* CStavKBInfo::GetRowObject(int gridColumn, CVnRecord* rowRecord) {
  auto* span = dynamic_cast<CStavVnElem*>(rowRecord);
  if (!span) return nullptr;
  switch (gridColumn) {
    case 1:
    case 2:
    case 4:
    case 5:
      // The same call as in GetGeometry, so the cells and the name lookup agree on the
      // cross-section.
      return span->GetSegmentGeometry(0.0, FALSE);
    case 3:
      return span->GetStatikkObject();
    default:
      return nullptr;
  }
}

std::unique_ptr<CVnRecord> CStavKBInfo::CreateRecord(int gridColumn) {
  if (gridColumn == 3) return std::make_unique<CStatikkStavKB>();
  if (gridColumn == 1 || gridColumn == 2 || gridColumn == 4 || gridColumn == 5) {
    CVnRecordList* geometries = GetRunRecordList(GetOwner(), BeamListIds::kGeometries);
    // The geometry list makes its own record here; the caller owns the result, which this method
    // does not add to the list.
    return geometries ? geometries->CreateRecord(-1, -1) : nullptr;
  }
  return nullptr;
}

BOOL CStavKBInfo::IsCellLocked(int gridColumn, int) {
  return gridColumn == 1 || gridColumn == 4 || gridColumn == 5;
}

BOOL CStavKBInfo::AppendSpan(CObject* sender) {
  CVnDataSource* spans = GetSource();
  if (!spans) return FALSE;
  const int row = spans->GetRecordCount();
  // Read before the insert, while row - 1 is still the last span. Spans of 4 and 5 give row 2 and
  // length 5; an empty list gives 0, and the length edit below is skipped.
  const float length = row > 0 ? spans->GetRecordAt(row - 1)->GetFloat(CStavVnElem::kColLength) : 0.0f;
  // Lives until the method returns, so the insert and the length edit fall within one user action.
  CUserAction action(spans->GetDocument(), CUserAction::kInsertName);
  if (!InsertRecord(0, row, VNCF_GRID_ROWS, sender) || spans->GetRecordCount() != row + 1) return FALSE;
  if (length > 0.0f) SetCellFloat(length, VNCF_GRID_EDIT, sender, 0, row);
  return TRUE;
}

BOOL CStavKBInfo::InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender) {
  CBeamRoot* root = AsBeamRoot(GetOwner());
  CVnDataSource* source = GetSource();
  switch (gridColumn) {
    case -1:
    case 0:
    case 3: {
      if (!CVnSpreadInfo::InsertRecord(gridColumn, row, flags, sender)) return FALSE;
      const int count = source ? source->GetRecordCount() : 0;
      // A row past the end is clamped to the last span: with three spans after the insert, row 7
      // becomes 2.
      if (root) root->ApplyStandardGeometryToSpan(row < count ? row : count - 1);
      return TRUE;
    }
    case 2:
      // An existing row needs no new span for a name, so this reports success without inserting. A
      // row past the end is inserted without the standard geometry.
      if (source && row < source->GetRecordCount()) return TRUE;
      return CVnSpreadInfo::InsertRecord(gridColumn, row, flags, sender);
    default:
      return FALSE;
  }
}

BOOL CStavKBInfo::SetGeometryFromText(const std::string& text, int row) {
  CVnRecordList* geometries = GetRunRecordList(GetOwner(), BeamListIds::kGeometries);
  if (text.empty() || !geometries) return FALSE;
  POSITION found = geometries->FindPositionByText(CTGeomVnRec::kColName, text);
  // An unknown name becomes a null geometry, which SetGeometry rejects with FALSE, leaving the
  // span as it was.
  return SetGeometry(found ? dynamic_cast<CTGeomVnRec*>(geometries->GetAt(found)) : nullptr, row);
}

BOOL CStavKBInfo::SetGeometry(CTGeomVnRec* geometry, int row) {
  auto* spans = dynamic_cast<CStavKBList*>(GetRunRecordList(GetOwner(), BeamListIds::kSpans));
  if (!geometry || !spans || !spans->GetRecordAt(row)) return FALSE;
  spans->SetSpanGeometryAt(row, geometry);
  return TRUE;
}

CTGeomVnRec* CStavKBInfo::GetGeometry(int row) {
  CVnDataSource* source = GetSource();
  auto* span = source ? dynamic_cast<CStavVnElem*>(source->GetRecordAt(row)) : nullptr;
  return span ? span->GetSegmentGeometry(0.0, FALSE) : nullptr;
}

void CStavKBInfo::GetGeometryName(int row, std::string& text) {
  // Cleared first, so that a row without a cross-section does not keep the caller's old text.
  text.clear();
  if (CTGeomVnRec* geometry = GetGeometry(row)) text = geometry->GetName();
}
