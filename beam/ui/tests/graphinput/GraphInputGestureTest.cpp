// The drawing tools of the graphic input driven as a user drives them: the
// tool chosen by its command in the main window, then presses, drags and
// releases on the view through the window system's events. Every gesture
// is one undo step "Grafisk endring av data" that undo takes back whole
// and redo makes again.

#include <gtest/gtest.h>

#include <functional>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/graphinput/BeamSelectTool.h"
#include "beam/ui/graphinput/BeamTvsnTool.h"
#include "beam/ui/graphinput/TrapLoadDrawTool.h"
#include "beam/ui/tests/graphinput/GraphInputTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnDrawObject.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"

namespace {

// Gestures are played on the graphic input of an in-memory beam model, and the model, the figures,
// the undo list and the frame's extent pane are compared before and after. A fixture opens a
// document through Geometry or LoadCase, picks a tool by command id with Choose, and keeps
// document, frame and load case in members that its helpers read. Table tests go through Again,
// which reuses one document over rows by undoing the previous row's step. Tests that change the
// model mostly finish in ExpectOneStep, which undoes and redoes the gesture and so leaves the
// model in its changed state.
constexpr UINT kDragAction = 27426;
// A world y of the beam figure under the band, where no symbol lies between
// the supports.
constexpr float kBesideBand = -250.0f;

// Holds the document under test and the state that lets one document serve several table rows. The
// pointers are plain ones set by Geometry and LoadCase, so after OnCloseDocument they must be set
// again before a helper such as Steps or CaseLoads is used.
class GraphInputGestureTest : public GraphInputTest {
 protected:
  // The document with spans of the lengths (none: an empty model) and its
  // graphic input of the main geometry, with the tool of the command.
  CKnuteOpplKBGrafView* Geometry(const std::vector<double>& lengths, UINT tool) {
    // A failed Open gives nullptr back instead of stopping here, because a helper that returns a
    // value cannot use ASSERT; the tests check the returned view themselves.
    m_document = Open();
    if (!m_document) return nullptr;
    // Without lengths MakeModel is skipped altogether, so the tool meets a document with no spans
    // or supports.
    if (!lengths.empty()) MakeModel(m_document, lengths, 10, {});
    m_frame = ShowGeometry(m_document);
    return Choose(tool);
  }
  // The graphic input of the model's load case, with the tool.
  CKnuteOpplKBGrafView* LoadCase(const std::vector<double>& lengths, UINT tool) {
    m_document = Open();
    if (!m_document) return nullptr;
    MakeModel(m_document, lengths, 10, {});
    // The case is taken after MakeModel, which creates it, and is kept for CaseLoads. Geometry
    // does not set this member, so a test on the main geometry has to fetch the load case from the
    // document.
    m_case = m_document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0);
    m_frame = ShowLoadCase(m_document, m_case);
    return Choose(tool);
  }
  // Sends the tool's command to the main window, not to the view, so that command routing is
  // tested too. Pending events run before the view is returned, so the tool is in place for the
  // first click. It can be called again in the middle of a test to change tools on the same view.
  CKnuteOpplKBGrafView* Choose(UINT tool) {
    if (!m_frame) return nullptr;
    m_app->Main()->SendMessage(WM_COMMAND, tool, 0);
    ProcessPendingEvents();
    return ViewOf(m_frame);
  }
  // For the next case of a table: the document of the case before when it
  // has the same spans and window, that case's step undone; else a new one.
  CKnuteOpplKBGrafView* Again(const std::vector<double>& lengths, bool loads, UINT tool) {
    // Both the spans and the kind of window must match. Rows with equal lengths and kind should
    // therefore stand next to each other in a table, since each change between them costs a new
    // document.
    if (m_document && m_lengths == lengths && m_loads == loads) {
      // Only a row that ended in ExpectOneStep has a step to take back. A refused gesture leaves
      // m_stepped false, and an undo there would reach into the steps that built the model.
      if (m_stepped) m_document->GetUndoList()->Undo();
      ProcessPendingEvents();
      m_stepped = false;
      return Choose(tool);
    }
    // The old document is closed before its pointer is overwritten by Geometry or LoadCase below.
    if (m_document) m_document->OnCloseDocument();
    // Recorded here and not in Geometry or LoadCase, so a test that calls those two directly
    // leaves these members at their defaults. A test should use either Again or the direct calls
    // throughout.
    m_lengths = lengths;
    m_loads = loads;
    m_stepped = false;
    return loads ? LoadCase(lengths, tool) : Geometry(lengths, tool);
  }
  // Counts the steps that can be undone. Tests compare it with a count taken just before the
  // gesture, because building the model may have left steps of its own.
  int Steps() const { return m_document->GetUndoList()->GetUndoCount(); }
  // The gesture made one undo step named 27426 that takes the model from
  // before to after and back.
  template <typename State>
  void ExpectOneStep(int stepsBefore, const State& before, const std::function<State()>& now) {
    // Read before the undo, since it is what the redo must restore. The caller's before and this
    // value are compared through the same reader, so State needs equality and should hold copies
    // or stable pointers.
    const State after = now();
    CVnUndoList* undo = m_document->GetUndoList();
    // The exact count matters both ways: a gesture split into two steps fails here, and so does
    // one that records nothing, in which case the undo below would take back something else.
    ASSERT_EQ(Steps(), stepsBefore + 1);
    EXPECT_EQ(undo->GetUndoNameId(), kDragAction);
    undo->Undo();
    ProcessPendingEvents();
    EXPECT_EQ(now(), before) << "undo";
    undo->Redo();
    ProcessPendingEvents();
    EXPECT_EQ(now(), after) << "redo";
    // The redo has left the gesture in force, so Again must undo it before the next row.
    m_stepped = true;
  }
  // Gives a reader and not a value: ExpectOneStep calls it after the gesture, after the undo and
  // after the redo. It reads m_document at each call.
  std::function<BeamState()> Model() {
    return [this] { return ModelState(m_document); };
  }
  // Like Model, but for the loads of m_case, so it is usable only after LoadCase has set that
  // member.
  std::function<std::vector<Load>()> CaseLoads() {
    return [this] { return Loads(m_document, m_case); };
  }
  // A device point of the beam figure whose world x is left of 0.
  static CPoint LeftOfZero(CKnuteOpplKBGrafView* view) {
    // Rounding to a pixel can put world x = 0 slightly to the right of zero, so the point is moved
    // left a pixel at a time until its world x is no longer positive. It may end at exactly 0.
    CPoint p = BeamPoint(view, 0.0f);
    while (view->GetBeamFigure()->ViewToWorld(p).x > 0.0f) --p.x;
    return p;
  }

