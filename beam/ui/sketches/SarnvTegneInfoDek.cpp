/*
 * Draws the strip section at the origin handed in and the side view at fixed coordinates, then
 * calls DrawLabels while pen and brushes are still in place.
 */
#include "beam/ui/sketches/SarnvTegneInfoDek.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfoDek, CSarnvTegneInfoDB)

CSarnvTegneInfoDek::CSarnvTegneInfoDek() = default;
CSarnvTegneInfoDek::~CSarnvTegneInfoDek() = default;

void CSarnvTegneInfoDek::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  d->PushSolidBrush(Get(kSupport), TRUE);
  d->Rectangle(x0, y0 + 150, x0 + 200, y0 + 50);
  DashedLine(d, x0, y0 + 190, x0, y0 + 10);
  DashedLine(d, x0 + 200, y0 + 190, x0 + 200, y0 + 10);
  d->PushSolidBrush(Get(kSupport), TRUE);
  // With the origin (-400, 0) the section covers x -400 to -200, clear of this rectangle at 0 to
  // 200.
  d->Rectangle(0, 150, 200, 50);
  DashedLine(d, 200, 190, 200, 10);
  VerticalAxis(d, 20, 10, 190);
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}
