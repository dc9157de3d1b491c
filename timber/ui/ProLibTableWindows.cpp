#include "timber/ui/ProLibTableWindows.h"

#include <algorithm>

#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/View.h"

std::vector<CMDIChildWnd*> CProLibTableWindows::GetDocumentWindows(CDocument* document) {
  std::vector<CMDIChildWnd*> windows;
  if (!document) return windows;
  for (CView* view : document->GetViews()) {
    // A view may sit in a frame inside a pane: the document window is the
    // MDI child around it.
    CWnd* window = view->GetParent();
    while (window && !dynamic_cast<CMDIChildWnd*>(window)) window = window->GetParent();
    auto* child = dynamic_cast<CMDIChildWnd*>(window);
    if (child && std::find(windows.begin(), windows.end(), child) == windows.end()) windows.push_back(child);
  }
  return windows;
}

namespace {

// The active window was maximised when it was hidden: the window that takes
// its place is maximised too.
BOOL g_bHiddenActiveMaximized = FALSE;

}  // namespace

void CProLibTableWindows::SetFramesVisible(CDocument* document, BOOL hide) {
  BOOL shown = FALSE;
  for (CMDIChildWnd* window : GetDocumentWindows(document)) {
    const BOOL visible = window->IsWindowVisible();
    if (visible && hide) {
      CMDIFrameWnd* main = window->GetMDIFrame();
      BOOL maximized = FALSE;
      if (main && main->MDIGetActive(&maximized) == window) g_bHiddenActiveMaximized = maximized;
      window->ShowWindow(SW_HIDE);
      window->EnableWindow(FALSE);
    } else if (!hide) {
      // A shown window is an enabled one.
      window->EnableWindow(TRUE);
      if (!visible) {
        window->ShowWindow(SW_SHOW);
        shown = TRUE;
      }
    }
  }
  // A hidden window's title missed the document's name given meanwhile
  // (the table's file is named after its window was made).
  if (shown && document) document->UpdateFrameCounts();
}

void CProLibTableWindows::RestoreMainDocFrame(CMDIFrameWnd* mainFrame, CDocument* design) {
  const BOOL maximize = g_bHiddenActiveMaximized;
  g_bHiddenActiveMaximized = FALSE;
  if (!mainFrame || !design) return;
  CMDIChildWnd* active = mainFrame->MDIGetActive();
  if (active && active->IsWindowVisible()) return;
  // The window the user had before the hidden one, else the design
  // document's; maximised when the hidden one was.
  CMDIChildWnd* target = nullptr;
  const std::vector<CMDIChildWnd*> shown = mainFrame->GetShownChildFramesByActivation();
  if (!shown.empty()) target = shown.front();
  for (CMDIChildWnd* window : GetDocumentWindows(design)) {
    if (target) break;
    if (window->IsWindowVisible()) target = window;
  }
  if (!target) return;
  mainFrame->MDIActivate(target);
  if (maximize) target->MDIMaximize();
}

void CProLibTableWindows::BringForward(CDocument* document) {
  const std::vector<CMDIChildWnd*> windows = GetDocumentWindows(document);
  if (windows.empty()) return;
  CMDIChildWnd* window = windows.front();
  const BOOL hidden = !window->IsWindowVisible();
  window->EnableWindow(TRUE);
  window->ActivateFrame();
  if (hidden) document->UpdateFrameCounts();
}
