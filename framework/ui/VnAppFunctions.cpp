/*
 * Offers free helpers to windows and dialogs: finding frames by kind, passing help information on
 * and cleaning edit texts. The frame searches share one upward walk over parent frames, which
 * tests each window against the runtime class of the wanted kind. ShowHelpInfo reaches its pane
 * through GetMainFrame and does nothing when a link is absent.
 */
#include "framework/ui/VnAppFunctions.h"

#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/VnMDIChildWnd.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "platform/base/Cp1252.h"
#include "platform/base/MessageSink.h"
#include "platform/base/Object.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/WinApp.h"

namespace {

// The class of a frame kind. The three-pane frame and the drawing frame are
// found by name, so that they count as soon as they exist.
const CRuntimeClass* ClassOfKind(int kind) {
  switch (kind) {
    case kFrameKindMainFrame:
      return RUNTIME_CLASS(CVnMDIFrameWnd);
    case kFrameKindMdiChild:
      return RUNTIME_CLASS(CVnMDIChildWnd);
    case kFrameKind3Way:
      return CRuntimeClass::FromName("C3WaySplitterFrame");
    case kFrameKindDrawChild:
      return CRuntimeClass::FromName("CDrawMDIChildWnd");
    default:
      return nullptr;
  }
}

CFrameWnd* ParentFrameOf(CWnd* pWnd) {
  // The walk starts at the parent, so a frame passed in never finds itself and the search moves up
  // with each step.
  for (CWnd* w = pWnd ? pWnd->GetParent() : nullptr; w; w = w->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
  }
  return nullptr;
}

}  // namespace

CVnMDIFrameWnd* GetMainFrame() { return dynamic_cast<CVnMDIFrameWnd*>(AfxGetMainWnd()); }

CWnd* FindParentFrameOfKind(CWnd* pWnd, int kind) {
  if (!pWnd || kind == kFrameKindSelf) return pWnd;
  const CRuntimeClass* cls = ClassOfKind(kind);
  CWnd* last = pWnd;
  for (CWnd* w = pWnd; w; w = ParentFrameOf(w)) {
    if (cls && w->IsKindOf(cls)) return w;
    last = w;
  }
  // The top kind has no class in ClassOfKind, so nothing matches and the loop runs until last
  // holds the outermost window.
  return kind == kFrameKindTop ? last : nullptr;
}

CWnd* GetFrameOfKind(CWnd* pWnd, int kind) {
  CFrameWnd* parent = ParentFrameOf(pWnd);
  // As the search starts at the parent frame, kFrameKindSelf gives the nearest parent frame here,
  // not pWnd.
  return parent ? FindParentFrameOfKind(parent, kind) : nullptr;
}

void IntToString(std::string& text, int value) { text = std::to_string(value); }

void ShowHelpInfo(CTegneInfo* pInfo, int nFormId, int nTitleId, int nControlId, int nSubId) {
  if (!pInfo) return;
  CVnMDIFrameWnd* main = GetMainFrame();
  CHelpDockingWnd* pane = main ? main->GetHelpWindow() : nullptr;
  if (pane) pane->ShowHelpInfo(pInfo, nFormId, nTitleId, nControlId, nSubId);
}

BOOL MakeEditTextsStorable(CWnd* pDialog, std::initializer_list<int> editIds) {
  if (!pDialog) return FALSE;
  BOOL replaced = FALSE;
  for (int id : editIds) {
    CWnd* edit = pDialog->GetDlgItem(id);
    if (!edit) continue;
    const std::string text = edit->GetWindowText();
    // The round trip through the code page shows what survives storing: "a→b" comes back as "a?b",
    // while "blå" is unchanged and its edit is not written to.
    const std::string storable = Cp1252ToUtf8(Utf8ToCp1252(text));
    if (storable == text) continue;
    edit->SetWindowText(storable);
    replaced = TRUE;
  }
  // "Noen tegn kan ikke lagres og er erstattet med «?»."
  if (replaced) MessageBox(27110, MB_OK | MB_ICONINFORMATION);
  return replaced;
}
