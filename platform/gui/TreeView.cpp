/*
 * Makes a view's window a tree control through the shared base.
 */
#include "platform/gui/TreeView.h"

IMPLEMENT_DYNAMIC(CTreeView, CView)

BEGIN_MESSAGE_MAP(CTreeView, CView)
END_MESSAGE_MAP()

CTreeView::CTreeView() = default;

// Needed here because CTreeCtrlBase is destroyed before CView, whose window may still stand.
CTreeView::~CTreeView() { LetGoOfTreeWidget(); }

// Both name arguments are ignored.
BOOL CTreeView::Create(const char*, const char*, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       void* pContext) {
  return CreateTreeWindow(this, dwStyle, rect, pParentWnd, nID, pContext);
}

void CTreeView::OnDraw(CDC*) {}
