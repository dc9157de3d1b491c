#pragma once
// The base of the beam sketches of the help pane: Draw clears the window,
// opens a drawing on it and draws the sketch, which draws its members and
// then its labels (each label between highlight calls, so that the focused
// field's label shows in the highlight colour).
//
// The sketches draw at fixed world coordinates. On the screen the part of
// the world a sketch uses (its extent, labels included) fills the pane: its
// height fully, and its width as far as the sketch may be drawn wider than
// it is (at most kMaxStretch times), so that a wide, low pane such as the
// help pane docked at the bottom shows the sketch large enough for its
// labels to stand apart.

#include "framework/output/VnRect.h"
#include "framework/ui/TegneInfo.h"

class CClientDCDrawing;

class CHovedTegneInfo : public CTegneInfo {
  DECLARE_DYNCREATE(CHovedTegneInfo)

 public:
  CHovedTegneInfo();
  ~CHovedTegneInfo() override;

  // How much wider than high a sketch may be drawn at the most.
  static constexpr float kMaxStretch = 4.0f;
  // The space left free around the sketch, in pixels.
  static constexpr int kPaneMargin = 4;

  void Draw(CWnd* pWnd) override;
  // The world window of the beam sketches on a drawing, then DrawSketch.
  void DrawOn(CVnDrawing* pDrawing);
  // The world rectangle the sketch uses, its labels included.
  virtual CVnRect GetExtent() const;
  // Sets the drawing's world window so that the extent fills a pane of the
  // size (pixels), as the class comment says.
  static void FitToPane(CClientDCDrawing& drawing, const CVnRect& extent, int width, int height);
  // The members, then DrawLabels; nothing in the base.
  virtual void DrawSketch(CVnDrawing* pDrawing, float x0, float y0);
  // The dimension lines and symbols with their texts; nothing in the base.
  virtual void DrawLabels(CVnDrawing* pDrawing, float x0, float y0);

 protected:
  // A dimension line whose text is the string (value not shown).
  static void Dimension(CVnDrawing* pDrawing, float x1, float y1, float x2, float y2, UINT textId);
};
