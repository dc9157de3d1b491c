/*
 * Climbs the parent chain from the window's parent, so the window itself is never the answer and
 * the nearest host wins.
 */
#include "framework/output/VnPaneHost.h"

#include "platform/gui/Wnd.h"

CVnPaneHost* FindPaneHost(CWnd* pWnd) {
  for (CWnd* w = pWnd ? pWnd->GetParent() : nullptr; w; w = w->GetParent()) {
    if (auto* host = dynamic_cast<CVnPaneHost*>(w)) return host;
  }
  return nullptr;
}
