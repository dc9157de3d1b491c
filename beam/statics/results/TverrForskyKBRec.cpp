/*
 * Turns a combination's moments into curvatures and gathers the displacements and end rotations
 * that follow from them. ComputeCurvatures reads the forces from the section's combination record,
 * has the rule from CreateCurvatureRule divide them by the stiffness and stores the quotients.
 * GetElasticLoad and GetInfluence then supply the pieces of the integration, whose sums come back
 * through AddDisplacement or AddDisplacements. Those only add, so Reset must precede a new
 * integration.
 */
#include "beam/statics/results/TverrForskyKBRec.h"

#include <cmath>
#include <utility>

#include "beam/statics/model/RecordOfKind.h"
#include "beam/statics/model/SpanEndCodes.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/CurvatureRule.h"
#include "beam/statics/results/ResultLayout.h"
#include "beam/statics/results/TKombKBSnittRec.h"
#include "framework/data/VnDataExchange.h"
#include "framework/data/VnValueWrite.h"

IMPLEMENT_SERIAL(CTverrForskyKBRec, CTverrForskyExtKBRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTverrForskyKBRec)

namespace {

// The column of a kind: displacements and rotations, then the curvatures
// (kinds 257 to 259).
int ColumnOfKind(int kind, BOOL swap) {
  // swap exchanges the columns within the pairs 1 and 3, -1 and -3, 257 and 259; the kinds 2, -2
  // and 258 have no partner and ignore it. A curvature kind is the displacement kind plus 256,
  // which GetElasticLoad relies on. The result 0 means no column.
  switch (kind) {
    case 1:
      return swap ? 2 : 1;
    case 3:
      return swap ? 1 : 2;
    case 2:
      return 7;
    case -1:
      return swap ? 9 : 4;
    case -3:
      return swap ? 4 : 9;
    case -2:
      return 6;
    case 257:
      return swap ? 8 : 3;
    case 259:
      return swap ? 3 : 8;
    case 258:
      return 5;
    default:
      return 0;
  }
}

}  // namespace

CTverrForskyKBRec::CTverrForskyKBRec() = default;
CTverrForskyKBRec::~CTverrForskyKBRec() = default;

