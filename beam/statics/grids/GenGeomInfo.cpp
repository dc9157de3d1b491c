/*
 * Shows one cross-section geometry as a grid, with the geometry record itself as the source. The
 * public binding methods differ in how they find the geometry and how many columns they ask for,
 * and all of them end in Bind.
 */
#include "beam/statics/grids/GenGeomInfo.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"

IMPLEMENT_DYNCREATE(CGenGeomInfo, CVnSpreadInfo)

CGenGeomInfo::CGenGeomInfo() = default;
CGenGeomInfo::~CGenGeomInfo() = default;

void CGenGeomInfo::Init(CVnDataSource* owner) {
  CVnSpreadInfo::Init(owner);
  CTverrGeomKBList* list = dynamic_cast<CTverrGeomKBList*>(GetRunRecordList(owner, BeamListIds::kGeometries));
  BindColumns(owner, list ? list->FindByKind(0) : nullptr);
}

void CGenGeomInfo::Bind(CVnDataSource* root, CVnRecord* geometry, int columns) {
  if (root && !GetOwner()) CVnSpreadInfo::Init(root);
  SetSource(geometry);
  // The first binding fixes the column count: after BindColumns has made 9, BindClipColumns on the
  // same object changes the source but keeps all 9.
  if (GetColumnCount() == 0) {
    for (int column = 0; column < columns; ++column) SetColumn(column, column, -1, nullptr);
  }
}

void CGenGeomInfo::BindColumns(CVnDataSource* root, CVnRecord* geometry) { Bind(root, geometry, 9); }

void CGenGeomInfo::BindColumnAt(CVnDataSource* root, int index) {
  CVnRecordList* list = GetRunRecordList(root, BeamListIds::kGeometries);
  // A missing geometry list gives a null geometry, which Bind still sets as the source.
  BindColumns(root, list ? list->GetRecordAt(index) : nullptr);
}

void CGenGeomInfo::BindClipColumns(CVnDataSource* root, CVnRecord* geometry) { Bind(root, geometry, 8); }
