// The help sketch of a rectangular timber profile, drawn on a recording
// device context: laid out for a wide and a tall pane, with the label of
// the focused field ("h" or "b") in the highlight colour and every other
// label in the dimension-text colour.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/output/ClientDCDrawing.h"
#include "platform/base/Rect.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/tests/TestPlatform.h"
#include "timber/ui/TreProfil_Rekt_Tegneinfo.h"

namespace {

// What the sketch drew: its rectangles (device units, in order) and the
// text colour each label was written in.
struct DrawnSketch {
  std::vector<CRect> rectangles;
  std::string colourOfH;
  std::string colourOfB;
  std::vector<std::string> lines;
};

DrawnSketch Draw(int width, int height, int focus) {
  CRecordingDC dc;
  CClientDCDrawing drawing;
  drawing.AttachDC(&dc, FALSE);
  drawing.SetPageSize(width, height, FALSE);
  CTreProfil_Rekt_Tegneinfo info;
  info.SetFocusInfo(0, focus, focus, nullptr);
  dc.StartRecording();
  info.DrawForWindow(&drawing, width, height);
  EXPECT_FALSE(info.IsHighlighting()) << "the highlight is closed";
  DrawnSketch sketch;
  sketch.lines = dc.GetRecording();
  std::string textColour;
  for (const std::string& line : sketch.lines) {
    if (line.rfind("SetTextColor ", 0) == 0) textColour = line.substr(13);
    if (line.rfind("Rectangle ", 0) == 0) {
      CRect r;
      std::sscanf(line.c_str(), "Rectangle %d %d %d %d", &r.left, &r.top, &r.right, &r.bottom);
      r.NormalizeRect();
      sketch.rectangles.push_back(r);
    }
    const size_t quote = line.find('"');
    if (line.find("TextOut") == std::string::npos || quote == std::string::npos) continue;
    const std::string text = line.substr(quote + 1, line.rfind('"') - quote - 1);
    if (text == "h") sketch.colourOfH = textColour;
    if (text == "b") sketch.colourOfB = textColour;
  }
  return sketch;
}

// The text colour of a colour as the recording writes it.
std::string Recorded(COLORREF colour) {
  CRecordingDC dc;
  dc.StartRecording();
  dc.SetTextColor(colour);
  const std::string line = dc.GetRecording().front();
  return line.substr(13);
}

}  // namespace

TEST(ProfilSketch, TheFocusedFieldsLabelIsHighlightedInAWideAndATallPane) {
  EnsureTestPlatform("VNPELM");
  const std::string highlight = Recorded(RGB(255, 0, 0));
  const std::string normal = Recorded(RGB(0, 0, 0));  // the beam program's dimension text
  ASSERT_NE(highlight, normal);
  struct Case {
    int width;
    int height;
    int focus;
    bool hHighlighted;
    bool bHighlighted;
  };
  const Case cases[] = {
      {400, 200, 21700, true, false}, {400, 200, 21704, false, true}, {400, 200, 21732, false, false},
      {200, 400, 21700, true, false}, {200, 400, 21704, false, true}, {200, 400, 21732, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " focus " +
                 std::to_string(c.focus));
    const DrawnSketch sketch = Draw(c.width, c.height, c.focus);
    EXPECT_EQ(sketch.colourOfH, c.hHighlighted ? highlight : normal)
        << ::testing::PrintToString(sketch.lines);
    EXPECT_EQ(sketch.colourOfB, c.bHighlighted ? highlight : normal);
    // The timber rectangle (200 x 300 world units) keeps its shape; then
    // its shadow (300 x 300).
    ASSERT_GE(sketch.rectangles.size(), 2u);
    const CRect timber = sketch.rectangles[0];
    const CRect shadow = sketch.rectangles[1];
    ASSERT_GT(timber.Width(), 10);
    EXPECT_NEAR(static_cast<double>(timber.Height()) / timber.Width(), 1.5, 0.05);
    EXPECT_NEAR(static_cast<double>(shadow.Height()) / shadow.Width(), 1.0, 0.05);
    for (const CRect& r : {timber, shadow}) {
      EXPECT_GE(r.left, 0);
      EXPECT_LE(r.right, c.width);
      EXPECT_GE(r.top, 0);
      EXPECT_LE(r.bottom, c.height);
    }
    if (c.width >= c.height) {
      // Side by side: the section left of its shadow.
      EXPECT_LE(timber.right, shadow.left);
    } else {
      // The section drawn where its shadow lies, at the left edge.
      EXPECT_NEAR(timber.left, shadow.left, 1);
      EXPECT_NEAR(timber.bottom, shadow.bottom, 1);
    }
  }
}
