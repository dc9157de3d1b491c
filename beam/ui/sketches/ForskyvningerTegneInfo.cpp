/*
 * Draws a straight beam on two supports with its deflected line dashed over it, sagging in the
 * left half and rising in the right. DrawSketch paints the members and then calls DrawLabels,
 * which puts a dimension at the peak of each half. The arcs and the dimensions are tied only by
 * their coordinates, so a change to one needs the same change to the other.
 */
#include "beam/ui/sketches/ForskyvningerTegneInfo.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CForskyvningerTegneInfo, CHovedTegneInfo)

namespace {

constexpr int kDisplacements = 2003;

// The point given is the tip, with the base 40 lower: (80, 100) gives base corners (55, 60) and
// (105, 60), and the tip touches the beam's underside.
void Triangle(CVnDrawing* d, float x, float y) {
  const CVnPoint points[] = {{x, y}, {x - 25, y - 40}, {x + 25, y - 40}};
  d->Polygon(points, 3);
}

}  // namespace

CForskyvningerTegneInfo::CForskyvningerTegneInfo() = default;
CForskyvningerTegneInfo::~CForskyvningerTegneInfo() = default;

CVnRect CForskyvningerTegneInfo::GetExtent() const { return CVnRect(-20, 0, 1020, 260); }

void CForskyvningerTegneInfo::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  d->PushSolidBrush(Get(kSupport), TRUE);
  Triangle(d, 80, 100);
  Triangle(d, 920, 100);
  d->PushSolidBrush(Get(kBeamField), TRUE);
  d->Rectangle(80, 150, 920, 100);
  // The deflected beam.
  d->PushPen(PS_DASH, -1, Get(kOutline), TRUE);
  // The box is a circle of radius 350 about (290, 380), so the lower edge falls from y 100 at the
  // support to 30 at x 290. The order of start and end picks the lower part; the right-hand arcs
  // run from 920 back to 500 to get the upper part.
  d->Arc(-60, 730, 640, 30, 80, 100, 500, 100);
  d->Arc(-60, 780, 640, 80, 80, 150, 500, 150);
  d->Arc(360, 180, 1060, -520, 920, 100, 500, 100);
  d->Arc(360, 220, 1060, -470, 920, 150, 500, 150);
  d->PopPen();
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}

void CForskyvningerTegneInfo::DrawLabels(CVnDrawing* d, float, float) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kDimensionLine), TRUE);
  d->PushTextColor(Get(kDimensionText), TRUE);
  Highlight(d, kDisplacements, 1260, FALSE);
  Highlight(d, kDisplacements, 1264, TRUE);
  PrepareGroup(d, 0);
  // Spans the 70 units between the beam's underside and the lowest point of the first arc.
  Dimension(d, 290, 30, 290, 100, 1266);
  Highlight(d, kDisplacements, 1268, FALSE);
  PrepareGroup(d, 1);
  Dimension(d, 710, 150, 710, 220, 1270);
  Highlight(d, -1, -1, FALSE);
  d->PopTextColor();
  d->PopPen();
}
