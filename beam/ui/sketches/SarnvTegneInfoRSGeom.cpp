/*
 * Adds the dimension lines to the sketch that the base class draws, whose DrawSketch is expected
 * to call DrawLabels with the same origin.
 */
#include "beam/ui/sketches/SarnvTegneInfoRSGeom.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfoRSGeom, CSarnvTegneInfoRS)

CSarnvTegneInfoRSGeom::CSarnvTegneInfoRSGeom() = default;
CSarnvTegneInfoRSGeom::~CSarnvTegneInfoRSGeom() = default;

void CSarnvTegneInfoRSGeom::DrawLabels(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kDimensionLine), TRUE);
  d->PushTextColor(Get(kDimensionText), TRUE);
  Highlight(d, 1722, -1, FALSE);
  Dimension(d, x0 - 40, y0 + 50, x0 - 40, y0 + 150, 1724);
  Highlight(d, 1718, -1, FALSE);
  Dimension(d, x0, y0 - 40, x0 + 200, y0 - 40, 1720);
  // The side view repeats the section's width of 200 with the same text, so both lines follow one
  // Highlight call.
  Dimension(d, 0, -40, 200, -40, 1720);
  Highlight(d, -1, -1, FALSE);
  d->PopTextColor();
  d->PopPen();
}
