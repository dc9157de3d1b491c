// The help sketches drawn into a recording drawing: which labels the
// focused field highlights, the layouts of the cross-section sketches, and
// the field text of the help pane.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "beam/ui/sketches/ForskyvningerTegneInfo.h"
#include "beam/ui/sketches/HovedGeomTegneInfo.h"
#include "beam/ui/sketches/HovedLastTegneInfo.h"
#include "beam/ui/sketches/KrefterTegneInfo.h"
#include "beam/ui/sketches/OpplKrefterTegneInfo.h"
#include "beam/ui/sketches/SarnvTegneInfoRS.h"
#include "beam/ui/sketches/SarnvTegneInfoSSGeom.h"
#include "beam/ui/sketches/SketchClassList.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/output/ClientDCDrawing.h"
#include "framework/output/tests/RecordingDrawing.h"
#include "framework/ui/VnWinApp.h"
#include "platform/base/Object.h"
#include "platform/gui/Wnd.h"

namespace {

// The recording drawing, with dimension lines and arrows as single calls.
class CSketchDrawing : public CRecordingDrawing {
 public:
  void DimensionLine(float x1, float y1, float x2, float y2, float, const char* format, int flags) override {
    Add("Dimension", {x1, y1, x2, y2, double(flags)}, format ? format : "");
  }
  void Arrow(float x1, float y1, float x2, float y2, int flags) override {
    Add("Arrow", {x1, y1, x2, y2, double(flags)});
  }
  void ArrowWithText(float x1, float y1, float x2, float y2, const char* text, int flags) override {
    Add("ArrowWithText", {x1, y1, x2, y2, double(flags)}, text ? text : "");
  }
};

class SketchTest : public BeamUiTest {
 protected:
  COLORREF Highlight() { return GetVnApp()->GetHighlightColor(); }
  std::string HighlightPen() { return "PushPenIndirect(0,2," + CRecordingDrawing::Num(Highlight()) + ",1)"; }
  // The calls drawn between the highlight's pushes and its pops.
  std::vector<std::string> Highlighted(const CSketchDrawing& d) {
    std::vector<std::string> inside;
    bool on = false;
    for (size_t i = 0; i < d.calls.size(); ++i) {
      const std::string& call = d.calls[i];
      if (call == HighlightPen()) {
        EXPECT_FALSE(on) << "a highlight inside a highlight";
        EXPECT_LT(i + 1, d.calls.size());
        EXPECT_EQ(d.calls[i + 1], "PushTextColor(" + CRecordingDrawing::Num(Highlight()) + ",1)");
        on = true;
        ++i;
        continue;
      }
      if (on && call == "PopPen()") {
        EXPECT_EQ(i + 1 < d.calls.size() ? d.calls[i + 1] : "", "PopTextColor()");
        on = false;
        ++i;
        continue;
      }
      if (on) inside.push_back(call);
    }
    EXPECT_FALSE(on) << "an open highlight at the end";
    return inside;
  }
  static void Focus(CTegneInfo& info, int control, int sub) {
    info.SetFocusInfo(0x20005, control, sub, nullptr);
  }
};

TEST_F(SketchTest, MainGeometryHighlightsTheFocusedColumnsLabelOnly) {
  struct Case {
    int control, column;
    std::vector<std::string> drawn;
  };
  const Case cases[] = {
      {2000, 1052, {"Dimension(0,-100,800,-100,35,\"X(mm)\")"}},
      {2001, 1036, {"Dimension(250,-50,800,-50,35,\"L(mm)\")"}},
      {2000,
       1096,
       {"MoveTo(100,150)", "LineTo(400,150)", "Arrow(100,150,100,100,0)", "Arrow(400,150,400,100,0)"}},
      // The span's section: three columns name the same label.
      {2001,
       1068,
       {"MoveTo(450,300)", "LineTo(450,600)", "Arrow(450,300,500,300,0)", "Arrow(450,600,500,600,0)"}},
      // A name column of another grid: nothing.
      {2004, 1870, {}},
      {2000, 1029, {}},
  };
  for (const Case& c : cases) {
    CHovedGeomTegneInfo info;
    Focus(info, c.control, c.column);
    CSketchDrawing drawing;
    info.DrawOn(&drawing);
    EXPECT_EQ(Highlighted(drawing), c.drawn) << c.control << ", " << c.column;
    EXPECT_EQ(drawing.Calls("Push").size(), drawing.Calls("Pop").size()) << "every push is popped";
  }
}

// The load sketch highlights the load for its intensity columns, and draws
// the load before the dimensions, whose texts stay on top of it.
TEST_F(SketchTest, TheLoadSketchHighlightsTheLoadAndDrawsTheDimensionsOverIt) {
  CHovedLastTegneInfo info;
  Focus(info, 2012, 1124);
  CSketchDrawing drawing;
  info.DrawOn(&drawing);
  EXPECT_EQ(Highlighted(drawing), (std::vector<std::string>{"Polygon(4)", "Arrow(500,800,500,600,0)"}));
  // The load is the last polygon (the supports come before it).
  size_t lastPolygon = 0, firstDimension = drawing.calls.size();
  for (size_t i = 0; i < drawing.calls.size(); ++i) {
    if (drawing.calls[i].rfind("Polygon", 0) == 0) lastPolygon = i;
    if (drawing.calls[i].rfind("Dimension", 0) == 0) firstDimension = std::min(firstDimension, i);
  }
  EXPECT_LT(lastPolygon, firstDimension);
  EXPECT_EQ(drawing.Calls("Dimension").size(), 6u);
  EXPECT_EQ(drawing.Calls("Push").size(), drawing.Calls("Pop").size()) << "every push is popped";
}

TEST_F(SketchTest, EveryColumnMomentColumnHighlightsTheOneMomentSymbol) {
  const std::vector<std::string> moment = {"Arc(400,500,600,300,600,400,400,400)",
                                           "ArrowWithText(400,500,400,400,2080,\"M\")"};
  for (int column : {1336, 1340, 1348, 1352, 1360, 1364, 1372, 1376}) {
    COpplKrefterTegneInfo info;
    Focus(info, 2004, column);
    CSketchDrawing drawing;
    info.DrawOn(&drawing);
    EXPECT_EQ(Highlighted(drawing), moment) << column;
  }
  for (int column : {1332, 1344, 1356, 1368}) {
    COpplKrefterTegneInfo info;
    Focus(info, 2004, column);
    CSketchDrawing drawing;
    info.DrawOn(&drawing);
    EXPECT_EQ(Highlighted(drawing), std::vector<std::string>{"ArrowWithText(500,500,500,400,32,\"N\")"})
        << column;
  }
}

TEST_F(SketchTest, CrossSectionSketchesTakeTheWindowsShapeAndHighlightBothDiameters) {
  struct Layout {
    int width, height;
    const char* window;
    const char* firstShape;
  };
  const Layout layouts[] = {
      {200, 200, "SetWorldWindow(1000,500,40,40,480,80,800,400,52)", "Rectangle(-400,150,-200,50)"},
      {300, 100, "SetWorldWindow(1000,500,40,40,480,80,800,400,52)", "Rectangle(-400,150,-200,50)"},
      {100, 300, "SetWorldWindow(500,1000,40,40,80,80,400,800,52)", "Rectangle(0,550,200,450)"}};
  for (const Layout& l : layouts) {
    CSarnvTegneInfoRS info;
    CSketchDrawing drawing;
    info.DrawForSize(&drawing, l.width, l.height);
    ASSERT_FALSE(drawing.calls.empty());
    EXPECT_EQ(drawing.calls[0], l.window) << l.width << " x " << l.height;
    EXPECT_EQ(drawing.Calls("Rectangle")[0], l.firstShape) << l.width << " x " << l.height;
  }
  CSarnvTegneInfoSSGeom circular;
  circular.SetFocusInfo(0x20007, 1730, 1730, nullptr);
  CSketchDrawing drawing;
  circular.DrawForSize(&drawing, 200, 100);
  EXPECT_EQ(Highlighted(drawing), (std::vector<std::string>{"Dimension(-400,-80,-200,-80,35,\"dy\")",
                                                            "Dimension(0,-40,200,-40,35,\"dy\")"}));
}

// A sketch fills its pane: a low, wide pane (the help pane docked at the
// bottom) takes the sketch's height fully and its width up to four times as
// wide as the sketch is; a square or high pane keeps the sketch's shape.
TEST_F(SketchTest, TheSketchFillsThePaneHeightAndStretchesOnlySoFarAcross) {
  struct Case {
    int width, height;
    // Device columns and rows of the extent's edges (world y grows
    // upwards and its top edge lands one row above the drawable area).
    int left, top, right, bottom;
  };
  // The extent (-100, -100)-(1000, 1000) with 4 pixels free around it.
  const Case cases[] = {
      // 70 pixels high: 280 wide at the most, centred in 1000.
      {1000, 78, 360, 3, 640, 73},
      // Narrower than four times the height: the whole width.
      {200, 78, 4, 3, 196, 73},
      // Square: square.
      {208, 208, 4, 3, 204, 203},
      // High: as wide as it is, centred on the height.
      {108, 308, 4, 103, 104, 203},
  };
  for (const Case& c : cases) {
    CClientDCDrawing drawing;
    CHovedTegneInfo::FitToPane(drawing, CVnRect(-100, -100, 1000, 1000), c.width, c.height);
    EXPECT_EQ(drawing.WorldToDeviceX(-100), c.left) << c.width << " x " << c.height;
    EXPECT_EQ(drawing.WorldToDeviceY(1000), c.top) << c.width << " x " << c.height;
    EXPECT_EQ(drawing.WorldToDeviceX(1000), c.right) << c.width << " x " << c.height;
    EXPECT_EQ(drawing.WorldToDeviceY(-100), c.bottom) << c.width << " x " << c.height;
  }
  // Each sketch's extent holds what it draws: the members and labels of a
  // sketch without focus lie inside it.
  for (CHovedTegneInfo* info : std::initializer_list<CHovedTegneInfo*>{
           new CHovedGeomTegneInfo, new CHovedLastTegneInfo, new CKrefterTegneInfo, new CForskyvningerTegneInfo,
           new COpplKrefterTegneInfo}) {
    std::unique_ptr<CHovedTegneInfo> owned(info);
    CVnRect extent = info->GetExtent();
    extent.Normalize();
    CSketchDrawing drawing;
    info->DrawOn(&drawing);
    for (const std::string& call : drawing.calls) {
      const std::string kind = call.substr(0, call.find('('));
      if (kind != "Rectangle" && kind != "Dimension" && kind != "MoveTo" && kind != "LineTo" && kind != "Arrow" &&
          kind != "ArrowWithText")
        continue;
      std::vector<double> numbers;
      for (size_t at = call.find('(') + 1; at < call.size() && numbers.size() < 4;) {
        size_t used = 0;
        try {
          numbers.push_back(std::stod(call.substr(at), &used));
        } catch (...) {
          break;
        }
        at += used + 1;
      }
      for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        EXPECT_GE(numbers[i], extent.p1.x) << info->GetRuntimeClass()->m_lpszClassName << " " << call;
        EXPECT_LE(numbers[i], extent.p2.x) << info->GetRuntimeClass()->m_lpszClassName << " " << call;
        EXPECT_GE(numbers[i + 1], extent.p1.y) << info->GetRuntimeClass()->m_lpszClassName << " " << call;
        EXPECT_LE(numbers[i + 1], extent.p2.y) << info->GetRuntimeClass()->m_lpszClassName << " " << call;
      }
    }
  }
}

