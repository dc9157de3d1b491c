/*
 * Turns a click into a load of one fixed type. The press first looks for an editable load figure,
 * then for a load under the point, which is changed in place; only when neither step ends it is a
 * new load added. The trapezoid tool reuses the first two steps and replaces the last with a drag.
 */
#include "beam/ui/graphinput/LoadDrawTool.h"

#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/LoadFigure.h"

IMPLEMENT_DYNAMIC(CLoadDrawTool, CBeamInputTool)

CLoadDrawTool::CLoadDrawTool(int loadType) : m_nLoadType(loadType) {}
CLoadDrawTool::~CLoadDrawTool() = default;

UINT CLoadDrawTool::CursorOfType(int type) {
  // The resource numbers do not follow the order of the types, so they cannot be computed from the
  // type: type 0 gives 163 but type 1 gives 161.
  switch (type) {
    case 0:
      return 163;
    case 1:
      return 161;
    case 2:
      return 162;
    case 3:
      return 164;
    default:
      return 0;
  }
}

CLoadFigure* CLoadDrawTool::GetPressedLoadFigure() const { return GetPressedFigure<CLoadFigure>(); }

BOOL CLoadDrawTool::ChangeHitLoad(CLoadFigure* pFigure, CPoint point) {
  auto* load = dynamic_cast<CLoadDrawObject*>(pFigure->HitTest(point));
  if (!load) return FALSE;
  pFigure->ChangeLoadType(load, m_nLoadType);
  return TRUE;
}

void CLoadDrawTool::OnLButtonDown(UINT nFlags, CPoint point) {
  CVnDrawTool::OnLButtonDown(nFlags, point);
  CLoadFigure* figure = GetPressedLoadFigure();
  // A changed load ends the press here; otherwise a second load would be added on top of it.
  if (!figure || ChangeHitLoad(figure, point)) return;
  figure->AddLoadAt(m_nLoadType, figure->ViewToWorld(point).x, -1.0f);
}

BOOL CLoadDrawTool::OnSetCursor(CPoint point) {
  return SetCursorOverFigure<CLoadFigure>(point, CursorOfType(m_nLoadType));
}
