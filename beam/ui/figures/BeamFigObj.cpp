/*
 * Holds and draws one span of the beam figure. The ends are not stored here: GetStart and GetEnd
 * read them from the corners of the band, so moving the band moves the span. Draw places the band,
 * the number, the section sketch and the dimension line from these ends, with y 0 at the top of
 * the band and negative values below it. What depends on the cross-section is asked of the figure
 * by the span's index.
 */
#include "beam/ui/figures/BeamFigObj.h"

#include <memory>
#include <string>

#include "beam/ui/figures/BeamDrawObject.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/FigureColor.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CBeamFigObj, CVnFigureObject)

namespace {

// Colours of the beam drawings' table.
constexpr int kDimensionLineColor = 2;
constexpr int kDimensionTextColor = 3;
constexpr int kSpanColor = 9;
constexpr int kOtherTextColor = 22;
// Text alignments: centred and bottom, centred and top, left and top.
constexpr UINT kCentreBottom = 14;
constexpr UINT kCentreTop = 6;
constexpr UINT kLeftTop = 0;
// The y of the section sketch's top and of the dimension line.
constexpr float kSectionTop = -350.0f;
// RebuildObjects stretches the figure's world box down to -1050, so the line lies on that edge;
// moving it lower needs the box changed too.
constexpr float kDimensionY = -1050.0f;
// The dimension line writes its value at the middle.
constexpr int kDimensionFlags = 35;

}  // namespace

// The band is the first draw object added, which is why GetBand finds it at index 0.
CBeamFigObj::CBeamFigObj(CBeamFigure* figure, float start, float length, int sectionCode)
    : m_nSectionCode(sectionCode) {
  m_pFigure = figure;
  AddDrawObject(std::make_unique<CBeamDrawObject>(start, start + length));
}

CBeamDrawObject* CBeamFigObj::GetBand() const { return dynamic_cast<CBeamDrawObject*>(GetDrawObject(0)); }

float CBeamFigObj::GetStart() const {
  CBeamDrawObject* band = GetBand();
  return band ? band->GetCorners().p1.x : 0.0f;
}

float CBeamFigObj::GetEnd() const {
  CBeamDrawObject* band = GetBand();
  return band ? band->GetCorners().p2.x : 0.0f;
}

void CBeamFigObj::OffsetWorld(const CVnSize& offset) {
  if (CBeamDrawObject* band = GetBand()) band->OffsetWorld(offset);
}

void CBeamFigObj::MoveFirstCorner(const CVnSize& offset) {
  if (CBeamDrawObject* band = GetBand()) band->MoveFirstCorner(offset);
}

void CBeamFigObj::MoveSecondCorner(const CVnSize& offset) {
  if (CBeamDrawObject* band = GetBand()) band->MoveSecondCorner(offset);
}

// Only one support moves with the span. When a row of spans is shifted, each start support is also
// the end support of the span before, and moving both would shift it twice.
void CBeamFigObj::MoveWithSupport(const CVnSize& offset, int mode) {
  OffsetWorld(offset);
  CSupportFigObj* support = mode == 2 ? m_pEndSupport : mode == 1 ? m_pStartSupport : nullptr;
  if (support) support->OffsetWorld(offset);
}

void CBeamFigObj::Draw(CVnDrawing* pDrawing) {
  auto* figure = dynamic_cast<CBeamFigure*>(m_pFigure);
  CBeamDrawObject* band = GetBand();
  if (!pDrawing || !figure || !band) return;
  const float start = GetStart(), end = GetEnd();
  const int index = figure->IndexOfSpan(this);

  // The band.
  figure->ExtendWorldBox(start, end, -CBeamDrawObject::kBandDepth, 0.0f, FALSE);
  pDrawing->PushSolidBrush(GetFigureColor(kSpanColor), TRUE);
  band->Draw(pDrawing);
  pDrawing->PopBrush();

  // The span number above the band.
  pDrawing->PushTextColor(GetFigureColor(kOtherTextColor), TRUE);
  pDrawing->PushTextAlign(kCentreBottom, TRUE);
  pDrawing->PushBkMode(TRANSPARENT, TRUE);
  // The index counts from 0 and the label from 1, so the first span shows "(1)".
  pDrawing->TextOut((start + end) / 2, 0.0f, "(" + std::to_string(index + 1) + ")");
  pDrawing->PopBkMode();
  pDrawing->PopTextAlign();
  pDrawing->PopTextColor();

  DrawSection(pDrawing, figure, index);

  // The span length.
  pDrawing->PushPen(PS_SOLID, 0, GetFigureColor(kDimensionLineColor), TRUE);
  pDrawing->PushTextColor(GetFigureColor(kDimensionTextColor), TRUE);
  // The value is taken from the band and not from the record, so it follows a support being
  // dragged before the new length is written.
  pDrawing->DimensionLine(start, kDimensionY, end, kDimensionY, end - start, nullptr, kDimensionFlags);
  pDrawing->PopTextColor();
  pDrawing->PopPen();
}

