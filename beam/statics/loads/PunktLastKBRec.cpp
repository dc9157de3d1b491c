/*
 * Gives the statics the terms of a point load: end values that depend on how the span's ends are
 * held, and its share at a section x. Both methods convert kN to N and work on the values passed
 * in.
 */
#include "beam/statics/loads/PunktLastKBRec.h"

#include "beam/statics/VnMatrise.h"

IMPLEMENT_SERIAL(CPunktLastKBRec, CEnkLastVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CPunktLastKBRec)

CPunktLastKBRec::CPunktLastKBRec() : CEnkLastVnRec(kPoint) {}
CPunktLastKBRec::~CPunktLastKBRec() = default;

void CPunktLastKBRec::CopyFrom(CVnRecord* other) {
  CEnkLastVnRec::CopyFrom(other);
  CopyValues(other, -1, FALSE);
  ZeroColumns({kColExtent, kColIntensity2});
}

UINT CPunktLastKBRec::Check() {
  if (UINT message = CheckSpan()) return message;
  return CheckOnSpan();
}

BOOL CPunktLastKBRec::GetEndTermsOf(const Values& values, int codes, double L, CVnMatrise& terms) {
  const double P = 1000.0 * values.intensity1;  // kN -> N
  const double a = values.distance;
  terms.SetSize(2, 3);
  switch (GetSupportCase(codes)) {
    case kRestrained: {
      // Only this case divides by L; the cantilever cases need no such guard.
      if (!(L > 0.0)) return FALSE;
      const double b = L - a;
      const double xi = a / L;
      // With P = 10 kN at a = 3000 on L = 6000, the end moments are 7.5e6 and -7.5e6 and each
      // shear is 5000; the two shears add up to P for every xi.
      terms(0, 0) = a * b * b * P / (L * L);
      terms(0, 1) = (1.0 + 2.0 * xi) * (1.0 - xi) * (1.0 - xi) * P;
      terms(1, 0) = -a * a * b * P / (L * L);
      terms(1, 1) = (3.0 - 2.0 * xi) * xi * xi * P;
      break;
    }
    case kFreeEnd:
      terms(0, 0) = a * P;
      terms(0, 1) = P;
      break;
    case kFreeStart:
      terms(1, 0) = -(L - a) * P;
      terms(1, 1) = P;
      break;
  }
  return TRUE;
}

BOOL CPunktLastKBRec::GetSectionTermsOf(const Values& values, int, double, double x, CVnMatrise& terms) {
  const double P = 1000.0 * values.intensity1;
  const double a = values.distance;
  terms.SetSize(1, 3);
  // Only a load strictly to the left of the section counts.
  if (a < x) {
    terms(0, 0) = (x - a) * P;
    terms(0, 1) = -P;
  }
  return TRUE;
}
