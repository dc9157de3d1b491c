#pragma once
// The windows of the profile tables as the timber application handles them:
// a table's document windows hidden and disabled, or shown and enabled
// again, and a design document's window brought forward when a hidden
// window is the active one.

#include <vector>

#include "platform/base/Types.h"

class CDocument;
class CMDIChildWnd;
class CMDIFrameWnd;

class CProLibTableWindows {
 public:
  // The document windows (MDI child frames) of the document's views, each
  // once, in the order of the views.
  static std::vector<CMDIChildWnd*> GetDocumentWindows(CDocument* document);
  // Each window of the document: a visible one is hidden and disabled when
  // hiding; when showing, a hidden one is shown, and every one enabled.
  static void SetFramesVisible(CDocument* document, BOOL hide);
  // When the main window's active document window is hidden (or there is
  // none), the window the user had before it (else the first visible window
  // of the design document) is activated, maximised when the hidden one
  // was.
  static void RestoreMainDocFrame(CMDIFrameWnd* mainFrame, CDocument* design);
  // The document's first window becomes the active document window (shown
  // when it was hidden).
  static void BringForward(CDocument* document);
};
