/*
 * Declares column 0 as a pointer and turns its stored index back into a record of the root's
 * load-case list, leaving the other columns to CVnRecord.
 */
#include "beam/statics/results/KnutLForskyRec.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CKnutLForskyRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CKnutLForskyRec)

CKnutLForskyRec::CKnutLForskyRec() = default;
CKnutLForskyRec::~CKnutLForskyRec() = default;

void CKnutLForskyRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_reference, kColReference, 0);
}

CVnRecord* CKnutLForskyRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColReference) return ResolveRootListIndex(this, BeamListIds::kLoadCases, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

// The base holds no values, and the reference survives a reset.
void CKnutLForskyRec::Reset() {}