  CBjelkeDocument* m_document = nullptr;
  // The frame of the graphic input, which holds both the view and the pane with the extent.
  CKnuteOpplKBGrafFrame* m_frame = nullptr;
  CVnRecord* m_case = nullptr;
  std::vector<double> m_lengths;
  bool m_loads = false;
  // True while the document carries a gesture step that Again has to undo.
  bool m_stepped = false;
};

// --- Supports ------------------------------------------------------------------------------------

TEST_F(GraphInputGestureTest, SupportToolsAddSplitAndRetypeSupports) {
  // One click with one support tool. The expected state lists support positions, support types and
  // span lengths in that order, so three supports go with two lengths.
  struct Case {
    const char* name;
    std::vector<double> lengths;
    UINT tool;
    float x;  // NAN: left of zero
    BOOL snap;
    BeamState expected;  // empty: as before
    std::vector<UINT> messages;
  };
  // A marker, not a place: rows with this exact value are clicked at the point from LeftOfZero. A
  // row therefore cannot use -1 as a real x.
  const float left = -1.0f;
  // Rows are grouped by their spans, so the whole table needs two documents. In an empty model a
  // single click at 3020 gives two supports, one at 0 and one at the snapped 3000. In the 6000
  // span a click at 2000 leaves lengths 2000 and 4000, while one at 9000 adds a span of 3000.
  const std::vector<Case> cases = {
      {"Fri at 0 of an empty model", {}, 2018, left, TRUE, {}, {5169}},
      {"Fri at 3020: supports at 0 and 3000", {}, 2018, 3020.0f, TRUE, {{0, 3000}, {1, 1}, {3000}}, {}},
      {"Fri splits a span", {6000}, 2018, 2000.0f, TRUE, {{0, 2000, 6000}, {1, 1, 1}, {2000, 4000}}, {}},
      {"Fri behind the end adds a span",
       {6000},
       2018,
       9000.0f,
       TRUE,
       {{0, 6000, 9000}, {1, 1, 1}, {6000, 3000}},
       {}},
      {"Søyle under inside the beam",
       {6000},
       2020,
       2500.0f,
       TRUE,
       {{0, 2500, 6000}, {1, 3, 1}, {2500, 3500}},
       {}},
      {"Utkrager inside the beam is refused", {6000}, 2017, 2500.0f, TRUE, {}, {5170}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKnuteOpplKBGrafView* view = Again(c.lengths, false, c.tool);
    ASSERT_NE(view, nullptr);
    // Set for each row, because Again may hand back the view of the row before.
    view->SetSnap(c.snap);
    // Messages pile up in the application object, so those of earlier rows must go before this
    // row's are compared.
    m_app->messages.clear();
    const BeamState before = ModelState(m_document);
    const int steps = Steps();
    // Beside the band: a click on a span's band is not a place.
    Click(view, c.x == left ? LeftOfZero(view) : BeamPoint(view, c.x, kBesideBand));
    std::vector<std::string> messages;
    // The application records message texts, so the ids in the table are turned into texts from
    // the string table. A row without ids also checks that no message came.
    for (UINT id : c.messages) messages.push_back(LoadString(id));
    EXPECT_EQ(m_app->messages, messages);
    // An expected state without supports marks a refused gesture. It must leave the undo list
    // alone as well as the model, or the user would get an undo that does nothing.
    if (c.expected.x.empty()) {
      EXPECT_EQ(ModelState(m_document), before);
      EXPECT_EQ(Steps(), steps) << "nothing to undo";
    } else {
      EXPECT_EQ(ModelState(m_document), c.expected);
      ExpectOneStep(steps, before, Model());
      // ExpectOneStep has just undone and redone the step, so this also shows that the figure
      // follows the model through undo and redo.
      EXPECT_EQ(FigureState(*view->GetBeamFigure()), c.expected) << "the figure follows";
    }
  }
}

// With snapping off the support must take the world x of the clicked pixel, neither 3000 nor
// exactly 3020.
TEST_F(GraphInputGestureTest, WithoutSnappingTheSupportLandsWhereClicked) {
  CKnuteOpplKBGrafView* view = Geometry({}, 2018);
  ASSERT_NE(view, nullptr);
  view->SetSnap(FALSE);
  const CPoint p = BeamPoint(view, 3020.0f);
  // The expected value is read back from the pixel, because 3020 need not fall on a pixel exactly.
  const float x = view->GetBeamFigure()->ViewToWorld(p).x;
  // Guards the test itself: if the pixel happened to map to 3000, a snapped and an unsnapped
  // result could not be told apart.
  ASSERT_NE(x, 3000.0f);
  ASSERT_NEAR(x, 3020.0f, 30.0f);
  Click(view, p);
  const BeamState state = ModelState(m_document);
  ASSERT_EQ(state.x.size(), 2u);
  EXPECT_FLOAT_EQ(state.x[1], x);
  // The first support is at 0, so the only span is as long as the second support's x.
  EXPECT_FLOAT_EQ(state.lengths[0], x);
}

// Checks the retyping of supports and the rules for a fixed end in one run. The parts build on
// each other: the last support stays fixed after the first part, and the refusal of tool 2017 at
// the end depends on it.
TEST_F(GraphInputGestureTest, ASupportToolOnASupportChangesItsTypeAndTheEndRuleHolds) {
  CKnuteOpplKBGrafView* view = Geometry({6000, 4000}, 2019);
  ASSERT_NE(view, nullptr);
  CSupportFigObj* last = view->GetBeamFigure()->GetSupport(2);
  CSupportFigObj* middle = view->GetBeamFigure()->GetSupport(1);
  // Supports are hit through the device rectangle of their first draw object, so the click falls
  // on the drawn symbol and not just at the support's x.
  auto centre = [](CSupportFigObj* support) {
    const CRect r = support->GetDrawObject(0)->GetDeviceRect();
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  };
  // "Fast innspent" on the last support.
  BeamState before = ModelState(m_document);
  int steps = Steps();
  Click(view, centre(last));
  // Type 6 is what tool 2019 gives; the two other supports keep type 1.
  EXPECT_EQ(ModelState(m_document).types, (std::vector<int>{1, 1, 6}));
  ExpectOneStep(steps, before, Model());
  // Not on the middle one: 5171, nothing changes.
  before = ModelState(m_document);
  steps = Steps();
  Click(view, centre(view->GetBeamFigure()->GetSupport(1)));
  EXPECT_EQ(m_app->messages, std::vector<std::string>{LoadString(5171)});
  EXPECT_EQ(ModelState(m_document), before);
  EXPECT_EQ(Steps(), steps);
  // "Utkrager" behind a fixed end: 5170.
  m_app->messages.clear();
  Choose(2017);
  // The beam ends at 10000, so 13000 is a place behind the last support, where the refusal can
  // come only from the support's type.
  Click(view, BeamPoint(view, 13000.0f, kBesideBand));
  EXPECT_EQ(m_app->messages, std::vector<std::string>{LoadString(5170)});
  EXPECT_EQ(ModelState(m_document), before);
  (void)middle;
}

// The drag is played move by move, because the figure and the model have to be compared while the
// button is still down.
TEST_F(GraphInputGestureTest, ADraggedSupportChangesBothSpansOnlyOnRelease) {
  CKnuteOpplKBGrafView* view = Geometry({6000, 4000}, 2016);
  ASSERT_NE(view, nullptr);
  CBeamFigure* beam = view->GetBeamFigure();
  const CRect r = beam->GetSupport(1)->GetDrawObject(0)->GetDeviceRect();
  const CPoint from((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // The y stays that of the symbol's centre, so the drag is purely horizontal.
  const CPoint to = CPoint(BeamPoint(view, 7000.0f).x, from.y);
  const BeamState before = ModelState(m_document);
  const int steps = Steps();
  SimulateMouseMove(view, from);
  SimulateMousePress(view, from);
  ProcessPendingEvents();
  // Multiplying before dividing makes the fourth move land exactly on the target pixel despite
  // integer division.
  for (int step = 1; step <= 4; ++step)
    SimulateMouseMove(view, CPoint(from.x + (to.x - from.x) * step / 4, from.y));
  ProcessPendingEvents();
  // The support follows the mouse; the model waits for the release.
  EXPECT_FLOAT_EQ(beam->GetSupport(1)->GetPosition().x, 7000.0f);
  EXPECT_EQ(ModelState(m_document), before);
  SimulateMouseRelease(view, to);
  ProcessPendingEvents();
  // Moving the middle support from 6000 to 7000 lengthens one span and shortens the other by 1000,
  // so the last support stays at 10000.
  EXPECT_EQ(ModelState(m_document), (BeamState{{0, 7000, 10000}, {1, 1, 1}, {7000, 3000}}));
  ExpectOneStep(steps, before, Model());
}

// Runs the same cancelled drag for a support and for a new trapezoid. Model, loads, undo count,
// figure and extent pane must all be as before the press.
TEST_F(GraphInputGestureTest, EscMidDragChangesNothing) {
  struct Case {
    const char* name;
    UINT tool;
    bool loads;
  };
  for (const Case& c : {Case{"support drag", 2016, false}, Case{"trapezoid drag", 2031, true}}) {
    SCOPED_TRACE(c.name);
    // Each round opens its own document without Again, which is why the loop closes it at its end.
    CKnuteOpplKBGrafView* view = c.loads ? LoadCase({6000, 4000}, c.tool) : Geometry({6000, 4000}, c.tool);
    ASSERT_NE(view, nullptr);
    CPoint from, to;
    if (c.loads) {
      from = LoadPoint(view, 1000.0f, 2000.0f);
      to = LoadPoint(view, 3000.0f, 2000.0f);
    } else {
      const CRect r = view->GetBeamFigure()->GetSupport(1)->GetDrawObject(0)->GetDeviceRect();
      from = CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      to = CPoint(BeamPoint(view, 7000.0f).x, from.y);
    }
    const BeamState model = ModelState(m_document);
    // Fetched through the document and not through CaseLoads, because the support round goes
    // through Geometry, which leaves m_case unset.
    const std::vector<Load> loads =
        Loads(m_document, m_document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0));
    const int steps = Steps();
    view->SetFocus();
    SimulateMouseMove(view, from);
    SimulateMousePress(view, from);
    ProcessPendingEvents();
    for (int step = 1; step <= 3; ++step)
      SimulateMouseMove(view, CPoint(from.x + (to.x - from.x) * step / 3, from.y));
    ProcessPendingEvents();
    // Esc comes while the button is down, and the release still follows as it would from a user.
    // That release must not complete the cancelled gesture.
    SimulateKeyStroke(view, VK_ESCAPE);
    SimulateMouseRelease(view, to);
    ProcessPendingEvents();
    EXPECT_EQ(ModelState(m_document), model);
    EXPECT_EQ(Loads(m_document, m_document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0)), loads);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(FigureState(*view->GetBeamFigure()), model) << "the figure as the model";
    EXPECT_EQ(m_frame->GetPaneText(CKnuteOpplKBGrafFrame::kExtentValueIndex), "");
    m_document->OnCloseDocument();
  }
}

// The tool changes something ModelState is not asked for here, so the section of the span is read
// directly from its bar. Index 1 is the second span, from 6000 to 10000.
TEST_F(GraphInputGestureTest, TheSectionToolGivesASpanTheStandardSection) {
  CKnuteOpplKBGrafView* view = Geometry({6000, 4000}, 2023);
  ASSERT_NE(view, nullptr);
  CLodviVnRec* root = m_document->GetBeamRoot();
  auto* bar = static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(1));
  CTGeomVnRec* standard = root->GetStandardGeometry();
  // Span 2 is given another section first.
  CVnUndoList* undo = m_document->GetUndoList();
  CTGeomVnRec* other = nullptr;
  // Creating the section and assigning it are two undo actions of the test's own. The step count
  // is taken after them, so only the click is counted.
  ASSERT_TRUE(undo->BeginAction(27440));
  other = root->GetGeometryList()->NewGeometry();
  undo->EndAction();
  ASSERT_TRUE(undo->BeginAction(27446));
  root->GetBarList()->SetSpanGeometryAt(1, other);
  undo->EndAction();
  ASSERT_NE(other, standard);
  // Makes sure the span really has the other section, since otherwise the click would have nothing
  // to change and the test would prove nothing.
  ASSERT_EQ(bar->GetSegmentGeometry(0.0, FALSE), other);
  auto geometry = [&] { return bar->GetSegmentGeometry(0.0, FALSE); };
  const int steps = Steps();
  // x = 8000 lies in the second span, and this y is on its band, unlike kBesideBand, which the
  // support tools use.
  Click(view, BeamPoint(view, 8000.0f, -75.0f));
  EXPECT_EQ(geometry(), standard);
  // The type is given explicitly because it cannot be deduced from a lambda for a std::function
  // parameter. Sections are compared as pointers, so the undo must bring back the very same
  // record.
  ExpectOneStep<CTGeomVnRec*>(steps, other, geometry);
  // A click beside the band does nothing.
  Click(view, BeamPoint(view, 12000.0f, -75.0f));
  // The one extra step is that of the first click, which ExpectOneStep left redone.
  EXPECT_EQ(Steps(), steps + 1);
}