void CBeamFigObj::DrawSection(CVnDrawing* pDrawing, CBeamFigure* figure, int index) {
  const float s = figure->GetSymbolScale();
  // The sketch is centred 250 s left of the span's middle, which leaves room for the name on its
  // right. With a span from 0 to 4000 and s = 0.4, x0 is 1900, u is 50 and the name starts at
  // 1950.
  const float x0 = (GetStart() + GetEnd()) / 2 - 250.0f * s;
  const float y = kSectionTop;
  // Half the width of the sketch. The name is written at x0 + u, so a case that draws wider or
  // narrower changes u as well.
  float u = 125.0f * s;
  pDrawing->PushSolidBrush(GetFigureColor(kSpanColor), TRUE);
  pDrawing->PushTextColor(GetFigureColor(kOtherTextColor), TRUE);
  pDrawing->PushBkMode(TRANSPARENT, TRUE);
  switch (figure->GetSectionKind(index)) {
    case 0:
      pDrawing->PushTextAlign(kCentreTop, TRUE);
      pDrawing->TextOut(x0, y, "AI");
      pDrawing->PopTextAlign();
      // The letters need more room than the shapes, so the name moves further right.
      u = 250.0f * s;
      break;
    case 3:
      pDrawing->Rectangle(x0 - u, y, x0 + u, y - 125.0f);
      break;
    case 5:
      // Upright rectangle: at s = 1 it is 125 wide and 250 high, where kind 3 is 250 wide and 125
      // high. Only the widths follow the scale.
      u = 62.5f * s;
      pDrawing->Rectangle(x0 - u, y, x0 + u, y - 250.0f);
      break;
    case 6: {
      // The flange is 2u wide and 62.5 deep, the web u wide and down to -600: 250 and 125 wide at
      // s = 1.
      const CVnPoint tee[8] = {CVnPoint(x0 - u, y),
                               CVnPoint(x0 + u, y),
                               CVnPoint(x0 + u, y - 62.5f),
                               CVnPoint(x0 + u / 2, y - 62.5f),
                               CVnPoint(x0 + u / 2, -600.0f),
                               CVnPoint(x0 - u / 2, -600.0f),
                               CVnPoint(x0 - u / 2, y - 62.5f),
                               CVnPoint(x0 - u, y - 62.5f)};
      pDrawing->Polygon(tee, 8);
      break;
    }
    case 7: {
      const CVnPoint shape[4] = {CVnPoint(x0 + 125.0f, y), CVnPoint(x0 + u, y - u / 2),
                                 CVnPoint(x0 - 125.0f, -600.0f), CVnPoint(x0 - u, y - u / 2)};
      pDrawing->Polygon(shape, 4);
      break;
    }
    default:
      // Kinds without a sketch here are drawn by the model through the figure.
      figure->DrawSpanGeometry(index, pDrawing, x0 - 250.0f * s, y, 250.0f, 250.0f * s);
      break;
  }
  const std::string name = figure->GetGeometryName(index);
  if (!name.empty()) {
    pDrawing->PushTextAlign(kLeftTop, TRUE);
    pDrawing->TextOut(x0 + u, y, name);
    pDrawing->PopTextAlign();
  }
  pDrawing->PopBkMode();
  pDrawing->PopTextColor();
  pDrawing->PopBrush();
}
