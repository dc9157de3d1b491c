/*
 * Finds the end points of a span for its statics object and gives neutral answers to the
 * calculation steps. The object reaches its span through the parent record and the nodes through
 * the span's pointer columns, so nothing is stored here that could go stale.
 */
#include "beam/statics/model/StatikkStav.h"

#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavVnElem.h"

IMPLEMENT_SERIAL(CStatikkStav, CStatikkObject, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStatikkStav)

CStatikkStav::CStatikkStav() = default;
CStatikkStav::~CStatikkStav() = default;

// Null when the parent is missing or is no span; callers have to test for it.
CStavVnElem* CStatikkStav::GetSpan() const { return dynamic_cast<CStavVnElem*>(GetParentRecord()); }

namespace {

// Leaves the coordinates untouched when there is no node, so a caller must look at the result
// before using them.
BOOL NodePoint(CVnRecord* node, double& x, double& y, double& z) {
  if (!node) return FALSE;
  x = node->GetFloat(CKnuteVnElem::kColX);
  y = node->GetFloat(CKnuteVnElem::kColY);
  z = node->GetFloat(CKnuteVnElem::kColZ);
  return TRUE;
}

}  // namespace

BOOL CStatikkStav::GetStartPoint(double& x, double& y, double& z) {
  CStavVnElem* span = GetSpan();
  return NodePoint(span ? span->GetPointer(CStavVnElem::kColStartNode) : nullptr, x, y, z);
}

BOOL CStatikkStav::GetEndPoint(double& x, double& y, double& z) {
  CStavVnElem* span = GetSpan();
  return NodePoint(span ? span->GetPointer(CStavVnElem::kColEndNode) : nullptr, x, y, z);
}

int CStatikkStav::StaticsQuery3() { return 0; }
int CStatikkStav::StaticsQuery4() { return 0; }
// This and the operations below do nothing until a derived class overrides them; 0 from CheckData
// means no objection.
void CStatikkStav::OnSectionsGenerated(CStavVnElem*) {}
int CStatikkStav::BuildStiffness(CStavVnElem*, CVnRecordList*, int) { return 0; }
int CStatikkStav::SolveSpanDeflections(CStavVnElem*, CVnRecord*, int) { return 0; }
int CStatikkStav::SolveSpanDisplacements(CStavVnElem*, CVnRecord*, int) { return 0; }
int CStatikkStav::StaticsQuery9() { return 0; }
int CStatikkStav::StaticsQuery10() { return 0; }
CObject* CStatikkStav::StaticsObject11() { return nullptr; }
CObject* CStatikkStav::StaticsObject12() { return nullptr; }
UINT CStatikkStav::CheckData(CStavVnElem*) { return 0; }
CObject* CStatikkStav::StaticsObject14() { return nullptr; }
