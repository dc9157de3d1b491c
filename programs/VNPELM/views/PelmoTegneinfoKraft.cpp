#include "programs/VNPELM/views/PelmoTegneinfoKraft.h"

#include <cmath>

#include "framework/output/VnDrawing.h"
#include "timber/profiles/TimberColours.h"

IMPLEMENT_DYNCREATE(CPelmoTegneinfoKraft, CTreProfilTegneinfo)

namespace {

// One force arrow from (x1, y1) to (x2, y2) with its label at (tx, ty).
void Arrow(CVnDrawing* d, float x1, float y1, float x2, float y2, float tx, float ty, const char* label) {
  d->MoveTo(x1, y1);
  d->LineTo(x2, y2);
  // The head: two strokes back from the tip.
  const float dx = x2 - x1, dy = y2 - y1;
  const float length = dx * dx + dy * dy > 0 ? std::sqrt(dx * dx + dy * dy) : 1.0f;
  const float ux = dx / length * 25.0f, uy = dy / length * 25.0f;
  d->MoveTo(x2, y2);
  d->LineTo(x2 - ux - uy * 0.5f, y2 - uy + ux * 0.5f);
  d->MoveTo(x2, y2);
  d->LineTo(x2 - ux + uy * 0.5f, y2 - uy - ux * 0.5f);
  d->TextOut(tx, ty, label);
}

}  // namespace

CPelmoTegneinfoKraft::CPelmoTegneinfoKraft()
    : CTreProfilTegneinfo({1000, 500, 40, 40, 505, 80, 850, 425, 52, -425, 0},
                          {500, 1000, 40, 40, 80, 80, 425, 850, 52, 0, 425}) {}

CPelmoTegneinfoKraft::~CPelmoTegneinfoKraft() = default;

void CPelmoTegneinfoKraft::DrawSketch(CVnDrawing* d, float x, float y) {
  // Local coordinates (from x, y) that both window shapes show: -80 to 345
  // either way.
  d->PushPen(PS_SOLID, 0, GetTimberColour(kColourSectionOutline), TRUE);
  d->Rectangle(x + 40, y, x + 240, y + 300);
  // The member's axis beside it with short strokes at both ends.
  d->MoveTo(x + 300, y - 20);
  d->LineTo(x + 300, y + 320);
  d->MoveTo(x + 290, y - 20);
  d->LineTo(x + 310, y - 20);
  d->MoveTo(x + 290, y + 320);
  d->LineTo(x + 310, y + 320);
  d->PopPen();
  d->PushPen(PS_SOLID, 0, RGB(0, 0, 0), TRUE);
  Highlight(d, kGrid, kN, 0);
  Arrow(d, x + 300, y + 150, x + 340, y + 150, x + 250, y + 190, "N (kN)");
  Highlight(d, kGrid, kMy, 0);
  Arrow(d, x - 70, y + 250, x + 30, y + 250, x - 75, y + 290, "My (kNm)");
  Highlight(d, kGrid, kMz, 0);
  Arrow(d, x + 140, y - 75, x + 140, y - 10, x + 150, y - 30, "Mz (kNm)");
  Highlight(d, kGrid, kVz, 0);
  Arrow(d, x + 190, y + 340, x + 190, y + 305, x + 200, y + 340, "Vz (kN)");
  Highlight(d, kGrid, kVy, 0);
  Arrow(d, x - 70, y + 60, x + 30, y + 60, x - 75, y + 100, "Vy (kN)");
  Highlight(d, -1, -1, 0);
  d->PopPen();
}
