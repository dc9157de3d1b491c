/*
 * Declares the record's single integer column, flagged so that a changed count leaves the
 * calculation results valid.
 */
#include "framework/data/BlankeRecord.h"

#include "framework/data/VnRecordInfo.h"

IMPLEMENT_SERIAL(CBlankeRecord, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CBlankeRecord)

void CBlankeRecord::DefineColumns(CVnDataExchange& ex) {
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclareIntColumn(ex, &m_nCount, kCount, 0, 0, nullptr, 0, 0, 0, 0, 0);
}
