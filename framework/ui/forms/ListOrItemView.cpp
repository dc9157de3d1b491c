/*
 * Puts a navigation bar where the form's group box stood and turns its commands into virtual
 * calls. OnInitialUpdate makes the bar once; later updates find its window in place and leave it.
 * A click reaches OnNavCommand, which calls the matching empty operation for a derived view to
 * override, while enabling goes to OnUpdateNavigate. Updates cover one command more than clicks
 * do, so a view that shows kNavUse has to handle that click itself.
 */
#include "framework/ui/forms/ListOrItemView.h"

#include <algorithm>
#include <iterator>

#include "platform/gui/CmdUI.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CListOrItemView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(CListOrItemView, CZebAlfaFormView)
ON_COMMAND_RANGE(CListOrItemView::kNavPrevious, CListOrItemView::kNavNext, OnNavCommand)
ON_UPDATE_COMMAND_UI_RANGE(CListOrItemView::kNavPrevious, CListOrItemView::kNavUse, OnUpdateNavCommand)
END_MESSAGE_MAP()

CListOrItemView::CListOrItemView(UINT nIDTemplate, BOOL bGridOption)
    : CZebAlfaFormView(nIDTemplate, bGridOption) {}

CListOrItemView::~CListOrItemView() = default;

void CListOrItemView::OnInitialUpdate() {
  CZebAlfaFormView::OnInitialUpdate();
  // CreateNavBar can fail after the window exists, for instance when the bitmap does not load. The
  // half-made bar is destroyed, which also lets a later initial update try again.
  if (!m_wndNavBar.m_hWnd && !CreateNavBar() && m_wndNavBar.m_hWnd) m_wndNavBar.DestroyWindow();
}

BOOL CListOrItemView::CreateNavBar() {
  CWnd* box = GetDlgItem(kNavBoxId);
  if (!box) return FALSE;
  CRect place;
  box->GetWindowRect(&place);
  // GetWindowRect gives screen coordinates, but a child is placed in its parent's client
  // coordinates.
  ScreenToClient(&place);
  box->ShowWindow(SW_HIDE);
  // Visible child with tool tips and fly-by prompts.
  const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY;
  if (!m_wndNavBar.Create(this, style, kNavBarId)) return FALSE;
  if (!m_wndNavBar.LoadBitmap(kNavBitmapId)) return FALSE;
  static constexpr UINT kButtons[] = {kNavPrevious, kNavOverview, kNavNew, kNavEdit,
                                      kNavDelete,   kNavNext,     kNavUse};
  // Whatever an override returns is held to 0-7, so SetButtons cannot read past the table.
  const int count = std::clamp(GetNavButtonCount(), 0, static_cast<int>(std::size(kButtons)));
  if (!m_wndNavBar.SetButtons(kButtons, count)) return FALSE;
  CSize size = m_wndNavBar.CalcFixedLayout(FALSE, TRUE);
  size.cy += 6;
  // Bottom edges meet: with the box's bottom at 200 and a height of 24 + 6 = 30, the top is 170.
  m_wndNavBar.SetWindowPos(nullptr, place.left, place.bottom - size.cy, size.cx, size.cy,
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  return TRUE;
}

int CListOrItemView::GetNavButtonCount() { return 6; }
void CListOrItemView::OnNavOverview() {}
void CListOrItemView::OnNavPrevious() {}
void CListOrItemView::OnNavNew() {}
void CListOrItemView::OnNavEdit() {}
void CListOrItemView::OnNavDelete() {}
void CListOrItemView::OnNavNext() {}

void CListOrItemView::OnNavCommand(UINT nID) {
  switch (nID) {
    case kNavPrevious:
      OnNavPrevious();
      break;
    case kNavOverview:
      OnNavOverview();
      break;
    case kNavNew:
      OnNavNew();
      break;
    case kNavEdit:
      OnNavEdit();
      break;
    case kNavDelete:
      OnNavDelete();
      break;
    case kNavNext:
      OnNavNext();
      break;
    default:
      break;
  }
}

void CListOrItemView::OnUpdateNavCommand(CCmdUI* pCmdUI) { OnUpdateNavigate(pCmdUI); }

BOOL CListOrItemView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  CWnd* main = AfxGetMainWnd();
  if (hdr && main && hdr->hwndFrom == m_wndNavBar.m_hWnd && hdr->code == TTN_NEEDTEXT) {
    *pResult = main->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
  }
  return CZebAlfaFormView::OnNotify(wParam, lParam, pResult);
}
