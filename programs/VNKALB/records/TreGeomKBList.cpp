#include "programs/VNKALB/records/TreGeomKBList.h"

#include "beam/statics/BeamUndoScope.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"

IMPLEMENT_SERIAL(CTreGeomKBList, CTverrGeomKBList, VERSIONABLE_SCHEMA | 622)

namespace {

constexpr UINT kInsertAction = 27440;  // "Sett inn"

}  // namespace

CTreGeomKBList::CTreGeomKBList() = default;
CTreGeomKBList::~CTreGeomKBList() = default;

CTGeomVnRec* CTreGeomKBList::NewGeometry() {
  CLodviVnRec* root = GetLodviRunRecord(this);
  const BOOL timber = root && root->GetBeamKind() == CLodviVnRec::kTimberBeam;
  SetPendingKind(timber ? CTreGeomKBRec::kKind : 0);
  CTGeomVnRec* geometry = nullptr;
  {
    CBeamUndoScope action(this, kInsertAction);
    if (POSITION position = AddTail(nullptr, 0, nullptr))
      geometry = dynamic_cast<CTGeomVnRec*>(GetAt(position));
  }
  SetPendingKind(-1);
  return geometry;
}
