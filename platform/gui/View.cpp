#include "platform/gui/View.h"

#include "platform/gui/CreateContext.h"
#include "platform/gui/DC.h"
#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/PaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const {
  for (CWnd* w = GetParent(); w; w = w->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(w)) return frame;
  }
  return nullptr;
}

CFrameWnd* CView::GetDocumentFrame() const {
  CFrameWnd* frame = GetParentFrame();
  while (frame && frame->GetEnclosingFrame()) frame = frame->GetEnclosingFrame();
  return frame;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnActivateView(BOOL, CView*, CView*) {}

DWORD CView::OnDragEnter(COleDataObject*, DWORD, CPoint) { return 0; }
DWORD CView::OnDragOver(COleDataObject*, DWORD, CPoint) { return 0; }
void CView::OnDragLeave() {}
BOOL CView::OnDrop(COleDataObject*, DWORD, CPoint) { return FALSE; }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A click or the focus makes the view its frame's active view. A view
  // that the activation asked to go takes the click no further.
  if (message == WM_SETFOCUS || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
    if (!MakeActive(message != WM_SETFOCUS) || IsDestroyPending()) return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CView::MakeActive(BOOL bNotify) {
  if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() != this) {
    frame->SetActiveView(this, bNotify);
    // A view asked to go meanwhile is no frame's active view.
    if (IsDestroyPending()) return FALSE;
  }
  // A frame placed inside another frame's pane makes its view the active
  // view of the frames around it too.
  if (CFrameWnd* frame = GetParentFrame()) {
    for (CFrameWnd* outer = frame->GetEnclosingFrame(); outer; outer = outer->GetEnclosingFrame()) {
      if (outer->GetActiveView() != this) outer->SetActiveView(this, FALSE);
    }
  }
  return TRUE;
}

void CView::ActivateViewOfChild(CWnd* pChild) {
  for (CWnd* p = pChild ? pChild->GetParent() : nullptr; p; p = p->GetParent()) {
    if (auto* view = dynamic_cast<CView*>(p)) {
      view->MakeActive(FALSE);
      return;
    }
    // A window of a frame's own (a bar) belongs to no view.
    if (dynamic_cast<CFrameWnd*>(p)) return;
  }
}

int CView::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnDestroy() {
  for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetEnclosingFrame()) {
    if (frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  }
  CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
  // A child's going (an open label edit) may have given the view the focus,
  // and so made it active again, after its own WM_DESTROY: no frame keeps it.
  for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetEnclosingFrame()) {
    if (frame->GetActiveView() == this) frame->SetActiveView(nullptr, FALSE);
  }
  if (m_pOwnerFrame && m_pOwnerFrame->GetActiveView() == this) m_pOwnerFrame->SetActiveView(nullptr, FALSE);
  // The view leaves its document when its window goes; the document may
  // close then (its last view).
  if (m_pDocument) m_pDocument->RemoveView(this);
  if (CFrameWnd* owner = m_pOwnerFrame) {
    m_pOwnerFrame = nullptr;
    owner->ReleaseOwnedWindow(this);  // destroys this view
  }
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}
