/*
 * Draws the section at the origin handed in and the side view at fixed coordinates, then calls
 * DrawLabels before the pen and brushes are popped.
 */
#include "beam/ui/sketches/SarnvTegneInfoRB.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfoRB, CSarnvTegneInfoDB)

CSarnvTegneInfoRB::CSarnvTegneInfoRB() = default;
CSarnvTegneInfoRB::~CSarnvTegneInfoRB() = default;

void CSarnvTegneInfoRB::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  d->PushSolidBrush(Get(kSupport), TRUE);
  d->Rectangle(x0, y0 + 200, x0 + 100, y0);
  d->PushSolidBrush(Get(kBeamField), TRUE);
  // With origin (-400, 0) both shapes run from y 0 to 200, so their heights line up.
  d->Rectangle(0, 200, 200, 0);
  DashedLine(d, 200, 240, 200, -40);
  VerticalAxis(d, 20, -40, 240);
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}
