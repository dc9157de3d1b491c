/*
 * Draws a ring section at the origin handed in and the column's side view at fixed coordinates,
 * then calls DrawLabels before restoring pen and brushes.
 */
#include "beam/ui/sketches/SarnvTegneInfoSS.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfoSS, CSarnvTegneInfoS)

CSarnvTegneInfoSS::CSarnvTegneInfoSS() = default;
CSarnvTegneInfoSS::~CSarnvTegneInfoSS() = default;

void CSarnvTegneInfoSS::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  d->PushSolidBrush(Get(kSupport), TRUE);
  d->Ellipse(x0, y0 + 200, x0 + 200, y0);
  d->PushSolidBrush(Get(kBeamField), TRUE);
  // Must follow the outer ellipse, since it paints the hole over it: 100 wide, inset by 50 on each
  // side.
  d->Ellipse(x0 + 50, y0 + 150, x0 + 150, y0 + 50);
  d->Rectangle(0, 200, 200, 0);
  DashedLine(d, -40, 0, 240, 0);
  HorizontalAxis(d, 180, -40, 240);
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}
