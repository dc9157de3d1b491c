// Costs of the everyday platform calls: message dispatch, text measuring
// (the printout measures every character) and drawing into a bitmap.

#include <benchmark/benchmark.h>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

namespace {

// The static's initialiser runs InitPlatform on the first call alone, so each benchmark can call
// this first, whichever of them are selected. The name and argv are static to stay valid after the
// call returns.
void EnsurePlatform() {
  static bool done = [] {
    static char name[] = "qv_platform_gui_bench";
    static char* argv[] = {name, nullptr};
    return CWinApp::InitPlatform(1, argv) != 0;
  }();
  (void)done;
}

class PingWnd : public CWnd {
 public:
  LRESULT OnPing(WPARAM w, LPARAM) { return static_cast<LRESULT>(w + 1); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PingWnd, CWnd)
ON_MESSAGE(WM_APP + 0x20, OnPing)
END_MESSAGE_MAP()

void BM_SendPrivateMessage(benchmark::State& state) {
  EnsurePlatform();
  PingWnd w;
  w.Create(nullptr, "b", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0);
  WPARAM n = 0;
  // Each answer is the next wParam (0 gives 1, 1 gives 2), so every send depends on the one before
  // and none can be dropped.
  for (auto _ : state) benchmark::DoNotOptimize(n = static_cast<WPARAM>(w.SendMessage(WM_APP + 0x20, n)));
}
BENCHMARK(BM_SendPrivateMessage);

void BM_TextExtentOneCharacter(benchmark::State& state) {
  EnsurePlatform();
  CDC dc;
  CFont font;
  LOGFONT lf;
  // Negative asks for the character height without internal leading: 10 * 600 / 72 = 83.3, taken
  // as 83.
  lf.lfHeight = -83;  // 10 pt at 600 dpi
  lf.SetFaceName("Arial");
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  const char* text = "Kontinuerlig bjelke";
  int i = 0;
  for (auto _ : state) {
    // The text has 19 characters, so the offset runs from 0 to 18 and stays off the terminating
    // null.
    benchmark::DoNotOptimize(dc.GetTextExtent(text + (i % 19), 1));
    ++i;
  }
}
BENCHMARK(BM_TextExtentOneCharacter);

void BM_RectanglesOnBitmap(benchmark::State& state) {
  EnsurePlatform();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, 800, 600);
  dc.SelectObject(&bitmap);
  CBrush brush(RGB(200, 0, 0));
  dc.SelectObject(&brush);
  int i = 0;
  for (auto _ : state) {
    // x is at most 699 and y at most 499, so a rectangle ends by (779, 559), inside the 800 by 600
    // bitmap.
    int x = (i * 37) % 700, y = (i * 53) % 500;
    dc.Rectangle(x, y, x + 80, y + 60);
    ++i;
  }
}
BENCHMARK(BM_RectanglesOnBitmap);

}  // namespace