// --- Cursors ---------------------------------------------------------------------------------------

// Over the figure it works on, a tool shows the cursor of what it puts
// there; over the other figure, the tools' cursor. A section kind without a
// cursor of its own leaves the view's cursor.
TEST_F(GraphInputGestureTest, OverItsFigureEachToolShowsTheCursorOfItsType) {
  struct Case {
    UINT tool;
    bool loads;
    UINT cursor;
  };
  const std::vector<Case> cases = {{2017, false, 150}, {2018, false, 151}, {2019, false, 152},
                                   {2020, false, 153}, {2021, false, 154}, {2022, false, 155},
                                   {2023, false, 165}, {2028, true, 161},  {2029, true, 162},
                                   {2030, true, 163},  {2031, true, 164}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    CKnuteOpplKBGrafView* view = Again({6000, 4000}, c.loads, c.tool);
    ASSERT_NE(view, nullptr);
    // The own and the other point are swapped with the kind of tool, so each tool is tried over
    // both figures of the same view.
    const CPoint own = c.loads ? LoadPoint(view, 2000.0f, 2500.0f) : BeamPoint(view, 2000.0f, kBesideBand);
    const CPoint other = c.loads ? BeamPoint(view, 2000.0f, kBesideBand) : LoadPoint(view, 2000.0f, 2500.0f);
    // Clears the cursor first, so that one left from an earlier check cannot satisfy the
    // comparison.
    SetCursor(nullptr);
    EXPECT_TRUE(view->GetTool()->OnSetCursor(own));
    EXPECT_EQ(GetCursor(), LoadAppCursor(c.cursor));
    SetCursor(nullptr);
    EXPECT_TRUE(view->GetTool()->OnSetCursor(other));
    EXPECT_EQ(GetCursor(), CVnDrawTool::GetToolCursor());
    if (c.tool == 2023) {
      // Replaces the tool chosen by command, so the tool must be asked for again through GetTool.
      // FALSE here means that the tool has set no cursor and leaves that to the view.
      view->SetTool(std::make_unique<CBeamTvsnTool>(1));
      EXPECT_FALSE(view->GetTool()->OnSetCursor(own)) << "another section kind";
    }
  }
}

