/*
 * Extends the generic section grid by a rotation column, added after the base class has bound its
 * own columns and only if it is not there yet, so repeated binding is harmless.
 */
#include "programs/VNKALB/grids/TreGeomKBInfo.h"

#include "programs/VNKALB/records/TreGeomKBRec.h"

IMPLEMENT_DYNCREATE(CTreGeomKBInfo, CGenGeomInfo)

CTreGeomKBInfo::CTreGeomKBInfo() = default;
CTreGeomKBInfo::~CTreGeomKBInfo() = default;

void CTreGeomKBInfo::BindColumns(CVnDataSource* root, CVnRecord* geometry) {
  CGenGeomInfo::BindColumns(root, geometry);
  if (!FindColumn(kRotation)) SetColumn(kRotation, CTreGeomKBRec::kColRotation, -1, nullptr);
}
