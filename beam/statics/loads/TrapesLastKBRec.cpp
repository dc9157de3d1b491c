#include "beam/statics/loads/TrapesLastKBRec.h"

#include "beam/statics/BeamListIds.h"
#include "beam/statics/TekKjoringRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/loads/LoadPart.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavVnElem.h"

IMPLEMENT_SERIAL(CTrapesLastKBRec, CEnkLastVnRec, VERSIONABLE_SCHEMA | 510)
IMPLEMENT_VN_RECORDINFO(CTrapesLastKBRec)

namespace {

// A stretch shorter than this carries no load.
constexpr double kNoExtent = 1e-19;

}  // namespace

CTrapesLastKBRec::CTrapesLastKBRec() : CEnkLastVnRec(kTrapezoid) {}
CTrapesLastKBRec::~CTrapesLastKBRec() = default;

void CTrapesLastKBRec::CopyFrom(CVnRecord* other) {
  CEnkLastVnRec::CopyFrom(other);
  CopyValues(other, -1, FALSE);
}

UINT CTrapesLastKBRec::Check() {
  CStavVnElem* span = GetSpan();
  auto* start = span ? dynamic_cast<CKnuteVnElem*>(span->GetPointer(CStavVnElem::kColStartNode)) : nullptr;
  if (!start) return kSpanDeleted;
  return CheckOnSpan();
}

UINT CTrapesLastKBRec::CheckPlace(double spanStart, double spanLength, double beamEnd) {
  if (UINT message = CEnkLastVnRec::CheckPlace(spanStart, spanLength, beamEnd)) return message;
  // The supports' places are floats: the load's end is summed as they are.
  const float end = static_cast<float>(spanStart) + m_fDistance + m_fExtent;
  return static_cast<float>(beamEnd) < end ? kPastBeamEnd : 0;
}

BOOL CTrapesLastKBRec::GetEndTermsOf(const Values& values, int codes, double L, CVnMatrise& terms) {
  const double a = values.distance;
  const double d = values.extent;
  if (d < kNoExtent) return FALSE;
  const double q1 = values.intensity1;
  const double delta = values.intensity2 - values.intensity1;
  const double b = L - a - d;
  // The resultants of the uniform part (q1 over d) and of the triangle (0 to
  // delta over d) and their lever arms from the far end of the span.
  const double uniform = q1 * d;
  const double triangle = delta * d / 2.0;
  terms.SetSize(2, 3);
  switch (GetSupportCase(codes)) {
    case kRestrained: {
      if (!(L > 0.0)) return FALSE;
      // The exact fixed-end values of the linearly varying load on a..a+d.
      const double u = d * delta / (360.0 * L * L);
      const double D = u * (d * d * (35.0 * b + 7.0 * d + 20.0 * a) + 80.0 * a * d * b +
                            10.0 * a * a * (d + 3.0 * b) + 20.0 * b * b * (2.0 * d + 3.0 * a));
      const double E = u * (d * d * (40.0 * b + 8.0 * d + 25.0 * a) + 100.0 * a * d * b +
                            20.0 * a * a * (d + 3.0 * b) + 10.0 * b * b * (2.0 * d + 3.0 * a));
      auto cube = [](double v) { return v * v * v; };
      auto fourth = [](double v) { return v * v * v * v; };
      const double startMoment =
          (q1 / (L * L)) * (L * (cube(b + d) - cube(b)) / 3.0 - (fourth(b + d) - fourth(b)) / 4.0) + 4.0 * D -
          2.0 * E;
      const double endMoment =
          2.0 * D - 4.0 * E -
          (q1 / (L * L)) * (L * (cube(a + d) - cube(a)) / 3.0 - (fourth(a + d) - fourth(a)) / 4.0);
      const double startShear =
          (startMoment + endMoment + uniform * (L - a - d / 2.0) + triangle * (L - a - 2.0 * d / 3.0)) / L;
      terms(0, 0) = startMoment;
      terms(0, 1) = startShear;
      terms(1, 0) = endMoment;
      terms(1, 1) = triangle + uniform - startShear;
      break;
    }
    case kFreeEnd:
      terms(0, 0) = (a + 2.0 * d / 3.0) * triangle + uniform * (a + d / 2.0);
      terms(0, 1) = triangle + uniform;
      break;
    case kFreeStart:
      terms(1, 0) = -(uniform * (L - a - d / 2.0) + triangle * (L - a - 2.0 * d / 3.0));
      terms(1, 1) = triangle + uniform;
      break;
  }
  return TRUE;
}

