/*
 * Draws a column with the beam held apart above it, and in the gap the moment and the force acting
 * on the column. DrawSketch paints the members and DrawLabels adds the two symbols, each standing
 * for several columns of the support-forces grid.
 */
#include "beam/ui/sketches/OpplKrefterTegneInfo.h"

#include <string>

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(COpplKrefterTegneInfo, CHovedTegneInfo)

namespace {

constexpr int kSupportForces = 2004;

}  // namespace

COpplKrefterTegneInfo::COpplKrefterTegneInfo() = default;
COpplKrefterTegneInfo::~COpplKrefterTegneInfo() = default;

CVnRect COpplKrefterTegneInfo::GetExtent() const { return CVnRect(50, -30, 950, 750); }

void COpplKrefterTegneInfo::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  d->PushSolidBrush(Get(kSupport), TRUE);
  // The column ends at y 400 and the beam starts at 600; the 200 units between them leave room for
  // the symbols.
  d->Rectangle(450, 400, 550, 0);
  d->PushSolidBrush(Get(kBeamField), TRUE);
  d->Rectangle(100, 700, 900, 600);
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}

void COpplKrefterTegneInfo::DrawLabels(CVnDrawing* d, float, float) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kPointLoad), TRUE);
  d->PushTextColor(Get(kPointLoad), TRUE);
  Highlight(d, kSupportForces, 1336, FALSE);
  for (int column : {1340, 1348, 1352, 1360, 1364, 1372, 1376}) Highlight(d, kSupportForces, column, TRUE);
  const std::string m = LoadString(1451);
  // The upper half of a circle of radius 100 about the column's top, (500, 400), drawn from right
  // to left. The arrow points down at its left end.
  d->Arc(400, 500, 600, 300, 600, 400, 400, 400);
  d->ArrowWithText(400, 500, 400, 400, m.c_str(), 2080);
  Highlight(d, kSupportForces, 1332, FALSE);
  for (int column : {1344, 1356, 1368}) Highlight(d, kSupportForces, column, TRUE);
  const std::string n = LoadString(1453);
  // Points down onto the middle of the column's top, inside the moment's arc.
  d->ArrowWithText(500, 500, 500, 400, n.c_str(), 32);
  Highlight(d, -1, -1, FALSE);
  d->PopTextColor();
  d->PopPen();
}
