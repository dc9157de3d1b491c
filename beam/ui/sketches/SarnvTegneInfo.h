#pragma once
// The base of the cross-section sketches of the help pane: a section shape
// placed at an origin and a part at fixed coordinates, side by side in a
// wide (or square) window and one above the other in a tall one. The shapes
// and labels are the derived classes'.

#include "framework/ui/TegneInfo.h"

class CSarnvTegneInfo : public CTegneInfo {
  DECLARE_DYNCREATE(CSarnvTegneInfo)

 public:
  CSarnvTegneInfo();
  ~CSarnvTegneInfo() override;

  void Draw(CWnd* pWnd) override;
  // The world window and origin for a window of the size, then DrawSketch:
  // wide (width at least the height) with the origin (-400, 0), else tall
  // with (0, 400).
  void DrawForSize(CVnDrawing* pDrawing, int width, int height);
  // The shapes, then DrawLabels; nothing in the base.
  virtual void DrawSketch(CVnDrawing* pDrawing, float x0, float y0);
  // The labels; nothing in the base.
  virtual void DrawLabels(CVnDrawing* pDrawing, float x0, float y0);

 protected:
  // The dashed outline line and the axis line with its two arrows that
  // most sketches end with (the axis from (ax, ay1) to (ax, ay2), arrows
  // pointing right by 40).
  static void DashedLine(CVnDrawing* pDrawing, float x1, float y1, float x2, float y2);
  static void VerticalAxis(CVnDrawing* pDrawing, float x, float y1, float y2);
  static void HorizontalAxis(CVnDrawing* pDrawing, float y, float x1, float x2);
  static void Dimension(CVnDrawing* pDrawing, float x1, float y1, float x2, float y2, UINT textId);
};
