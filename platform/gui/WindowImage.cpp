/*
 * Takes pictures of windows, the screen or preview pages as 32-bit RGB images and compares them
 * pixel by pixel. Each grab replaces the one picture the object holds, and the counting, comparing
 * and saving methods then work on it. Grab and GrabActiveWindow have the widget render itself,
 * while GrabShown and GrabScreen copy what the screen holds. Alongside the picture lies a
 * rectangle that only GrabShown fills; the other ways of taking a picture reset it, so that it
 * does not outlive the picture it belongs to.
 */
#include "platform/gui/WindowImage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/gui/PreviewWnd.h"
#include "platform/gui/Wnd.h"

struct CWindowImage::Impl {
  QImage image;
  QRect shown;  // empty: all of the picture
};

CWindowImage::CWindowImage() : m_pImpl(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is a complete type, because unique_ptr needs that to delete it.
CWindowImage::~CWindowImage() = default;
CWindowImage::CWindowImage(CWindowImage&&) noexcept = default;
// A moved-from object has no Impl left, so its other methods must not be called until something is
// moved into it again.
CWindowImage& CWindowImage::operator=(CWindowImage&&) noexcept = default;

namespace {

// The open menus and dropped lists drawn over the picture of the widget
// where the screen shows them over it.
void DrawOpenPopups(QWidget* w, QImage& image) {
  std::vector<QWidget*> popups;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // The type bits are compared as a whole, because Qt's window types share bits and a plain test
    // for Popup would match others too.
    if (top->isVisible() && (top->windowFlags() & Qt::WindowType_Mask) == Qt::Popup) popups.push_back(top);
  }
  if (popups.empty()) return;
  const QRect area(w->mapToGlobal(QPoint(0, 0)), w->size());
  QPainter painter(&image);
  // The first opened lies lowest.
  std::sort(popups.begin(), popups.end(), [](QWidget* a, QWidget* b) {
    // The active popup sorts after the others, so it is painted last and stays on top.
    return QApplication::activePopupWidget() == b && QApplication::activePopupWidget() != a;
  });
  for (QWidget* popup : popups) {
    const QRect place(popup->mapToGlobal(QPoint(0, 0)), popup->size());
    if (!place.intersects(area)) continue;
    // Both corners are in screen coordinates, so their difference is the place in the picture: a
    // popup at (130, 90) over a widget at (100, 50) is drawn at (30, 40).
    painter.drawPixmap(place.topLeft() - area.topLeft(), popup->grab());
  }
}

}  // namespace

BOOL CWindowImage::Grab(CWnd* pWnd) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  // A failure this early keeps the previous picture.
  if (!w) return FALSE;
  m_pImpl->image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  m_pImpl->shown = QRect();
  if (w->isVisible()) DrawOpenPopups(w, m_pImpl->image);
  return !m_pImpl->image.isNull();
}

BOOL CWindowImage::GrabActiveWindow() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w || !w->isVisible()) w = QApplication::activeWindow();
  if (!w) return FALSE;
  m_pImpl->image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  m_pImpl->shown = QRect();
  return !m_pImpl->image.isNull();
}

BOOL CWindowImage::GrabShown(CWnd* pWnd) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w || !w->isVisible()) return FALSE;
  QWidget* top = w->window();
  QScreen* screen = top->screen();
  if (!screen || !top->windowHandle()) return FALSE;
  // The screen is grabbed through the top-level window's id, so the widget's corner has to be
  // given in that window's coordinates.
  const QPoint at = w->mapTo(top, QPoint(0, 0));
  m_pImpl->image = screen->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
  QRect shown = w->rect();
  for (QWidget* parent = w->parentWidget(); parent; parent = parent->parentWidget()) {
    // Each parent's area is brought into the widget's own coordinates and cuts the rectangle
    // further. A widget 200 wide at x = -10 in a parent 100 wide keeps the columns 10 to 109.
    shown &= QRect(w->mapFrom(parent, QPoint(0, 0)), parent->size());
    if (parent == top) break;
  }
  m_pImpl->shown = shown;
  return !m_pImpl->image.isNull();
}

BOOL CWindowImage::GrabScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return FALSE;
  m_pImpl->image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  m_pImpl->shown = QRect();
  return !m_pImpl->image.isNull();
}

BOOL CWindowImage::GrabPreviewPage(const CPreviewWnd* pPreview, int nIndex) {
  const QImage* page = pPreview ? pPreview->GetPageImage(nIndex) : nullptr;
  if (!page) return FALSE;
  m_pImpl->image = page->convertToFormat(QImage::Format_RGB32);
  m_pImpl->shown = QRect();
  return !m_pImpl->image.isNull();
}

