/*
 * Gives stiffness records a common interface with empty answers and stores a subclass's matrices
 * behind the columns.
 */
#include "beam/statics/model/VnStivhetRec.h"

#include "framework/data/VnArchiveSession.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CVnStivhetRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CVnStivhetRec)

CVnStivhetRec::CVnStivhetRec() = default;
CVnStivhetRec::~CVnStivhetRec() = default;

int CVnStivhetRec::StiffnessQuery1() { return 0; }
int CVnStivhetRec::StiffnessQuery2() { return 0; }
BOOL CVnStivhetRec::Build(double, double, double) { return 0; }
int CVnStivhetRec::StiffnessQuery4() { return 0; }
CVnMatrise* CVnStivhetRec::GetStiffness() { return nullptr; }
void CVnStivhetRec::SerializeMatrices(CArchive&, DWORD) {}

void CVnStivhetRec::SerializeAfterColumns(CArchive& ar) {
  DWORD flags = 0;
  // Reading needs the record's load flags to know the stored form, so a record without them is
  // refused; writing passes 0.
  if (ar.IsLoading() && !GetLoadFlags(flags)) RefuseRecordFile(this);
  SerializeMatrices(ar, flags);
}
