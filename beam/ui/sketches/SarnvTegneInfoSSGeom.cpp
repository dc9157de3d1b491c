/*
 * Adds the diameter dimensions to the ring sketch; the base class's DrawSketch calls DrawLabels
 * with the same origin it drew the ring at.
 */
#include "beam/ui/sketches/SarnvTegneInfoSSGeom.h"

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNCREATE(CSarnvTegneInfoSSGeom, CSarnvTegneInfoSS)

CSarnvTegneInfoSSGeom::CSarnvTegneInfoSSGeom() = default;
CSarnvTegneInfoSSGeom::~CSarnvTegneInfoSSGeom() = default;

void CSarnvTegneInfoSSGeom::DrawLabels(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kDimensionLine), TRUE);
  d->PushTextColor(Get(kDimensionText), TRUE);
  Highlight(d, 1730, -1, FALSE);
  Dimension(d, x0, y0 - 80, x0 + 200, y0 - 80, 1732);
  Dimension(d, 0, -40, 200, -40, 1732);
  Highlight(d, 1734, -1, FALSE);
  // Matches the inner ellipse, x0 + 50 to x0 + 150, and lies 40 above the outer diameter's line so
  // that the two do not overlap.
  Dimension(d, x0 + 50, y0 - 40, x0 + 150, y0 - 40, 1736);
  Highlight(d, -1, -1, FALSE);
  d->PopTextColor();
  d->PopPen();
}
