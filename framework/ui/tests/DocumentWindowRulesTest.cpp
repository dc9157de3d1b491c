// The document window's rules as tables: its initial size, the pane sizes
// read back from the per-user settings, and its title.

#include <gtest/gtest.h>

#include <string>

#include "framework/ui/3WaySplitterFrame.h"

namespace {

TEST(DocumentWindowRulesTest, InitialSizeIsFourFifthsOfTheMainFrameAtMost870By500UnlessStored) {
  struct Case {
    CSize main;
    bool stored;
    CRect normal;
    CSize area;
    CSize expected;
  };
  const Case cases[] = {
      {CSize(1000, 800), false, CRect(), CSize(0, 0), CSize(800, 500)},
      {CSize(1200, 600), false, CRect(), CSize(0, 0), CSize(870, 480)},
      {CSize(501, 401), false, CRect(), CSize(0, 0), CSize(400, 320)},  // 0.8 x truncated
      // A stored placement wins ...
      {CSize(1000, 800), true, CRect(10, 20, 610, 420), CSize(1200, 900), CSize(600, 400)},
      // ... but is cut to the area it lives in, never below 10.
      {CSize(1000, 800), true, CRect(0, 0, 3000, 2000), CSize(900, 700), CSize(900, 700)},
      {CSize(1000, 800), true, CRect(5, 5, 8, 6), CSize(900, 700), CSize(10, 10)},
      {CSize(5, 5), false, CRect(), CSize(0, 0), CSize(10, 10)},
  };
  for (const Case& c : cases) {
    WINDOWPLACEMENT placement;
    placement.rcNormalPosition = c.normal;
    const CSize size =
        C3WaySplitterFrame::ComputeInitialSize(c.main, c.stored ? &placement : nullptr, c.area);
    EXPECT_EQ(size, c.expected) << c.main.cx << "x" << c.main.cy << (c.stored ? " stored" : "");
  }
}

TEST(DocumentWindowRulesTest, PaneSizesComeFromTheStoredTextWithCutsAndMinimums) {
  struct Case {
    const char* text;
    int width, height;
    int c0, c1, r0, r1;
  };
  const int current[2] = {300, 5};  // the rows' heights at creation
  const Case cases[] = {
      {"180,620,250,250", 800, 500, 180, 620, 250, 250},
      {"180;620;250;250", 800, 500, 180, 620, 250, 250},  // ";" separates too
      {"180,900,300,400", 800, 500, 180, 620, 300, 200},  // the second of each pair cut to fit
      {"900,900,600,600", 800, 500, 790, 10, 490, 10},    // too large for the frame: cut, 10 left
      {"3,2,1,0", 800, 500, 10, 10, 10, 10},              // the minimum
      {"150,650", 800, 500, 150, 650, 300, 10},           // columns only: the rows stay
      {"", 800, 500, 160, 640, 250, 250},                 // none: 0.2, 0.8, 0.5, 0.5
      {"", 801, 501, 160, 640, 250, 250},                 // truncated
      {"x,y", 800, 500, 160, 640, 250, 250},              // a damaged text counts as none
      {"150", 800, 500, 150, 650, 300, 10},               // one number: the second column the rest
  };
  for (const Case& c : cases) {
    const C3WaySplitterFrame::PaneSizes sizes =
        C3WaySplitterFrame::ComputePaneSizes(c.text, c.width, c.height, current);
    EXPECT_EQ(sizes.columns[0], c.c0) << c.text;
    EXPECT_EQ(sizes.columns[1], c.c1) << c.text;
    EXPECT_EQ(sizes.rows[0], c.r0) << c.text;
    EXPECT_EQ(sizes.rows[1], c.r1) << c.text;
  }
}

TEST(DocumentWindowRulesTest, TheTitleKeepsTheDocumentAndNamesTheItem) {
  struct Case {
    const char* current;
    const char* item;
    const char* expected;
  };
  const Case cases[] = {
      {"Doc - A - B", "X", "Doc - X"}, {"Doc", "X", "Doc - X"},
      {" - Doc", "X", " - Doc - X"},  // a " - " at the very start is part of the name
      {"Doc - A", "", "Doc"},          {"Bjelke1:2 - Staver: S1", "Staver: S2", "Bjelke1:2 - Staver: S2"},
  };
  for (const Case& c : cases) EXPECT_EQ(C3WaySplitterFrame::ComposeTitle(c.current, c.item), c.expected);
}

}  // namespace