TEST_F(SketchTest, TheSketchesAreFoundByName) {
  const char* names[] = {"CHovedTegneInfo",       "CHovedGeomTegneInfo",     "CHovedLastTegneInfo",
                         "CKrefterTegneInfo",     "CForskyvningerTegneInfo", "COpplKrefterTegneInfo",
                         "CSarnvTegneInfo",       "CSarnvTegneInfoDB",       "CSarnvTegneInfoS",
                         "CSarnvTegneInfoRB",     "CSarnvTegneInfoTB",       "CSarnvTegneInfoVB",
                         "CSarnvTegneInfoDek",    "CSarnvTegneInfoRS",       "CSarnvTegneInfoSS",
                         "CSarnvTegneInfoRSGeom", "CSarnvTegneInfoSSGeom"};
  ASSERT_EQ(BeamSketches::SketchClasses().size(), std::size(names));
  for (const char* name : names) {
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    ASSERT_NE(cls, nullptr) << name;
    std::unique_ptr<CObject> object(cls->CreateObject());
    ASSERT_NE(dynamic_cast<CTegneInfo*>(object.get()), nullptr) << name;
    // Each draws without a focus and closes what it opened.
    CSketchDrawing drawing;
    if (auto* sketch = dynamic_cast<CHovedTegneInfo*>(object.get())) sketch->DrawOn(&drawing);
    if (auto* sketch = dynamic_cast<CSarnvTegneInfo*>(object.get())) sketch->DrawForSize(&drawing, 200, 100);
    EXPECT_EQ(drawing.Calls("Push").size(), drawing.Calls("Pop").size()) << name;
    EXPECT_TRUE(Highlighted(drawing).empty()) << name;
  }
}

TEST_F(SketchTest, ShowTextTakesTheControlIdWithoutASubId) {
  CTegneInfo info;
  CWnd window;
  ASSERT_TRUE(window.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), m_app->Main(), 4711));
  info.SetFocusInfo(0x20005, 1054, -1, nullptr);
  info.ShowText(&window);
  EXPECT_EQ(window.GetWindowText(), "X(mm)");
  info.SetFocusInfo(0x20005, 2000, 1052, nullptr);
  info.ShowText(&window);
  EXPECT_EQ(window.GetWindowText(), "Avstand fra bjelkestart");
  window.DestroyWindow();
}

}  // namespace
