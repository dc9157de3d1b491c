#include "beam/statics/loads/JevnLastKBRec.h"

#include "beam/statics/VnMatrise.h"

IMPLEMENT_SERIAL(CJevnLastKBRec, CEnkLastVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CJevnLastKBRec)

CJevnLastKBRec::CJevnLastKBRec() : CEnkLastVnRec(kUniform) {}
CJevnLastKBRec::~CJevnLastKBRec() = default;

void CJevnLastKBRec::CopyFrom(CVnRecord* other) {
  CEnkLastVnRec::CopyFrom(other);
  CopyValues(other, -1, FALSE);
  ZeroColumns({kColDistance, kColExtent, kColIntensity2});
}

UINT CJevnLastKBRec::Check() { return CheckSpan(); }

BOOL CJevnLastKBRec::GetEndTermsOf(const Values& values, int codes, double L, CVnMatrise& terms) {
  const double q = values.intensity1;  // kN/m = N/mm
  terms.SetSize(2, 3);
  switch (GetSupportCase(codes)) {
    case kRestrained:
      terms(0, 0) = q * L * L / 12.0;
      terms(0, 1) = q * L / 2.0;
      terms(1, 0) = -q * L * L / 12.0;
      terms(1, 1) = q * L / 2.0;
      break;
    case kFreeEnd:
      terms(0, 0) = q * L * L / 2.0;
      terms(0, 1) = q * L;
      break;
    case kFreeStart:
      terms(1, 0) = -q * L * L / 2.0;
      terms(1, 1) = q * L;
      break;
  }
  return TRUE;
}

BOOL CJevnLastKBRec::GetSectionTermsOf(const Values& values, int, double, double x, CVnMatrise& terms) {
  const double q = values.intensity1;
  terms.SetSize(1, 3);
  terms(0, 0) = q * x * x / 2.0;
  terms(0, 1) = -q * x;
  return TRUE;
}
