/*
 * Climbs the parent chain from above the given window, so a frame never finds itself.
 */
#include "framework/ui/VnPaneFrame.h"

#include "platform/gui/Wnd.h"

CVnPaneFrame* CVnPaneFrame::FindFor(CWnd* pWnd) {
  for (CWnd* w = pWnd ? pWnd->GetParent() : nullptr; w; w = w->GetParent()) {
    if (auto* frame = dynamic_cast<CVnPaneFrame*>(w)) return frame;
  }
  return nullptr;
}
