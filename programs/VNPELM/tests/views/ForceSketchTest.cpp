// The sketch of the section forces in the help pane: all five arrows with
// their labels, each highlighted while the load-case grid's column of its
// force has the focus, and nothing highlighted otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/output/tests/RecordingDrawing.h"
#include "programs/VNPELM/views/PelmoTegneinfoKraft.h"

namespace {

using K = CPelmoTegneinfoKraft;

// The label drawn between a highlight's push and pop, or "" for none.
std::string HighlightedLabel(const std::vector<std::string>& calls) {
  bool on = false;
  for (const std::string& c : calls) {
    if (c.rfind("PushTextColor", 0) == 0) on = true;
    if (c.rfind("PopTextColor", 0) == 0) on = false;
    if (on && c.rfind("TextOut", 0) == 0) {
      const size_t quote = c.find('"');
      return c.substr(quote + 1, c.size() - quote - 3);
    }
  }
  return "";
}

}  // namespace

TEST(ForceSketch, EachForceIsHighlightedWhileItsColumnHasTheFocus) {
  const struct {
    int control, sub;
    const char* label;
  } cases[] = {{K::kGrid, K::kN, "N (kN)"},
               {K::kGrid, K::kMy, "My (kNm)"},
               {K::kGrid, K::kMz, "Mz (kNm)"},
               {K::kGrid, K::kVz, "Vz (kN)"},
               {K::kGrid, K::kVy, "Vy (kN)"},
               {K::kGrid, 1256, ""},
               {1200, -1, ""}};
  for (const auto& c : cases) {
    for (int shape = 0; shape < 2; ++shape) {
      SCOPED_TRACE(std::string(c.label) + (shape ? " high window" : " wide window"));
      CPelmoTegneinfoKraft sketch;
      sketch.SetFocusInfo(1636, c.control, c.sub, nullptr);
      CRecordingDrawing drawing;
      sketch.DrawForWindow(&drawing, shape ? 300 : 600, shape ? 600 : 300);
      EXPECT_EQ(HighlightedLabel(drawing.calls), c.label);
      EXPECT_FALSE(sketch.IsHighlighting()) << "the last highlight is closed";
      EXPECT_EQ(drawing.Calls("TextOut").size(), 5u);
      EXPECT_EQ(drawing.Calls("Rectangle").size(), 1u);
    }
  }
}

// The sketch keeps its own world windows (not a profile sketch's) and puts
// the 200 x 300 section 40 units right of the sketch's origin.
TEST(ForceSketch, TheSectionStandsInTheSketchsOwnWorldWindowForEitherShape) {
  const struct {
    int width, height;
    const char* world;
    const char* section;
  } cases[] = {{600, 300, "SetWorldWindow(1000,500,40,40,505,80,850,425,52)", "Rectangle(-385,0,-185,300)"},
               {300, 600, "SetWorldWindow(500,1000,40,40,80,80,425,850,52)", "Rectangle(40,425,240,725)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world);
    CPelmoTegneinfoKraft sketch;
    CRecordingDrawing drawing;
    sketch.DrawForWindow(&drawing, c.width, c.height);
    EXPECT_EQ(drawing.Calls("SetWorldWindow"), std::vector<std::string>{c.world});
    EXPECT_EQ(drawing.Calls("Rectangle"), std::vector<std::string>{c.section});
  }
}
