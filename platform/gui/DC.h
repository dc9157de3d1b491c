#pragma once
// The device context: drawing with the Windows drawing model on a window's
// retained image, a bitmap, a printer page, or nothing at all. Coordinates are
// logical units mapped onto device pixels by the map mode, the window and
// viewport origins and extents. Rectangles, ellipses and the bounding boxes of
// arcs leave out their right and bottom edges; lines leave out their last
// point. Pens, brushes and fonts are selected objects; the modes and colours
// are settings saved and restored with SaveDC/RestoreDC.
//
// Every call can be recorded as one text line (StartRecording); a
// CRecordingDC draws nowhere and only records, with metrics of the fixed test
// font, so drawing and printing code can be tested without a screen.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/GdiConstants.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/SysColors.h"
#include "platform/base/Object.h"
#include "platform/base/Rect.h"
#include "platform/gui/GdiObject.h"

class CPen;
class CBrush;
class CFont;
class CBitmap;
class CRgn;
class CWnd;

namespace qv {
class DCImpl;
class Surface;
}  // namespace qv

// What a device is: sizes, resolution, the printable area on the paper.
struct CDeviceCaps {
  int technology = DT_RASDISPLAY;
  int horzRes = 1024;   // pixels across the drawable area
  int vertRes = 768;    // pixels down
  int horzSize = 271;   // millimetres across
  int vertSize = 203;   // millimetres down
  int logPixelsX = 96;  // pixels per inch
  int logPixelsY = 96;
  int physicalWidth = 0;  // paper size in pixels (printers)
  int physicalHeight = 0;
  int physicalOffsetX = 0;  // the printable area's offset on the paper
  int physicalOffsetY = 0;
  int bitsPixel = 32;

  // A screen of the given pixel size and resolution.
  static CDeviceCaps Screen(int width = 1024, int height = 768, int dpi = 96);
  // A printer page: paper size and unprintable margins in tenths of a
  // millimetre, at the resolution.
  static CDeviceCaps Printer(int paperWidth, int paperHeight, int dpi, int marginLeft = 0, int marginTop = 0,
                             int marginRight = 0, int marginBottom = 0);
};

