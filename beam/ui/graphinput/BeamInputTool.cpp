/*
 * Gives the header's templates their figures from the view, with null when there is no view, and
 * sets the cursor they ask for.
 */
#include "beam/ui/graphinput/BeamInputTool.h"

#include <map>

#include "framework/output/VnDrawView.h"

IMPLEMENT_DYNAMIC(CBeamInputTool, CVnDrawTool)

CBeamInputTool::CBeamInputTool() = default;
CBeamInputTool::~CBeamInputTool() = default;

CVnFigure* CBeamInputTool::GetViewsCurrentFigure() const {
  return m_pView ? m_pView->GetCurrentFigure() : nullptr;
}

CVnFigure* CBeamInputTool::GetViewsFigureAt(CPoint point) const {
  return m_pView ? m_pView->FigureAt(point) : nullptr;
}

BOOL CBeamInputTool::SetCursorOver(bool overFigure, UINT cursorId) {
  if (!overFigure) {
    SetCursor(GetToolCursor());
    return TRUE;
  }
  if (!cursorId) return FALSE;
  static std::map<UINT, HCURSOR> cursors;
  // The lookup adds a null entry for a new id, and the reference stores the loaded handle in it. A
  // load that gives null is tried again next time.
  HCURSOR& cursor = cursors[cursorId];
  if (!cursor) cursor = LoadAppCursor(cursorId);
  SetCursor(cursor);
  return TRUE;
}
