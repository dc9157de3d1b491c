#include "platform/gui/TreeCtrl.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BEGIN_MESSAGE_MAP(CTreeCtrl, CWnd)
END_MESSAGE_MAP()

CTreeCtrl::CTreeCtrl() = default;

CTreeCtrl::~CTreeCtrl() {
  if (m_hWnd) DestroyWindow();
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateTreeWindow(this, dwStyle, rect, pParentWnd, nID, nullptr);
}

BOOL CTreeCtrl::Create(const char*, const char*, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       void* pContext) {
  return CreateTreeWindow(this, dwStyle, rect, pParentWnd, nID, pContext);
}

LRESULT CTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (TreeDefWindowProc(message, wParam, lParam, &result)) return result;
  return CWnd::DefWindowProc(message, wParam, lParam);
}
