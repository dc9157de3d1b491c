/*
 * Draws up to two result curves along the beam with their labels, and opens the values of a
 * clicked place. Draw first walks the spans and their section points to collect the labels and the
 * largest magnitude, and only then lets the base class draw, because GetScale, which serves curves
 * and labels alike, divides by that magnitude. GetResultRecord supplies the numbers to both
 * passes. The spans must be set before Draw, as DrawReportCurve does with SetupFromModel. Labels
 * and magnitude stay readable until the next Draw resets them.
 */
#include "beam/ui/results/MinMaxFigure.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/ui/results/MinMaxForskyFigure.h"
#include "beam/ui/results/MinMaxMomentBruksFigure.h"
#include "beam/ui/results/MinMaxMomentFigure.h"
#include "beam/ui/results/MinMaxSkjaerBruksFigure.h"
#include "beam/ui/results/MinMaxSkjaerFigure.h"
#include "beam/ui/results/TKombKBSnittGrafView.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/output/VnDrawing.h"
#include "platform/base/GdiConstants.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Dialog.h"

IMPLEMENT_DYNAMIC(CMinMaxFigure, CBjelkeFigure)

namespace {

// The label rule of one curve, one section point after the other.
struct LabelRule {
  // 0 before the first point, 1 for the last one, otherwise the direction of the latest step: 2
  // level, 3 rising, 4 falling.
  int state = 0;
  float previousX = 0.0f;
  float previousValue = 0.0f;

  // A peak or trough shows only when the curve turns, so each step labels the point before it.
  // Values 0, 3, 3, 1, 0 at x 0 to 4 give the labels (0, 0), (2, 3) and (4, 0): the level step
  // sets state 2, and the fall to 1 then labels the second 3. The last point takes state 1 and is
  // labelled whatever its direction.
  void Step(float x, float value, bool last, std::vector<CMinMaxPoint>& labels) {
    if (last) state = 1;
    if (state == 0) labels.emplace_back(previousX, previousValue);
    if (state == 1) labels.emplace_back(x, value);
    // A positive peak, a negative trough: the point before.
    if ((state == 2 || state == 3) && value < previousValue && previousValue > 0.0f)
      labels.emplace_back(previousX, previousValue);
    if ((state == 2 || state == 4) && value > previousValue && previousValue < 0.0f)
      labels.emplace_back(previousX, previousValue);
    // The first value is compared with the initial 0, so a curve that begins at 5 counts as rising
    // and can have its peak at its first point.
    state = value == previousValue ? 2 : value > previousValue ? 3 : 4;
    previousX = x;
    previousValue = value;
  }
};

// The height of a figure with one curve (the axis low, the curve above it).
constexpr float kOneCurveOffsetY = 100.0f / 2.0f + 500.0f;
// The room of the title.
constexpr float kTitleViewHeight = 50.0f;
// Ten world units to one view unit, the same ratio as the factor 0.1 in the constructor, so the
// title's room does not change the vertical scale.
constexpr float kTitleWorldHeight = 500.0f;
// A largest magnitude below this counts as no curve. FLT_MIN, the value before any point is
// measured, lies far below it, and 1000 / FLT_MIN would overflow a float.
constexpr float kNoCurve = 1e-20f;

}  // namespace

