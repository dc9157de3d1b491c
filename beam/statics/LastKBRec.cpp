/*
 * Extends the columns of the base load case with a duration class, a load category and the
 * dominant-load flag.
 */
#include "beam/statics/LastKBRec.h"

#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CLastKBRec, CLastVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CLastKBRec)

CLastKBRec::CLastKBRec() = default;
CLastKBRec::~CLastKBRec() = default;

void CLastKBRec::DefineColumns(CVnDataExchange& ex) {
  CLastVnRec::DefineColumns(ex);
  // The base call above has declared the name column already; this adds its default text.
  DeclareStringColumnById(ex, kColName, 0x01, 0, "Navn på lasttilfelle");
  DeclareIntColumn(ex, &m_nDurationClass, kColDurationClass, 0, 0, nullptr, 0, 0, 0, 0, 0);
  // The category starts at 0 and its limits are 0 to 12.
  DeclareIntColumn(ex, &m_nCategory, kColCategory, 0x1F, 0, nullptr, 0, 0, 12, 0, 12);
  DeclareBoolColumn(ex, &m_bDominant, kColDominant, 0x01, 0, FALSE);
}
