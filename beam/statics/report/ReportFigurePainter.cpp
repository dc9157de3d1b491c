/*
 * Draws the report's figures of the beam, its loads and its result curves as plain lines and
 * polygons in world coordinates, with x along the beam from 0. Callers get the painter from
 * GetReportFigurePainter, which prefers one registered in the application hooks. Load figures
 * share one scale taken over all load cases, while each curve is scaled to its own largest value.
 * The drawing methods set no window themselves, so the caller must open the figure area first and
 * end it afterwards.
 */
#include "beam/statics/report/ReportFigurePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/statics/BeamAppHooks.h"
#include "beam/statics/BeamListIds.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KnuteVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/VnDrawing.h"
#include "framework/output/VnPoint.h"
#include "platform/base/StringTable.h"

namespace {

// World heights of the plain figures.
constexpr float kLoadFigureHeight = 4300.0f;
constexpr float kLoadHeight = 3000.0f;
constexpr float kSupportSize = 300.0f;
constexpr float kCurveHeight = 1000.0f;

// The largest absolute intensity of the loads of every case.
float LargestIntensity(CVnRecord* root) {
  float largest = 0.0f;
  CVnRecordList* cases = root ? root->GetChildList(BeamListIds::kLoadCases) : nullptr;
  for (POSITION p = cases ? cases->GetHeadPosition() : nullptr; p;) {
    auto* loadCase = dynamic_cast<CLastVnRec*>(cases->GetNext(p));
    CVnRecordList* loads = loadCase ? loadCase->GetLoads() : nullptr;
    for (POSITION q = loads ? loads->GetHeadPosition() : nullptr; q;) {
      CVnRecord* load = loads->GetNext(q);
      largest = std::max({largest, std::fabs(load->GetFloat(CEnkLastVnRec::kColIntensity1)),
                          std::fabs(load->GetFloat(CEnkLastVnRec::kColIntensity2))});
    }
  }
  return largest;
}

// The x of the span's start along the beam.
float SpanStart(CStavVnElem* span) {
  CVnRecord* node = span ? span->GetPointer(CStavVnElem::kColStartNode) : nullptr;
  return node ? node->GetFloat(CKnuteVnElem::kColX) : 0.0f;
}

}  // namespace

CReportFigurePainter& GetReportFigurePainter() {
  // The plain painter keeps nothing between figures: one serves every report.
  static CReportFigurePainter plainPainter;
  // Looked up on every call, so a painter registered later takes effect at once. The reference
  // returned is valid only as long as that painter lives.
  CReportFigurePainter* painter = GetBeamAppHooks().m_pReportPainter;
  return painter ? *painter : plainPainter;
}
void CReportFigurePainter::BeginLoadFigures(CVnRecord*) {}
void CReportFigurePainter::EndLoadFigures() {}
// The same for every case here. DrawLoads scales the largest load to 3000, which leaves 1300 of
// the height free above it.
float CReportFigurePainter::GetLoadFigureHeight(CVnRecord*, CVnRecord*) { return kLoadFigureHeight; }

void CReportFigurePainter::DrawBeam(CVnDrawing* drawing, CVnRecord* root, float length) {
  if (!drawing || !root) return;
  drawing->PushPen(PS_SOLID, 2, RGB(0, 0, 0), TRUE);
  drawing->MoveTo(0.0f, 0.0f);
  drawing->LineTo(length, 0.0f);
  CVnRecordList* nodes = root->GetChildList(BeamListIds::kNodes);
  for (POSITION p = nodes ? nodes->GetHeadPosition() : nullptr; p;) {
    auto* node = dynamic_cast<CKnuteVnElem*>(nodes->GetNext(p));
    // A node with code 0 gets no support triangle. The triangle's tip lies on the beam axis at the
    // node, with its base 300 below.
    if (!node || node->GetDofCode() == 0) continue;
    const float x = node->GetFloat(CKnuteVnElem::kColX);
    const CVnPoint triangle[3] = {CVnPoint(x, 0.0f), CVnPoint(x - kSupportSize / 2, -kSupportSize),
                                  CVnPoint(x + kSupportSize / 2, -kSupportSize)};
    drawing->Polygon(triangle, 3);
  }
  drawing->PopPen();
}

