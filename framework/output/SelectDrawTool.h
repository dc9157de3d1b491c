#pragma once
// The framework's selection tool: a click selects the object under the mouse
// (Ctrl+click adds it), a click on empty space clears the selection; a drag
// that starts on a handle of the only selected object resizes it, one that
// starts on a movable object moves the selection, any other draws a rubber
// band that selects what it meets (adding to the selection with Ctrl); Tab
// and Shift+Tab step through the objects; Shift+double-click takes an object
// out of the selection. A drag starts at the first movement after a press.

#include "framework/output/VnDrawTool.h"
#include "platform/base/Size.h"

class CVnFigure;

class CSelectDrawTool : public CVnDrawTool {
  DECLARE_DYNAMIC(CSelectDrawTool)

 public:
  enum Mode { kNone = 0, kBand = 1, kMove = 2, kHandle = 3 };

  CSelectDrawTool() = default;

  void OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnLButtonUp(UINT nFlags, CPoint point) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void CancelDrag() override;
  BOOL OnSetCursor(CPoint point) override;

  int GetMode() const { return m_nMode; }
  int GetHandle() const { return m_nHandle; }
  BOOL IsPending() const { return m_bPending; }
  CVnFigure* GetDragFigure() const { return m_pDragFigure; }

 private:
  // Starts the drag at the first movement after the press.
  void StartDrag(CVnFigure* pFigure, UINT nFlags);
  // The rubber band from the press point to the point, inverted on the view.
  void DrawBand(CPoint to);

  int m_nMode = kNone;
  int m_nHandle = -1;
  BOOL m_bPending = FALSE;
  CSize m_handleOffset{0, 0};
  CVnFigure* m_pDragFigure = nullptr;
};