// Only the second column decides between the layouts for one and two curves, so a figure with a
// single curve has to pass its column as the first and -1 as the second.
CMinMaxFigure::CMinMaxFigure(float viewWidth, float worldWidth, float worldOffsetX, int listId, int row,
                             int firstColumn, int secondColumn, int signFlag, int utilisationFlag,
                             UINT titleId)
    : CBjelkeFigure(viewWidth, worldWidth, worldOffsetX),
      m_nListId(listId),
      m_nRow(row),
      m_nFirstColumn(firstColumn),
      m_nSecondColumn(secondColumn),
      m_nSignFlag(signFlag),
      m_nUtilisationFlag(utilisationFlag),
      m_nTitleId(titleId),
      m_fLargest(FLT_MIN) {
  m_firstLabels.reserve(10);
  m_secondLabels.reserve(10);
  float viewHeight = kViewHeight;
  float worldHeight = kWorldHeight;
  if (secondColumn == -1) {
    SetWorldOrigin(CVnPoint(worldOffsetX, kOneCurveOffsetY));
    // The origin is 550 world units up, which is 55 view units, and half of the normal height is
    // added above it for the curve.
    viewHeight = kOneCurveOffsetY * 0.1f + kViewHeight / 2.0f;
    worldHeight = kOneCurveOffsetY + kWorldHeight / 2.0f;
  }
  if (titleId != 0) {
    viewHeight += kTitleViewHeight;
    worldHeight += kTitleWorldHeight;
  }
  SetSize(CVnSize(viewWidth, viewHeight));
  SetWorldSize(CVnSize(worldWidth, worldHeight));
}

CMinMaxFigure::~CMinMaxFigure() = default;

const char* CMinMaxFigure::GetValueFormat() const { return m_nUtilisationFlag ? "%.2f" : "%.1f"; }

// A largest magnitude of 250 gives the scale 4, so the value -250 lies at -1000. With both flags
// set the scale is -4 and the curve is mirrored about the axis, while DrawLabels then leaves the
// sign of the text alone.
float CMinMaxFigure::GetScale() const {
  if (m_fLargest < kNoCurve) return 0.0f;
  const float k = kCurveHeight / m_fLargest;
  return m_nSignFlag && m_nUtilisationFlag ? -k : k;
}

CVnRecord* CMinMaxFigure::GetResultRecord(CVnTverrElem* pPoint) const {
  if (!pPoint) return nullptr;
  // A point answers a list id it does not own with none or with a list
  // that is not its own (empty for it): the statics object's list then.
  CVnRecordList* list = pPoint->GetChildList(m_nListId);
  CVnRecord* record = list ? list->GetRecordAt(m_nRow) : nullptr;
  if (!record) {
    CVnRecord* statics = pPoint->GetStatikkObject();
    CVnRecordList* own = statics ? statics->GetChildList(m_nListId) : nullptr;
    // The second lookup also covers a point whose own list exists but lacks the row. When both
    // lists are the same object it is skipped, since it could only repeat the miss.
    if (own && own != list) record = own->GetRecordAt(m_nRow);
  }
  return record;
}

// ---------------------------------------------------------------------------
// The rules

std::vector<CMinMaxPoint> CMinMaxFigure::LabelPoints(const std::vector<std::pair<float, float>>& values) {
  std::vector<CMinMaxPoint> labels;
  LabelRule rule;
  for (size_t i = 0; i < values.size(); ++i)
    rule.Step(values[i].first, values[i].second, i + 1 == values.size(), labels);
  return labels;
}

// With k = 1000, a segment from (0, 0.5) to (100, 1.5) crosses the level at t = (1 - 0.5) / (1.5 -
// 0.5) = 0.5, which gives the triangle (50, 1000), (100, 1500), (100, 1000). A negative k mirrors
// the level and the values together.
std::vector<std::vector<CVnPoint>> CMinMaxFigure::ExceededAreas(float x0, float v0, float x1, float v1,
                                                                float k) {
  std::vector<std::vector<CVnPoint>> areas;
  const float a0 = std::fabs(v0), a1 = std::fabs(v1);
  if (a0 >= 1.0f && a1 >= 1.0f) {
    // The level on the side of each end's value.
    const float l0 = v0 < 0.0f ? -k : k, l1 = v1 < 0.0f ? -k : k;
    areas.push_back({CVnPoint(x0, l0), CVnPoint(x0, k * v0), CVnPoint(x1, k * v1), CVnPoint(x1, l1)});
  } else if (a0 >= 1.0f || a1 >= 1.0f) {
    // The crossing of the level 1.0 by linear interpolation of the
    // magnitudes.
    const float t = (1.0f - a0) / (a1 - a0);
    const float xc = x0 + t * (x1 - x0);
    const float xe = a0 >= 1.0f ? x0 : x1, ve = a0 >= 1.0f ? v0 : v1;
    const float level = ve < 0.0f ? -k : k;
    areas.push_back({CVnPoint(xc, level), CVnPoint(xe, k * ve), CVnPoint(xe, level)});
  }
  return areas;
}

