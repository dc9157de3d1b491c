/*
 * Creates brushes and reads their descriptions back. The constructors and the solid, hatched and
 * system colour creators all lead to CreateBrushIndirect, which checks the description and stores
 * a copy behind a new GDI handle.
 */
#include "platform/gui/Brush.h"

#include "platform/base/SysColors.h"
#include "platform/gui/impl/GdiData.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }

// The result is dropped here, so a hatch out of range creates no brush and gives no sign of it.
CBrush::CBrush(int nIndex, COLORREF crColor) { CreateHatchBrush(nIndex, crColor); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
  LOGBRUSH lb{BS_SOLID, crColor, 0};
  return CreateBrushIndirect(&lb);
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
  LOGBRUSH lb{BS_HATCHED, crColor, nIndex};
  return CreateBrushIndirect(&lb);
}

// The colour is looked up now; a later change of the system colour does not reach the brush.
BOOL CBrush::CreateSysColorBrush(int nIndex) { return CreateSolidBrush(GetSysColor(nIndex)); }

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* pLogBrush) {
  if (!pLogBrush) return FALSE;
  if (pLogBrush->lbStyle > BS_HATCHED) return FALSE;
  // The hatch counts only for a hatched brush; other styles may hold any value there.
  if (pLogBrush->lbStyle == BS_HATCHED &&
      (pLogBrush->lbHatch < HS_HORIZONTAL || pLogBrush->lbHatch > HS_DIAGCROSS))
    return FALSE;
  qv::GdiData d;
  d.kind = OBJ_BRUSH;
  d.brush = *pLogBrush;
  TakeHandle(qv::NewGdiHandle(std::move(d)));
  return TRUE;
}

BOOL CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const {
  qv::GdiData* d = qv::LookupGdi(m_hObject);
  if (!d || d->kind != OBJ_BRUSH || !pLogBrush) return FALSE;
  *pLogBrush = d->brush;
  return TRUE;
}

CBrush* CBrush::FromHandle(HBRUSH hBrush) { return dynamic_cast<CBrush*>(CGdiObject::FromHandle(hBrush)); }
