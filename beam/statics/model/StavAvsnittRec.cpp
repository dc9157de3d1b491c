/*
 * Supplies the neutral bar segment: it holds no geometry, so setting one returns 0 and asking for
 * one yields null.
 */
#include "beam/statics/model/StavAvsnittRec.h"

IMPLEMENT_SERIAL(CStavAvsnittRec, CVnElemData, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStavAvsnittRec)

CStavAvsnittRec::CStavAvsnittRec() = default;
CStavAvsnittRec::~CStavAvsnittRec() = default;

int CStavAvsnittRec::QuerySegment(int, int, int) { return 0; }
int CStavAvsnittRec::SetGeometry(CTGeomVnRec*) { return 0; }
CTGeomVnRec* CStavAvsnittRec::GetGeometry(double) { return nullptr; }
