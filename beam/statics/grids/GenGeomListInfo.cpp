/*
 * Lists the cross-section geometries by name and kind, and settles the kind of a new one before
 * its row is inserted. InsertRecord passes the kind to the geometry list as a pending value, so
 * setting and resetting it must enclose the base class insertion.
 */
#include "beam/statics/grids/GenGeomListInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CGenGeomListInfo, CVnSpreadInfo)

CGenGeomListInfo::CGenGeomListInfo() = default;
CGenGeomListInfo::~CGenGeomListInfo() = default;

void CGenGeomListInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  SetSource(GetRunRecordList(owner, BeamListIds::kGeometries));
  if (GetColumnCount() == 0) {
    SetColumn(0, CTGeomVnRec::kColName, -1, nullptr);
    SetColumn(1, CTGeomVnRec::kColKind, -1, nullptr);
  }
}

BOOL CGenGeomListInfo::IsCellLocked(int gridColumn, int) { return gridColumn == 1; }

BOOL CGenGeomListInfo::InsertRecord(int gridColumn, int row, DWORD flags, CObject* sender) {
  auto* list = dynamic_cast<CTverrGeomKBList*>(GetRunRecordList(GetOwner(), BeamListIds::kGeometries));
  if (!list) return CVnSpreadInfo::InsertRecord(gridColumn, row, flags, sender);
  int kind = 0;
  if (!ChooseGeometryKind(GetOwner(), list, kind)) return FALSE;
  list->SetPendingKind(kind);
  const BOOL inserted = CVnSpreadInfo::InsertRecord(gridColumn, row, flags, sender);
  // The reset runs whether or not the insertion succeeded, so the chosen kind does not linger for
  // a later insertion made without a choice.
  list->SetPendingKind(-1);
  return inserted;
}

BOOL CGenGeomListInfo::IsNameUnchanged() {
  // When no record stands behind the first row the answer is FALSE, the same as for a renamed
  // geometry.
  CVnRecord* first = GetRowSource(0, 0);
  return first && first->GetString(CTGeomVnRec::kColName) == LoadString(BeamStrings::kDefaultGeometryName);
}
