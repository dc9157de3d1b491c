/*
 * Turns a font description into a GDI object and reads it back. CreateFont and CreatePointFont
 * fill in a LOGFONT and pass it to CreateFontIndirect, which makes the handle; GetLogFont looks
 * that handle up again.
 */
#include "platform/gui/Font.h"

#include "platform/gui/DC.h"
#include "platform/gui/impl/GdiData.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreateFontIndirect(const LOGFONT* pLogFont) {
  if (!pLogFont) return FALSE;
  qv::GdiData d;
  d.kind = OBJ_FONT;
  d.font = *pLogFont;
  // A caller's name may fill the array without a terminator, so the copy's last byte is forced to
  // zero.
  d.font.lfFaceName[LF_FACESIZE - 1] = 0;
  TakeHandle(qv::NewGdiHandle(std::move(d)));
  return TRUE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, const char* lpszFacename) {
  LOGFONT lf;
  lf.lfHeight = nHeight;
  lf.lfWidth = nWidth;
  lf.lfEscapement = nEscapement;
  lf.lfOrientation = nOrientation;
  lf.lfWeight = nWeight;
  lf.lfItalic = bItalic;
  lf.lfUnderline = bUnderline;
  lf.lfStrikeOut = cStrikeOut;
  lf.lfCharSet = nCharSet;
  lf.lfOutPrecision = nOutPrecision;
  lf.lfClipPrecision = nClipPrecision;
  lf.lfQuality = nQuality;
  lf.lfPitchAndFamily = nPitchAndFamily;
  lf.SetFaceName(lpszFacename ? lpszFacename : "");
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC) {
  LOGFONT lf;
  lf.lfCharSet = ANSI_CHARSET;
  lf.SetFaceName(lpszFaceName ? lpszFaceName : "");
  int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
  // The height in device pixels, then in the device context's logical units.
  POINT pt{0, MulDiv(nPointSize, dpi, 720)};
  // The origin is converted too, so that a shifted origin cancels out. 100 tenths at 96 dpi give
  // 13 pixels, hence -13 where units are pixels.
  POINT org{0, 0};
  if (pDC) {
    pDC->DPtoLP(&pt);
    pDC->DPtoLP(&org);
  }
  lf.lfHeight = -std::abs(pt.y - org.y);
  return CreateFontIndirect(&lf);
}

BOOL CFont::GetLogFont(LOGFONT* pLogFont) const {
  qv::GdiData* d = qv::LookupGdi(m_hObject);
  // On FALSE *pLogFont is left as it was.
  if (!d || d->kind != OBJ_FONT || !pLogFont) return FALSE;
  *pLogFont = d->font;
  return TRUE;
}

// Null when the object found is not a CFont.
CFont* CFont::FromHandle(HFONT hFont) { return dynamic_cast<CFont*>(CGdiObject::FromHandle(hFont)); }
