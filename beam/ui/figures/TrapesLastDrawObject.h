#pragma once
// A trapezoidal load: a base line and a top line over its extent on the
// trapezoid row, arrows from the top line down to the base at both ends and
// every 250 mm or so between, and its two values at the ends. A load whose
// intensities change sign crosses the base line at its zero point, and its
// two parts are drawn each on its own. It can be widened and narrowed by
// its side handles.

#include "beam/ui/figures/LoadDrawObject.h"

class CTrapesLastDrawObject : public CLoadDrawObject {
  DECLARE_DYNAMIC(CTrapesLastDrawObject)

 public:
  static constexpr int kColor = 14;
  // Resizable by the handles at the middle of its sides.
  static constexpr int kResizeFlags = 0x88;

  CTrapesLastDrawObject();

  void DrawShape(CVnDrawing* pDrawing) override;
  // The handles: the start or the end edge moves by the offsets.
  void ResizeBy(const CVnSize& topLeft, const CVnSize& bottomRight) override;

  // The length drawn: the extent.
  virtual float GetDrawnLength();
  // Called first by a handle drag.
  virtual void OnHandleDragStart();
  // The base level of the load's row.
  virtual float GetRowLevel();

 protected:
  CTrapesLastDrawObject(int type, int colorIndex, int flags);
  // The x where the drawn load starts.
  virtual float GetDrawnStart();
  // The intensity at the end (the uniform load has one for both ends).
  virtual float GetEndIntensity() { return m_fIntensity2; }
  // The values written by the labels.
  virtual void DrawLabels(CVnDrawing* pDrawing, float x1, float length, float base, float b, float h);

 private:
  // Arrows from the top line to the base over one part (heights hb at x1
  // and he at x1 + length).
  static void DrawArrows(CVnDrawing* pDrawing, float x1, float length, float base, float hb, float he);
};
