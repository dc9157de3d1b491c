#pragma once
// A draw tool turns the mouse and keyboard input of a draw view into actions
// on its figures. The view has one current tool and passes it every press,
// release, double click, movement, key and cursor query. This base keeps the
// points of the input (one set for the whole program: only one drag runs at
// a time) and sends the view its commands for Enter (properties), Insert and
// Delete, and for a double click (properties), when no modifier key is held.

#include "platform/base/Object.h"
#include "platform/base/Point.h"
#include "platform/gui/Cursor.h"

class CVnDrawView;

class CVnDrawTool : public CObject {
  DECLARE_DYNAMIC(CVnDrawTool)

 public:
  // The program's cursor of the tools.
  static constexpr UINT kToolCursor = 997;

  // The first tool loads the tools' cursor.
  CVnDrawTool();
  ~CVnDrawTool() override;

  // Notes the key flags, the press point and the last point.
  virtual void OnLButtonDown(UINT nFlags, CPoint point);
  // Notes the release point and the last point.
  virtual void OnLButtonUp(UINT nFlags, CPoint point);
  // Without Shift and Ctrl: the view's properties command.
  virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
  // Notes the last point.
  virtual void OnMouseMove(UINT nFlags, CPoint point);
  // Enter, Insert and Delete without modifiers: the view's commands
  // properties, insert and delete.
  virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  // The view ended the drag before the release (Esc, loss of focus or
  // capture): the tool forgets it. Nothing in the base.
  virtual void CancelDrag();
  // Sets the cursor for the client point and answers nonzero, or 0 for the
  // view's own cursor.
  virtual BOOL OnSetCursor(CPoint point);

  CVnDrawView* GetView() const { return m_pView; }
  void SetView(CVnDrawView* pView) { m_pView = pView; }

  // Whether neither Ctrl, Shift nor Alt is down; whether Shift alone is.
  static BOOL NoModifierKeys();
  static BOOL OnlyShiftHeld();

  // The points shared by all tools (device points of the view's client area).
  static UINT GetPressFlags() { return s_nPressFlags; }
  static CPoint GetPressPoint() { return s_pressPoint; }
  static CPoint GetLastPoint() { return s_lastPoint; }
  static CPoint GetReleasePoint() { return s_releasePoint; }
  static HCURSOR GetToolCursor() { return s_hToolCursor; }

 protected:
  CVnDrawView* m_pView = nullptr;

  static UINT s_nPressFlags;
  static CPoint s_pressPoint;
  static CPoint s_lastPoint;
  static CPoint s_releasePoint;
  static HCURSOR s_hToolCursor;
};
