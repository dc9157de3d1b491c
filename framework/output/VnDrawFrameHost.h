#pragma once
// What a draw view asks of the graphic frame it lies in (the frame of the
// graphic windows, framework/ui, answers; the view finds it as its parent
// frame): the frame learns its view, hears the view's button presses, shows
// and hides the cursor marks of its rulers, repaints the rulers when the
// view scrolled, and shows its bars, which the view's settings and options
// switch on and off. A view outside such a frame does without all of it.

#include "platform/base/Types.h"

class CVnDrawView;
class CWnd;

class CVnDrawFrameHost {
 public:
  virtual ~CVnDrawFrameHost() = default;

  // The view of the frame (told when the view window is created).
  virtual void SetView(CVnDrawView* pView) = 0;
  // A press of the left button reached the view's tool; a press of the
  // right button came before the view's context menu (client points).
  virtual void OnViewLButtonDown(UINT nFlags, int x, int y) = 0;
  virtual void OnViewRButtonDown(UINT nFlags, int x, int y) = 0;
  // The mouse moved in the view (client point): the rulers move their
  // position markers.
  virtual void ShowCursorPosition(UINT nFlags, int x, int y) = 0;
  // The mouse left the view: the view's crosshair and the rulers' markers go.
  virtual void HideCursorMarks() = 0;
  // The view's visible part changed across (down): that ruler repaints.
  virtual void RepaintHorzRuler(int value) = 0;
  virtual void RepaintVertRuler(int value) = 0;
  // The bars of the frame, none where the frame has none.
  virtual CWnd* GetFrameToolBar() = 0;
  virtual CWnd* GetFrameStatusBar() = 0;
  virtual CWnd* GetHorzRuler() = 0;
  virtual CWnd* GetVertRuler() = 0;
};
