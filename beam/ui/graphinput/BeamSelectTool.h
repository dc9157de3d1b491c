#pragma once
// The edit tool of the graphic input: the framework's selection tool (select,
// band, Tab, move and resize loads by their handles, properties on double
// click and Enter), which drags a selected support along the beam itself:
// the support follows the snapped mouse between its neighbours, and the
// lengths of its two spans are written when the button comes up. While a
// trapezoidal load is resized the frame shows its extent.

#include "framework/output/SelectDrawTool.h"

class CBeamFigure;

class CBeamSelectTool : public CSelectDrawTool {
  DECLARE_DYNAMIC(CBeamSelectTool)

 public:
  // The drag modes.
  static constexpr int kDragNone = 0;
  static constexpr int kDragSupport = 2;

  CBeamSelectTool();
  ~CBeamSelectTool() override;

  void OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnLButtonUp(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void CancelDrag() override;

  int GetDragMode() const { return m_nDragMode; }

 private:
  // The extent of a trapezoid being resized in the frame's pane, or none.
  void ShowExtent(BOOL bClear);

  int m_nDragMode = kDragNone;
  // The beam figure of the press while a support may be dragged.
  CBeamFigure* m_pPressBeam = nullptr;
  // The support dragged was moved at least once.
  BOOL m_bSupportMoved = FALSE;
};
