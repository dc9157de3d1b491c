/*
 * Draws a stepped beam on two columns and labels it for the supports and spans grids. DrawSketch
 * paints columns, beam and labels in that order, so each covers what lies beneath it. DrawLabels
 * relies on the same fixed coordinates, and mixes dimension lines, a repainted column and section
 * marks.
 */
#include "beam/ui/sketches/HovedGeomTegneInfo.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CHovedGeomTegneInfo, CHovedTegneInfo)

namespace {

constexpr int kSupports = 2000;
constexpr int kSpans = 2001;

}  // namespace

CHovedGeomTegneInfo::CHovedGeomTegneInfo() = default;
CHovedGeomTegneInfo::~CHovedGeomTegneInfo() = default;

CVnRect CHovedGeomTegneInfo::GetExtent() const { return CVnRect(-150, -110, 950, 1000); }

void CHovedGeomTegneInfo::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  // The columns at the two supports.
  d->PushSolidBrush(Get(kSupport), TRUE);
  // This column reaches from 0 to 800, past both beam parts, which are painted over it. The other
  // one ends at 350, right under the beam.
  d->Rectangle(150, 800, 350, 0);
  d->Rectangle(700, 350, 900, 0);
  // The beam, stepped at x 250.
  d->PushSolidBrush(Get(kBeamField), TRUE);
  d->Rectangle(0, 400, 250, 200);
  d->Rectangle(250, 550, 900, 350);
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}

void CHovedGeomTegneInfo::DrawLabels(CVnDrawing* d, float, float) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kDimensionLine), TRUE);
  d->PushTextColor(Get(kDimensionText), TRUE);
  Highlight(d, kSupports, 1052, FALSE);
  // Runs from the beam's left end to the axis of the right column, (700 + 900) / 2 = 800.
  Dimension(d, 0, -100, 800, -100, 1054);
  Highlight(d, kSupports, 1040, FALSE);
  // Here the column itself is the label, repainted at the place DrawSketch gave it. It needs its
  // own brush because the beam's is still the current one.
  d->PushSolidBrush(Get(kSupport), TRUE);
  d->Rectangle(700, 350, 900, 0);
  d->PopBrush();
  Highlight(d, kSupports, 1056, FALSE);
  Dimension(d, 150, 850, 350, 850, 1058);
  Highlight(d, kSupports, 1060, FALSE);
  Dimension(d, 800, 600, 900, 600, 1062);
  Highlight(d, kSpans, 1036, FALSE);
  Dimension(d, 250, -50, 800, -50, 1038);
  Highlight(d, kSpans, 1084, FALSE);
  // The step between the two upper edges, 550 - 400.
  Dimension(d, -50, 550, -50, 400, 1086);
  Highlight(d, -1, -1, FALSE);
  d->PushPen(PS_SOLID, -1, Get(kAxisLine), TRUE);
  Highlight(d, kSupports, 1096, FALSE);
  // A section mark across the left column, 50 units past each side (100 to 400 around 150 to 350),
  // with arrows pointing down.
  d->MoveTo(100, 150);
  d->LineTo(400, 150);
  d->Arrow(100, 150, 100, 100, 0);
  d->Arrow(400, 150, 400, 100, 0);
  Highlight(d, kSupports, 1100, FALSE);
  d->MoveTo(100, 750);
  d->LineTo(400, 750);
  d->Arrow(100, 750, 100, 700, 0);
  d->Arrow(400, 750, 400, 700, 0);
  Highlight(d, kSpans, 1080, FALSE);
  Highlight(d, kSpans, 1068, TRUE);
  Highlight(d, kSpans, 1694, TRUE);
  // The upright mark cuts the right beam part, again 50 units past its edges at 350 and 550.
  d->MoveTo(450, 300);
  d->LineTo(450, 600);
  d->Arrow(450, 300, 500, 300, 0);
  d->Arrow(450, 600, 500, 600, 0);
  Highlight(d, -1, -1, FALSE);
  d->PopPen();
  d->PopTextColor();
  d->PopPen();
}
