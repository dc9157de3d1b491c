#pragma once
// The trapezoidal load tool: a click adds a trapezoid at the place (to the
// end of its span); a drag draws one over the extent dragged, to the right
// or to the left of the press, never shorter than one grid step. While it
// is drawn the frame shows its extent.

#include "beam/ui/graphinput/LoadDrawTool.h"

class CTrapLoadDrawTool : public CLoadDrawTool {
  DECLARE_DYNAMIC(CTrapLoadDrawTool)

 public:
  // The drag states.
  static constexpr int kIdle = 0;
  static constexpr int kPressed = 1;
  static constexpr int kDragLeft = 2;
  static constexpr int kDragRight = 3;
  // The shortest extent drawn without snapping.
  static constexpr float kMinExtent = 50.0f;

  CTrapLoadDrawTool();
  ~CTrapLoadDrawTool() override;

  void OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void OnLButtonUp(UINT nFlags, CPoint point) override;
  void CancelDrag() override;

  int GetState() const { return m_nState; }
  int GetRow() const { return m_nRow; }

 private:
  // The extent rule for the load being drawn, from the press at pressX to
  // x; the frame shows the extent.
  void ApplyExtent(float pressX, float x);
  void ShowExtent(float value, BOOL bClear);
  void Reset();

  int m_nState = kIdle;
  int m_nRow = -1;
  CLoadFigure* m_pFigure = nullptr;
};
