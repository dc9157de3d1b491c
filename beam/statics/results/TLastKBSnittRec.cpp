/*
 * Accumulates moment, shear and reduced shear for one section point. The adding methods copy the
 * members into a local double array, change it and write all three values back, so an early return
 * leaves the record as it was. They add to what is there, so Reset has to come before a new sum.
 * The shear reductions look at the sign already reached, so they belong after the terms they
 * reduce.
 */
#include "beam/statics/results/TLastKBSnittRec.h"

#include <algorithm>

#include "beam/statics/VnMatrise.h"
#include "beam/statics/model/VnEndKreftRec.h"
#include "beam/statics/results/ResultColumns.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTLastKBSnittRec, CTLastSnittRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTLastKBSnittRec)

CTLastKBSnittRec::CTLastKBSnittRec() = default;
CTLastKBSnittRec::~CTLastKBSnittRec() = default;

void CTLastKBSnittRec::DefineColumns(CVnDataExchange& ex) {
  CTLastSnittRec::DefineColumns(ex);
  // Slot 0 of m_values holds no value, because column 0 is the base's reference; index and column
  // number thus agree.
  for (int i = 1; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 0, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void CTLastKBSnittRec::AddEndForceEffect(CVnEndKreftRec* endForces, double x) {
  const CVnMatrise* matrix = endForces ? endForces->GetMatrix(CVnEndKreftRec::kEndForces) : nullptr;
  if (!matrix || matrix->GetRows() < 1 || matrix->GetColumns() < 2) return;
  const double m0 = (*matrix)(0, 0);
  const double v0 = (*matrix)(0, 1);
  double columns[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  // With M0 = 10, V0 = 4 and x = 2, the moment grows by 10 - 4 * 2 = 2 and the shear by 4.
  columns[kColMoment] += m0 - v0 * x;
  columns[kColShear] += v0;
  StoreResultMembers(this, m_values, kValueCount, columns);
}

void CTLastKBSnittRec::Reset() {
  const double zero[kValueCount + 1] = {};
  StoreResultMembers(this, m_values, kValueCount, zero);
}

void CTLastKBSnittRec::AddSectionTerms(int, const CVnMatrise& terms) {
  if (terms.GetRows() < 1 || terms.GetColumns() < kValueCount) return;
  double columns[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  for (int i = 1; i <= kValueCount; ++i) columns[i] += terms(0, i - 1);
  StoreResultMembers(this, m_values, kValueCount, columns);
}

void CTLastKBSnittRec::AddShearReductionTerms(int, const CVnMatrise& terms) {
  if (terms.GetRows() < 1 || terms.GetColumns() < kValueCount) return;
  double columns[kValueCount + 1];
  LoadResultMembers(m_values, kValueCount, columns);
  for (int i = 1; i <= kValueCount; ++i) {
    const double b = columns[i];
    const double t = terms(0, i - 1);
    if (b > 0) {
      // The limit -b stops the sum at 0: b = 10 with t = -15 adds -10, while t = 3 is skipped.
      if (t <= 0) columns[i] += std::max(t, -b);
    } else if (b < 0) {
      if (t >= 0) columns[i] += std::min(t, -b);
    } else {
      columns[i] += t;
    }
  }
  StoreResultMembers(this, m_values, kValueCount, columns);
}