void CTverrForskyKBRec::DefineColumns(CVnDataExchange& ex) {
  CTverrForskyExtKBRec::DefineColumns(ex);
  // Starts at 3 because the base has already declared columns 1 and 2 on its own members.
  for (int i = 3; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 4, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

namespace {

// The curvatures of the continuous beam: the moments over E x I.
class CStiffnessCurvatureRule : public CCurvatureRule {
 public:
  explicit CStiffnessCurvatureRule(double eModulus) : m_dModulus(eModulus) {}
  bool Compute(const float* forces, double inertia, bool cantilever, float* curvatures) const override {
    const double stiffness = m_dModulus * inertia;
    // Written as a negated comparison so that a NaN stiffness is refused along with 0 and negative
    // ones. The output array is untouched on failure.
    if (!forces || !(stiffness > 0.0)) return false;
    // A moment of 30 with E = 30000 and I = 1e9 gives 3e7 / 3e13 = 1e-6.
    double a = 1.0e6 * forces[1] / stiffness;
    double b = 1.0e6 * forces[4] / stiffness;
    if (cantilever) std::swap(a, b);
    curvatures[0] = static_cast<float>(a);
    curvatures[1] = static_cast<float>(b);
    curvatures[2] = static_cast<float>(1.0e6 * forces[CTKombKBSnittRec::kColFullMoment] / stiffness);
    return true;
  }

 private:
  double m_dModulus;
};

}  // namespace

std::unique_ptr<CCurvatureRule> CTverrForskyKBRec::CreateCurvatureRule(double eModulus, CVnRecord*) {
  return std::make_unique<CStiffnessCurvatureRule>(eModulus);
}

CVnRecord* CTverrForskyKBRec::GetCombinationResult() {
  auto* section = RecordOfKind<CVnTverrElem>(GetParentRecord());
  return section ? section->FindCombinationRecord(GetReference()) : nullptr;
}

double CTverrForskyKBRec::GetSectionInertia() {
  auto* section = RecordOfKind<CVnTverrElem>(GetParentRecord());
  auto* geometry =
      section ? RecordOfKind<CTGeomVnRec>(section->GetPointer(CVnTverrElem::kColGeometry)) : nullptr;
  // An inertia of 0 fails the rule's stiffness test, so a missing geometry ends as kNoStiffness
  // and not as a division by zero.
  return geometry ? geometry->GetInertia() : 0.0;
}

double CTverrForskyKBRec::ComputeCurvatures(double eModulus, int& error) {
  error = 0;
  CVnRecord* result = GetCombinationResult();
  float forces[CTKombKBSnittRec::kValueCount + 1] = {};
  if (const CResultLayout* layout = CResultLayout::Of(result))
    layout->Read(result, forces, CTKombKBSnittRec::kValueCount);
  float curvatures[3] = {m_values[3], m_values[8], m_values[5]};
  // A missing combination result is passed as null forces to make the rule fail; the zeroed array
  // would pass for a section without moment.
  if (!CreateCurvatureRule(eModulus, result)
           ->Compute(result ? forces : nullptr, GetSectionInertia(), IsOnCantilever() != FALSE, curvatures)) {
    // Columns 3, 5 and 8 keep their former values here. Since 0.0 is also a valid curvature, the
    // caller has to look at error to tell the two apart.
    error = kNoStiffness;
    return 0.0;
  }
  const std::pair<int, float> values[] = {{3, curvatures[0]}, {8, curvatures[1]}, {5, curvatures[2]}};
  SetValues(values);
  return m_values[3];
}

void CTverrForskyKBRec::Reset() {
  // The curvatures in columns 3, 5 and 8 are left out, so they survive a Reset and the integration
  // can be repeated on them.
  const std::pair<int, float> zeros[] = {{1, 0.0f}, {2, 0.0f}, {4, 0.0f}, {6, 0.0f}, {7, 0.0f}, {9, 0.0f}};
  SetValues(zeros);
}

template <size_t N>
void CTverrForskyKBRec::SetValues(const std::pair<int, float> (&values)[N]) {
  // The members, and the record is told once.
  CVnValueWrite write(this);
  for (const auto& [column, value] : values) write.Store(*ValueMember(column), value, column);
}

float* CTverrForskyKBRec::ValueMember(int column) {
  // Columns 1 and 2 live in the base's members; m_values[1] and m_values[2] are not where their
  // values are.
  if (column == kColLargest) return &m_fLargest;
  if (column == kColSmallest) return &m_fSmallest;
  return &m_values[column];
}

BOOL CTverrForskyKBRec::AddDisplacement(double value, int kind) {
  // Keeps the curvature kinds out, which ColumnOfKind would accept, and ensures that the column
  // found is not 0.
  if (kind == 0 || kind < -3 || kind > 3) return FALSE;
  const int column = ColumnOfKind(kind, FALSE);
  // The deflection integration adds here for every pair of section points:
  // the member itself.
  float* member = ValueMember(column);
  CVnValueWrite write(this);
  write.Store(*member, static_cast<float>(*member + value), column);
  return TRUE;
}

BOOL CTverrForskyKBRec::AddDisplacements(const double* values, int count, int kind) {
  if (kind == 0 || kind < -3 || kind > 3) return FALSE;
  const int column = ColumnOfKind(kind, FALSE);
  float* member = ValueMember(column);
  float sum = *member;
  // Rounding to float after each addition gives the same sum as single AddDisplacement calls; a
  // sum kept in double could differ in the last digits.
  for (int i = 0; i < count; ++i) sum = static_cast<float>(sum + values[i]);
  if (count > 0) {
    CVnValueWrite write(this);
    write.Store(*member, sum, column);
  }
  return TRUE;
}

double CTverrForskyKBRec::GetValue(int kind, BOOL swap) {
  const int column = ColumnOfKind(kind, swap);
  return column ? GetFloat(column) : 0.0;
}

double CTverrForskyKBRec::GetElasticLoad(double& right, double length, double x, double x0, int kind) {
  // The curvature times half the distance from x0 to x acts as a load at x, shared between the
  // span's ends by the lever rule. With curvature 2e-6, x0 = 1000, x = 2000 and length 5000, e is
  // 0.001, right gets 0.0004 and 0.0006 is returned. A length of 0 gives 0 for both.
  const double e = GetValue(kind + 256, FALSE) * std::fabs(x - x0) / 2.0;
  right = length != 0.0 ? x * e / length : 0.0;
  return length != 0.0 ? e * (length - x) / length : 0.0;
}

double CTverrForskyKBRec::GetInfluence(double length, double x0, double x1, double x, double left,
                                       double right) {
  // The effect grows linearly from each end: with length 5000, left = 0.0006 and x = 1000 not
  // beyond x0, it is 0.6. Strictly between x0 and x1 it is 0, and where both conditions hold the
  // left one wins.
  if (x <= x0) return x * left;
  if (x >= x1) return (length - x) * right;
  return 0.0;
}

BOOL CTverrForskyKBRec::IsOnCantilever() { return IsCantilever(GetSpanEndCodes()); }
