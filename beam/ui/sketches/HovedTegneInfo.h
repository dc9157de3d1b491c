#pragma once
// The base of the beam sketches of the help pane: Draw clears the window,
// opens a drawing on it with a fixed world window and draws the sketch,
// which draws its members and then its labels (each label between
// highlight calls, so that the focused field's label shows in the highlight
// colour).

#include "framework/ui/TegneInfo.h"

class CHovedTegneInfo : public CTegneInfo {
  DECLARE_DYNCREATE(CHovedTegneInfo)

 public:
  CHovedTegneInfo();
  ~CHovedTegneInfo() override;

  void Draw(CWnd* pWnd) override;
  // The world window of the beam sketches on a drawing, then DrawSketch.
  void DrawOn(CVnDrawing* pDrawing);
  // The members, then DrawLabels; nothing in the base.
  virtual void DrawSketch(CVnDrawing* pDrawing, float x0, float y0);
  // The dimension lines and symbols with their texts; nothing in the base.
  virtual void DrawLabels(CVnDrawing* pDrawing, float x0, float y0);

 protected:
  // A dimension line whose text is the string (value not shown).
  static void Dimension(CVnDrawing* pDrawing, float x1, float y1, float x2, float y2, UINT textId);
};
