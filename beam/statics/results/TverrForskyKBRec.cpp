#include "beam/statics/results/TverrForskyKBRec.h"

#include <cmath>

#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/results/TKombKBSnittRec.h"
#include "framework/data/VnDataExchange.h"

IMPLEMENT_SERIAL(CTverrForskyKBRec, CTverrForskyExtKBRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTverrForskyKBRec)

namespace {

// The column of a kind: displacements and rotations, then the curvatures
// (kinds 257 to 259).
int ColumnOfKind(int kind, BOOL swap) {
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
  for (int i = 3; i <= kValueCount; ++i)
    DeclareFloatColumn(ex, &m_values[i], i, 0, 4, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

double CTverrForskyKBRec::ComputeCurvatures(double eModulus, int& error) {
  error = 0;
  auto* section = dynamic_cast<CVnTverrElem*>(GetParentRecord());
  auto* geometry =
      section ? dynamic_cast<CTGeomVnRec*>(section->GetPointer(CVnTverrElem::kColGeometry)) : nullptr;
  CVnRecord* result = section ? section->FindCombinationRecord(GetReference()) : nullptr;
  const double stiffness = geometry ? eModulus * geometry->GetInertia() : 0.0;
  if (!result || !(stiffness > 0.0)) {
    error = kNoStiffness;
    return 0.0;
  }
  double a = 1.0e6 * result->GetFloat(1) / stiffness;
  double b = 1.0e6 * result->GetFloat(4) / stiffness;
  if (IsOnCantilever()) std::swap(a, b);
  SetFloat(static_cast<float>(a), 3);
  SetFloat(static_cast<float>(b), 8);
  SetFloat(static_cast<float>(1.0e6 * result->GetFloat(CTKombKBSnittRec::kColFullMoment) / stiffness), 5);
  return GetFloat(3);
}

void CTverrForskyKBRec::Reset() {
  for (int column : {1, 2, 4, 6, 7, 9}) SetFloat(0.0f, column);
}

BOOL CTverrForskyKBRec::AddDisplacement(double value, int kind) {
  if (kind == 0 || kind < -3 || kind > 3) return FALSE;
  const int column = ColumnOfKind(kind, FALSE);
  SetFloat(static_cast<float>(GetFloat(column) + value), column);
  return TRUE;
}

double CTverrForskyKBRec::GetValue(int kind, BOOL swap) {
  const int column = ColumnOfKind(kind, swap);
  return column ? GetFloat(column) : 0.0;
}

double CTverrForskyKBRec::GetElasticLoad(double& right, double length, double x, double x0, int kind) {
  const double e = GetValue(kind + 256, FALSE) * std::fabs(x - x0) / 2.0;
  right = length != 0.0 ? x * e / length : 0.0;
  return length != 0.0 ? e * (length - x) / length : 0.0;
}

double CTverrForskyKBRec::GetInfluence(double length, double x0, double x1, double x, double left,
                                       double right) {
  if (x <= x0) return x * left;
  if (x >= x1) return (length - x) * right;
  return 0.0;
}

BOOL CTverrForskyKBRec::IsOnCantilever() {
  const int codes = GetSpanEndCodes();
  return (codes & 0xFF) == 0 || ((codes >> 8) & 0xFF) == 0;
}
