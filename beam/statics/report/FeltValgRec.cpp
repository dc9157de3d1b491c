/*
 * Declares the single column of a span selection row, a flag that starts unselected, and marks the
 * class so that a change keeps the calculation flags.
 */
#include "beam/statics/report/FeltValgRec.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"

IMPLEMENT_SERIAL(CFeltValgRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CFeltValgRec)

CFeltValgRec::CFeltValgRec() = default;
CFeltValgRec::~CFeltValgRec() = default;

void CFeltValgRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclareBoolColumn(ex, &m_bSelected, kColSelected, CVnColInfo::kDefaultUsed, 0, FALSE);
}
