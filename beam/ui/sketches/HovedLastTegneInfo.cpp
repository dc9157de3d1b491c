/*
 * Draws a beam on two supports carrying a trapezoidal load and a point load, with dimensions for
 * the fields of the load grid. DrawSketch paints the beam and leaves its brush current while
 * DrawLabels runs. The loads belong to the labels, since they too are highlighted for a field.
 */
#include "beam/ui/sketches/HovedLastTegneInfo.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CHovedLastTegneInfo, CHovedTegneInfo)

namespace {

constexpr int kLoads = 2012;

void Triangle(CVnDrawing* d, float x, float y) {
  const CVnPoint points[] = {{x, y}, {x - 25, y - 40}, {x + 25, y - 40}};
  d->Polygon(points, 3);
}

}  // namespace

CHovedLastTegneInfo::CHovedLastTegneInfo() = default;
CHovedLastTegneInfo::~CHovedLastTegneInfo() = default;

CVnRect CHovedLastTegneInfo::GetExtent() const { return CVnRect(-20, 40, 960, 840); }

void CHovedLastTegneInfo::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  d->PushSolidBrush(Get(kSupport), TRUE);
  Triangle(d, 200, 100);
  Triangle(d, 900, 100);
  d->PushSolidBrush(Get(kBeamField), TRUE);
  d->Rectangle(0, 150, 900, 100);
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}

void CHovedLastTegneInfo::DrawLabels(CVnDrawing* d, float, float) {
  if (!d) return;
  using namespace SketchColors;
  // The load first: on a low pane the texts of the dimensions reach into
  // it, and drawn after it they stay readable.
  d->PushPen(PS_SOLID, -1, Get(kTrapezoidLoad), TRUE);
  d->PushSolidBrush(Get(kTrapezoidLoad), TRUE);
  Highlight(d, kLoads, 1124, FALSE);
  // The base lies at y 300 from x 300 to 700; the load is 200 high at the left and 100 at the
  // right. The arrow below shares its highlight.
  const CVnPoint load[] = {{300, 500}, {300, 300}, {700, 300}, {700, 400}};
  d->Polygon(load, 4);
  d->Arrow(500, 800, 500, 600, 0);
  Highlight(d, -1, -1, FALSE);
  d->PopBrush();
  d->PopPen();
  d->PushPen(PS_SOLID, -1, Get(kDimensionLine), TRUE);
  d->PushTextColor(Get(kDimensionText), TRUE);
  Highlight(d, kLoads, 1120, FALSE);
  // Repaints only the part between the supports, leaving out the overhang from 0 to 200. The
  // load's brush has been popped by now, so the fill is the beam's colour again.
  d->Rectangle(200, 150, 900, 100);
  Highlight(d, kLoads, 1132, FALSE);
  // One text serves both loads: from the support at 200 to the start of the trapezoid at 300, and
  // to the point load at 500.
  Dimension(d, 200, 225, 300, 225, 1134);
  Dimension(d, 200, 525, 500, 525, 1134);
  Highlight(d, kLoads, 1136, FALSE);
  // Again one text for two loads, the trapezoid's left height and the arrow's length, both 200
  // units.
  Dimension(d, 225, 300, 225, 500, 1138);
  Dimension(d, 425, 600, 425, 800, 1138);
  Highlight(d, kLoads, 1144, FALSE);
  Dimension(d, 300, 225, 700, 225, 1146);
  Highlight(d, kLoads, 1148, FALSE);
  Dimension(d, 775, 300, 775, 400, 1150);
  Highlight(d, -1, -1, FALSE);
  d->PopTextColor();
  d->PopPen();
}
