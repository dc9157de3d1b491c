/*
 * Computes a load that covers its whole span, so its terms need only the intensity and the span
 * length, never a distance or extent. That full coverage also decides how it follows span changes:
 * moved to another span it turns into a trapezoidal load over the old stretch, and when its span
 * is cut a second uniform load is added for the part beyond.
 */
#include "beam/statics/loads/JevnLastKBRec.h"

#include "beam/statics/VnMatrise.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnRecordList.h"

IMPLEMENT_SERIAL(CJevnLastKBRec, CEnkLastVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CJevnLastKBRec)

CJevnLastKBRec::CJevnLastKBRec() : CEnkLastVnRec(kUniform) {}
CJevnLastKBRec::~CJevnLastKBRec() = default;

void CJevnLastKBRec::CopyFrom(CVnRecord* other) {
  CEnkLastVnRec::CopyFrom(other);
  CopyValues(other, -1, FALSE);
  // Comes after the copying, since the values taken over may include a distance, extent or second
  // intensity that this kind does not use.
  ZeroColumns({kColDistance, kColExtent, kColIntensity2});
}

void CJevnLastKBRec::MoveOntoSpan(CStavVnElem* span, double offset) {
  CStavVnElem* own = GetSpan();
  // Length and intensity are read before ChangeType, which puts another record in this one's
  // place.
  const float length = own ? static_cast<float>(own->GetLength()) : 0.0f;
  const float intensity = m_fIntensity1;
  // The trapezoidal load takes this load's values and its place in the list.
  auto* moved = dynamic_cast<CEnkLastVnRec*>(ChangeType(kTrapezoid, kColType));
  if (!moved || moved == this) return;
  moved->EditFloat(static_cast<float>(offset), 0, nullptr, kColDistance);
  moved->EditFloat(length, 0, nullptr, kColExtent);
  // Equal intensities at both edges make the trapezoid a constant load.
  moved->EditFloat(intensity, 0, nullptr, kColIntensity2);
  if (moved->GetPointer(kColSpan) != span) moved->EditPointer(span, 0, nullptr, kColSpan);
}

void CJevnLastKBRec::FollowSpanCut(CStavVnElem* beyond, double) {
  CVnRecordList* loads = GetOwnerList();
  if (!beyond || !loads) return;
  // The copy goes directly after this load, which itself stays on the shortened span without an
  // edit.
  POSITION position =
      loads->InsertAfterIndex(loads->IndexOf(this), loads->CreateRecord(kUniform, kColType), 0, nullptr);
  CVnRecord* copy = position ? loads->GetAt(position) : nullptr;
  if (!copy) return;
  for (int column : {kColValue2, kColValue3}) {
    if (copy->GetInt(column) != GetInt(column)) copy->EditIntOrBool(GetInt(column), 0, nullptr, column);
  }
  copy->EditFloat(m_fIntensity1, 0, nullptr, kColIntensity1);
  copy->EditPointer(beyond, 0, nullptr, kColSpan);
}

UINT CJevnLastKBRec::Check() { return CheckSpan(); }
UINT CJevnLastKBRec::CheckPlace(double, double, double) { return 0; }

BOOL CJevnLastKBRec::GetEndTermsOf(const Values& values, int codes, double L, CVnMatrise& terms) {
  const double q = values.intensity1;  // kN/m = N/mm
  terms.SetSize(2, 3);
  switch (GetSupportCase(codes)) {
    case kRestrained:
      // For q = 10 and L = 6000, each end gets a moment of 3e7 N mm (30 kNm), with opposite signs,
      // and a shear of 30000 N.
      terms(0, 0) = q * L * L / 12.0;
      terms(0, 1) = q * L / 2.0;
      terms(1, 0) = -q * L * L / 12.0;
      terms(1, 1) = q * L / 2.0;
      break;
    case kFreeEnd:
      // The held end carries everything: for q = 10 and L = 6000, 1.8e8 N mm and 60000 N.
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
  // The load's share left of x: for q = 10 and x = 2000, a moment of 2e7 N mm and a shear of
  // -20000 N. The end codes do not matter here.
  terms(0, 0) = q * x * x / 2.0;
  terms(0, 1) = -q * x;
  return TRUE;
}
