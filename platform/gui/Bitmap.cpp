/*
 * Makes black 32-bit images, keeps them behind GDI handles and finds them again through the
 * handle. Without a bitmap handle the image reads as null and the size as empty.
 */
#include "platform/gui/Bitmap.h"

#include "platform/gui/impl/GdiData.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight) {
  if (nWidth < 0 || nHeight < 0) return FALSE;
  // A QImage with a zero side is null, so 0 by 5 becomes 1 by 5.
  QImage image(std::max(nWidth, 1), std::max(nHeight, 1), QImage::Format_RGB32);
  image.fill(Qt::black);
  qv::GdiData d;
  d.kind = OBJ_BITMAP;
  d.bitmap = std::make_shared<qv::ImageSurface>(std::move(image));
  TakeHandle(qv::NewGdiHandle(std::move(d)));
  return TRUE;
}

// The device context is not consulted.
BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight) { return CreateBitmap(nWidth, nHeight); }

CSize CBitmap::GetBitmapSize() const {
  const QImage* image = GetImage();
  return image ? CSize(image->width(), image->height()) : CSize();
}

const QImage* CBitmap::GetImage() const {
  qv::GdiData* d = qv::LookupGdi(m_hObject);
  if (!d || d->kind != OBJ_BITMAP || !d->bitmap) return nullptr;
  return &d->bitmap->Image();
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) {
  return dynamic_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}