BOOL CTrapesLastKBRec::GetSectionTermsOf(const Values& values, int, double, double x, CVnMatrise& terms) {
  const double a = values.distance;
  const double d = values.extent;
  if (d < kNoExtent) return FALSE;
  const double q1 = values.intensity1;
  const double delta = values.intensity2 - values.intensity1;
  terms.SetSize(1, 3);
  if (x <= a) return TRUE;
  if (x < a + d) {
    const double t = x - a;
    const double rise = delta * t / d;  // the intensity's increase from a to x
    terms(0, 0) = q1 * t * t / 2.0 + rise * t * t / 6.0;
    terms(0, 1) = -q1 * t - rise * t / 2.0;
  } else {
    terms(0, 0) = q1 * d * (x - a - d / 2.0) + (delta * d / 2.0) * (x - a - 2.0 * d / 3.0);
    terms(0, 1) = -q1 * d - delta * d / 2.0;
  }
  return TRUE;
}

void CTrapesLastKBRec::SplitValues(const Values& values, int span, BOOL isPart,
                                   const std::vector<double>& lengths, std::vector<CLoadPart>& parts) {
  const double L =
      span >= 0 && span < static_cast<int>(lengths.size()) ? lengths[static_cast<size_t>(span)] : 0.0;
  const double a = values.distance;
  const double d = values.extent;
  const int next = span + 1;
  // A load that runs past the end of the beam is reported by the input
  // check; it is not cut.
  if (d < kNoExtent || a + d <= L || span < 0 || next >= static_cast<int>(lengths.size())) {
    parts.push_back({this, span, values});
    return;
  }
  if (a > L) {
    // Only a part made earlier moves on; the user's own load stays as given.
    if (!isPart) {
      parts.push_back({this, span, values});
      return;
    }
    Values moved = values;
    moved.distance = static_cast<float>(a - L);
    SplitValues(moved, next, TRUE, lengths, parts);
    return;
  }
  // The part up to the end of the span, and the rest from the start of the
  // next with the intensity where the load was cut.
  const double f = L - a;
  const double q1 = values.intensity1;
  const double q2 = values.intensity2;
  const double cut = (q2 - q1) * f / d + q1;
  parts.push_back(
      {this,
       span,
       {static_cast<float>(a), static_cast<float>(f), static_cast<float>(q1), static_cast<float>(cut)}});
  const Values rest{0.0f, static_cast<float>(d - f), static_cast<float>(cut), static_cast<float>(q2)};
  SplitValues(rest, next, TRUE, lengths, parts);
}

int CTrapesLastKBRec::SplitAtSpanEnd(double, POSITION& firstPart, BOOL) {
  firstPart = nullptr;
  CStavVnElem* span = GetSpan();
  CTekKjoringRec* root = GetBeamRunRecord(this);
  auto* loadCase = dynamic_cast<CLastVnRec*>(GetParentRecord());
  CVnRecordList* list = loadCase ? loadCase->GetSplitParts() : nullptr;
  CVnRecordList* bars = GetBeamList(this, BeamListIds::kSpans);
  if (!span || !root || !list || !bars || GetOwnerList() == list) return 1;
  // The parts on the spans, as records of list 151 of the load case.
  std::vector<double> lengths;
  int index = -1;
  for (POSITION p = bars->GetHeadPosition(); p;) {
    auto* bar = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    if (bar == span) index = static_cast<int>(lengths.size());
    lengths.push_back(bar ? bar->GetLength() : 0.0);
  }
  std::vector<CLoadPart> parts;
  SplitValues(GetValues(), index, FALSE, lengths, parts);
  if (parts.size() < 2) return 1;
  for (const CLoadPart& part : parts) {
    POSITION position = list->AddTail(list->CreateRecord(m_nType, kColType), 0, nullptr);
    if (!firstPart) firstPart = position;
    CVnRecord* record = list->GetAt(position);
    if (!record) continue;
    record->SetPointer(bars->GetRecordAt(part.span), kColSpan);
    record->SetFloat(part.values.distance, kColDistance);
    record->SetFloat(part.values.extent, kColExtent);
    record->SetFloat(part.values.intensity1, kColIntensity1);
    record->SetFloat(part.values.intensity2, kColIntensity2);
  }
  return 1;
}
