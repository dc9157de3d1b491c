#pragma once
// The explanatory sketch of the section forces in the help pane of the
// cross-section program's views: the section (200 wide, 300 high) in the
// outline colours, a vertical line with short strokes at both ends beside
// it, and the five force arrows "N (kN)", "My (kNm)", "Mz (kNm)", "Vz (kN)"
// and "Vy (kN)"; each arrow is highlighted while the load-case grid's
// column of that force has the focus.

#include "framework/ui/TegneInfo.h"

class CPelmoTegneinfoKraft : public CTegneInfo {
  DECLARE_DYNCREATE(CPelmoTegneinfoKraft)

 public:
  // The grid of the load cases and the descriptions of its force columns.
  static constexpr int kGrid = 2002;
  static constexpr int kN = 1236, kMy = 1240, kMz = 1244, kVz = 1252, kVy = 1248;

  CPelmoTegneinfoKraft();
  ~CPelmoTegneinfoKraft() override;

  // The window is repainted, its world window set by its shape, and the
  // sketch drawn.
  void Draw(CWnd* pWnd) override;
  void DrawForWindow(CVnDrawing* pDrawing, int width, int height);
  void DrawSketch(CVnDrawing* pDrawing, float x, float y);
};