// With one decimal -0.04 becomes "-0.0" and is returned as "0.0". The test looks for a digit other
// than 0, so it works with any decimal character. A null format means "%.1f".
std::string CMinMaxFigure::FormatValue(float value, const char* format) {
  std::string text;
  CVnCountrySettings::Instance().FormatFloat(value, text, format ? format : "%.1f");
  // A small negative value rounded to nothing is shown without its sign.
  if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
    text.erase(0, 1);
  return text;
}

// ---------------------------------------------------------------------------
// Drawing

void CMinMaxFigure::Draw(CVnDrawing* pDrawing) {
  // Draw runs again on every repaint, so the results of the run before must go first, or the
  // labels would pile up and an old maximum would keep the scale too small.
  m_firstLabels.clear();
  m_secondLabels.clear();
  m_fLargest = FLT_MIN;
  CVnRecordList* bars = GetBars();
  if (!pDrawing || !bars) {
    m_pDrawing = nullptr;
    return;
  }
  // The last section point of the last span ends each curve's labels.
  auto* lastSpan = dynamic_cast<CStavVnElem*>(bars->GetRecordAt(bars->GetRecordCount() - 1));
  CVnRecordList* lastSections = lastSpan ? lastSpan->GetSectionList() : nullptr;
  CVnRecord* lastPoint =
      lastSections ? lastSections->GetRecordAt(lastSections->GetRecordCount() - 1) : nullptr;
  // Each curve has its own rule, which runs on across the spans, so a support does not restart the
  // labels. The largest magnitude is shared, which puts both curves on one scale.
  LabelRule first, second;
  float start = 0.0f;
  // The farthest point drawn: the world box grows once to take it, not at
  // every point (each growth refits the view and its rulers).
  bool anyPoint = false;
  float farthest = 0.0f;
  for (POSITION p = bars->GetHeadPosition(); p;) {
    auto* span = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    if (!span) continue;
    CVnRecordList* sections = span->GetSectionList();
    for (POSITION q = sections ? sections->GetHeadPosition() : nullptr; q;) {
      auto* point = dynamic_cast<CVnTverrElem*>(sections->GetNext(q));
      // A record that is not a section point gives a null point here and so no result, which ends
      // the drawing just like a missing result record.
      CVnRecord* result = GetResultRecord(point);
      if (!result) {
        // A point without its results: no curve at all, never a part of one.
        if (anyPoint) ExtendWorldBox(0.0f, farthest, 0.0f, 0.0f, FALSE);
        m_firstLabels.clear();
        m_secondLabels.clear();
        m_fLargest = FLT_MIN;
        m_pDrawing = nullptr;
        return;
      }
      // Positions are counted from the start of the span. After a first span of 4000, a point 1500
      // into the second lies at x = 5500.
      const float x = start + static_cast<float>(point->GetPosition());
      // The end is recognised by the object and not by its x, so another point at the same place
      // is not taken for it.
      const bool last = point == lastPoint;
      if (m_nFirstColumn != -1) {
        const float value = result->GetFloat(m_nFirstColumn);
        first.Step(x, value, last, m_firstLabels);
        m_fLargest = std::max(m_fLargest, std::fabs(value));
      }
      if (m_nSecondColumn != -1) {
        const float value = result->GetFloat(m_nSecondColumn);
        second.Step(x, value, last, m_secondLabels);
        m_fLargest = std::max(m_fLargest, std::fabs(value));
      }
      farthest = anyPoint ? std::max(farthest, x) : x;
      anyPoint = true;
    }
    start += span->GetFloat(CStavVnElem::kColLength);
  }
  if (anyPoint) ExtendWorldBox(0.0f, farthest, 0.0f, 0.0f, FALSE);
  // DrawCurves reads the largest magnitude, so the loop above has to be complete before the base
  // class draws.
  CBjelkeFigure::Draw(pDrawing);
  DrawLabels(pDrawing, m_firstLabels);
  DrawLabels(pDrawing, m_secondLabels);
  if (m_nTitleId != 0) {
    pDrawing->PushTextColor(GetColor(kColorText), TRUE);
    pDrawing->PushBkMode(TRANSPARENT, TRUE);
    pDrawing->PushTextAlign(kAlignTitle, TRUE);
    // The upper left corner of the world box, given relative to the origin. The title's room was
    // added to the height in the constructor, so the text stands above the curves.
    pDrawing->TextOut(-GetWorldOrigin().x, GetWorldSize().cy - GetWorldOrigin().y, LoadString(m_nTitleId));
    pDrawing->PopTextAlign();
    pDrawing->PopBkMode();
    pDrawing->PopTextColor();
  }
  m_pDrawing = nullptr;
}

