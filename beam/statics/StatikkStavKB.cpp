/*
 * Joins a span's own data to its stiffness record and tests beforehand that this data is present.
 * BuildStiffness silently returns 0 when something is missing, while CheckData names the missing
 * item by a message number.
 */
#include "beam/statics/StatikkStavKB.h"

#include "beam/statics/GenMatVnRec.h"
#include "beam/statics/StavVnElem.h"
#include "beam/statics/TGeomVnRec.h"
#include "beam/statics/VnStivhetRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CStatikkStavKB, CStatikkStav, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CStatikkStavKB)

namespace {

constexpr UINT kNodeMissing = 1805;
constexpr UINT kMaterialMissing = 1806;
constexpr UINT kGeometryMissing = 1807;

}  // namespace

CStatikkStavKB::CStatikkStavKB() = default;
CStatikkStavKB::~CStatikkStavKB() = default;

void CStatikkStavKB::DefineColumns(CVnDataExchange& ex) {
  CStatikkStav::DefineColumns(ex);
  DeclareFloatColumn(ex, &m_fDistance, kColDistance, 0x19, 0, "%.0f", 0.0f, 0.0f, 0.0f, -10000.0f, 10000.0f);
}

int CStatikkStavKB::BuildStiffness(CStavVnElem* span, CVnRecordList* stiffnessList, int flag) {
  if (!flag || !span || !stiffnessList) return 0;
  auto* stiffness = dynamic_cast<CVnStivhetRec*>(stiffnessList->GetRecordAt(0));
  // The cross-section is looked up at position 0.0 only, so one moment of inertia stands for the
  // whole span.
  CTGeomVnRec* geometry = span->GetSegmentGeometry(0.0, TRUE);
  auto* material = dynamic_cast<CGenMatVnRec*>(span->GetPointer(CStavVnElem::kColMaterial));
  if (!stiffness || !geometry || !material) return 0;
  return stiffness->Build(span->GetFloat(CStavVnElem::kColLength),
                          geometry->GetFloat(CTGeomVnRec::kColInertia),
                          material->GetFloat(CGenMatVnRec::kColEModulus))
             ? 1
             : 0;
}

// The first missing item decides the answer: a span without both end node and material gives 1805,
// not 1806. A null span also counts as a missing node.
UINT CStatikkStavKB::CheckData(CStavVnElem* span) {
  if (!span) return kNodeMissing;
  if (!span->GetPointer(CStavVnElem::kColStartNode) || !span->GetPointer(CStavVnElem::kColEndNode))
    return kNodeMissing;
  if (!span->GetPointer(CStavVnElem::kColMaterial)) return kMaterialMissing;
  if (!span->GetSegmentGeometry(0.0, TRUE)) return kGeometryMissing;
  return 0;
}

int CStatikkStavKB::GetPassCount() { return 3; }
