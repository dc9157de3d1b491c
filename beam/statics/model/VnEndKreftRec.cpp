/*
 * Ties a set of end forces to a load case and stores a subclass's matrices behind the record's
 * columns; the force operations are empty here, so the values live in a subclass.
 */
#include "beam/statics/model/VnEndKreftRec.h"

#include "beam/statics/BeamListIds.h"
#include "framework/data/VnArchiveSession.h"
#include "framework/data/VnDataExchange.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CVnEndKreftRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CVnEndKreftRec)

CVnEndKreftRec::CVnEndKreftRec() = default;
CVnEndKreftRec::~CVnEndKreftRec() = default;

void CVnEndKreftRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_loadCase, kColLoadCase, 0);
}

CVnRecord* CVnEndKreftRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColLoadCase) return ResolveRootListIndex(this, BeamListIds::kLoadCases, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

void CVnEndKreftRec::Reset() {}
void CVnEndKreftRec::AddTerms(int, const CVnMatrise&) {}
CVnMatrise* CVnEndKreftRec::GetMatrix(int) { return nullptr; }
void CVnEndKreftRec::SerializeMatrices(CArchive&, DWORD) {}

void CVnEndKreftRec::SerializeAfterColumns(CArchive& ar) {
  DWORD flags = 0;
  // The load flags describe the stored form and are needed only when reading; without them the
  // matrices cannot be read, so the file is refused. Writing passes 0.
  if (ar.IsLoading() && !GetLoadFlags(flags)) RefuseRecordFile(this);
  SerializeMatrices(ar, flags);
}