// With the sign flag alone only the text is negated: a stored 12.34 stays on its side of the axis
// and reads "-12.3". The alignment follows the stored value, not the printed one.
void CMinMaxFigure::DrawLabels(CVnDrawing* pDrawing, const std::vector<CMinMaxPoint>& labels) {
  if (labels.empty()) return;
  const float k = GetScale();
  const bool negate = m_nSignFlag && !m_nUtilisationFlag;
  pDrawing->PushTextColor(GetColor(kColorText), TRUE);
  pDrawing->PushBkMode(TRANSPARENT, TRUE);
  for (const CMinMaxPoint& label : labels) {
    const float value = label.GetValue();
    pDrawing->PushTextAlign(value >= 0.0f ? kAlignAbove : kAlignBelow, TRUE);
    pDrawing->TextOut(label.GetX(), k * value, FormatValue(negate ? -value : value, GetValueFormat()));
    pDrawing->PopTextAlign();
  }
  pDrawing->PopBkMode();
  pDrawing->PopTextColor();
}

void CMinMaxFigure::DrawCurves(CVnDrawing* pDrawing, CStavVnElem* pSpan, int, const CVnRect& band) {
  if (m_fLargest < kNoCurve || !pSpan) return;
  // The sign flag selects which column gets the maximum colour: the first when it is set, the
  // second otherwise. The other column is drawn afterwards and covers it where the two coincide. A
  // column of -1 is dropped in DrawColumn.
  const int drawnFirst = m_nSignFlag ? m_nFirstColumn : m_nSecondColumn;
  const int drawnSecond = m_nSignFlag ? m_nSecondColumn : m_nFirstColumn;
  DrawColumn(pDrawing, pSpan, band.p1.x, drawnFirst, GetColor(kColorMax));
  DrawColumn(pDrawing, pSpan, band.p1.x, drawnSecond, GetColor(kColorMin));
}

