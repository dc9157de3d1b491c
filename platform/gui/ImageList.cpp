/*
 * Cuts bitmap strips into pixmaps of one size and hands them out by index. Resource strips and
 * bitmaps both end in Impl::AddStrip, which needs the cell size that Create stores first. The mask
 * colour is turned into transparent pixels there, so no separate mask is kept.
 */
#include "platform/gui/ImageList.h"

#include <QImage>
#include <QPixmap>
#include <vector>

#include "platform/gui/Bitmap.h"
#include "platform/gui/impl/BitmapResource.h"

struct CImageList::Impl {
  bool created = false;
  QSize size;
  std::vector<QPixmap> images;

  // Returns the index of the first new image. With cells 16 wide, a strip 70 wide gives 70 / 16 =
  // 4 images and its last 6 columns are dropped; if 3 images were there before, the result is 3.
  int AddStrip(const QImage& strip, COLORREF mask) {
    if (!created || strip.isNull() || strip.height() != size.height() || size.width() <= 0) return -1;
    const int first = static_cast<int>(images.size());
    const int count = strip.width() / size.width();
    if (count <= 0) return -1;
    QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    if (mask != CLR_NONE) {
      const QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
      for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
          // The alpha byte is left out of the comparison, so a pixel matches by its colour alone.
          if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
        }
      }
    }
    for (int i = 0; i < count; ++i)
      images.push_back(QPixmap::fromImage(argb.copy(i * size.width(), 0, size.width(), size.height())));
    return first;
  }
};

CImageList::CImageList() : m_pImpl(std::make_unique<Impl>()) {}
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
  if (cx <= 0 || cy <= 0) return FALSE;
  m_pImpl->images.clear();
  m_pImpl->size = QSize(cx, cy);
  m_pImpl->created = true;
  return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int, COLORREF crMask) {
  QImage strip;
  // These checks come before Create because Create empties the list: a failed load leaves the
  // earlier images in place.
  if (!qv::LoadBitmapResource(nBitmapID, strip) || cx <= 0 || strip.width() < cx) return FALSE;
  if (!Create(cx, strip.height(), ILC_MASK, 0, 0)) return FALSE;
  return m_pImpl->AddStrip(strip, crMask) >= 0;
}

int CImageList::Add(const CBitmap* pBitmap, COLORREF crMask) {
  const QImage* image = pBitmap ? pBitmap->GetImage() : nullptr;
  return image ? m_pImpl->AddStrip(*image, crMask) : -1;
}

BOOL CImageList::DeleteImageList() {
  const BOOL had = m_pImpl->created;
  *m_pImpl = Impl();
  return had;
}

int CImageList::GetImageCount() const { return static_cast<int>(m_pImpl->images.size()); }
CSize CImageList::GetImageSize() const { return CSize(m_pImpl->size.width(), m_pImpl->size.height()); }
BOOL CImageList::IsCreated() const { return m_pImpl->created; }

QPixmap CImageList::GetPixmap(int nImage) const {
  if (nImage < 0 || nImage >= GetImageCount()) return QPixmap();
  return m_pImpl->images[static_cast<size_t>(nImage)];
}