// --- Loads -----------------------------------------------------------------------------------------

TEST_F(GraphInputGestureTest, EachLoadToolAddsItsLoadAtTheClick) {
  // One click with one load tool. The expected load starts with its type, the index of its span,
  // its place within that span and its extent.
  struct Case {
    UINT tool;
    float x;
    Load expected;
  };
  // Spans 6000 and 4000 with a uniform load of 10 on each. Loads take the
  // intensity of the last load of their type, else the default, else the
  // last load's.
  const std::vector<Case> cases = {
      {2028, 2000.0f, {1, 0, 2000.0f, 0.0f, 10.0f, 0.0f}},
      {2029, 7000.0f, {2, 1, 1000.0f, 0.0f, 10.0f, 0.0f}},
      {2030, 8000.0f, {0, 1, 0.0f, 0.0f, 10.0f, 0.0f}},
      {2031, 1500.0f, {3, 0, 1500.0f, 4500.0f, 10.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    CKnuteOpplKBGrafView* view = Again({6000, 4000}, true, c.tool);
    ASSERT_NE(view, nullptr);
    const std::vector<Load> before = Loads(m_document, m_case);
    const int steps = Steps();
    Click(view, LoadPoint(view, c.x, 2500.0f));
    // The new load must come last, and the loads before it must be unchanged.
    std::vector<Load> expected = before;
    expected.push_back(c.expected);
    std::vector<Load> now = Loads(m_document, m_case);
    ASSERT_EQ(now.size(), expected.size());
    // The intensity comes from the loads before it: only its presence and
    // sign are the gesture's.
    EXPECT_GT(now.back().q1, 0.0f);
    // Evened out only in this copy; ExpectOneStep reads the loads afresh and so compares the real
    // intensity over undo and redo.
    now.back().q1 = c.expected.q1;
    EXPECT_EQ(now, expected);
    ExpectOneStep(steps, before, CaseLoads());
    // Counted after the redo, so the figure must have drawn the restored load again.
    EXPECT_EQ(view->GetLoadFigure()->GetLoadObjectCount(), static_cast<int>(expected.size())) << "drawn";
  }
}

// A click that hits a load already there retypes it in place: the number of loads stays the same
// and the neighbour is untouched.
TEST_F(GraphInputGestureTest, ALoadToolOnALoadChangesItsType) {
  CKnuteOpplKBGrafView* view = LoadCase({6000, 4000}, 2028);
  ASSERT_NE(view, nullptr);
  // Object 1 in the figure corresponds to entry 1 in the list of loads, the uniform load on the
  // second span.
  CLoadDrawObject* uniform = view->GetLoadFigure()->GetLoadObject(1);
  ASSERT_NE(uniform, nullptr);
  const CRect r = uniform->GetDeviceRect();
  const std::vector<Load> before = Loads(m_document, m_case);
  const int steps = Steps();
  Click(view, CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  const std::vector<Load> now = Loads(m_document, m_case);
  ASSERT_EQ(now.size(), before.size()) << "no load added";
  EXPECT_EQ(now[1].type, CEnkLastVnRec::kPoint);
  EXPECT_EQ(now[0], before[0]);
  ExpectOneStep(steps, before, CaseLoads());
}

// Whatever the direction of the drag, the stored load starts at its left end and has a positive
// extent.
TEST_F(GraphInputGestureTest, TrapezoidsByClickAndByDragEitherWay) {
  struct Case {
    const char* name;
    float from;
    float to;
    Load expected;
  };
  // Spans 6000 and 4000, snapping to 50.
  const std::vector<Case> cases = {
      {"pressed and released in place: to the end of its span",
       2000.0f,
       2000.0f,
       {3, 0, 2000.0f, 4000.0f, 10.0f, 0.0f}},
      {"dragged to the right", 1000.0f, 3000.0f, {3, 0, 1000.0f, 2000.0f, 10.0f, 0.0f}},
      {"dragged to the left: starts at the release", 3000.0f, 1000.0f, {3, 0, 1000.0f, 2000.0f, 10.0f, 0.0f}},
      {"dragged left into the span before", 7000.0f, 5000.0f, {3, 0, 5000.0f, 2000.0f, 10.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKnuteOpplKBGrafView* view = Again({6000, 4000}, true, 2031);
    ASSERT_NE(view, nullptr);
    const std::vector<Load> before = Loads(m_document, m_case);
    const int steps = Steps();
    // Equal ends stand for a click without movement, which takes the extent from the span instead
    // of from the mouse.
    if (c.from == c.to) {
      Click(view, LoadPoint(view, c.from, 2500.0f));
    } else {
      Drag(view, LoadPoint(view, c.from, 2500.0f), LoadPoint(view, c.to, 2500.0f), 3);
    }
    std::vector<Load> now = Loads(m_document, m_case);
    ASSERT_EQ(now.size(), before.size() + 1);
    // The intensity is not checked here, so it is set to the expected one before the loads are
    // compared.
    now.back().q1 = c.expected.q1;
    EXPECT_EQ(now.back(), c.expected);
    ExpectOneStep(steps, before, CaseLoads());
    EXPECT_EQ(m_frame->GetPaneText(CKnuteOpplKBGrafFrame::kExtentValueIndex), "") << "empty after the drag";
  }
}

// During the drag the pane shows the raw distance from the press to the mouse; only the stored
// load is snapped.
TEST_F(GraphInputGestureTest, TheExtentPaneFollowsATrapezoidDrag) {
  CKnuteOpplKBGrafView* view = LoadCase({6000, 4000}, 2031);
  ASSERT_NE(view, nullptr);
  const CPoint from = LoadPoint(view, 1000.0f, 2500.0f);
  SimulateMouseMove(view, from);
  SimulateMousePress(view, from);
  ProcessPendingEvents();
  SimulateMouseMove(view, LoadPoint(view, 2000.0f, 2500.0f));
  SimulateMouseMove(view, LoadPoint(view, 3500.0f, 2500.0f));
  ProcessPendingEvents();
  // Without snapping while the mouse moves: the pixel's world place.
  const float x = view->GetLoadFigure()->ViewToWorld(LoadPoint(view, 3500.0f, 2500.0f)).x -
                  view->GetLoadFigure()->ViewToWorld(from).x;
  EXPECT_EQ(m_frame->GetPaneText(CKnuteOpplKBGrafFrame::kExtentValueIndex),
            CKnuteOpplKBGrafFrame::FormatPlace(x));
  // Confirms that the pixel rounding is small, so the expected text really stands for a distance
  // of about 2500.
  EXPECT_NEAR(x, 2500.0f, 60.0f);
  SimulateMouseRelease(view, LoadPoint(view, 3500.0f, 2500.0f));
  ProcessPendingEvents();
  EXPECT_EQ(m_frame->GetPaneText(CKnuteOpplKBGrafFrame::kExtentValueIndex), "");
  EXPECT_FLOAT_EQ(Loads(m_document, m_case).back().extent, 2500.0f) << "snapped on release";
}

// Unlike the drawing of a new trapezoid, the resize is expected to show a snapped extent in the
// pane already while dragging.
TEST_F(GraphInputGestureTest, ResizingATrapezoidByItsHandleShowsItsExtent) {
  CKnuteOpplKBGrafView* view = LoadCase({6000, 4000}, 2031);
  ASSERT_NE(view, nullptr);
  CLoadFigure* loads = view->GetLoadFigure();
  // A trapezoid from 2000 to the end of span 1, then the edit tool.
  Click(view, LoadPoint(view, 2000.0f, 2500.0f));
  // The resize below relies on this starting extent: 6000 - 2000 = 4000.
  ASSERT_EQ(Loads(m_document, m_case).back().extent, 4000.0f);
  Choose(2016);
  // The load just added is the last one in the figure.
  CLoadDrawObject* trapezoid = loads->GetLoadObject(loads->GetLoadObjectCount() - 1);
  const CRect r = trapezoid->GetDeviceRect();
  // The trapezoid has to be selected before its handle is dragged.
  Click(view, CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  ASSERT_EQ(loads->GetSelectionCount(), 1);
  // Its end edge dragged from 6000 to 5000.
  const CPoint from = trapezoid->GetHandlePoint(3);
  // The target keeps the handle's own y, so only the x changes.
  const CPoint to(LoadPoint(view, 5000.0f).x, from.y);
  // Taken after the load was added and selected, so the final count covers the resize alone.
  const int steps = Steps();
  SimulateMouseMove(view, from);
  SimulateMousePress(view, from);
  ProcessPendingEvents();
  SimulateMouseMove(view, CPoint((from.x + to.x) / 2, from.y));
  SimulateMouseMove(view, to);
  ProcessPendingEvents();
  // Asked for again after the moves, so that the extent comes from the object the figure holds
  // now.
  trapezoid = loads->GetLoadObject(loads->GetLoadObjectCount() - 1);
  const std::string shown = m_frame->GetPaneText(CKnuteOpplKBGrafFrame::kExtentValueIndex);
  EXPECT_EQ(shown, CKnuteOpplKBGrafFrame::FormatPlace(trapezoid->GetExtent()));
  // The start stays at 2000 while the end goes to 5000, which leaves 3000. The literal text also
  // guards against FormatPlace and the pane being wrong in the same way.
  EXPECT_EQ(shown, "3000");
  SimulateMouseRelease(view, to);
  ProcessPendingEvents();
  EXPECT_EQ(m_frame->GetPaneText(CKnuteOpplKBGrafFrame::kExtentValueIndex), "");
  // The release must store the same extent that the pane last showed.
  EXPECT_FLOAT_EQ(Loads(m_document, m_case).back().extent, 3000.0f);
  EXPECT_EQ(Steps(), steps + 1);
}

}  // namespace
