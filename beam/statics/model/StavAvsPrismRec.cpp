/*
 * Ties a bar segment to one cross-section geometry, held as a pointer column and resolved from an
 * index into the root's geometry list. SetGeometry goes in through a user edit of that column, and
 * GetGeometry reads it back whatever x is asked for.
 */
#include "beam/statics/model/StavAvsPrismRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CStavAvsPrismRec, CStavAvsnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStavAvsPrismRec)

CStavAvsPrismRec::CStavAvsPrismRec() = default;
CStavAvsPrismRec::~CStavAvsPrismRec() = default;

void CStavAvsPrismRec::DefineColumns(CVnDataExchange& ex) {
  CStavAvsnittRec::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_geometry, kColGeometry, 0);
}

CVnRecord* CStavAvsPrismRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColGeometry) return ResolveRootListIndex(this, BeamListIds::kGeometries, storedIndex);
  return CStavAvsnittRec::ResolvePointer(column, storedIndex);
}

int CStavAvsPrismRec::SetGeometry(CTGeomVnRec* geometry) {
  return EditPointer(geometry, VNCF_USER_EDIT, nullptr, kColGeometry);
}

CTGeomVnRec* CStavAvsPrismRec::GetGeometry(double) {
  // Null when the column is empty or holds another class.
  return dynamic_cast<CTGeomVnRec*>(GetPointer(kColGeometry));
}
