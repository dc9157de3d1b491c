/*
 * Ties a support-force record to its load case through column 0, whose stored index is a position
 * in the root's load-case list, and leaves the summing of bar ends to derived records.
 */
#include "beam/statics/results/OpplLKreftRec.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(COpplLKreftRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(COpplLKreftRec)

COpplLKreftRec::COpplLKreftRec() = default;
COpplLKreftRec::~COpplLKreftRec() = default;

void COpplLKreftRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_reference, kColReference, 0);
}

CVnRecord* COpplLKreftRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColReference) return ResolveRootListIndex(this, BeamListIds::kLoadCases, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

void COpplLKreftRec::Reset() {}
// Answers TRUE without reading either row, so null rows are accepted here.
BOOL COpplLKreftRec::AddEndForces(int, const double*, const double*) { return TRUE; }
