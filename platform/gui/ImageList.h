#pragma once
// An image list: images of one size, cut from bitmap strips (a bitmap
// resource or a bitmap), with a mask colour that becomes transparent. Tree
// controls show their item images and state images from image lists.

#include <memory>

#include "platform/base/GdiTypes.h"
#include "platform/base/Size.h"

class CBitmap;
class QPixmap;

// No mask colour.
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
// Creation flags (the images are always kept in full colour with a mask).
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR = 0x0000;

class CImageList {
 public:
  CImageList();
  ~CImageList();
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // An empty list of images cx x cy.
  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  // The images of a bitmap resource, each cx wide (its height is the
  // bitmap's); the colour crMask is transparent. FALSE when the resource is
  // missing or narrower than one image.
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
  // Appends the images of a bitmap strip; the index of the first, -1 when it
  // cannot (no list yet, or a strip of another height).
  int Add(const CBitmap* pBitmap, COLORREF crMask);
  BOOL DeleteImageList();
  int GetImageCount() const;
  CSize GetImageSize() const;
  BOOL IsCreated() const;

  // Platform code: image i, or a null pixmap outside the list.
  QPixmap GetPixmap(int nImage) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
