#pragma once
// A device drawing that maps a world window onto an area of the device: the
// surface of screen sketches on a window's client area and of every figure
// the print player replays on a printed or previewed page.
//
// The page area (origin and size, device units) less its margins on either
// side is the drawable area, never narrower or lower than 10 units. World
// points map onto it with y upwards: world x = -origin x lands on the
// drawable area's left edge, world y = -origin y on its last row, and the
// world size fills it.

#include "framework/output/DCDrawing.h"
#include "framework/output/VnSize.h"

class CWnd;

class CClientDCDrawing : public CDCDrawing {
  DECLARE_DYNAMIC(CClientDCDrawing)

 public:
  static constexpr int kMinDrawable = 10;

  // No device context, page size, origin and margins 0, no world window:
  // both are set before drawing.
  CClientDCDrawing();
  // A client device context on the window (owned): the page is the client
  // area, one world unit per pixel, y upwards from the bottom edge.
  explicit CClientDCDrawing(CWnd* view);
  // The same device context (not owned), page, margins and world window,
  // and the saved values of the other drawing; no pen, font or brush of its
  // own.
  CClientDCDrawing(const CClientDCDrawing& other);
  CClientDCDrawing& operator=(const CClientDCDrawing&) = delete;

  int WorldToDeviceX(float x) override;
  int WorldToDeviceY(float y) override;
  float DeviceToWorldX(int x) override;
  float DeviceToWorldY(int y) override;
  // Margins in tenths of a millimetre, world origin and size (a size of 0
  // counts as 1), then the aspect is kept by widening the margins. Area size
  // and flags are the print stream's and not used here.
  void SetWorldWindow(int areaWidth, int areaHeight, int marginX, int marginY, float originX, float originY,
                      float worldWidth, float worldHeight, int flags) override;
  BOOL GetOrigin(CVnPoint& origin) override;

  // Sizes and positions in device units, or in tenths of a millimetre when
  // the flag is set.
  void SetPageSize(int width, int height, BOOL tenthsOfMm);
  void SetPageOrigin(int x, int y, BOOL tenthsOfMm);
  void SetMarginX(int margin, BOOL tenthsOfMm);
  void SetMarginY(int margin, BOOL tenthsOfMm);
  void SetMargins(int marginX, int marginY, BOOL tenthsOfMm);
  // The world window without any fitting (a size of 0 counts as 1).
  void SetWorld(float originX, float originY, float worldWidth, float worldHeight);
  // Keeps the world window's aspect on paper by widening one pair of
  // margins, or by shrinking the page on one axis.
  void FitAspectByMargins();
  void FitAspectByPageSize();

  int GetPageWidth() const { return m_nPageWidth; }
  int GetPageHeight() const { return m_nPageHeight; }
  int GetDrawableWidth() const { return m_nDrawableWidth; }
  int GetDrawableHeight() const { return m_nDrawableHeight; }
  int GetPageOriginX() const { return m_nPageOriginX; }
  int GetPageOriginY() const { return m_nPageOriginY; }
  int GetMarginX() const { return m_nMarginX; }
  int GetMarginY() const { return m_nMarginY; }
  const CVnSize& GetWorldSize() const { return m_worldSize; }
  const CVnPoint& GetWorldOrigin() const { return m_worldOrigin; }

 private:
  void UpdateDrawable();
  // The drawable area in tenths of a millimetre; FALSE without device sizes.
  bool DrawableOnPaper(double& width, double& height) const;

  int m_nPageWidth = 0;
  int m_nPageHeight = 0;
  int m_nDrawableWidth = kMinDrawable;
  int m_nDrawableHeight = kMinDrawable;
  int m_nPageOriginX = 0;
  int m_nPageOriginY = 0;
  int m_nMarginX = 0;
  int m_nMarginY = 0;
  CVnSize m_worldSize;
  CVnPoint m_worldOrigin;
};
