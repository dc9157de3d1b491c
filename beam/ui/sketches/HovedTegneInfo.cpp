/*
 * Gives the beam sketches their common frame: it prepares the pane or drawing, sets the world
 * window and calls the sketch. Draw fits the sketch's extent to a window, while DrawOn uses one
 * fixed window for a drawing supplied by the caller. DrawSketch and DrawLabels are empty here and
 * filled in by the derived sketches, which use Dimension for their texts.
 */
#include "beam/ui/sketches/HovedTegneInfo.h"

#include <algorithm>
#include <string>

#include "framework/output/ClientDCDrawing.h"
#include "platform/base/StringTable.h"
#include "platform/base/Rect.h"
#include "platform/gui/Wnd.h"

IMPLEMENT_DYNCREATE(CHovedTegneInfo, CTegneInfo)

namespace {

// Text along the line at its middle, above it; the value is not shown.
constexpr int kLabelFlags = 35;

}  // namespace

CHovedTegneInfo::CHovedTegneInfo() = default;
CHovedTegneInfo::~CHovedTegneInfo() = default;

void CHovedTegneInfo::Draw(CWnd* pWnd) {
  if (!pWnd) return;
  // The pending paint is carried out at once, background included. Left for later, it would wipe
  // out the sketch drawn below.
  pWnd->Invalidate(TRUE);
  pWnd->UpdateWindow();
  CClientDCDrawing drawing(pWnd);
  CRect client;
  pWnd->GetClientRect(&client);
  FitToPane(drawing, GetExtent(), client.Width(), client.Height());
  DrawSketch(&drawing, 0, 0);
}

CVnRect CHovedTegneInfo::GetExtent() const { return CVnRect(-100, -100, 1000, 1000); }

void CHovedTegneInfo::FitToPane(CClientDCDrawing& drawing, const CVnRect& extent, int width, int height) {
  CVnRect world = extent;
  world.Normalize();
  // At least one unit, so that a flat or empty extent cannot cause a division by zero.
  const float worldWidth = std::max(world.p2.x - world.p1.x, 1.0f);
  const float worldHeight = std::max(world.p2.y - world.p1.y, 1.0f);
  drawing.SetPageSize(width, height, FALSE);
  drawing.SetWorld(-world.p1.x, -world.p1.y, worldWidth, worldHeight);
  const double free = 2.0 * kPaneMargin;
  const double across = std::max(width - free, 1.0), down = std::max(height - free, 1.0);
  // Pixels per world unit on each axis: the smaller of the two fits the
  // sketch as drawn; the other may grow up to the stretch.
  const double fitX = across / worldWidth, fitY = down / worldHeight;
  // A 1040 by 260 extent in a 1048 by 138 pane gives fitX 1 and fitY 0.5. The width may then use 1
  // (the limit is 2) and the height 0.5, so 1040 by 130 pixels are drawn with margins of 4. In a
  // narrow pane both axes take fitX, so the height is not stretched.
  const double scaleX = std::min(fitX, fitY * kMaxStretch);
  const double scaleY = std::min(fitY, fitX);
  const int drawnWidth = static_cast<int>(scaleX * worldWidth + 0.5);
  const int drawnHeight = static_cast<int>(scaleY * worldHeight + 0.5);
  drawing.SetMargins((width - drawnWidth) / 2, (height - drawnHeight) / 2, FALSE);
}

void CHovedTegneInfo::DrawOn(CVnDrawing* pDrawing) {
  if (!pDrawing) return;
  pDrawing->SetWorldWindow(500, 500, 10, 10, 100, 100, 1100, 1100, 52);
  DrawSketch(pDrawing, 0, 0);
}

void CHovedTegneInfo::DrawSketch(CVnDrawing*, float, float) {}

void CHovedTegneInfo::DrawLabels(CVnDrawing*, float, float) {}

// The drawing must not be null; the sketches check it before they get here.
void CHovedTegneInfo::Dimension(CVnDrawing* pDrawing, float x1, float y1, float x2, float y2, UINT textId) {
  const std::string text = LoadString(textId);
  pDrawing->DimensionLine(x1, y1, x2, y2, 0.0f, text.c_str(), kLabelFlags);
}
