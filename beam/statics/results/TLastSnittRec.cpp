/*
 * Ties a section's forces to their load case and gives the accumulating calls empty bodies, so a
 * caller can use them through this base without testing the record's kind. The link is stored as a
 * list index, which ResolvePointer turns back into a record; other columns go to CVnRecord.
 */
#include "beam/statics/results/TLastSnittRec.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTLastSnittRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTLastSnittRec)

CTLastSnittRec::CTLastSnittRec() = default;
CTLastSnittRec::~CTLastSnittRec() = default;

void CTLastSnittRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_reference, kColReference, 0);
}

CVnRecord* CTLastSnittRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColReference) return ResolveRootListIndex(this, BeamListIds::kLoadCases, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

void CTLastSnittRec::AddEndForceEffect(CVnEndKreftRec*, double) {}
void CTLastSnittRec::Reset() {}
void CTLastSnittRec::AddSectionTerms(int, const CVnMatrise&) {}
void CTLastSnittRec::AddShearReductionTerms(int, const CVnMatrise&) {}
