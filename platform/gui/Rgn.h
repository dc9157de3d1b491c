#pragma once
// A region in device units, for clipping.

#include "platform/base/Rect.h"
#include "platform/gui/GdiObject.h"

class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)

 public:
  CRgn() = default;

  BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
  BOOL CreateRectRgnIndirect(const RECT* lpRect);
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
  BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode);
  void SetRectRgn(int x1, int y1, int x2, int y2);
  // Combines two regions into this one (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF,
  // RGN_COPY); returns NULLREGION, SIMPLEREGION, COMPLEXREGION or RGN_ERROR.
  int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
  int OffsetRgn(int x, int y);
  int GetRgnBox(RECT* lpRect) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL RectInRegion(const RECT* lpRect) const;

  static CRgn* FromHandle(HRGN hRgn);
};
