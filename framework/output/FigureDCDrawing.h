#pragma once
// A device drawing whose world is the world of one figure in a graphic view:
// figure world -> view world through the figure's world window and place,
// view world -> device through the view's visible rectangle and scales. The
// view sets the figure's mapping before it paints each figure.

#include "framework/output/DCDrawing.h"

// What the device drawing needs of a figure: its world origin (Ox, Oy) and
// world size (Wx, Wy), its size (Sx, Sy) and lower-left corner (Px, Py) in
// the view world, the view-world left and top of the visible rectangle at
// the last layout (L0, T0), and the view-world units per device pixel (kx,
// ky). Sizes and scales are never 0 in use.
struct CVnFigureMapping {
  float originX = 0.0f, originY = 0.0f;
  float worldWidth = 1000.0f, worldHeight = 1000.0f;
  float sizeX = 1000.0f, sizeY = 1000.0f;
  float positionX = 0.0f, positionY = 0.0f;
  float layoutLeft = 0.0f, layoutTop = 0.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
};

class CFigureDCDrawing : public CDCDrawing {
  DECLARE_DYNAMIC(CFigureDCDrawing)

 public:
  CFigureDCDrawing() = default;

  void SetFigureMapping(const CVnFigureMapping& mapping) { m_mapping = mapping; }
  const CVnFigureMapping& GetFigureMapping() const { return m_mapping; }

  // ((x + Ox) Sx / Wx + Px - L0) / kx, to the nearest pixel.
  int WorldToDeviceX(float x) override;
  // (T0 - ((y + Oy) Sy / Wy + Py)) / ky, to the nearest pixel.
  int WorldToDeviceY(float y) override;
  float DeviceToWorldX(int x) override;
  float DeviceToWorldY(int y) override;

 private:
  CVnFigureMapping m_mapping;
};