void CReportFigurePainter::DrawLoads(CVnDrawing* drawing, CVnRecord* root, CVnRecord* record, float) {
  auto* loadCase = dynamic_cast<CLastVnRec*>(record);
  CVnRecordList* loads = loadCase ? loadCase->GetLoads() : nullptr;
  if (!drawing || !loads || loads->GetRecordCount() == 0) return;
  const float largest = LargestIntensity(root);
  // With a largest intensity of 20 the scale is 150, so a load of 10 is drawn 1500 high. When all
  // intensities are 0 the scale is 0, which avoids a division by zero.
  const float scale = largest > 0.0f ? kLoadHeight / largest : 0.0f;
  drawing->PushPen(PS_SOLID, 1, RGB(0, 0, 0), TRUE);
  for (POSITION p = loads->GetHeadPosition(); p;) {
    auto* load = dynamic_cast<CEnkLastVnRec*>(loads->GetNext(p));
    auto* span = load ? load->GetSpan() : nullptr;
    if (!span) continue;
    const float start = SpanStart(span);
    const float a = load->GetFloat(CEnkLastVnRec::kColDistance);
    const float q1 = load->GetFloat(CEnkLastVnRec::kColIntensity1) * scale;
    const float q2 = load->GetFloat(CEnkLastVnRec::kColIntensity2) * scale;
    switch (load->GetInt(CEnkLastVnRec::kColType)) {
      case CEnkLastVnRec::kPoint:
      case CEnkLastVnRec::kMoment:
        // The arrow always starts above the beam and points down to it, so the sign of a point
        // load or moment does not show.
        drawing->Arrow(start + a, std::fabs(q1), start + a, 0.0f, 1);
        break;
      case CEnkLastVnRec::kTrapezoid: {
        const float d = load->GetFloat(CEnkLastVnRec::kColExtent);
        // The distance is measured from the start of the span, not of the beam. The sign is kept
        // here, so a negative intensity falls below the axis.
        const CVnPoint shape[4] = {CVnPoint(start + a, 0.0f), CVnPoint(start + a, q1),
                                   CVnPoint(start + a + d, q2), CVnPoint(start + a + d, 0.0f)};
        drawing->Polygon(shape, 4);
        break;
      }
      default:
        // Other types cover the whole span at the first intensity; the distance and the second
        // intensity are not used.
        drawing->Rectangle(start, q1, start + span->GetLength(), 0.0f);
        break;
    }
  }
  drawing->PopPen();
}

void CReportFigurePainter::DrawCurve(CVnDrawing* drawing, CVnRecord* root, Curve curve, int listId, int index,
                                     UINT title, float length) {
  if (!drawing || !root) return;
  // The columns of the largest and smallest value of the curve.
  const int high = curve == kMoment ? 1 : curve == kShear ? 7 : 1;
  const int low = curve == kMoment ? 4 : curve == kShear ? 10 : 2;
  std::vector<CVnPoint> upper;
  std::vector<CVnPoint> lower;
  float largest = 0.0f;
  CVnRecordList* bars = root->GetChildList(BeamListIds::kSpans);
  for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
    auto* span = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    CVnRecordList* sections = span ? span->GetSectionList() : nullptr;
    const float start = SpanStart(span);
    for (POSITION q = sections ? sections->GetHeadPosition() : nullptr; q;) {
      auto* section = dynamic_cast<CVnTverrElem*>(sections->GetNext(q));
      CVnRecordList* results = section ? section->GetChildList(listId) : nullptr;
      CVnRecord* result = results ? results->GetRecordAt(index) : nullptr;
      if (!result) continue;
      // Shown as the report's sign rules say: moments and displacements
      // negated.
      const float sign = curve == kShear ? 1.0f : -1.0f;
      const float x = start + static_cast<float>(section->GetPosition());
      const float a = sign * result->GetFloat(high);
      const float b = sign * result->GetFloat(low);
      // Values that are not finite or are beyond 1e19 would ruin the common scale. The section is
      // dropped from both curves together, so upper and lower keep the same x values.
      if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a) > 1e19f || std::fabs(b) > 1e19f) continue;
      upper.emplace_back(x, a);
      lower.emplace_back(x, b);
      largest = std::max({largest, std::fabs(a), std::fabs(b)});
    }
  }
  drawing->TextOut(0.0f, kCurveHeight * 1.4f, LoadString(title));
  drawing->PushPen(PS_SOLID, 1, RGB(0, 0, 0), TRUE);
  drawing->MoveTo(0.0f, 0.0f);
  drawing->LineTo(length, 0.0f);
  drawing->PopPen();
  // Without results the figure still shows its title and axis.
  if (upper.empty()) return;
  const float scale = largest > 0.0f ? kCurveHeight / largest : 0.0f;
  for (std::vector<CVnPoint>* points : {&upper, &lower}) {
    // For a moment of 50 where the largest is 100, the sign above makes it -50 and the scale is
    // 10, so y becomes 500. A shear of 50 is not negated first and ends at -500.
    for (CVnPoint& point : *points) point.y *= -scale;  // downwards positive values below the axis
  }
  drawing->PushPen(PS_SOLID, 2, RGB(0, 0, 255), TRUE);
  // One line runs through the points of all spans in list order, so a skipped section is bridged
  // by a straight piece.
  drawing->Polyline(upper.data(), static_cast<int>(upper.size()));
  drawing->PopPen();
  drawing->PushPen(PS_SOLID, 2, RGB(255, 0, 0), TRUE);
  drawing->Polyline(lower.data(), static_cast<int>(lower.size()));
  drawing->PopPen();
}
