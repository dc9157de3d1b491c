/*
 * Declares a GDI object described by a LOGBRUSH, which can be filled after construction by one of
 * the Create methods.
 */
#pragma once
// A brush: solid, hatched or hollow.

#include "platform/gui/GdiObject.h"

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

 public:
  CBrush() = default;
  explicit CBrush(COLORREF crColor);
  CBrush(int nIndex, COLORREF crColor);

  BOOL CreateSolidBrush(COLORREF crColor);
  // The index runs from HS_HORIZONTAL to HS_DIAGCROSS; others give FALSE.
  BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
  BOOL CreateBrushIndirect(const LOGBRUSH* pLogBrush);
  BOOL CreateSysColorBrush(int nIndex);
  BOOL GetLogBrush(LOGBRUSH* pLogBrush) const;

  static CBrush* FromHandle(HBRUSH hBrush);
};
