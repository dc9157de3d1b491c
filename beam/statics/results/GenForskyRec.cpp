/*
 * Supplies neutral answers for the displacement operations of a section point, so that a record
 * class without curvatures or deflections can be called like one that has them. Derived records
 * override the operations they support. The code also resolves the link to the combination and
 * finds the end codes of the span through the parent section.
 */
#include "beam/statics/results/GenForskyRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/CurvatureRule.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CGenForskyRec, CVnRecord, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CGenForskyRec)

CGenForskyRec::CGenForskyRec() = default;
CGenForskyRec::~CGenForskyRec() = default;

void CGenForskyRec::DefineColumns(CVnDataExchange& ex) {
  CVnRecord::DefineColumns(ex);
  DeclarePointerColumn(ex, &m_reference, kColReference, 0);
}

CVnRecord* CGenForskyRec::ResolvePointer(int column, int storedIndex) {
  if (column == kColReference) return ResolveRootListIndex(this, BeamListIds::kCombinations, storedIndex);
  return CVnRecord::ResolvePointer(column, storedIndex);
}

// Reports no error with its 0, in step with the rule below, which also succeeds without computing
// anything.
double CGenForskyRec::ComputeCurvatures(double, int& error) {
  error = 0;
  return 0.0;
}

// Returns a rule object rather than null, so the caller can apply it without a test; the caller
// owns it.
std::unique_ptr<CCurvatureRule> CGenForskyRec::CreateCurvatureRule(double, CVnRecord*) {
  return std::make_unique<CNoCurvatureRule>();
}

void CGenForskyRec::Reset() {}
// FALSE tells the caller that the value was not taken.
BOOL CGenForskyRec::AddDisplacement(double, int) { return FALSE; }

BOOL CGenForskyRec::AddDisplacements(const double* values, int count, int kind) {
  BOOL result = TRUE;
  // AddDisplacement stands before the && so that it still runs after an earlier value has failed;
  // the other way round, the rest would be skipped. One failure makes the result FALSE, and a
  // count of 0 gives TRUE.
  for (int i = 0; i < count; ++i) result = AddDisplacement(values[i], kind) && result;
  return result;
}
double CGenForskyRec::GetValue(int, BOOL) { return 0.0; }

double CGenForskyRec::GetElasticLoad(double& right, double, double, double, int) {
  right = 0.0;
  return 0.0;
}

double CGenForskyRec::GetInfluence(double, double, double, double, double, double) { return 0.0; }

int CGenForskyRec::GetSpanEndCodes() {
  // The section is the record's parent. With a parent of another kind, or a section without a
  // span, the answer is 0.
  auto* section = RecordOfKind<CVnTverrElem>(GetParentRecord());
  CStavVnElem* span = section ? section->GetSpan() : nullptr;
  return span ? span->GetEndCodes() : 0;
}
