/*
 * Stores a checked copy of a LOGPEN behind a new GDI handle; the other ways of making a pen end in
 * CreatePenIndirect.
 */
#include "platform/gui/Pen.h"

#include "platform/gui/impl/GdiData.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  LOGPEN lp{static_cast<UINT>(nPenStyle), {nWidth, 0}, crColor};
  return CreatePenIndirect(&lp);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* pLogPen) {
  if (!pLogPen) return FALSE;
  // A refusal returns before TakeHandle, so the object keeps the handle it had.
  if ((pLogPen->lopnStyle & PS_STYLE_MASK) > PS_INSIDEFRAME) return FALSE;
  qv::GdiData d;
  d.kind = OBJ_PEN;
  d.pen = *pLogPen;
  // A negative width counts as 0: -3 gives a one-pixel pen.
  if (d.pen.lopnWidth.x < 0) d.pen.lopnWidth.x = 0;
  d.pen.lopnWidth.y = 0;
  TakeHandle(qv::NewGdiHandle(std::move(d)));
  return TRUE;
}

BOOL CPen::GetLogPen(LOGPEN* pLogPen) const {
  qv::GdiData* d = qv::LookupGdi(m_hObject);
  if (!d || d->kind != OBJ_PEN || !pLogPen) return FALSE;
  *pLogPen = d->pen;
  return TRUE;
}

CPen* CPen::FromHandle(HPEN hPen) { return dynamic_cast<CPen*>(CGdiObject::FromHandle(hPen)); }
