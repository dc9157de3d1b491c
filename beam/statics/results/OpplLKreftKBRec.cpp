/*
 * Sums the bar ends that meet at a support: each AddEndForces call adds one end's moment and shear
 * and splits the moment by the shares of the parent support. The sums are formed in double
 * precision and stored as one value write. Calls only add, so Reset has to precede a new
 * summation.
 */
#include "beam/statics/results/OpplLKreftKBRec.h"

#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/results/ResultColumns.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(COpplLKreftKBRec, COpplLKreftRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(COpplLKreftKBRec)

COpplLKreftKBRec::COpplLKreftKBRec() = default;
COpplLKreftKBRec::~COpplLKreftKBRec() = default;

void COpplLKreftKBRec::DefineColumns(CVnDataExchange& ex) {
  COpplLKreftRec::DefineColumns(ex);
  for (int i = 1; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void COpplLKreftKBRec::Reset() {
  const double zero[kValueCount + 1] = {};
  StoreResultMembers(this, m_values, kValueCount, zero);
}

BOOL COpplLKreftKBRec::AddEndForces(int count, const double* endForces, const double* selector) {
  if (count < 2 || !endForces || !selector) return FALSE;
  double columns[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  const double moment = endForces[0] * selector[0];
  columns[kColMoment] += moment;
  columns[kColForce] += endForces[1] * selector[0];
  double spring = 0.0;
  // These shares stand when the parent is no CKnuteOpplKBElem: the whole moment then goes to the
  // column below. Shares of 0.2, 0.5 and 0.3 would split 1000 N mm into 200, 500 and 300.
  double below = 1.0;
  double above = 0.0;
  if (auto* node = dynamic_cast<CKnuteOpplKBElem*>(GetParentRecord()))
    node->GetMomentShares(spring, below, above);
  columns[kColSpringPart] += moment * spring;
  columns[kColBelowPart] += moment * below;
  columns[kColAbovePart] += moment * above;
  StoreResultMembers(this, m_values, kValueCount, columns);
  return TRUE;
}
