#pragma once
// The explanatory sketch of the section forces in the help pane of the
// cross-section program's views: the section (200 wide, 300 high) in the
// outline colours, a vertical line with short strokes at both ends beside
// it, and the five force arrows "N (kN)", "My (kNm)", "Mz (kNm)", "Vz (kN)"
// and "Vy (kN)"; each arrow is highlighted while the load-case grid's
// column of that force has the focus. It is laid out in the pane like a
// profile's sketch, with its own world windows.

#include "timber/ui/TreProfilTegneinfo.h"

class CPelmoTegneinfoKraft : public CTreProfilTegneinfo {
  DECLARE_DYNCREATE(CPelmoTegneinfoKraft)

 public:
  // The grid of the load cases and the descriptions of its force columns.
  static constexpr int kGrid = 2002;
  static constexpr int kN = 1236, kMy = 1240, kMz = 1244, kVz = 1252, kVy = 1248;

  CPelmoTegneinfoKraft();
  ~CPelmoTegneinfoKraft() override;

  // The section, the axis and the arrows from (x, y); wide, the world
  // window 1000 x 500 (origin (505, 80), world 850 x 425) and the sketch
  // at (-425, 0); tall, 500 x 1000 (origin (80, 80), world 425 x 850) at
  // (0, 425).
  void DrawSketch(CVnDrawing* pDrawing, float x, float y) override;
};
