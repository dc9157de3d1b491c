/*
 * Keeps a cached geometry kind in step with edits of the geometry column and accepts those edits.
 */
#include "beam/statics/model/StavAvsPrismKBRec.h"

#include "beam/statics/model/TGeomVnRec.h"
#include "framework/data/VnChangeFlags.h"

IMPLEMENT_SERIAL(CStavAvsPrismKBRec, CStavAvsPrismRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStavAvsPrismKBRec)

CStavAvsPrismKBRec::CStavAvsPrismKBRec() = default;
CStavAvsPrismKBRec::~CStavAvsPrismKBRec() = default;

BOOL CStavAvsPrismKBRec::ValidateEdit(void* value, DWORD flags, CObject*, int column) {
  if (column != kColGeometry) return TRUE;
  auto* geometry = static_cast<CVnRecord*>(value);
  // The validate step stores the incoming geometry's kind, or -2 for none; a react step with a
  // geometry sets it back to -1.
  if (flags & VNCF_VALIDATE) m_nCachedKind = geometry ? geometry->GetInt(CTGeomVnRec::kColKind) : -2;
  if ((flags & VNCF_REACT) && geometry) m_nCachedKind = -1;
  return TRUE;
}
