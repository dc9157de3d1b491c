// The load figure without a view: its rows and scale, what each load
// draws, new loads by click, and moving and resizing loads, each gesture one
// undo action.

#include <functional>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/app/BjelkeApp.h"
#include "beam/ui/figures/JevnLastDrawObject.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/TrapesLastDrawObject.h"
#include "beam/ui/tests/figures/FigureTestSupport.h"
#include "framework/data/VnDataDestination.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnSelectRange.h"
#include "platform/base/StringTable.h"

namespace {

class LoadFigureTest : public FigureFixture {
 protected:
  // Runs an edit as one undo action, as a mouse gesture would be. If the action cannot begin, the
  // assertion returns from here and the edit does not run. An edit that writes nothing leaves the
  // undo count as it was, which several tests below check.
  void Gesture(const std::function<void()>& edit) {
    ASSERT_TRUE(Undo().BeginAction(27426));
    edit();
    Undo().EndAction();
  }
  // The calls of one load's drawing.
  static std::unique_ptr<CPointDrawing> DrawLoad(CLoadFigure& figure, int row) {
    // Draws one load object alone into a recorder, which keeps each call as text with its
    // coordinates. Rows and scale are still those of the whole figure.
    auto drawing = std::make_unique<CPointDrawing>();
    figure.GetLoadObject(row)->Draw(drawing.get());
    return drawing;
  }
  // A load's span index, distance and extent as the model has them.
  struct Place {
    int span;
    float distance;
    float extent;
    // Compares floats exactly. That works here because the expected places are whole numbers,
    // which a float holds without rounding.
    bool operator==(const Place& other) const {
      return span == other.span && distance == other.distance && extent == other.extent;
    }
  };
  // The record points to its span, and the index is looked up in the beam's list of bars. The
  // distance counts from the start of that span, not of the beam.
  Place PlaceOf(CLastKBRec* loadCase, int row) {
    CVnRecord* load = loadCase->GetLoads()->GetRecordAt(row);
    return {Root()->GetBars()->IndexOf(load->GetPointer(CEnkLastVnRec::kColSpan)),
            load->GetFloat(CEnkLastVnRec::kColDistance), load->GetFloat(CEnkLastVnRec::kColExtent)};
  }
};

TEST_F(LoadFigureTest, OneUniformLoadOfTwoSetsTheRows) {
  MakeBeam({4000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddUniform(loads, 0, 2.0);
  auto figure = MakeLoadFigure(loads);
  // 1000 / 2; the uniform row 1000 high, then the row gap 400.
  EXPECT_FLOAT_EQ(figure->GetLoadScale(), 500.0f);
  EXPECT_FLOAT_EQ(figure->GetTrapezoidLevel(), 1400.0f);
  EXPECT_FLOAT_EQ(figure->GetTotalHeight(), 1400.0f);
  auto drawing = DrawLoad(*figure, 0);
  // The outline is two lines: the base at 0 and the top at 2.0 x 500 = 1000, each from one end of
  // the span to the other.
  EXPECT_EQ(drawing->Calls("MoveTo"), (std::vector<std::string>{"MoveTo(0,0)", "MoveTo(0,1000)"}));
  EXPECT_EQ(drawing->Calls("LineTo"), (std::vector<std::string>{"LineTo(4000,0)", "LineTo(4000,1000)"}));
  // Arrows at both ends and every 4000 / 16 = 250 mm between.
  EXPECT_EQ(drawing->Calls("Arrow").size(), 17u);
  // The two end arrows are recorded first, so index 2 is the first of the 15 between them, at 250.
  EXPECT_EQ(drawing->Calls("Arrow")[2], "Arrow(250,1000,250,0,0)");
  // The label stands at the middle of the span on the top line, with a decimal comma.
  EXPECT_EQ(drawing->Calls("TextOut"), (std::vector<std::string>{"TextOut(2000,1000,\"2,0\")"}));
  // The pen of "Jevn last", the label in "Annen tekst".
  EXPECT_EQ(drawing->calls.front(),
            "PushPen(0,0," + CPointDrawing::Num(CBjelkeApp::kDefaultColors[13]) + ")");
  EXPECT_FALSE(
      drawing->Calls("PushTextColor(" + CPointDrawing::Num(CBjelkeApp::kDefaultColors[22]) + ")").empty());
}

TEST_F(LoadFigureTest, SmallLoadsBesideLargeOnesKeepTheSmallestSymbol) {
  MakeBeam({4000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddUniform(loads, 0, 0.1);
  AddLoad(loads, CEnkLastVnRec::kPoint, 0, 1000.0, 0.0, 10.0);
  auto figure = MakeLoadFigure(loads);
  // The largest load sets the scale for both rows: 1000 / 10 = 100.
  EXPECT_FLOAT_EQ(figure->GetLoadScale(), 100.0f);
  // 0.1 x 100 = 10 is drawn 150 high; the point row above the uniform row.
  EXPECT_EQ(DrawLoad(*figure, 0)->Calls("MoveTo")[1], "MoveTo(0,150)");
  // The drawn height counts, not the true one: 150 for the uniform row plus the gap of 400.
  EXPECT_FLOAT_EQ(figure->GetPointLevel(), 550.0f);
  auto point = DrawLoad(*figure, 1);
  // The arrow runs from 550 + 10 x 100 = 1550 down to the level of the point row.
  EXPECT_EQ(point->Calls("Arrow"), (std::vector<std::string>{"Arrow(1000,1550,1000,550,0)"}));
  EXPECT_EQ(point->Calls("TextOut"), (std::vector<std::string>{"TextOut(1000,1550,\"10,0\")"}));
}

TEST_F(LoadFigureTest, ATrapezoidChangingSignCrossesItsBaseAtTheZeroPoint) {
  MakeBeam({4000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddLoad(loads, CEnkLastVnRec::kTrapezoid, 0, 0.0, 2000.0, 5.0, -5.0);
  auto figure = MakeLoadFigure(loads);
  // Largest |q1 - q2| = 10: scale 100, heights +500 and -500; the base is
  // raised by 500; zero at 2000 x 5 / 10 = 1000.
  EXPECT_FLOAT_EQ(figure->GetLoadScale(), 100.0f);
  auto drawing = DrawLoad(*figure, 0);
  // The first line is the raised base at 500. The second is the load itself, sloping from 500 +
  // 500 = 1000 down to 500 - 500 = 0.
  EXPECT_EQ(drawing->Calls("MoveTo"), (std::vector<std::string>{"MoveTo(0,500)", "MoveTo(0,1000)"}));
  EXPECT_EQ(drawing->Calls("LineTo"), (std::vector<std::string>{"LineTo(2000,500)", "LineTo(2000,0)"}));
  // Each 1000 mm part is arrowed on its own: its outer end, and every 250.
  EXPECT_EQ(drawing->Calls("Arrow"),
            (std::vector<std::string>{"Arrow(0,1000,0,500,0)", "Arrow(250,875,250,500,0)",
                                      "Arrow(500,750,500,500,0)", "Arrow(750,625,750,500,0)",
                                      "Arrow(2000,0,2000,500,0)", "Arrow(1250,375,1250,500,0)",
                                      "Arrow(1500,250,1500,500,0)", "Arrow(1750,125,1750,500,0)"}));
  // Each end has its own label, with its sign, at the height the load has there.
  EXPECT_EQ(drawing->Calls("TextOut"),
            (std::vector<std::string>{"TextOut(0,1000,\"5,0\")", "TextOut(2000,0,\"-5,0\")"}));
}

TEST_F(LoadFigureTest, IntermediateArrowsOfATrapezoid) {
  MakeBeam({4000.0});
  struct Case {
    // At 500 there are only the end arrows, as the length must be greater than that. 600 x 0.004 =
    // 2.4 gives 2 parts and one arrow at 300; 1000 gives 4 parts and arrows at 250, 500 and 750.
    float extent;
    // In the order drawn: both ends first, then those between from left to right.
    std::vector<std::string> arrows;
  };
  // The length must exceed 500; then floor(L x 0.004) parts.
  const std::vector<Case> cases = {
      {500.0f, {"Arrow(0,1000,0,0,0)", "Arrow(500,1000,500,0,0)"}},
      {600.0f, {"Arrow(0,1000,0,0,0)", "Arrow(600,1000,600,0,0)", "Arrow(300,1000,300,0,0)"}},
      {1000.0f,
       {"Arrow(0,1000,0,0,0)", "Arrow(1000,1000,1000,0,0)", "Arrow(250,1000,250,0,0)",
        "Arrow(500,1000,500,0,0)", "Arrow(750,1000,750,0,0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extent);
    CLastKBRec* loads = AddCase("Trapes");
    // Equal intensities make the load flat. The scale is 1000 / 3, so each arrow is 1000 high
    // whatever the length.
    AddLoad(loads, CEnkLastVnRec::kTrapezoid, 0, 0.0, c.extent, 3.0, 3.0);
    auto figure = MakeLoadFigure(loads);
    EXPECT_EQ(DrawLoad(*figure, 0)->Calls("Arrow"), c.arrows);
  }
}

TEST_F(LoadFigureTest, MomentArcAndArrowheadBySign) {
  MakeBeam({4000.0});
  struct Case {
    double q;
    // The only arrow of a moment. Its position depends on the sign, while the arc and the place of
    // the label do not.
    std::string head;
    std::string label;
  };
  // h = 2 x 500 = 1000, half-width 500; the head near the top for a
  // positive moment, near the bottom for a negative one.
  const std::vector<Case> cases = {{2.0, "Arrow(1500,875,1000,1000,2048)", "TextOut(1000,1000,\"2,0\")"},
                                   {-2.0, "Arrow(1500,125,1000,0,2048)", "TextOut(1000,1000,\"-2,0\")"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    CLastKBRec* loads = AddCase("Moment");
    AddLoad(loads, CEnkLastVnRec::kMoment, 0, 1000.0, 0.0, c.q);
    auto figure = MakeLoadFigure(loads);
    auto drawing = DrawLoad(*figure, 0);
    // A half circle in the box from 500 to 1500, centred on the load's position at 1000. Its two
    // end points lie straight above each other at x = 1000.
    EXPECT_EQ(drawing->Calls("Arc"), (std::vector<std::string>{"Arc(500,1000,1500,0,1000,0,1000,1000)"}));
    EXPECT_EQ(drawing->Calls("Arrow"), (std::vector<std::string>{c.head}));
    EXPECT_EQ(drawing->Calls("TextOut"), (std::vector<std::string>{c.label}));
  }
}

TEST_F(LoadFigureTest, AddLoadAtTakesItsValuesFromTheLoadsBefore) {
  MakeBeam({3000.0, 2000.0});
  struct Case {
    const char* name;
    // Puts in the loads that come before the new one. It takes the load case as an argument
    // because the loop makes a new one for each case.
    std::function<void(CLastKBRec*)> before;
    int type;
    float x;
    // -1 for a click. For a drag it is the other end, and the two may come in either order: 1500
    // and 500 give a load that starts at 500 and is 1000 long.
    float x2;
    int span;
    // Counted from the start of the span. With spans of 3000 and 2000, x = 3500 is 500 into span
    // 1. A uniform load gets 0 wherever in the span it is placed.
    float distance;
    // Zero except for trapezoids. One clicked at 1000 in the span of 3000 gets the remaining 2000,
    // and one at 3200 gets 5000 - 3200 = 1800.
    float extent;
    // Taken from the last load of the same type if there is one, else from the last load of any
    // type, else 10.
    float q1;
    float q2;
  };
  const std::vector<Case> cases = {
      {"the last load of the type", [this](CLastKBRec* c) { AddLoad(c, 1, 0, 100.0, 0.0, 3.0); },
       CEnkLastVnRec::kPoint, 3500.0f, -1.0f, 1, 500.0f, 0.0f, 3.0f, 0.0f},
      {"the last load of any type", [this](CLastKBRec* c) { AddUniform(c, 0, 7.0); }, CEnkLastVnRec::kPoint,
       1000.0f, -1.0f, 0, 1000.0f, 0.0f, 7.0f, 0.0f},
      {"no load", [](CLastKBRec*) {}, CEnkLastVnRec::kMoment, 1000.0f, -1.0f, 0, 1000.0f, 0.0f, 10.0f, 0.0f},
      {"a uniform load starts at its span", [](CLastKBRec*) {}, CEnkLastVnRec::kUniform, 4000.0f, -1.0f, 1,
       0.0f, 0.0f, 10.0f, 0.0f},
      {"a trapezoid dragged", [](CLastKBRec*) {}, CEnkLastVnRec::kTrapezoid, 1500.0f, 500.0f, 0, 500.0f,
       1000.0f, 10.0f, 0.0f},
      {"a trapezoid clicked runs to its span's end", [](CLastKBRec*) {}, CEnkLastVnRec::kTrapezoid, 1000.0f,
       -1.0f, 0, 1000.0f, 2000.0f, 10.0f, 0.0f},
      {"after a sloped trapezoid",
       [this](CLastKBRec* c) {
         // The trapezoid is the pattern although a point load follows it. Both its intensities are
         // taken over, 0 and 4, even though the first is zero.
         AddLoad(c, 3, 0, 0.0, 1000.0, 0.0, 4.0);
         AddLoad(c, 1, 0, 100.0, 0.0, 7.0);
       },
       CEnkLastVnRec::kTrapezoid, 3200.0f, -1.0f, 1, 200.0f, 1800.0f, 0.0f, 4.0f},
      {"after a flat trapezoid",
       [this](CLastKBRec* c) {
         // A trapezoid with both intensities zero does not serve as a pattern, so the new one
         // takes 7 from the point load after it.
         AddLoad(c, 3, 0, 0.0, 1000.0, 0.0, 0.0);
         AddLoad(c, 1, 0, 100.0, 0.0, 7.0);
       },
       CEnkLastVnRec::kTrapezoid, 3200.0f, -1.0f, 1, 200.0f, 1800.0f, 7.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has a load case of its own, since loads left from an earlier one would change the
    // intensities chosen.
    CLastKBRec* loads = AddCase(c.name);
    c.before(loads);
    auto figure = MakeLoadFigure(loads);
    const int rows = loads->GetLoads()->GetRecordCount();
    Gesture([&] { EXPECT_TRUE(figure->AddLoadAt(c.type, c.x, c.x2)); });
    // Stops the test here if nothing was added, because the new load is read from the row after
    // the old ones.
    ASSERT_EQ(loads->GetLoads()->GetRecordCount(), rows + 1);
    CVnRecord* load = loads->GetLoads()->GetRecordAt(rows);
    EXPECT_EQ(load->GetInt(CEnkLastVnRec::kColType), c.type);
    EXPECT_EQ(PlaceOf(loads, rows).span, c.span);
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColDistance), c.distance);
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColExtent), c.extent);
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity1), c.q1);
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity2), c.q2);
    // The figure shows the new load.
    ASSERT_EQ(figure->GetLoadObjectCount(), rows + 1);
    EXPECT_EQ(figure->GetLoadObject(rows)->GetType(), c.type);
    EXPECT_FLOAT_EQ(figure->GetLoadObject(rows)->GetIntensity1(), c.q1);
    // Undo takes back only the added load; those put in before remain. The figure must follow
    // without being rebuilt by the test.
    Undo().Undo();
    EXPECT_EQ(loads->GetLoads()->GetRecordCount(), rows);
    EXPECT_EQ(figure->GetLoadObjectCount(), rows);
  }
}

TEST_F(LoadFigureTest, AddingOutsideTheBeamOrWithoutALoadCaseAddsNothing) {
  MakeBeam({3000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  auto figure = MakeLoadFigure(loads);
  const int undoBefore = Undo().GetUndoCount();
  Gesture([&] {
    // The beam is 3000 + 2000 = 5000 long, so these positions lie beyond its end and before its
    // start.
    EXPECT_FALSE(figure->AddLoadAt(CEnkLastVnRec::kPoint, 5200.0f, -1.0f));
    EXPECT_FALSE(figure->AddLoadAt(CEnkLastVnRec::kPoint, -10.0f, -1.0f));
  });
  EXPECT_EQ(loads->GetLoads()->GetRecordCount(), 0);
  // An action in which nothing was written leaves no undo step, and a click beside the beam shows
  // no message either.
  EXPECT_EQ(Undo().GetUndoCount(), undoBefore);
  EXPECT_TRUE(m_sink.m_texts.empty());

  auto unbound = MakeLoadFigure(nullptr);
  // Without a load case the position does not matter: the call fails and tells the user why. The
  // list compared below holds all messages of the test, so there must be exactly one.
  Gesture([&] { EXPECT_FALSE(unbound->AddLoad(0, CEnkLastVnRec::kPoint, 100.0f, 0.0f, 5.0f, 0.0f)); });
  EXPECT_EQ(m_sink.m_texts, (std::vector<std::string>{LoadString(CLoadFigure::kIdsNoLoadCase)}));
  EXPECT_EQ(Undo().GetUndoCount(), undoBefore);
}

TEST_F(LoadFigureTest, APointLoadCrossesIntoTheNextSpanAndStopsAtTheEnd) {
  MakeBeam({3000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddLoad(loads, CEnkLastVnRec::kPoint, 0, 2500.0, 0.0, 5.0);
  auto figure = MakeLoadFigure(loads);
  CLoadDrawObject* point = figure->GetLoadObject(0);
  // 2500 + 1000 = 3500 lies 500 into span 1, so both the span and the distance of the record
  // change.
  Gesture([&] { point->DragBy(CVnSize(1000.0f, 0.0f)); });
  EXPECT_EQ(PlaceOf(loads, 0), (Place{1, 500.0f, 0.0f}));
  EXPECT_FLOAT_EQ(figure->GetLoadObject(0)->GetBeamX(), 3500.0f);
  // 3500 + 5000 would be 8500. The load stops at the beam's end, 5000, which is 2000 into span 1.
  Gesture([&] { figure->GetLoadObject(0)->DragBy(CVnSize(5000.0f, 0.0f)); });
  EXPECT_EQ(PlaceOf(loads, 0), (Place{1, 2000.0f, 0.0f}));
  // Counted from where the load stopped, not from where the mouse went: 5000 - 4800 = 200.
  Gesture([&] { figure->GetLoadObject(0)->DragBy(CVnSize(-4800.0f, 0.0f)); });
  EXPECT_EQ(PlaceOf(loads, 0), (Place{0, 200.0f, 0.0f}));
  Undo().Undo();
  EXPECT_EQ(PlaceOf(loads, 0), (Place{1, 2000.0f, 0.0f}));
  EXPECT_FLOAT_EQ(figure->GetLoadObject(0)->GetBeamX(), 5000.0f);
  // Each of the three drags is one undo step, so two more lead back to the place where the load
  // was made.
  Undo().Undo();
  Undo().Undo();
  EXPECT_EQ(PlaceOf(loads, 0), (Place{0, 2500.0f, 0.0f}));
  EXPECT_FLOAT_EQ(figure->GetLoadObject(0)->GetBeamX(), 2500.0f);
}

TEST_F(LoadFigureTest, ATrapezoidMovedOffTheBeamIsIgnored) {
  MakeBeam({3000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddLoad(loads, CEnkLastVnRec::kTrapezoid, 1, 500.0, 1000.0, 2.0, 4.0);
  auto figure = MakeLoadFigure(loads);
  const int undoBefore = Undo().GetUndoCount();
  // Its end would pass 5000; its start would lie before 0.
  Gesture([&] { figure->GetLoadObject(0)->DragBy(CVnSize(600.0f, 0.0f)); });
  // The load covers 3500 to 4500. Moved by 600 it would end at 5100, and moved by -3600 it would
  // start at -100. Unlike a point load it is not stopped at the edge; the whole move is dropped
  // and no undo step is made.
  Gesture([&] { figure->GetLoadObject(0)->DragBy(CVnSize(-3600.0f, 0.0f)); });
  EXPECT_EQ(PlaceOf(loads, 0), (Place{1, 500.0f, 1000.0f}));
  EXPECT_EQ(Undo().GetUndoCount(), undoBefore);
  // Within the beam it crosses back into span 1.
  Gesture([&] { figure->GetLoadObject(0)->DragBy(CVnSize(-1000.0f, 0.0f)); });
  // 3500 - 1000 = 2500. The load belongs to the span in which it starts, and with its length of
  // 1000 it reaches across the support at 3000.
  EXPECT_EQ(PlaceOf(loads, 0), (Place{0, 2500.0f, 1000.0f}));
  Undo().Undo();
  EXPECT_EQ(PlaceOf(loads, 0), (Place{1, 500.0f, 1000.0f}));
}

TEST_F(LoadFigureTest, ATrapezoidIsResizedFromEitherEdge) {
  MakeBeam({3000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddLoad(loads, CEnkLastVnRec::kTrapezoid, 1, 500.0, 1000.0, 2.0, 4.0);
  auto figure = MakeLoadFigure(loads);
  auto* trapezoid = dynamic_cast<CTrapesLastDrawObject*>(figure->GetLoadObject(0));
  ASSERT_NE(trapezoid, nullptr);
  // The start edge from 3500 to 2500: into span 1, the end stays at 4500.
  Gesture([&] {
    // A handle drag is framed by BeginHandleDrag and EndHandleDrag with the resizing between them.
    // In ResizeBy the first size moves the start edge and the second the end edge.
    figure->BeginHandleDrag(trapezoid);
    trapezoid->ResizeBy(CVnSize(-1000.0f, 0.0f), CVnSize(0.0f, 0.0f));
    figure->EndHandleDrag(trapezoid, 7, CPoint(0, 0));
  });
  // The end stays at 4500, so the length grows to 4500 - 2500 = 2000.
  EXPECT_EQ(PlaceOf(loads, 0), (Place{0, 2500.0f, 2000.0f}));
  // The end edge from 4500 past the beam end: the load stops at 5000.
  Gesture([&] {
    figure->BeginHandleDrag(trapezoid);
    trapezoid->ResizeBy(CVnSize(0.0f, 0.0f), CVnSize(1500.0f, 0.0f));
    figure->EndHandleDrag(trapezoid, 3, CPoint(0, 0));
  });
  // The end stops at 5000, which leaves 5000 - 2500 = 2500. A resize is cut off at the beam's end,
  // where a move is ignored.
  EXPECT_EQ(PlaceOf(loads, 0), (Place{0, 2500.0f, 2500.0f}));
  // An end edge dragged before the start changes nothing.
  const int undoBefore = Undo().GetUndoCount();
  // The end would come to 5000 - 3000 = 2000, which lies before the start at 2500.
  Gesture([&] { trapezoid->ResizeBy(CVnSize(0.0f, 0.0f), CVnSize(-3000.0f, 0.0f)); });
  EXPECT_EQ(PlaceOf(loads, 0), (Place{0, 2500.0f, 2500.0f}));
  EXPECT_EQ(Undo().GetUndoCount(), undoBefore);
  Undo().Undo();
  EXPECT_EQ(PlaceOf(loads, 0), (Place{0, 2500.0f, 2000.0f}));
  Undo().Undo();
  EXPECT_EQ(PlaceOf(loads, 0), (Place{1, 500.0f, 1000.0f}));
  // The object fetched at the beginning must show the restored length as well, not only the
  // record.
  EXPECT_FLOAT_EQ(trapezoid->GetExtent(), 1000.0f);
}

TEST_F(LoadFigureTest, WideningAUniformLoadCopiesItOnceIntoEachSpanPassed) {
  MakeBeam({2000.0, 2000.0, 2000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  // Span 2 runs from 4000 to 6000. A uniform load fills its span, so it can only be widened by
  // copies in other spans.
  AddUniform(loads, 2, 3.0);
  auto figure = MakeLoadFigure(loads);
  auto* uniform = dynamic_cast<CJevnLastDrawObject*>(figure->GetLoadObject(0));
  ASSERT_NE(uniform, nullptr);
  Gesture([&] {
    figure->BeginHandleDrag(uniform);
    // The start edge (4000) left to 3500: not yet past the middle of span 1.
    uniform->ResizeBy(CVnSize(-500.0f, 0.0f), CVnSize(0.0f, 0.0f));
    // Span 1 gets its copy only when the edge has passed its middle at 3000, and 3500 has not.
    EXPECT_EQ(loads->GetLoads()->GetRecordCount(), 1);
    // To 2900, then 2800: span 1 gets one copy; then on to 500, past the
    // middle of span 0 too.
    uniform->ResizeBy(CVnSize(-1100.0f, 0.0f), CVnSize(0.0f, 0.0f));
    // The sizes count from the start of the drag and not from the call before, so this edge is at
    // 4000 - 1200 = 2800. It is still in span 1, which must not get a second copy.
    uniform->ResizeBy(CVnSize(-1200.0f, 0.0f), CVnSize(0.0f, 0.0f));
    // 4000 - 3500 = 500, past the middle of span 0 at 1000.
    uniform->ResizeBy(CVnSize(-3500.0f, 0.0f), CVnSize(0.0f, 0.0f));
    // The end edge (6000) right to 7500: span 3.
    uniform->ResizeBy(CVnSize(0.0f, 0.0f), CVnSize(1500.0f, 0.0f));
    // On the right the end edge has passed 7000, the middle of span 3, which gives the last copy.
    figure->EndHandleDrag(uniform, 3, CPoint(0, 0));
  });
  ASSERT_EQ(loads->GetLoads()->GetRecordCount(), 4);
  std::vector<int> spans;
  for (int row = 0; row < 4; ++row) {
    spans.push_back(PlaceOf(loads, row).span);
    EXPECT_EQ(loads->GetLoads()->GetRecordAt(row)->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kUniform);
    EXPECT_FLOAT_EQ(loads->GetLoads()->GetRecordAt(row)->GetFloat(CEnkLastVnRec::kColIntensity1), 3.0f);
  }
  // Rows come in the order the copies were made: the original in span 2, then 1 and 0 to the left,
  // then 3.
  EXPECT_EQ(spans, (std::vector<int>{2, 1, 0, 3}));
  EXPECT_EQ(figure->GetLoadObjectCount(), 4);
  // All three copies belong to the one gesture, so a single undo removes them and leaves the
  // original.
  Undo().Undo();
  EXPECT_EQ(loads->GetLoads()->GetRecordCount(), 1);
  EXPECT_EQ(figure->GetLoadObjectCount(), 1);
}

TEST_F(LoadFigureTest, AUniformLoadDraggedJumpsToTheSpanUnderTheMouse) {
  MakeBeam({2000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddUniform(loads, 0, 3.0);
  auto figure = MakeLoadFigure(loads);
  // Held at the middle of span 0 (1000): 900 further is still span 0.
  Gesture([&] { figure->GetLoadObject(0)->DragBy(CVnSize(900.0f, 0.0f)); });
  EXPECT_EQ(PlaceOf(loads, 0).span, 0);
  // 1000 + 1500 = 2500 lies in span 1, so the load moves there as a whole. A uniform load has no
  // distance to change, only its span.
  Gesture([&] { figure->GetLoadObject(0)->DragBy(CVnSize(1500.0f, 0.0f)); });
  EXPECT_EQ(PlaceOf(loads, 0).span, 1);
  Undo().Undo();
  EXPECT_EQ(PlaceOf(loads, 0).span, 0);
}

TEST_F(LoadFigureTest, ChangeLoadTypeMakesTheLoadAnewAndIsUndone) {
  MakeBeam({3000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddLoad(loads, CEnkLastVnRec::kPoint, 0, 1000.0, 0.0, 5.0);
  auto figure = MakeLoadFigure(loads);
  const int undoBefore = Undo().GetUndoCount();
  // Choosing the type the load already has must not write to the record, or the user would get an
  // undo step without effect.
  Gesture([&] { figure->ChangeLoadType(figure->GetLoadObject(0), CEnkLastVnRec::kPoint); });
  EXPECT_EQ(Undo().GetUndoCount(), undoBefore) << "the same type writes nothing";
  Gesture([&] { figure->ChangeLoadType(figure->GetLoadObject(0), CEnkLastVnRec::kMoment); });
  EXPECT_EQ(loads->GetLoads()->GetRecordAt(0)->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kMoment);
  // The figure's object is fetched again after the change instead of keeping the one from before.
  // Its type and colour must both follow the record.
  EXPECT_EQ(figure->GetLoadObject(0)->GetType(), CEnkLastVnRec::kMoment);
  EXPECT_EQ(figure->GetLoadObject(0)->GetColorIndex(), 12);
  Undo().Undo();
  EXPECT_EQ(loads->GetLoads()->GetRecordAt(0)->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kPoint);
  EXPECT_EQ(figure->GetLoadObject(0)->GetType(), CEnkLastVnRec::kPoint);
}

// The rows another display of the loads is told of.
class CSelectionProbe : public CVnDataDestination {
 public:
  // Keeps only the first row of each range it is told of, in the order the calls arrive.
  void OnSelectRange(CVnSelectRange& range) override { rows.push_back(range.m_nFirst); }
  std::vector<int> rows;
};

TEST_F(LoadFigureTest, SelectingLoadsTellsTheTableTheirRows) {
  MakeBeam({3000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddLoad(loads, CEnkLastVnRec::kPoint, 0, 1000.0, 0.0, 5.0);
  AddLoad(loads, CEnkLastVnRec::kMoment, 1, 1000.0, 0.0, 2.0);
  auto figure = MakeLoadFigure(loads);
  CEnkLastKBInfo table;
  table.SetLoadCase(loads);
  auto probe = std::make_unique<CSelectionProbe>();
  // The table takes the probe over, so a plain pointer is kept for reading the rows. It stays
  // valid as long as the table, which lives to the end of the test.
  CSelectionProbe* rows = probe.get();
  table.SetWindowDestination(std::move(probe));
  figure->SelectDrawObject(figure->GetLoadObject(1), FALSE, TRUE);
  figure->SelectDrawObject(figure->GetLoadObject(0), TRUE, TRUE);
  // The first selection reports row 1. The second adds to it and reports the whole selection
  // again, 1 and then 0, in the order the loads were selected and not in that of the rows.
  EXPECT_EQ(rows->rows, (std::vector<int>{1, 1, 0}));
}

TEST_F(LoadFigureTest, FollowsTheLoadTable) {
  MakeBeam({3000.0, 2000.0});
  CLastKBRec* loads = AddCase("Nyttelast");
  AddLoad(loads, CEnkLastVnRec::kPoint, 0, 1000.0, 0.0, 5.0);
  auto figure = MakeLoadFigure(loads);
  // The table and the figure are bound to the same load case and not to each other. An edit in the
  // table reaches the figure through the records.
  CEnkLastKBInfo table;
  table.SetLoadCase(loads);
  // Column 4 of row 0 is the first intensity. As this is the only load, the scale changes with it:
  // 1000 / 8 = 125.
  Act([&] { table.SetCellFloat(8.0f, VNCF_USER_TYPED, nullptr, 4, 0); });
  EXPECT_FLOAT_EQ(figure->GetLoadObject(0)->GetIntensity1(), 8.0f);
  EXPECT_FLOAT_EQ(figure->GetLoadScale(), 125.0f);
  // Column 2 is the distance, and column 0, used next, is the type.
  Act([&] { table.SetCellFloat(1500.0f, VNCF_USER_TYPED, nullptr, 2, 0); });
  EXPECT_FLOAT_EQ(figure->GetLoadObject(0)->GetDistance(), 1500.0f);
  Act([&] { table.SetCellInt(CEnkLastVnRec::kMoment, VNCF_USER_TYPED, nullptr, 0, 0); });
  EXPECT_EQ(figure->GetLoadObject(0)->GetType(), CEnkLastVnRec::kMoment);
  // This removal bypasses the table and works on the list itself. The figure must drop the load,
  // and undo must bring it back.
  Act([&] { loads->GetLoads()->RemoveRecordAt(0, VNCF_USER_EDIT, nullptr); });
  EXPECT_EQ(figure->GetLoadObjectCount(), 0);
  Undo().Undo();
  EXPECT_EQ(figure->GetLoadObjectCount(), 1);
}

// The load case the figure shows leaves the model: removed outside the undo
// history (it is deleted at once), its insertion taken back and the redo
// dropped by the next edit (deleted then), or removed in an undo action
// (kept by the history). The figure no longer shows its loads, asks nothing
// of it when drawn or edited, and shows them again when undo brings the case
// back.
enum class CaseGoes { kRemovedUnrecorded, kInsertionUndoneAndRedoDropped, kRemovedInAnAction };

// Runs the same test once for each way in which the load case can go.
class LoadCaseGoneTest : public LoadFigureTest, public ::testing::WithParamInterface<CaseGoes> {};

TEST_P(LoadCaseGoneTest, TheFigureNoLongerShowsIt) {
  MakeBeam({3000.0, 2000.0});
  CVnRecordList* cases = Root()->GetLoadCases();
  CLastKBRec* loads = nullptr;
  // The case and its two loads are made in one action, so that a single undo can take back the
  // insertion as a whole.
  Act([&] {
    loads = AddCase("Nyttelast");
    AddUniform(loads, 0, 2.0);
    AddLoad(loads, CEnkLastVnRec::kPoint, 1, 1000.0, 0.0, 5.0);
  });
  auto figure = MakeLoadFigure(loads);
  ASSERT_EQ(figure->GetLoadObjectCount(), 2);
  CPointDrawing before;
  figure->Draw(&before);
  // Makes sure that there is something to lose. Otherwise an empty drawing afterwards would prove
  // nothing, nor would the comparison at the end.
  ASSERT_FALSE(before.Calls("Arrow").empty());
  switch (GetParam()) {
    case CaseGoes::kRemovedUnrecorded:
      // Without the flag for a user edit and outside any action, the removal is not recorded.
      cases->RemoveRecordAt(cases->IndexOf(loads), 0, nullptr);
      break;
    case CaseGoes::kInsertionUndoneAndRedoDropped:
      Undo().Undo();
      Act([&] { AddCase("Snø"); });
      break;
    case CaseGoes::kRemovedInAnAction:
      Act([&] { cases->RemoveRecordAt(cases->IndexOf(loads), VNCF_USER_EDIT, nullptr); });
      break;
  }
  // In two of the three ways the record is deleted by now. The pointer is cleared so that nothing
  // below can use it by mistake.
  loads = nullptr;
  EXPECT_EQ(figure->GetLoadCase(), nullptr);
  CPointDrawing after;
  figure->Draw(&after);
  // Not a single call may be recorded. The text after << is evaluated only when the check fails,
  // so front() is not called on an empty list.
  EXPECT_TRUE(after.calls.empty()) << after.calls.front();
  // The span itself still exists, but the figure has no object left to find for it.
  EXPECT_EQ(figure->FindDrawObject(Span(0)), nullptr);
  EXPECT_FALSE(figure->AddLoadAt(CEnkLastVnRec::kPoint, 1500.0f, -1.0f)) << "no case to put a load in";
  // Nothing is checked after these two calls; they must simply run through without reaching for
  // the load case that is gone.
  figure->UpdateScale();
  figure->RebuildObjects();
  // Only here has the undo history kept the case, so only here can it return.
  if (GetParam() == CaseGoes::kRemovedInAnAction) {
    Undo().Undo();
    ASSERT_EQ(cases->GetRecordCount(), 1);
    // The test does not set the case again; the figure must take it up by itself when the undo
    // puts it back.
    EXPECT_EQ(figure->GetLoadCase(), cases->GetRecordAt(0)) << "the case is back";
    CPointDrawing back;
    figure->Draw(&back);
    // The same arrows as at the start show that loads, rows and scale have all been restored.
    EXPECT_EQ(back.Calls("Arrow"), before.Calls("Arrow"));
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, LoadCaseGoneTest,
                         ::testing::Values(CaseGoes::kRemovedUnrecorded,
                                           CaseGoes::kInsertionUndoneAndRedoDropped,
                                           CaseGoes::kRemovedInAnAction));

}  // namespace
