#pragma once
// A pen: solid, dashed, dotted or null; width in logical units, 0 = one pixel.

#include "platform/gui/GdiObject.h"

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)

 public:
  CPen() = default;
  CPen(int nPenStyle, int nWidth, COLORREF crColor);

  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  BOOL CreatePenIndirect(const LOGPEN* pLogPen);
  BOOL GetLogPen(LOGPEN* pLogPen) const;

  static CPen* FromHandle(HPEN hPen);
};