// Draws one column over one span; start is the beam x of the span's beginning. Points without a
// result are skipped, and the curve then joins their neighbours directly.
void CMinMaxFigure::DrawColumn(CVnDrawing* pDrawing, CStavVnElem* pSpan, float start, int column,
                               COLORREF color) {
  CVnRecordList* sections = pSpan->GetSectionList();
  if (column == -1 || !sections) return;
  const float k = GetScale();
  pDrawing->PushPen(PS_SOLID, 0, color, TRUE);
  if (m_nUtilisationFlag) pDrawing->PushSolidBrush(GetColor(kColorExceeded), TRUE);
  bool any = false;
  float px = 0.0f, pv = 0.0f;
  for (POSITION q = sections->GetHeadPosition(); q;) {
    auto* point = dynamic_cast<CVnTverrElem*>(sections->GetNext(q));
    CVnRecord* result = GetResultRecord(point);
    if (!result) continue;
    const float x = start + static_cast<float>(point->GetPosition());
    const float v = result->GetFloat(column);
    // The first point is its own predecessor, so its segment has no length and only its line to
    // the axis shows. No line links it to the previous span, so a jump at a support is not drawn
    // as a slope.
    if (!any) {
      px = x;
      pv = v;
      any = true;
    }
    if (m_nUtilisationFlag) {
      // The areas are filled before the segment is drawn, so that the curve stays visible on their
      // edge.
      for (const std::vector<CVnPoint>& area : ExceededAreas(px, pv, x, v, k))
        pDrawing->Polygon(area.data(), static_cast<int>(area.size()));
    }
    pDrawing->MoveTo(px, k * pv);
    pDrawing->LineTo(x, k * v);
    pDrawing->MoveTo(x, k * v);
    pDrawing->LineTo(x, 0.0f);
    px = x;
    pv = v;
  }
  if (m_nUtilisationFlag) pDrawing->PopBrush();
  pDrawing->PopPen();
}

// ---------------------------------------------------------------------------
// Section values

void CMinMaxFigure::ShowSectionValues(float x) {
  float spanStart = 0.0f;
  int index = -1;
  CStavVnElem* span = FindSpanAt(x, spanStart, index);
  CVnRecordList* sections = span ? span->GetSectionList() : nullptr;
  if (!sections) return;
  // Section points store their position within the span, so the beam x has to be made local before
  // distances are compared.
  const double local = static_cast<double>(x) - spanStart;
  CVnTverrElem* nearest = nullptr;
  double best = 0.0;
  for (POSITION q = sections->GetHeadPosition(); q;) {
    auto* point = dynamic_cast<CVnTverrElem*>(sections->GetNext(q));
    if (!point) continue;
    const double distance = std::fabs(point->GetPosition() - local);
    // Of two equally near points the later one.
    if (!nearest || distance <= best) {
      nearest = point;
      best = distance;
    }
  }
  // The dialog comes from the view, so a figure shown in another kind of view ignores the click.
  auto* view = dynamic_cast<CTKombKBSnittGrafView*>(GetView());
  if (!nearest || !view) return;
  std::unique_ptr<CDialog> dialog = view->CreateSectionDialog(nearest, index);
  if (dialog) dialog->DoModal();
}

// ---------------------------------------------------------------------------
// The report

void CMinMaxFigure::DrawReportCurve(CVnDrawing* pDrawing, CVnRecord* pRunRecord, int curve, int listId,
                                    int row, UINT titleId, float length) {
  CBeamModel* model = AsBeamModel(pRunRecord);
  if (!pDrawing || !model) return;
  std::unique_ptr<CMinMaxFigure> figure;
  switch (curve) {
    case kReportMoment:
      // The title id alone selects the serviceability class, which takes no title parameter
      // because it supplies the same id itself.
      if (titleId == CMinMaxMomentBruksFigure::kTitleId)
        figure = std::make_unique<CMinMaxMomentBruksFigure>(length, length, 0.0f, listId, row);
      else
        figure = std::make_unique<CMinMaxMomentFigure>(length, length, 0.0f, listId, row, titleId);
      break;
    case kReportShear:
      if (titleId == CMinMaxSkjaerBruksFigure::kTitleId)
        figure = std::make_unique<CMinMaxSkjaerBruksFigure>(length, length, 0.0f, listId, row);
      else
        figure = std::make_unique<CMinMaxSkjaerFigure>(length, length, 0.0f, listId, row, titleId);
      break;
    case kReportDisplacement:
      figure = std::make_unique<CMinMaxForskyFigure>(length, length, 0.0f, listId, row, titleId);
      break;
    default:
      return;
  }
  figure->SetupFromModel(model->GetModelList(BeamListIds::kSpans));
  figure->Draw(pDrawing);
}
