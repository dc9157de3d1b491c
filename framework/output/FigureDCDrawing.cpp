/*
 * Converts between figure world and device pixels in two linear steps through the view world; the
 * Y pair subtracts from layoutTop because device Y grows downwards while view Y grows upwards.
 */
#include "framework/output/FigureDCDrawing.h"

#include "framework/output/DeviceUnits.h"

IMPLEMENT_DYNAMIC(CFigureDCDrawing, CDCDrawing)

int CFigureDCDrawing::WorldToDeviceX(float x) {
  const CVnFigureMapping& m = m_mapping;
  // With sizeX 500, worldWidth 1000, positionX 100, layoutLeft 50, scaleX 2 and origin 0, x = 200
  // gives view 200 and pixel (200 - 50) / 2 = 75.
  double view = (static_cast<double>(x) + m.originX) * m.sizeX / m.worldWidth + m.positionX;
  return ClampDevice(RoundDevice((view - m.layoutLeft) / m.scaleX));
}

int CFigureDCDrawing::WorldToDeviceY(float y) {
  const CVnFigureMapping& m = m_mapping;
  double view = (static_cast<double>(y) + m.originY) * m.sizeY / m.worldHeight + m.positionY;
  return ClampDevice(RoundDevice((m.layoutTop - view) / m.scaleY));
}

// The steps of WorldToDeviceX backwards; what rounding and clamping dropped there does not come
// back.
float CFigureDCDrawing::DeviceToWorldX(int x) {
  const CVnFigureMapping& m = m_mapping;
  double view = static_cast<double>(x) * m.scaleX + m.layoutLeft;
  return static_cast<float>((view - m.positionX) * m.worldWidth / m.sizeX - m.originX);
}

float CFigureDCDrawing::DeviceToWorldY(int y) {
  const CVnFigureMapping& m = m_mapping;
  double view = m.layoutTop - static_cast<double>(y) * m.scaleY;
  return static_cast<float>((view - m.positionY) * m.worldHeight / m.sizeY - m.originY);
}
