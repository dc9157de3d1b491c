/*
 * Draws a beam's spans straight from the span list and translates between device points, places
 * along the beam and spans. The list holds only lengths, so each search and each drawing walks it
 * from the head and adds them up to find where a span starts. Binding the list also registers the
 * figure for its changes, which are answered by a repaint alone because no positions are stored.
 * Until a list is bound, drawing does nothing and the searches find no span.
 */
#include "beam/ui/results/BjelkeFigure.h"

#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/app/BjelkeApp.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnFigDestination.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/output/VnDrawView.h"
#include "framework/output/VnDrawing.h"
#include "platform/base/GdiConstants.h"

IMPLEMENT_DYNAMIC(CBjelkeFigure, CVnFigure)

CBjelkeFigure::CBjelkeFigure(float viewWidth, float worldWidth, float worldOffsetX)
    : m_pInfo(std::make_unique<CVnSpreadInfo>()) {
  SetSize(CVnSize(viewWidth, kViewHeight));
  // The world is ten times as high as the figure on screen (3000 to 300), and the offset of 1500
  // puts the axis halfway up.
  SetWorldSize(CVnSize(worldWidth, kWorldHeight));
  SetWorldOrigin(CVnPoint(worldOffsetX, kWorldOffsetY));
}

CBjelkeFigure::~CBjelkeFigure() { m_pInfo.reset(); }

COLORREF CBjelkeFigure::GetColor(int n) {
  if (CBjelkeApp* app = GetBjelkeApp()) return app->GetColor(n);
  // Without an application the default table is used, and a number outside it gives black instead
  // of reading past its end.
  return n >= 0 && n < CBjelkeApp::kColorCount ? CBjelkeApp::kDefaultColors[n] : RGB(0, 0, 0);
}

// ---------------------------------------------------------------------------
// The model

void CBjelkeFigure::SetupFromModel(CVnRecordList* pBars) {
  m_pInfo->SetSource(pBars);
  // The column and its destinations are set up on the first call only; later calls just exchange
  // the span list.
  if (!m_pInfo->FindColumn(0)) {
    m_pInfo->SetColumn(0, CStavVnElem::kColLength, -1, nullptr);
    m_pInfo->SetColumnDestination(0, std::make_unique<CVnFigDestination>(this, 0));
    m_pInfo->SetWindowDestination(std::make_unique<CVnFigDestination>(this, -1));
  }
  SetDataSource(m_pInfo.get());
  Rebuild(0);
}

CVnRecordList* CBjelkeFigure::GetBars() const { return dynamic_cast<CVnRecordList*>(m_pInfo->GetSource()); }

void CBjelkeFigure::NotifyObjects(CVnDataCell&, CVnDataDestination*) { RepaintObject(); }

void CBjelkeFigure::OnRecordsInserted(CVnRecordRow&) { RepaintObject(); }

void CBjelkeFigure::OnRecordsRemoved(CVnRecordRange&) { RepaintObject(); }

// ---------------------------------------------------------------------------
// Places along the beam

int CBjelkeFigure::LocateOnBeam(CPoint point, float& beamX, float& localX) const {
  CVnPoint world = ViewToWorld(point);
  // The view's snap settings act on the point before the search, so both results are based on the
  // snapped place.
  if (CVnDrawView* view = GetView()) view->SnapPoint(world);
  beamX = world.x;
  localX = beamX;
  if (beamX < 0.0f) return 0;
  float start = 0.0f;
  CVnRecordList* bars = GetBars();
  for (POSITION p = bars ? bars->GetHeadPosition() : nullptr; p;) {
    auto* span = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    if (!span) continue;
    const float end = start + span->GetFloat(CStavVnElem::kColLength);
    // With spans of 4000 and 6000, x = 4000 still lies in the first span with local 4000, and 4500
    // lies in the second with local 500. At 10500 the loop runs out, and the result is 0 with
    // local 500.
    if (beamX >= start && beamX <= end) {
      localX = beamX - start;
      return 1;
    }
    start = end;
  }
  localX = beamX - start;
  return 0;
}

CStavVnElem* CBjelkeFigure::FindSpanAt(float x, float& spanStart, int& index) const {
  // Both outputs are set before any return, so a failed search leaves start 0 and index -1.
  spanStart = 0.0f;
  index = -1;
  CVnRecordList* bars = GetBars();
  if (x < 0.0f || !bars) return nullptr;
  float start = 0.0f;
  int i = 0;
  // The index counts list entries, including those that are not spans, and Draw counts in the same
  // way. The number therefore matches the one given to DrawCurves.
  for (POSITION p = bars->GetHeadPosition(); p; ++i) {
    auto* span = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    if (!span) continue;
    const float end = start + span->GetFloat(CStavVnElem::kColLength);
    if (x >= start && x <= end) {
      spanStart = start;
      index = i;
      return span;
    }
    start = end;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Drawing

void CBjelkeFigure::DrawCurves(CVnDrawing*, CStavVnElem*, int, const CVnRect&) {}

void CBjelkeFigure::Draw(CVnDrawing* pDrawing) {
  CVnRecordList* bars = GetBars();
  // This return comes before the first push, so nothing is left to pop.
  if (!pDrawing || !bars || bars->GetRecordCount() == 0) {
    m_pDrawing = nullptr;
    return;
  }
  const float half = m_fSupportLineHalf;
  const float band = kBandHeight / 2.0f;
  pDrawing->PushMapMode(MM_TEXT, TRUE);
  pDrawing->PushViewportOrg(0, 0, TRUE);
  pDrawing->PushSolidBrush(GetColor(kColorBand), TRUE);
  pDrawing->PushPen(PS_SOLID, 0, GetColor(kColorOutline), TRUE);
  // The dotted pen is popped right after each line, so that the bands are again outlined with the
  // solid pen pushed above.
  auto supportLine = [&](float x) {
    pDrawing->PushPen(PS_DOT, 1, GetColor(kColorGuideLines), TRUE);
    pDrawing->MoveTo(x, half);
    pDrawing->LineTo(x, -half);
    pDrawing->PopPen();
  };
  float x = 0.0f;
  int index = 0;
  for (POSITION p = bars->GetHeadPosition(); p; ++index) {
    auto* span = dynamic_cast<CStavVnElem*>(bars->GetNext(p));
    if (!span) continue;
    const float length = span->GetFloat(CStavVnElem::kColLength);
    supportLine(x);
    // The band reaches 50 units to each side of the axis, and the curves are drawn after it so
    // that its fill does not cover them.
    pDrawing->Rectangle(x, band, x + length, -band);
    DrawCurves(pDrawing, span, index, CVnRect(x, band, x + length, -band));
    x += length;
  }
  // The loop draws a line at the start of each span, so the end of the beam needs one more: spans
  // of 4000 and 6000 give lines at 0, 4000 and 10000.
  supportLine(x);
  pDrawing->PopBrush();
  pDrawing->PopMapMode();
  pDrawing->PopViewportOrg();
  pDrawing->PopPen();
  m_pDrawing = nullptr;
}

void CBjelkeFigure::OnViewChanged(const CVnRect& previousVisible) {
  // The middle is taken from the area visible before the change, in view coordinates, and
  // converted for ScrollTo with the figure's present mapping.
  const CVnPoint centre((previousVisible.p1.x + previousVisible.p2.x) / 2.0f,
                        (previousVisible.p1.y + previousVisible.p2.y) / 2.0f);
  ScrollTo(ViewToFigure(centre), 4);
}
