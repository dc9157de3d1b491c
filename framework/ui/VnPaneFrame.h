#pragma once
// What a grid asks of the frame whose panes show one document's data side by
// side (the document window with its tree, upper and lower view): pass a
// message to the panes except one, and show a data source at a view index.
// The frame implements it; a grid finds it among its parent windows.

#include "platform/base/Types.h"

class CVnDataSource;
class CWnd;

class CVnPaneFrame {
 public:
  CVnPaneFrame() = default;
  CVnPaneFrame(const CVnPaneFrame&) = delete;
  CVnPaneFrame& operator=(const CVnPaneFrame&) = delete;

  // Sends the message to the view of every pane but the one given; the
  // frame's answer (the document window answers with its tree's).
  virtual LRESULT SendToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* exceptView) = 0;
  // Shows the data source in the pane of the view index (selecting its tree
  // item); FALSE when it is not shown.
  virtual BOOL ShowSource(CVnDataSource* source, int viewIndex) = 0;

  // The first parent window of the window that is such a frame; null when
  // there is none.
  static CVnPaneFrame* FindFor(CWnd* pWnd);

 protected:
  virtual ~CVnPaneFrame() = default;
};
