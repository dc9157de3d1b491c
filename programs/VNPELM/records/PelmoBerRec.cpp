/*
 * Holds the automatic sizing switch and starts the capacity check with it: Run finds the root from
 * this record, takes its first member and passes on that member's answer.
 */
#include "programs/VNPELM/records/PelmoBerRec.h"

#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordInfo.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"

IMPLEMENT_SERIAL(CPelmoBerRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CPelmoBerRec)

CPelmoBerRec::CPelmoBerRec() = default;
CPelmoBerRec::~CPelmoBerRec() = default;

void CPelmoBerRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  SetClassChangeFlags(ex, CVnRecordInfo::kKeepsCalcFlags);
  DeclareBoolColumn(ex, &m_bAutoSizing, kColAutoSizing, CVnColInfo::kDefaultUsed, 0, FALSE);
}

BOOL CPelmoBerRec::Run() {
  CPelmoAnalVnRec* root = GetPelmoRoot(this);
  CPelmStavElem* member = root ? root->GetMember() : nullptr;
  // A missing root or member gives FALSE, the same answer as a check that could not be made.
  if (!member) return FALSE;
  root->CheckInput(CPelmoAnalVnRec::kCheckRun);
  return member->RunCapacityCheck(m_bAutoSizing);
}
