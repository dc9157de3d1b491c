#include "platform/gui/WindowImage.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <set>

#include "platform/gui/Wnd.h"

struct CWindowImage::Impl {
  QImage image;
};

CWindowImage::CWindowImage() : m_pImpl(std::make_unique<Impl>()) {}
CWindowImage::~CWindowImage() = default;
CWindowImage::CWindowImage(CWindowImage&&) noexcept = default;
CWindowImage& CWindowImage::operator=(CWindowImage&&) noexcept = default;

BOOL CWindowImage::Grab(CWnd* pWnd) {
  QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
  if (!w) return FALSE;
  m_pImpl->image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return !m_pImpl->image.isNull();
}

BOOL CWindowImage::GrabActiveWindow() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w || !w->isVisible()) w = QApplication::activeWindow();
  if (!w) return FALSE;
  m_pImpl->image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return !m_pImpl->image.isNull();
}

int CWindowImage::GetWidth() const { return m_pImpl->image.width(); }

int CWindowImage::GetHeight() const { return m_pImpl->image.height(); }

COLORREF CWindowImage::GetPixel(int x, int y) const {
  if (!m_pImpl->image.valid(x, y)) return 0xFFFFFFFF;
  QRgb p = m_pImpl->image.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

int CWindowImage::CountColours(const RECT& rect) const {
  std::set<QRgb> colours;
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
  QImage image;
  if (!image.load(QString::fromStdString(path), "PNG")) return FALSE;
  m_pImpl->image = image.convertToFormat(QImage::Format_RGB32);
  return TRUE;
}

int CWindowImage::CountDifferences(const CWindowImage& other, int tolerance) const {
  const QImage& a = m_pImpl->image;
  const QImage& b = other.m_pImpl->image;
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
