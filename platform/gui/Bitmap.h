#pragma once
// A bitmap: the image a memory device context draws into.

#include "platform/base/Size.h"
#include "platform/gui/GdiObject.h"

class CDC;
class QImage;

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

 public:
  CBitmap() = default;

  // A bitmap of the size for drawing like the device context (colour).
  BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
  // A bitmap of the size, all black.
  BOOL CreateBitmap(int nWidth, int nHeight);
  CSize GetBitmapSize() const;

  // The pixels (platform code and tests).
  const QImage* GetImage() const;

  static CBitmap* FromHandle(HBITMAP hBitmap);
};
