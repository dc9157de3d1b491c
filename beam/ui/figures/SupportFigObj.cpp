/*
 * Keeps one support's position together with the symbol that matches its type. The constructor and
 * SetType both go through MakeSymbol, and moving or drawing the support is passed on to the
 * symbol.
 */
#include "beam/ui/figures/SupportFigObj.h"

#include <memory>

#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/ColumnOSupportDrawObject.h"
#include "beam/ui/figures/ColumnOUSupportDrawObject.h"
#include "beam/ui/figures/ColumnUSupportDrawObject.h"
#include "beam/ui/figures/FixedSupportDrawObject.h"
#include "beam/ui/figures/NoSupportDrawObject.h"
#include "beam/ui/figures/SimpleSupportDrawObject.h"
#include "framework/output/VnDrawing.h"

IMPLEMENT_DYNAMIC(CSupportFigObj, CVnFigureObject)

CSupportFigObj::CSupportFigObj(CBeamFigure* figure, const CVnPoint& position, int type)
    : m_nType(type), m_position(position) {
  // The figure must be set before MakeSymbol, which reads the symbol scale from it; without a beam
  // figure the scale is 1.
  m_pFigure = figure;
  MakeSymbol();
}

void CSupportFigObj::MakeSymbol() {
  auto* figure = dynamic_cast<CBeamFigure*>(m_pFigure);
  const float s = figure ? figure->GetSymbolScale() : 1.0f;
  std::unique_ptr<CVnDrawObject> symbol;
  switch (m_nType) {
    case 0:
      symbol = std::make_unique<CNoSupportDrawObject>(m_position, s);
      break;
    case 1:
      symbol = std::make_unique<CSimpleSupportDrawObject>(m_position, s);
      break;
    case 3:
      symbol = std::make_unique<CColumnUSupportDrawObject>(m_position, s);
      break;
    case 4:
      symbol = std::make_unique<CColumnOSupportDrawObject>(m_position, s);
      break;
    case 5:
      symbol = std::make_unique<CColumnOUSupportDrawObject>(m_position, s);
      break;
    case 6:
      symbol = std::make_unique<CFixedSupportDrawObject>(m_position, s);
      break;
    default:
      // A spring has no symbol.
      break;
  }
  if (symbol) AddDrawObject(std::move(symbol));
}

void CSupportFigObj::SetType(int type) {
  // An unchanged type keeps its symbol object. Otherwise the old symbol goes first, since
  // MakeSymbol only adds and would leave two on top of each other.
  if (type == m_nType) return;
  DeleteAllDrawObjects();
  m_nType = type;
  MakeSymbol();
}

void CSupportFigObj::OffsetWorld(const CVnSize& offset) {
  m_position.x += offset.cx;
  m_position.y += offset.cy;
  // A symbol holds its own copy of the anchor, so moving m_position alone would leave it behind.
  for (int i = 0; i < GetDrawObjectCount(); ++i) GetDrawObject(i)->OffsetWorld(offset);
}

void CSupportFigObj::Draw(CVnDrawing* pDrawing) {
  if (!pDrawing) return;
  pDrawing->PushMapMode(1, TRUE);
  pDrawing->PushViewportOrg(0, 0, TRUE);
  CVnFigureObject::Draw(pDrawing);
  // Popped in the reverse order of the pushes.
  pDrawing->PopViewportOrg();
  pDrawing->PopMapMode();
}
