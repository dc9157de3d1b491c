/*
 * Draws a beam cut at three places, with a pair of moments and a pair of shear forces at each cut.
 * DrawSketch paints the four beam pieces and DrawLabels fills the gaps through Moment and Shear.
 * The middle cut is tied to fields of both grids, the outer cuts to kSummary fields only.
 * Positions follow from the middles of the gaps, at x 170, 500 and 830.
 */
#include "beam/ui/sketches/KrefterTegneInfo.h"

#include <string>

#include "beam/ui/sketches/SketchColors.h"
#include "framework/output/VnDrawing.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CKrefterTegneInfo, CHovedTegneInfo)

namespace {

constexpr int kSummary = 2005;
constexpr int kSections = 2006;
constexpr int kMomentFlags = 0x840;
constexpr int kShearFlags = 64;

void Triangle(CVnDrawing* d, float x, float y) {
  const CVnPoint points[] = {{x, y}, {x - 25, y - 40}, {x + 25, y - 40}};
  d->Polygon(points, 3);
}

// A moment symbol: the arc of the box from the start to the end point and
// the arrow with the text "M".
void Moment(CVnDrawing* d, float left, float top, float right, float bottom, float sx, float sy, float ex,
            float ey, float ax1, float ay1, float ax2, float ay2) {
  const std::string m = LoadString(1451);
  d->Arc(left, top, right, bottom, sx, sy, ex, ey);
  d->ArrowWithText(ax1, ay1, ax2, ay2, m.c_str(), kMomentFlags);
}

// The left arrow points down and the right one up, so the two faces of a cut carry opposite
// forces. Callers pass the middle of the gap minus and plus 50, such as 450 and 550 around 500.
void Shear(CVnDrawing* d, float x1, float x2) {
  const std::string v = LoadString(1452);
  d->ArrowWithText(x1, 200, x1, 50, v.c_str(), kShearFlags);
  d->ArrowWithText(x2, 50, x2, 200, v.c_str(), kShearFlags);
}

}  // namespace

CKrefterTegneInfo::CKrefterTegneInfo() = default;
CKrefterTegneInfo::~CKrefterTegneInfo() = default;

CVnRect CKrefterTegneInfo::GetExtent() const { return CVnRect(-60, -100, 1060, 300); }

void CKrefterTegneInfo::DrawSketch(CVnDrawing* d, float x0, float y0) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kOutline), TRUE);
  d->PushSolidBrush(Get(kSupport), TRUE);
  Triangle(d, 100, 100);
  Triangle(d, 900, 100);
  d->PushSolidBrush(Get(kBeamField), TRUE);
  // The pieces leave three gaps of 140 units, 100 to 240, 430 to 570 and 760 to 900, in which the
  // force symbols stand.
  d->Rectangle(0, 150, 100, 100);
  d->Rectangle(240, 150, 430, 100);
  d->Rectangle(570, 150, 760, 100);
  d->Rectangle(900, 150, 1000, 100);
  DrawLabels(d, x0, y0);
  d->PopBrush();
  d->PopBrush();
  d->PopPen();
}

void CKrefterTegneInfo::DrawLabels(CVnDrawing* d, float, float) {
  if (!d) return;
  using namespace SketchColors;
  d->PushPen(PS_SOLID, -1, Get(kPointLoad), TRUE);
  d->PushTextColor(Get(kPointLoad), TRUE);
  Highlight(d, kSummary, 1424, FALSE);
  Highlight(d, kSections, 1490, TRUE);
  PrepareGroup(d, 0);
  // Ends at x 500, the middle of the centre cut, so moving that cut means moving this end too.
  Dimension(d, 70, -75, 500, -75, 1426);
  Highlight(d, kSummary, 1428, FALSE);
  // The same pair of moments stands for several columns of the sections grid, so all of them are
  // named before it is drawn.
  for (int column : {1498, 1506, 1514, 1522}) Highlight(d, kSections, column, TRUE);
  PrepareGroup(d, 1);
  // The first arc is the right half of a circle about (400, 125), the second the left half of one
  // about (600, 125). They mirror each other and meet at x 500; their arrows run along the top
  // towards the circles' middles.
  Moment(d, 300, 225, 500, 25, 400, 25, 400, 225, 500, 225, 400, 225);
  Moment(d, 500, 225, 700, 25, 600, 225, 600, 25, 500, 225, 600, 225);
  // Unlike the moments, this shear pair has no kSummary field.
  Highlight(d, kSections, 1494, FALSE);
  for (int column : {1502, 1510, 1518}) Highlight(d, kSections, column, TRUE);
  PrepareGroup(d, 2);
  Shear(d, 450, 550);
  Highlight(d, kSummary, 1436, FALSE);
  Moment(d, -30, 225, 170, 25, 70, 25, 70, 225, 170, 225, 70, 225);
  Moment(d, 170, 225, 370, 25, 270, 225, 270, 25, 170, 225, 270, 225);
  Highlight(d, kSummary, 1432, FALSE);
  Shear(d, 120, 220);
  Highlight(d, kSummary, 1444, FALSE);
  Moment(d, 630, 225, 830, 25, 730, 25, 730, 225, 830, 225, 730, 225);
  Moment(d, 830, 225, 1030, 25, 930, 225, 930, 25, 830, 225, 930, 225);
  Highlight(d, kSummary, 1440, FALSE);
  Shear(d, 780, 880);
  Highlight(d, -1, -1, FALSE);
  d->PopTextColor();
  d->PopPen();
}
