/*
 * Draws a printable's pages into images at screen scale and shows them in a window with a toolbar.
 * Create keeps the caller's printable and print information, starts the printout and renders the
 * first page or pages. Page, zoom and size changes render again through RenderPages, while
 * painting only copies the finished images. The print information is shared with the printable,
 * which can lower the last page during rendering, so UpdateControls has to run after RenderPages.
 * Close ends the printout and destroys the window, and the destructor calls it for a preview still
 * open.
 */
#include "platform/gui/PreviewWnd.h"

#include <QImage>
#include <QPainter>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/base/StringTable.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/Printable.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/impl/ActionCmdUI.h"
#include "platform/gui/impl/DCImpl.h"

IMPLEMENT_DYNAMIC(CPreviewWnd, CWnd)

BEGIN_MESSAGE_MAP(CPreviewWnd, CWnd)
ON_COMMAND(ID_PREVIEW_NEXT, OnNextPage)
ON_COMMAND(ID_PREVIEW_PREV, OnPrevPage)
ON_COMMAND(ID_PREVIEW_NUMPAGE, OnNumPageChange)
ON_COMMAND(ID_PREVIEW_ZOOMIN, OnZoomIn)
ON_COMMAND(ID_PREVIEW_ZOOMOUT, OnZoomOut)
ON_COMMAND(ID_PREVIEW_PRINT, OnPreviewPrint)
ON_COMMAND(ID_PREVIEW_CLOSE, OnPreviewClose)
ON_UPDATE_COMMAND_UI(ID_PREVIEW_NEXT, OnUpdateNextPage)
ON_UPDATE_COMMAND_UI(ID_PREVIEW_PREV, OnUpdatePrevPage)
ON_UPDATE_COMMAND_UI(ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
ON_UPDATE_COMMAND_UI(ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
ON_UPDATE_COMMAND_UI(ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace {

// String ids of the preview's texts (shared.gui.txt).
constexpr UINT kIdsPrint = 62212;
constexpr UINT kIdsNext = 62213;
constexpr UINT kIdsPrev = 62214;
constexpr UINT kIdsTwoPages = 62215;
constexpr UINT kIdsOnePage = 62216;
constexpr UINT kIdsZoomIn = 62217;
constexpr UINT kIdsZoomOut = 62218;
constexpr UINT kIdsClose = 62219;
constexpr UINT kIdsPage = 62220;
constexpr UINT kIdsPages = 62221;
constexpr UINT kIdsPreview = 62222;

// Pixels left between the pages and around them, counted both in the scale and in the placing.
constexpr int kGap = 12;
// Zoom 0 fits whole pages, 1 fills the width and 2 shows at least 96 pixels to the inch.
constexpr int kMaxZoom = 2;

QString Text(UINT id) { return QString::fromUtf8(LoadString(id).c_str()); }

// The previews open now.
std::vector<CPreviewWnd*>& OpenPreviews() {
  // The pointers are not owned: Create adds one, and Close and the destructor take it out.
  static std::vector<CPreviewWnd*> open;
  return open;
}

void ForgetOpenPreview(CPreviewWnd* preview) {
  auto& open = OpenPreviews();
  open.erase(std::remove(open.begin(), open.end(), preview), open.end());
}

}  // namespace

struct CPreviewWnd::Impl {
  CDeviceCaps caps;
  CDC attribDC;  // the printer's measures, for the steps that draw nothing
  QToolBar* toolbar = nullptr;
  std::map<UINT, QAction*> actions;
  std::vector<QImage> images;
  // Runs parallel to images: RenderPages clears and fills both, and OnPaint uses one index for the
  // two.
  std::vector<QRect> places;
  // Pixels the pages are shifted by; a change takes effect at the next RenderPages, which works
  // out the places.
  QPoint scroll;

  // A device that reports no paper size is measured by its printable area instead.
  int PaperWidth() const { return caps.physicalWidth > 0 ? caps.physicalWidth : caps.horzRes; }
  int PaperHeight() const { return caps.physicalHeight > 0 ? caps.physicalHeight : caps.vertRes; }
};

CPreviewWnd::CPreviewWnd() : m_pPreview(std::make_unique<Impl>()) {}

CPreviewWnd::~CPreviewWnd() {
  if (m_bOpen) Close(false);
  ForgetOpenPreview(this);
}

void CPreviewWnd::CloseDocumentPreviews(const CDocument* pDocument) {
  if (!pDocument) return;
  // A copy is walked because Close removes the preview from the list itself.
  const std::vector<CPreviewWnd*> open = OpenPreviews();
  for (CPreviewWnd* preview : open) {
    // A preview closed by the one before is no longer in the list.
    const auto& now = OpenPreviews();
    if (std::find(now.begin(), now.end(), preview) == now.end()) continue;
    if (preview->m_pDocument == pDocument) preview->Close(false);
  }
}

BOOL CPreviewWnd::Create(CPrintable* pPrintable, CPrintInfo* pInfo, const CDeviceCaps& printerCaps,
                         CWnd* pOwner, CWnd* pNotify, const RECT& rect, CDocument* pDocument) {
  if (!pPrintable || !pInfo) return FALSE;
  if (!CWnd::Create(nullptr, LoadString(kIdsPreview).c_str(), WS_OVERLAPPEDWINDOW, rect, pOwner, 0))
    return FALSE;
  auto& impl = *m_pPreview;
  impl.caps = printerCaps;
  // The printable measures against the printer here in OnBeginPrinting and OnEndPrintPreview,
  // before and after there is a page to draw on.
  impl.attribDC.Impl().caps = printerCaps;
  impl.attribDC.SetPrinting(TRUE);
  m_pPrintable = pPrintable;
  m_pInfo = pInfo;
  m_pNotify = pNotify;
  m_pDocument = pDocument;

  impl.toolbar = new QToolBar(GetWidget());
  impl.toolbar->setMovable(false);
  struct Button {
    UINT id;
    UINT text;
  };
  const Button buttons[] = {{ID_PREVIEW_PRINT, kIdsPrint},   {ID_PREVIEW_NEXT, kIdsNext},
                            {ID_PREVIEW_PREV, kIdsPrev},     {ID_PREVIEW_NUMPAGE, kIdsTwoPages},
                            {ID_PREVIEW_ZOOMIN, kIdsZoomIn}, {ID_PREVIEW_ZOOMOUT, kIdsZoomOut},
                            {ID_PREVIEW_CLOSE, kIdsClose}};
  // The buttons hold the window's handle, not its pointer, and look the window up at each click,
  // so a click with no window behind it does nothing.
  HWND self = m_hWnd;
  for (const Button& b : buttons) {
    QAction* a = impl.toolbar->addAction(Text(b.text));
    UINT id = b.id;
    QObject::connect(a, &QAction::triggered, [self, id] {
      if (CWnd* wnd = CWnd::FromHandle(self)) SendUserCommand(wnd, id);
    });
    impl.actions[b.id] = a;
  }
  impl.toolbar->setGeometry(0, 0, GetWidget()->width(), impl.toolbar->sizeHint().height());
  impl.toolbar->show();

  m_pInfo->m_bPreview = TRUE;
  m_pInfo->m_bContinuePrinting = TRUE;
  // Any stored count other than 2 opens with one page.
  m_nPages = m_pInfo->m_nNumPreviewPages == 2 ? 2 : 1;
  m_nCurrentPage = std::max<UINT>(1, m_pInfo->GetMinPage());
  // Set before OnBeginPrinting, so that a preview closed from within that call is noticed below
  // and nothing is rendered for it.
  m_bOpen = TRUE;
  OpenPreviews().push_back(this);
  m_pPrintable->OnBeginPrinting(&impl.attribDC, m_pInfo);
  if (!m_bOpen) return FALSE;
  RenderPages();
  UpdateControls();
  ShowWindow(SW_SHOW);
  return TRUE;
}

const QImage* CPreviewWnd::GetPageImage(int index) const {
  auto& images = m_pPreview->images;
  // The pointer leads into the image list and holds only until the next RenderPages.
  return index >= 0 && index < static_cast<int>(images.size()) ? &images[static_cast<size_t>(index)]
                                                               : nullptr;
}

void CPreviewWnd::SetCurrentPage(UINT nPage) {
  if (!m_bOpen) return;
  // With pages 1 to 5, asking for 0 gives 1 and asking for 9 gives 5.
  m_nCurrentPage = std::clamp<UINT>(nPage, std::max<UINT>(1, m_pInfo->GetMinPage()),
                                    std::max<UINT>(1, m_pInfo->GetMaxPage()));
  m_pPreview->scroll = QPoint();
  RenderPages();
  UpdateControls();
}

void CPreviewWnd::RenderPages() {
  auto& impl = *m_pPreview;
  impl.images.clear();
  impl.places.clear();
  QWidget* w = GetWidget();
  if (!m_bOpen || !w) return;
  int top = impl.toolbar ? impl.toolbar->height() : 0;
  int areaW = std::max(1, w->width()), areaH = std::max(1, w->height() - top);
  double pw = impl.PaperWidth(), ph = impl.PaperHeight();
  if (pw <= 0 || ph <= 0) return;
  // Image pixels per printer pixel, the smaller of the width and height fits. One page of 4960 x
  // 7016 in an area of 1000 x 800 gives min(976 / 4960, 776 / 7016) = 0.1106, an image of 549 x
  // 776.
  double scale = std::min((areaW - (m_nPages + 1) * kGap) / (m_nPages * pw), (areaH - 2 * kGap) / ph);
  // The same page filling the width gets 976 / 4960 = 0.1968 and is 1381 pixels high, so it has to
  // be scrolled.
  if (m_nZoom == 1) scale = std::max(scale, (areaW - 2 * kGap) / (m_nPages * pw));
  // A 600 dpi printer gives 96 / 600 = 0.16, used only where it is larger than the whole-page fit.
  if (m_nZoom == 2) scale = std::max(scale, 96.0 / std::max(1, impl.caps.logPixelsX));
  // A window smaller than its gaps would give a negative scale.
  scale = std::max(scale, 0.01);

  // The second round runs only when the first drew nothing and the current page was moved back
  // from beyond the end.
  for (int attempt = 0; attempt < 2 && impl.images.empty(); ++attempt) {
    for (int i = 0; i < m_nPages; ++i) {
      UINT page = m_nCurrentPage + static_cast<UINT>(i);
      if (page > m_pInfo->GetMaxPage()) break;
      int iw = std::max(1, static_cast<int>(std::lround(pw * scale)));
      int ih = std::max(1, static_cast<int>(std::lround(ph * scale)));
      QImage image(iw, ih, QImage::Format_RGB32);
      image.fill(Qt::white);
      auto surface = std::make_shared<qv::ImageSurface>(std::move(image));
      // Device pixels are measured from the printable area's corner on the paper.
      surface->deviceTransform = QTransform(scale, 0, 0, scale, impl.caps.physicalOffsetX * scale,
                                            impl.caps.physicalOffsetY * scale);
      // Each page gets its own device context, so mapping and drawing settings do not carry over
      // from the page before.
      CDC dc;
      dc.Impl().surface = surface;
      dc.Impl().caps = impl.caps;
      dc.SetPrinting(TRUE);
      // The page number and the flag must be set before OnPrepareDC, where the printable clears
      // the flag to say that the page does not exist. The flag is raised for each page because an
      // earlier refusal leaves it down.
      m_pInfo->m_nCurPage = page;
      m_pInfo->m_bContinuePrinting = TRUE;
      m_pPrintable->OnPrepareDC(&dc, m_pInfo);
      if (!m_pInfo->m_bContinuePrinting) {
        // The page does not exist: the one before is the last, unless the
        // printable already told a lower last page (a printable that learns
        // its end on the way there knows it better than the page asked).
        if (page > 1) m_pInfo->SetMaxPage(std::min(page - 1, m_pInfo->GetMaxPage()));
        break;
      }
      // The printable area in logical units; the conversion has to follow OnPrepareDC, which may
      // change the mapping.
      m_pInfo->m_rectDraw.SetRect(0, 0, impl.caps.horzRes, impl.caps.vertRes);
      dc.DPtoLP(&m_pInfo->m_rectDraw);
      m_pPrintable->OnPrint(&dc, m_pInfo);
      impl.images.push_back(surface->Image().copy());
    }
    if (impl.images.empty() && m_nCurrentPage > 1) {
      // Paged beyond the end: show the last page(s) instead.
      UINT last = std::max<UINT>(1, m_pInfo->GetMaxPage());
      // With last page 5 and two pages shown this goes to 4, showing 4 and 5; with last page 1 it
      // goes to 1.
      m_nCurrentPage = last >= static_cast<UINT>(m_nPages) ? last - static_cast<UINT>(m_nPages) + 1 : 1;
      m_nCurrentPage = std::max<UINT>(m_nCurrentPage, 1);
      continue;
    }
    break;
  }
  int x = kGap - impl.scroll.x();
  int totalW = 0;
  for (const QImage& image : impl.images) totalW += image.width() + kGap;
  // totalW already holds one gap per page, so a single gap is added for the other margin. One
  // image of 549 in 1000 gives totalW 561 and x = (1000 - 561 + 12) / 2 = 225. Pages too wide to
  // centre start at the left gap.
  if (totalW + kGap < areaW) x = (areaW - totalW + kGap) / 2;
  for (const QImage& image : impl.images) {
    // Each page is centred by its own height, and the scroll counts only for a page too tall for
    // that.
    int y = top + (image.height() + 2 * kGap < areaH ? (areaH - image.height()) / 2 : kGap - impl.scroll.y());
    impl.places.emplace_back(QPoint(x, y), image.size());
    x += image.width() + kGap;
  }
  // Goes by the pages drawn, so the last page standing alone in two-page view is named alone.
  std::string desc =
      impl.images.size() > 1
          ? FormatString(kIdsPages, {std::to_string(m_nCurrentPage), std::to_string(m_nCurrentPage + 1)})
          : FormatString(kIdsPage, {std::to_string(m_nCurrentPage)});
  m_pInfo->m_strPageDesc = desc;
  SetWindowText(LoadString(kIdsPreview) + " - " + desc);
  Invalidate(TRUE);
}

void CPreviewWnd::UpdateControls() {
  auto& impl = *m_pPreview;
  for (auto& [id, action] : impl.actions) {
    qv::ActionCmdUI ui(action);
    ui.m_nID = id;
    ui.DoUpdate(this, TRUE);
  }
  // The button names the view a click leads to, not the one shown.
  if (QAction* a = impl.actions[ID_PREVIEW_NUMPAGE])
    a->setText(Text(m_nPages == 2 ? kIdsOnePage : kIdsTwoPages));
}

void CPreviewWnd::OnPaint() {
  CPaintDC dc(this);
  auto& impl = *m_pPreview;
  RECT all;
  GetClientRect(&all);
  dc.FillSolidRect(&all, GetSysColor(COLOR_APPWORKSPACE));
  QPainter* p = dc.Impl().BeginDraw(true);
  if (!p) return;
  for (size_t i = 0; i < impl.images.size(); ++i) {
    const QRect& r = impl.places[i];
    // The shadow is drawn first, so the page covers all but a strip along its right and bottom
    // edges.
    p->fillRect(r.translated(3, 3), QColor(64, 64, 64));
    p->drawImage(r.topLeft(), impl.images[i]);
    p->setPen(Qt::black);
    p->setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past its rectangle's width and height, so this frame
    // lies just outside the page on all four sides.
    p->drawRect(r.adjusted(-1, -1, 0, 0));
  }
}

void CPreviewWnd::OnSize(UINT, int cx, int) {
  auto& impl = *m_pPreview;
  if (impl.toolbar) impl.toolbar->setGeometry(0, 0, cx, impl.toolbar->sizeHint().height());
  // The scale depends on the window's size, so the printable is asked for the pages again.
  if (m_bOpen) RenderPages();
}

void CPreviewWnd::OnKeyDown(UINT nChar, UINT, UINT) {
  switch (nChar) {
    case VK_NEXT:
      OnNextPage();
      break;
    case VK_PRIOR:
      OnPrevPage();
      break;
    case VK_ESCAPE:
      OnPreviewClose();
      break;
    default:
      Default();
      break;
  }
}

BOOL CPreviewWnd::OnMouseWheel(UINT, short zDelta, CPoint) {
  if (m_nZoom == 0) {
    if (zDelta < 0) OnNextPage();
    if (zDelta > 0) OnPrevPage();
  } else {
    // A notch of 120 moves the pages 60 pixels, and turning back stops at the top.
    m_pPreview->scroll.ry() = std::max(0, m_pPreview->scroll.y() - zDelta / 2);
    RenderPages();
  }
  return TRUE;
}

void CPreviewWnd::OnClose() { Close(false); }

void CPreviewWnd::OnNextPage() {
  // Moves by the number of pages shown, and only if the page landed on exists: from 4 with two
  // shown and 5 the last, 6 is too far and the view stays.
  if (m_nCurrentPage + static_cast<UINT>(m_nPages) <= m_pInfo->GetMaxPage())
    SetCurrentPage(m_nCurrentPage + static_cast<UINT>(m_nPages));
}

void CPreviewWnd::OnPrevPage() {
  UINT first = std::max<UINT>(1, m_pInfo->GetMinPage());
  // A step back stops at the first page: from 2 with two shown it goes to 1.
  if (m_nCurrentPage > first)
    SetCurrentPage(m_nCurrentPage > first + static_cast<UINT>(m_nPages)
                       ? m_nCurrentPage - static_cast<UINT>(m_nPages)
                       : first);
}

void CPreviewWnd::OnNumPageChange() {
  m_nPages = m_nPages == 1 ? 2 : 1;
  // Kept in the print information, where Create reads it, so a later preview with the same
  // information opens with the same count.
  m_pInfo->m_nNumPreviewPages = static_cast<UINT>(m_nPages);
  RenderPages();
  UpdateControls();
}

void CPreviewWnd::OnZoomIn() {
  if (m_nZoom < kMaxZoom) ++m_nZoom;
  RenderPages();
  UpdateControls();
}

void CPreviewWnd::OnZoomOut() {
  if (m_nZoom > 0) --m_nZoom;
  // The smaller pages may not reach down to the old offset, so the view returns to the top.
  m_pPreview->scroll = QPoint();
  RenderPages();
  UpdateControls();
}

void CPreviewWnd::OnPreviewPrint() { Close(true); }

void CPreviewWnd::OnPreviewClose() { Close(false); }

void CPreviewWnd::Close(bool print) {
  if (!m_bOpen) return;
  // Cleared before the calls below, so a Close that comes back through them returns at once and
  // the printout ends only once.
  m_bOpen = FALSE;
  ForgetOpenPreview(this);
  m_pInfo->m_bPreview = FALSE;
  m_pPrintable->OnEndPrintPreview(&m_pPreview->attribDC, m_pInfo);
  // The handle is taken before the window goes and looked up afterwards, so a window to notify
  // that has gone by then gets no command. After DestroyWindow only local values are used.
  HWND notify = m_pNotify ? m_pNotify->m_hWnd : nullptr;
  DestroyWindow();
  if (print) {
    // Sent last, when the preview flag is down and the preview's printout has ended, so printing
    // starts anew.
    if (CWnd* wnd = CWnd::FromHandle(notify)) wnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT, 0), 0);
  }
}

void CPreviewWnd::OnUpdateNextPage(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_bOpen && m_nCurrentPage + static_cast<UINT>(m_nPages) <= m_pInfo->GetMaxPage());
}

void CPreviewWnd::OnUpdatePrevPage(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_bOpen && m_nCurrentPage > std::max<UINT>(1, m_pInfo->GetMinPage()));
}

// Switching between one and two pages is offered only while whole pages are shown.
void CPreviewWnd::OnUpdateNumPageChange(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bOpen && m_nZoom == 0); }

void CPreviewWnd::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bOpen && m_nZoom < kMaxZoom); }

void CPreviewWnd::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bOpen && m_nZoom > 0); }
