#pragma once
// The one tool of the result diagrams: a press on a diagram shows the
// values of the nearest section point (CMinMaxFigure::ShowSectionValues).

#include "framework/output/VnDrawTool.h"

class CMinMaxTool : public CVnDrawTool {
  DECLARE_DYNAMIC(CMinMaxTool)

 public:
  CMinMaxTool();
  ~CMinMaxTool() override;

  void OnLButtonDown(UINT nFlags, CPoint point) override;
};
