/*
 * Gives the statics the terms of a concentrated moment: end values that depend on how the span's
 * ends are held, and its share at a section x. Both methods work on the values passed in, not on
 * the record's own columns.
 */
#include "beam/statics/loads/MomentLastKBRec.h"

#include "beam/statics/VnMatrise.h"

IMPLEMENT_SERIAL(CMomentLastKBRec, CEnkLastVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CMomentLastKBRec)

CMomentLastKBRec::CMomentLastKBRec() : CEnkLastVnRec(kMoment) {}
CMomentLastKBRec::~CMomentLastKBRec() = default;

void CMomentLastKBRec::CopyFrom(CVnRecord* other) {
  CEnkLastVnRec::CopyFrom(other);
  CopyValues(other, -1, FALSE);
  ZeroColumns({kColExtent, kColIntensity2});
}

UINT CMomentLastKBRec::Check() {
  if (UINT message = CheckSpan()) return message;
  return CheckOnSpan();
}

BOOL CMomentLastKBRec::GetEndTermsOf(const Values& values, int codes, double L, CVnMatrise& terms) {
  const double M0 = 1.0e6 * values.intensity1;  // kNm -> N mm
  terms.SetSize(2, 3);
  switch (GetSupportCase(codes)) {
    case kRestrained: {
      if (!(L > 0.0)) return FALSE;
      const double xi = values.distance / L;
      // At midspan (xi = 0.5) both end moments are 0.25 M0 and the shears are 1.5 M0 / L and -1.5
      // M0 / L; they cancel, since a couple has no net force.
      terms(0, 0) = -(1.0 - 3.0 * xi) * (1.0 - xi) * M0;
      terms(0, 1) = 6.0 * xi * (1.0 - xi) * M0 / L;
      terms(1, 0) = xi * (2.0 - 3.0 * xi) * M0;
      terms(1, 1) = -6.0 * xi * (1.0 - xi) * M0 / L;
      break;
    }
    case kFreeEnd:
      terms(0, 0) = -M0;
      break;
    case kFreeStart:
      terms(1, 0) = -M0;
      break;
  }
  return TRUE;
}

BOOL CMomentLastKBRec::GetSectionTermsOf(const Values& values, int, double, double x, CVnMatrise& terms) {
  terms.SetSize(1, 3);
  // A section exactly at the moment does not count it yet.
  if (values.distance < x) terms(0, 0) = 1.0e6 * values.intensity1;
  return TRUE;
}
