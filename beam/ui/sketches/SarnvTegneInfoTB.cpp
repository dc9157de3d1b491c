/*
 * Draws a T section at the origin handed in and the beam's side view at fixed coordinates, then
 * calls DrawLabels before restoring pen and brushes.
 */
#include "beam/ui/sketches/SarnvTegneInfoTB.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfoTB, CSarnvTegneInfoDB)

CSarnvTegneInfoTB::CSarnvTegneInfoTB() = default;
CSarnvTegneInfoTB::~CSarnvTegneInfoTB() = default;

void CSarnvTegneInfoTB::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  d->PushSolidBrush(Get(kSupport), TRUE);
  const CVnPoint tee[] = {{x0 + 100, y0},       {x0 + 100, y0 + 150}, {x0, y0 + 150},
                          {x0, y0 + 200},       {x0 + 300, y0 + 200}, {x0 + 300, y0 + 150},
                          {x0 + 200, y0 + 150}, {x0 + 200, y0},       {x0 + 100, y0}};
  // The ninth point repeats the first to close the outline; the count must follow the array.
  d->Polygon(tee, 9);
  d->Rectangle(0, 200, 300, 0);
  d->PushSolidBrush(Get(kBeamField), TRUE);
  // Covers the lower 150 of the rectangle before it, leaving the flange's 50 visible on top.
  d->Rectangle(0, 150, 300, 0);
  DashedLine(d, 300, 240, 300, -40);
  VerticalAxis(d, 20, -40, 240);
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}
