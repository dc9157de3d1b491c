#pragma once
// What the graphic objects ask of the three-pane document frame they may lie
// in (the frame, framework/ui, answers; it is found among the parent windows
// of a view): a message sent to the frame's panes, so that the other panes
// show the record of an object selected in a drawing.

#include "platform/base/Types.h"
#include "platform/gui/WinMessages.h"

class CWnd;

class CVnPaneHost {
 public:
  virtual ~CVnPaneHost() = default;

  // Sends the message to the frame's pane views except the one given, the
  // tree view's answer (nonzero when the tree view was the one left out).
  virtual LRESULT SendToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* pExcept) = 0;
};

// The three-pane frame above the window's parent frame, or none.
CVnPaneHost* FindPaneHost(CWnd* pWnd);
