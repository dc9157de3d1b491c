#pragma once
// A tool of the beam's graphic input that works on one kind of figure (the
// beam or its loads): a press acts only on an editable figure of that kind,
// and over such a figure the cursor shows what the tool puts there.

#include "framework/output/VnDrawTool.h"

class CVnFigure;

class CBeamInputTool : public CVnDrawTool {
  DECLARE_DYNAMIC(CBeamInputTool)

 public:
  CBeamInputTool();
  ~CBeamInputTool() override;

 protected:
  // The figure under the press when it is a TFigure that may be edited,
  // else none.
  template <class TFigure>
  TFigure* GetPressedFigure() const {
    auto* figure = dynamic_cast<TFigure*>(GetViewsCurrentFigure());
    return figure && figure->IsEditable() ? figure : nullptr;
  }
  // The cursor for the client point: over a TFigure the cursor resource
  // (loaded once), or the view's own cursor (FALSE) when the id is 0;
  // elsewhere the tools' cursor. FALSE without a view.
  template <class TFigure>
  BOOL SetCursorOverFigure(CPoint point, UINT cursorId) {
    if (!GetView()) return FALSE;
    return SetCursorOver(dynamic_cast<TFigure*>(GetViewsFigureAt(point)) != nullptr, cursorId);
  }

 private:
  CVnFigure* GetViewsCurrentFigure() const;
  CVnFigure* GetViewsFigureAt(CPoint point) const;
  BOOL SetCursorOver(bool overFigure, UINT cursorId);
};