struct DOCINFO {
  std::string lpszDocName;
  std::string lpszOutput;
};

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)

 public:
  CDC();
  ~CDC() override;

  // A memory device context like pDC (the screen when null), drawing into the
  // bitmap selected into it.
  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  // Whether the device is a printer (also for a preview page).
  BOOL IsPrinting() const;
  void SetPrinting(BOOL bPrinting);

  int GetDeviceCaps(int nIndex) const;
  const CDeviceCaps& GetCaps() const;

  // Mapping.
  int SetMapMode(int nMapMode);
  int GetMapMode() const;
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
  CPoint OffsetViewportOrg(int dx, int dy);
  CPoint GetViewportOrg() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
  CPoint OffsetWindowOrg(int dx, int dy);
  CPoint GetWindowOrg() const;
  CSize SetViewportExt(int cx, int cy);
  CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
  CSize GetViewportExt() const;
  CSize SetWindowExt(int cx, int cy);
  CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
  CSize GetWindowExt() const;
  void DPtoLP(POINT* pts, int count = 1) const;
  void DPtoLP(RECT* rect) const;
  void DPtoLP(SIZE* size) const;
  void LPtoDP(POINT* pts, int count = 1) const;
  void LPtoDP(RECT* rect) const;
  void LPtoDP(SIZE* size) const;

  // Current position.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const;

  // Selected objects; each returns the object it replaced.
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  CFont* SelectObject(CFont* pFont);
  CBitmap* SelectObject(CBitmap* pBitmap);
  // Sets the clip region to a copy of the region; returns the region kind.
  int SelectObject(CRgn* pRgn);
  // Any object (as a handle stack gives it back); returns the replaced one.
  CGdiObject* SelectObject(CGdiObject* pObject);
  // Any object by handle; returns the replaced handle (null on failure).
  HGDIOBJ SelectObject(HGDIOBJ hObject);
  CGdiObject* SelectStockObject(int nIndex);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  // Colours and modes.
  COLORREF SetTextColor(COLORREF crColor);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF crColor);
  COLORREF GetBkColor() const;
  int SetBkMode(int nBkMode);
  int GetBkMode() const;
  int SetROP2(int nDrawMode);
  int GetROP2() const;
  int SetPolyFillMode(int nPolyFillMode);
  int GetPolyFillMode() const;
  UINT SetTextAlign(UINT nFlags);
  UINT GetTextAlign() const;
  int SetArcDirection(int nArcDirection);
  int GetArcDirection() const;

  // Text.
  BOOL TextOut(int x, int y, std::string_view text);
  BOOL TextOut(int x, int y, const char* text, int nCount);
  BOOL ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, std::string_view text,
                  const int* lpDxWidths = nullptr);
  // Formats text in the rectangle; returns the text height in logical units.
  // With DT_CALCRECT the rectangle is set to the text's extent and nothing is drawn.
  int DrawText(std::string_view text, RECT* lpRect, UINT nFormat);
  int DrawText(const char* text, int nCount, RECT* lpRect, UINT nFormat);
  CSize GetTextExtent(std::string_view text) const;
  CSize GetTextExtent(const char* text, int nCount) const;
  CSize GetOutputTextExtent(std::string_view text) const { return GetTextExtent(text); }
  BOOL GetTextExtentPoint32(const char* text, int nCount, SIZE* size) const;
  BOOL GetTextMetrics(TEXTMETRIC* tm) const;
  std::string GetTextFace() const;
  // Every font measured with the fixed test metrics (recording contexts do).
  void SetFixedFontMetrics(BOOL bFixed);
  BOOL GetFixedFontMetrics() const;

  // Lines and shapes.
  BOOL Rectangle(int x1, int y1, int x2, int y2);
  BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
  BOOL Ellipse(int x1, int y1, int x2, int y2);
  BOOL Ellipse(const RECT* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Polyline(const POINT* pts, int count);
  BOOL PolylineTo(const POINT* pts, int count);
  BOOL Polygon(const POINT* pts, int count);
  BOOL PolyPolygon(const POINT* pts, const int* counts, int nPolygons);
  BOOL PolyBezier(const POINT* pts, int count);
  BOOL PolyBezierTo(const POINT* pts, int count);
  void FillRect(const RECT* r, CBrush* pBrush);
  // Fills through the background colour, which it leaves set to the colour.
  void FillSolidRect(const RECT* r, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(const RECT* r, CBrush* pBrush);
  void InvertRect(const RECT* r);
  // The dotted frame drawn by inverting pixels; drawing it twice removes it.
  void DrawFocusRect(const RECT* r);
  void Draw3dRect(const RECT* r, COLORREF topLeft, COLORREF bottomRight);
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  BOOL BitBlt(int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, DWORD rop);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF GetPixel(int x, int y) const;

  // Paths.
  BOOL BeginPath();
  BOOL EndPath();
  BOOL AbortPath();
  BOOL CloseFigure();
  BOOL FlattenPath();
  BOOL FillPath();
  BOOL StrokePath();
  BOOL StrokeAndFillPath();
  // The path's points in logical units and their PT_ types; with count 0 the
  // number of points. -1 when there is no closed path.
  int GetPath(POINT* pts, BYTE* types, int count) const;

  // Clipping (device units for regions, logical units for rectangles).
  int SelectClipRgn(CRgn* pRgn);
  int IntersectClipRect(int x1, int y1, int x2, int y2);
  int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
  int ExcludeClipRect(int x1, int y1, int x2, int y2);
  int ExcludeClipRect(const RECT* r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }
  int GetClipBox(RECT* r) const;
  BOOL PtVisible(int x, int y) const;
  BOOL RectVisible(const RECT* r) const;

  // Saved states.
  int SaveDC();
  BOOL RestoreDC(int nSavedDC);

  // Printing (no effect on other devices).
  virtual int StartDoc(const DOCINFO* info);
  int StartDoc(const char* docName);
  virtual int StartPage();
  virtual int EndPage();
  virtual int EndDoc();
  virtual int AbortDoc();
  // GETPHYSPAGESIZE and GETPRINTINGOFFSET write a POINT to lpOutData;
  // returns > 0 when done, 0 when not supported.
  int Escape(int nEscape, int nInputSize, const void* lpInData, void* lpOutData);

  // Recording: from now on every call appends one line.
  void StartRecording();
  void StopRecording();
  const std::vector<std::string>& GetRecording() const;
  void ClearRecording();

  // Platform code: the implementation and the device drawn on.
  qv::DCImpl& Impl() const { return *m_pImpl; }

 protected:
  // A device context on the surface with the device's capabilities.
  void AttachSurface(std::shared_ptr<qv::Surface> surface, const CDeviceCaps& caps);

  std::unique_ptr<qv::DCImpl> m_pImpl;
};

