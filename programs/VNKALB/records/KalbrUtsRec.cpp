/*
 * Adds one switch to the beam's printout choices and makes the rows of the combination list timber
 * records, leaving the other lists to the base class.
 */
#include "programs/VNKALB/records/KalbrUtsRec.h"

#include "framework/data/VnDataExchange.h"
#include "programs/VNKALB/records/KombValgKalbRec.h"

IMPLEMENT_SERIAL(CKalbrUtsRec, CLodvUtsRec, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_VN_RECORDINFO(CKalbrUtsRec)

CKalbrUtsRec::CKalbrUtsRec() = default;
CKalbrUtsRec::~CKalbrUtsRec() = default;

void CKalbrUtsRec::DefineColumns(CVnDataExchange& ex) {
  CLodvUtsRec::DefineColumns(ex);
  // The switch defaults to TRUE, matching the member's initial value.
  DeclareBoolColumn(ex, &m_bMaxUtilisations, kColMaxUtilisations, CVnColInfo::kDefaultUsed, 0, TRUE);
}

std::unique_ptr<CVnRecord> CKalbrUtsRec::CreateListRecord(CVnRecordList* list, int type, int column) {
  if (list && GetChildListId(list) == kCombinationRows) return std::make_unique<CKombValgKalbRec>();
  return CLodvUtsRec::CreateListRecord(list, type, column);
}
