/*
 * Draws the help sketch in two steps: DrawSketch paints the shapes, then calls DrawSketchTexts for
 * the dimension lines and labels. Both return at once when the drawing is null, and both take back
 * each pen, brush and text colour they push, so the caller's drawing state is unchanged
 * afterwards.
 */
#include "timber/ui/TreProfil_Rekt_Tegneinfo.h"

#include "framework/output/VnDrawing.h"
#include "platform/base/StringTable.h"
#include "timber/profiles/TimberColours.h"

IMPLEMENT_DYNCREATE(CTreProfil_Rekt_Tegneinfo, CTreProfilTegneinfo)

namespace {

constexpr UINT kHeightLabel = 21702;  // "h"
constexpr UINT kWidthLabel = 21706;   // "b"
// Text along the line at its middle, above it; the value is not shown (the
// labels hold no conversion).
constexpr int kLabelFlags = 35;

}  // namespace

CTreProfil_Rekt_Tegneinfo::CTreProfil_Rekt_Tegneinfo() = default;
CTreProfil_Rekt_Tegneinfo::~CTreProfil_Rekt_Tegneinfo() = default;

void CTreProfil_Rekt_Tegneinfo::DrawSketch(CVnDrawing* pDrawing, float x, float y) {
  if (!pDrawing) return;
  // The timber rectangle.
  pDrawing->PushPen(PS_SOLID, -1, GetTimberColour(kColourSectionOutline), TRUE);
  pDrawing->PushSolidBrush(GetTimberColour(kColourSectionFill), TRUE);
  pDrawing->Rectangle(x, y + 300, x + 200, y);
  pDrawing->PopBrush();
  // Its shadow.
  pDrawing->PushSolidBrush(GetTimberColour(kColourSectionShadow), TRUE);
  pDrawing->Rectangle(0, 300, 300, 0);
  // The height line.
  pDrawing->PushPen(PS_SOLID, -1, GetTimberColour(kColourSketchLine), TRUE);
  // The line runs 40 units past the 300 of the height at both ends, from -40 to 340.
  pDrawing->MoveTo(20, -40);
  pDrawing->LineTo(20, 340);
  pDrawing->Arrow(20, -40, 60, -40, 0);
  pDrawing->Arrow(20, 340, 60, 340, 0);
  // Only the line's own pen goes here; the outline pen and the shadow brush stay pushed until the
  // texts are drawn.
  pDrawing->PopPen();
  DrawSketchTexts(pDrawing, x, y);
  pDrawing->PopBrush();
  pDrawing->PopPen();
}

void CTreProfil_Rekt_Tegneinfo::DrawSketchTexts(CVnDrawing* pDrawing, float x, float y) {
  if (!pDrawing) return;
  pDrawing->PushPen(PS_SOLID, -1, GetTimberColour(kColourDimensionLine), TRUE);
  pDrawing->PushTextColor(GetTimberColour(kColourDimensionText), TRUE);
  const std::string h = LoadString(kHeightLabel);
  const std::string b = LoadString(kWidthLabel);
  // Highlight is called before each dimension line, so that it concerns that label alone; the last
  // call, with -1, names no field.
  Highlight(pDrawing, kHeightField, -1, FALSE);
  pDrawing->DimensionLine(x - 80, y, x - 80, y + 300, 1000.0f * 300, h.c_str(), kLabelFlags);
  Highlight(pDrawing, kWidthField, -1, FALSE);
  pDrawing->DimensionLine(x, y + 380, x + 200, y + 380, 1000.0f * 200, b.c_str(), kLabelFlags);
  Highlight(pDrawing, -1, -1, FALSE);
  pDrawing->PopTextColor();
  pDrawing->PopPen();
}