RECT CWindowImage::GetShownRect() const {
  const QRect r = m_pImpl->shown.isNull() ? m_pImpl->image.rect() : m_pImpl->shown;
  // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
  // itself; hence left plus width.
  return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

int CWindowImage::GetWidth() const { return m_pImpl->image.width(); }

int CWindowImage::GetHeight() const { return m_pImpl->image.height(); }

COLORREF CWindowImage::GetPixel(int x, int y) const {
  // This value has its top byte set, which RGB() leaves zero, so it cannot be mistaken for a
  // colour.
  if (!m_pImpl->image.valid(x, y)) return 0xFFFFFFFF;
  QRgb p = m_pImpl->image.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

int CWindowImage::CountColours(const RECT& rect) const {
  std::set<QRgb> colours;
  // Cut to the picture; a rectangle wholly outside gives an empty range, no loop pass and the
  // result 0.
  QRect r =
      QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top) & m_pImpl->image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) colours.insert(m_pImpl->image.pixel(x, y) & 0xFFFFFF);
  }
  return static_cast<int>(colours.size());
}

BOOL CWindowImage::SaveAs(const std::string& path) const {
  return !m_pImpl->image.isNull() && m_pImpl->image.save(QString::fromStdString(path), "PNG");
}

BOOL CWindowImage::Load(const std::string& path) {
  // Loaded into a local image first, so a file that cannot be read leaves the held picture as it
  // was.
  QImage image;
  if (!image.load(QString::fromStdString(path), "PNG")) return FALSE;
  m_pImpl->image = image.convertToFormat(QImage::Format_RGB32);
  m_pImpl->shown = QRect();
  return TRUE;
}

int CWindowImage::CountDifferences(const CWindowImage& other, int tolerance) const {
  const QImage& a = m_pImpl->image;
  const QImage& b = other.m_pImpl->image;
  // Pictures of 10x10 and 20x10 pixels give 200, the larger area.
  if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
  int differences = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance)
        ++differences;
    }
  }
  return differences;
}

namespace {

bool IsInk(QRgb p, int darkness) { return qRed(p) < darkness && qGreen(p) < darkness && qBlue(p) < darkness; }

}  // namespace

// Runs one way only: ink that just the other picture has is not counted, so a full comparison
// needs a second call with the pictures exchanged. A trace above the darkness lets a paler pixel
// still count as a match.
int CWindowImage::CountUnmatchedInk(const CWindowImage& other, int darkness, int trace, int radius) const {
  const QImage& a = m_pImpl->image;
  const QImage& b = other.m_pImpl->image;
  int unmatched = 0;
  for (int y = 0; y < a.height(); ++y) {
    // Reading a line as QRgb relies on the 32-bit format that every grab and Load convert to.
    const QRgb* line = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (!IsInk(line[x], darkness)) continue;
      bool found = false;
      if (a.size() == b.size()) {
        // The search square is cut at the borders: with radius 1 the pixel (0, 5) looks at columns
        // 0 to 1 and rows 4 to 6.
        for (int v = std::max(0, y - radius); v <= std::min(b.height() - 1, y + radius) && !found; ++v) {
          const QRgb* other = reinterpret_cast<const QRgb*>(b.constScanLine(v));
          for (int u = std::max(0, x - radius); u <= std::min(b.width() - 1, x + radius) && !found; ++u)
            found = IsInk(other[u], trace);
        }
      }
      if (!found) ++unmatched;
    }
  }
  return unmatched;
}

BOOL CWindowImage::SaveInkDifference(const CWindowImage& other, int darkness, const std::string& path) const {
  const QImage& a = m_pImpl->image;
  const QImage& b = other.m_pImpl->image;
  // Takes the larger width and the larger height, so ink outside the smaller picture is still
  // drawn, as ink that one side lacks.
  QImage out(a.size().expandedTo(b.size()), QImage::Format_RGB32);
  out.fill(Qt::white);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const bool inA = a.valid(x, y) && IsInk(a.pixel(x, y), darkness);
      const bool inB = b.valid(x, y) && IsInk(b.pixel(x, y), darkness);
      if (inA && inB) out.setPixel(x, y, qRgb(0, 0, 0));
      if (inA && !inB) out.setPixel(x, y, qRgb(255, 0, 0));
      if (!inA && inB) out.setPixel(x, y, qRgb(0, 0, 255));
    }
  }
  return out.save(QString::fromStdString(path), "PNG");
}
