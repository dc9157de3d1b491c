/*
 * Extends the columns of the base combination record with a default name and a flag.
 */
#include "beam/statics/KombKBRec.h"

#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKombKBRec, CKombVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKombKBRec)

CKombKBRec::CKombKBRec() = default;
CKombKBRec::~CKombKBRec() = default;

void CKombKBRec::DefineColumns(CVnDataExchange& ex) {
  CKombVnRec::DefineColumns(ex);
  // CKombVnRec has already bound this column to its member, so it is addressed by id here.
  DeclareStringColumnById(ex, kColName, 0x01, 0, "Navn på lastkombinasjon");
  DeclareBoolColumn(ex, &m_bGenerated, kColGenerated, 0x01, 0, FALSE);
}
