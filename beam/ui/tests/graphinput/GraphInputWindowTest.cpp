// The graphic input window around its tools: which tools each window
// allows (through the document window's forwarding of the tool bar's
// commands), the status panes under a moving mouse, the tables' selection
// message and the load case shown.

#include <gtest/gtest.h>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/ui/figures/BeamDrawObject.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/tests/graphinput/GraphInputTestSupport.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/VnDrawObject.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

using Frame = CKnuteOpplKBGrafFrame;

// Model has to succeed before the two lookups are used. The user's case is taken by its place,
// record 0, while the self-weight case is searched for.
class GraphInputWindowTest : public GraphInputTest {
 protected:
  // A two-span beam with its load case and a self-weight case.
  CBjelkeDocument* Model() {
    CBjelkeDocument* document = Open();
    if (!document) return nullptr;
    // Spans of 6000 and 4000 put the supports at 0, 6000 and 10000; the places expected in the
    // tests below are worked out from these.
    MakeModel(document, {6000, 4000}, 10, {});
    auto* cases = static_cast<CLasterKBList*>(document->GetBeamRoot()->GetLoadCases());
    // Any other answer makes Model return null, which stops the calling test at its first
    // assertion.
    if (cases->AddSelfWeightCase() != 1) return nullptr;
    return document;
  }
  CVnRecord* UserCase(CBjelkeDocument* document) {
    return document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0);
  }
  CVnRecord* SelfWeight(CBjelkeDocument* document) {
    return static_cast<CLasterKBList*>(document->GetBeamRoot()->GetLoadCases())->FindSelfWeightCase();
  }
};

// The edit command is in neither list, because it is allowed for the geometry and for the user's
// load case alike.
constexpr UINT kGeometryTools[] = {2017, 2018, 2019, 2020, 2021, 2022, 2023};
constexpr UINT kLoadTools[] = {2028, 2029, 2030, 2031};

// The rows share one document and run in order, each starting from the tool state the one before
// it left. The last row depends on this: it shows that the edit tool returns after the self-weight
// case has dropped it.
TEST_F(GraphInputWindowTest, EachWindowAllowsItsTools) {
  CBjelkeDocument* document = Model();
  ASSERT_NE(document, nullptr);
  struct Case {
    const char* window;
    CVnDataSource* source;
    bool edit, geometry, loads;
    int mode;  // the tool mode once the window shows
  };
  const Case cases[] = {
      {"main geometry", document->GetBeamRoot()->GetNodes(), true, true, false, 1},
      {"load case", UserCase(document), true, false, true, 1},
      {"self-weight case: no tool at all, the tool dropped", SelfWeight(document), false, false, false, 0},
      {"main geometry again: the edit tool back", document->GetBeamRoot()->GetNodes(), true, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Frame* frame = Show(document, c.source);
    ASSERT_NE(frame, nullptr);
    // The tool bar's update (through the document window) runs at idle.
    EXPECT_EQ(Enabled(Frame::kCmdEdit), c.edit);
    for (UINT id : kGeometryTools) EXPECT_EQ(Enabled(id), c.geometry) << id;
    for (UINT id : kLoadTools) EXPECT_EQ(Enabled(id), c.loads) << id;
    // Mode 0 means no tool and mode 1 the edit tool, so the edit button below must be checked in
    // the rows with mode 1 and unchecked in the self-weight row.
    EXPECT_EQ(frame->GetToolMode(), c.mode);
    EXPECT_EQ(Checked(Frame::kCmdEdit), c.mode == 1);
    // The panes are always enabled.
    for (UINT id = 5136; id <= 5141; ++id) EXPECT_TRUE(Enabled(id)) << id;
  }
}

TEST_F(GraphInputWindowTest, ChoosingAToolChecksItsButtonOnly) {
  CBjelkeDocument* document = Model();
  ASSERT_NE(document, nullptr);
  Frame* frame = Show(document, UserCase(document));
  ASSERT_NE(frame, nullptr);
  // The order matters: the place in this list plus one is the mode expected below. The gap in the
  // ids leaves none in the modes: 2023 is mode 8 and 2028 is mode 9.
  const UINT all[] = {2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2028, 2029, 2030, 2031};
  // Two load tools and then the edit tool, modes 12, 9 and 1. Going through the whole list after
  // each choice also shows that the button chosen before has been released.
  for (UINT chosen : {2031u, 2028u, 2016u}) {
    m_app->Main()->SendMessage(WM_COMMAND, chosen, 0);
    EXPECT_EQ(frame->GetToolMode(), Frame::ModeOfCommand(chosen));
    for (UINT id : all) EXPECT_EQ(Checked(id), id == chosen) << chosen << " " << id;
  }
  // The modes of the table of tools: 1 to 12 in command order.
  for (size_t i = 0; i < std::size(all); ++i)
    EXPECT_EQ(Frame::ModeOfCommand(all[i]), static_cast<int>(i) + 1);
  EXPECT_EQ(Frame::ModeOfCommand(2024), 0) << "other sections have no tool";
}

TEST_F(GraphInputWindowTest, StatusPanesShowThePlaceUnderTheMouse) {
  CBjelkeDocument* document = Model();
  ASSERT_NE(document, nullptr);
  Frame* frame = Show(document, document->GetBeamRoot()->GetNodes());
  // ViewOf passes a null frame on as a null view, so the one assertion below covers both.
  CKnuteOpplKBGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  struct Case {
    float x;
    const char* beam;
    const char* span;
  };
  // Snapped to the grid of 50: in span 2, behind the beam (from its end),
  // before it (x itself).
  const Case cases[] = {{7000.0f, "7000", "1000"},
                        {2500.0f, "2500", "2500"},
                        {11500.0f, "11500", "1500"},
                        {-400.0f, "-400", "-400"}};
  // The span pane counts from the start of the span under the mouse: 7000 - 6000 = 1000. Behind
  // the beam it counts from the last support: 11500 - 10000 = 1500. The places are multiples of
  // 50, so snapping takes away the rounding to pixels as long as that stays under 25.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    SimulateMouseMove(view, BeamPoint(view, c.x));
    ProcessPendingEvents();
    EXPECT_EQ(frame->GetPaneText(Frame::kBeamValueIndex), c.beam);
    EXPECT_EQ(frame->GetPaneText(Frame::kSpanValueIndex), c.span);
  }
  // Moving the mouse without a drag gives no extent to show.
  EXPECT_EQ(frame->GetPaneText(Frame::kExtentValueIndex), "");
  // The labels.
  EXPECT_EQ(frame->GetPaneText(0), "Bjelkeplassering:");
  EXPECT_EQ(frame->GetPaneText(2), "Feltplassering:");
  EXPECT_EQ(frame->GetPaneText(4), "Utbredelse:");
}

// Rounding -0.4 gives a negative zero in floating point, which would print as "-0"; the first row
// guards against that. -0.6 lies nearer to -1 and keeps its sign.
TEST_F(GraphInputWindowTest, PlacesAreWholeMillimetresNeverMinusZero) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{-0.4f, "0"},      {0.4f, "0"},         {-0.6f, "-1"},
                        {3000.0f, "3000"}, {12345.6f, "12346"}, {-2500.0f, "-2500"}};
  for (const Case& c : cases) EXPECT_EQ(Frame::FormatPlace(c.value), c.text) << c.value;
}

TEST_F(GraphInputWindowTest, TheTablesSelectTheirObjectsInTheEditableFigure) {
  CBjelkeDocument* document = Model();
  ASSERT_NE(document, nullptr);
  CLodviVnRec* root = document->GetBeamRoot();
  CVnRecord* node = root->GetNodes()->GetRecordAt(1);
  CVnRecord* bar = root->GetBars()->GetRecordAt(1);
  CVnRecord* load = static_cast<CLastKBRec*>(UserCase(document))->GetLoads()->GetRecordAt(1);
  Frame* frame = Show(document, root->GetNodes());
  CKnuteOpplKBGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  CBeamFigure* beam = view->GetBeamFigure();
  CLoadFigure* loads = view->GetLoadFigure();
  // Null unless exactly one object is selected, so a selection that grew instead of being replaced
  // fails the comparisons too.
  auto selected = [](CVnFigure* figure) {
    return figure->GetSelectionCount() == 1 ? figure->GetSelection().front() : nullptr;
  };
  // As the grids send it: to the panes of the document window.
  auto send = [&](CVnRecord* record, int source) {
    // The record is cast to CObject before it becomes a number, so that the number holds the
    // address of that base, whatever the derived type. The source is the id of the sending grid:
    // 2000 for the supports, 2001 for the spans and 2012 for the loads.
    FrameOf(document)->SendToPanes(VNM_SELECTOBJECT, reinterpret_cast<WPARAM>(static_cast<CObject*>(record)),
                                   source, FrameOf(document)->GetTopView());
    ProcessPendingEvents();
  };
  send(node, 2000);
  EXPECT_EQ(selected(beam), beam->GetSupport(1)->GetDrawObject(0));
  send(bar, 2001);
  EXPECT_EQ(selected(beam), static_cast<CVnDrawObject*>(beam->GetSpan(1)->GetBand()));
  // Another grid, or a load in the main geometry's window: nothing.
  send(node, 2012);
  // The node came from the wrong grid; the load comes from its own grid but in the wrong window.
  // Neither may select anything, nor clear the band selected before.
  send(load, 2012);
  EXPECT_EQ(selected(beam), static_cast<CVnDrawObject*>(beam->GetSpan(1)->GetBand()));
  EXPECT_EQ(loads->GetSelectionCount(), 0);
  send(nullptr, 2001);
  EXPECT_EQ(beam->GetSelectionCount(), 0) << "no record clears";

  // In the load case's window only the loads' grid selects.
  frame = Show(document, UserCase(document));
  // The view is reused for the load case, which keeps the figure pointers taken above valid.
  ASSERT_EQ(ViewOf(frame), view);
  send(load, 2012);
  EXPECT_EQ(selected(loads), static_cast<CVnDrawObject*>(loads->GetLoadObject(1)));
  send(bar, 2001);
  // The span's message is ignored here: the beam stays unselected and the load keeps its
  // selection.
  EXPECT_EQ(beam->GetSelectionCount(), 0);
  EXPECT_EQ(selected(loads), static_cast<CVnDrawObject*>(loads->GetLoadObject(1)));
}

TEST_F(GraphInputWindowTest, TheLoadFigureShowsTheLoadCaseChosen) {
  CBjelkeDocument* document = Model();
  ASSERT_NE(document, nullptr);
  CLodviVnRec* root = document->GetBeamRoot();
  // A second case with one point load on span 2.
  CLastKBRec* snow = AddCase(document, "Snø");
  CVnUndoList* undo = document->GetUndoList();
  // The new load is entered inside an undo action, which has to be closed again before the case is
  // shown.
  ASSERT_TRUE(undo->BeginAction(27446));
  CVnRecordList* list = snow->GetLoads();
  CVnRecord* point = list->GetAt(list->AddTail(list->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr));
  // The distance counts from the start of the span: 3100 on span 2, which starts at 6000, puts the
  // load at 9100.
  point->SetPointer(root->GetBars()->GetRecordAt(1), CEnkLastVnRec::kColSpan);
  point->SetFloat(3100.0f, CEnkLastVnRec::kColDistance);
  point->SetFloat(25.0f, CEnkLastVnRec::kColIntensity1);
  undo->EndAction();

  Frame* frame = Show(document, UserCase(document));
  CKnuteOpplKBGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  CLoadFigure* loads = view->GetLoadFigure();
  EXPECT_EQ(loads->GetLoadCase(), UserCase(document));
  EXPECT_EQ(loads->GetLoadObjectCount(), 2);
  // This picture has to be taken before the next Show, since the same window then draws the other
  // case.
  CWindowImage uniform;
  ASSERT_TRUE(uniform.Grab(view));

  ASSERT_EQ(Show(document, snow), frame) << "the same window shows the other case";
  EXPECT_EQ(loads->GetLoadCase(), snow);
  // Asserted rather than expected, because the colour below is read from load object 0.
  ASSERT_EQ(loads->GetLoadObjectCount(), 1);
  view->UpdateWindow();
  CWindowImage pointImage;
  ASSERT_TRUE(pointImage.Grab(view));
  CViewShots().Save(pointImage, "graphinput_loadcase.png");
  // The point load's arrow at 9100 is on the screen now, in the point
  // load's colour, where the uniform case had none of it (its arrows stand
  // every 250 mm from 6000).
  const CPoint arrow = LoadPoint(view, 9100.0f, loads->GetPointLevel() + 500.0f);
  const COLORREF colour = CBjelkeApp::kDefaultColors[loads->GetLoadObject(0)->GetColorIndex()];
  int now = 0, before = 0;
  // Five pixels across allow for rounding of the arrow's column. The uniform load's nearest arrows
  // stand at 9000 and 9250, at least 100 mm away.
  for (int dx = -2; dx <= 2; ++dx) {
    now += pointImage.GetPixel(arrow.x + dx, arrow.y) == colour ? 1 : 0;
    before += uniform.GetPixel(arrow.x + dx, arrow.y) == colour ? 1 : 0;
  }
  EXPECT_GE(now, 1);
  EXPECT_EQ(before, 0);
  // Anything else (the main geometry) leaves the loads alone and answers 0.
  EXPECT_EQ(view->OnUpdateObject(root->GetNodes()->GetChangeView(0, TRUE)), 0);
  EXPECT_EQ(loads->GetLoadCase(), snow);
  // The change view of a load case switches the figure directly, without going through Show.
  EXPECT_EQ(view->OnUpdateObject(UserCase(document)->GetChangeView(0, TRUE)), 1);
  EXPECT_EQ(loads->GetLoadCase(), UserCase(document));
}

TEST_F(GraphInputWindowTest, KeysStepThroughObjectsAndDeleteInOneStep) {
  CBjelkeDocument* document = Model();
  ASSERT_NE(document, nullptr);
  Frame* frame = Show(document, UserCase(document));
  CKnuteOpplKBGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  CLoadFigure* loads = view->GetLoadFigure();
  // A click on the first load selects it; Tab the next; Delete removes it.
  CLoadDrawObject* first = loads->GetLoadObject(0);
  // The click aims at the middle of the first load's rectangle on the screen, so it needs no
  // knowledge of the drawing's scale.
  const CRect r = first->GetDeviceRect();
  Click(view, CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  ASSERT_EQ(loads->GetSelectionCount(), 1);
  EXPECT_EQ(loads->GetSelection().front(), static_cast<CVnDrawObject*>(first));
  view->SetFocus();
  SimulateKeyStroke(view, VK_TAB);
  ProcessPendingEvents();
  ASSERT_EQ(loads->GetSelectionCount(), 1);
  EXPECT_EQ(loads->GetSelection().front(), static_cast<CVnDrawObject*>(loads->GetLoadObject(1)));
  // These are copies of the values, so they can still be compared after the records have been
  // deleted and restored.
  const std::vector<Load> before = Loads(document, UserCase(document));
  const int steps = document->GetUndoList()->GetUndoCount();
  SimulateKeyStroke(view, VK_DELETE);
  ProcessPendingEvents();
  const std::vector<Load> after = Loads(document, UserCase(document));
  ASSERT_EQ(after.size(), 1u);
  // The load left over is the first one, so Delete took the load that Tab had moved to and not the
  // one clicked.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps + 1);
  document->GetUndoList()->Undo();
  // One undo restores the values and the order of the loads, and takes the undo count back to its
  // starting point.
  EXPECT_EQ(Loads(document, UserCase(document)), before);
  // Cut as well, with the second load selected from its row.
  FrameOf(document)->SendToPanes(
      VNM_SELECTOBJECT,
      reinterpret_cast<WPARAM>(
          static_cast<CObject*>(static_cast<CLastKBRec*>(UserCase(document))->GetLoads()->GetRecordAt(1))),
      CKnuteOpplKBGrafView::kLoadGridId, FrameOf(document)->GetTopView());
  ASSERT_EQ(loads->GetSelectionCount(), 1);
  // 57635 is MFC's ID_EDIT_CUT, sent to the main window as a menu would send it.
  m_app->Main()->SendMessage(WM_COMMAND, 57635, 0);
  ProcessPendingEvents();
  EXPECT_EQ(Loads(document, UserCase(document)).size(), 1u);
  // Again one more than at the start, and not two, because the undo above took the deletion's step
  // back.
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps + 1);
  // Copy and paste have nothing to do in a drawing.
  EXPECT_FALSE(Enabled(57634));
  EXPECT_FALSE(Enabled(57637));
}

TEST_F(GraphInputWindowTest, AWindowOfItsOwnShowsTheLoadsAboveTheBeam) {
  CBjelkeDocument* document = Model();
  ASSERT_NE(document, nullptr);
  CDocTemplate* input = m_app->GetGraphicInputTemplate();
  ASSERT_NE(input, nullptr);
  CFrameWnd* window = input->CreateNewFrame(document, nullptr);
  ASSERT_NE(window, nullptr);
  // As in MFC, creating the frame does not yet give its views their initial update; this call
  // does, and it comes before the figures are looked at.
  input->InitialUpdateFrame(window, document, TRUE);
  ProcessPendingEvents();
  auto* frame = dynamic_cast<Frame*>(window);
  ASSERT_NE(frame, nullptr);
  CKnuteOpplKBGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetFigureCount(), 2);
  EXPECT_EQ(view->GetFigure(0), view->GetLoadFigure()) << "the loads first, above";
  EXPECT_EQ(view->GetFigure(1), view->GetBeamFigure());
  // Two spans have three supports, so the figure was filled from the document although no source
  // was chosen through Show.
  EXPECT_EQ(view->GetBeamFigure()->GetSupportCount(), 3);
  EXPECT_EQ(view->GetBeamFigure()->GetLoadFigure(), view->GetLoadFigure());
  EXPECT_EQ(frame->GetBeamFigure(), view->GetBeamFigure());
  EXPECT_EQ(frame->GetLoadFigure(), view->GetLoadFigure());
  // Snapping along x only, 50 apart, and the help of its template.
  EXPECT_EQ(view->GetOptions(), 54);
  EXPECT_FLOAT_EQ(view->GetGridSpacing(), 50.0f);
  EXPECT_EQ(view->GetHelpId(), 0x20006);
  // The beam lies on the screen.
  CRect client;
  view->GetClientRect(&client);
  // 6000 is the middle support, so a beam scrolled or scaled out of the window would fail here.
  EXPECT_TRUE(client.PtInRect(BeamPoint(view, 6000.0f, 0.0f)));
}

TEST_F(GraphInputWindowTest, ASpanLengthTypedInTheTableMovesTheSupportsOnTheScreen) {
  CBjelkeDocument* document = Model();
  ASSERT_NE(document, nullptr);
  Frame* frame = Show(document, document->GetBeamRoot()->GetNodes());
  CKnuteOpplKBGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  auto* table = dynamic_cast<CKnuteOpplKBAlfaView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(table, nullptr);
  CSpreadControl* spans = table->GetSpanGrid();
  CRect cell;
  // The click needs the cell's real place on the screen, so the grid is asked for it.
  ASSERT_TRUE(GetSpreadCellRect(spans, 1, 1, &cell));
  // The text and the Return key below name no window; the click comes first to put the keyboard in
  // this cell.
  SimulateClick(spans, cell.CenterPoint());
  ProcessPendingEvents();
  SimulateText("5000");
  SimulateKey(VK_RETURN);
  ProcessPendingEvents();
  // Span 1 of 5000: the second support at 5000 and the third at 9000, on
  // the screen where the figure's world puts them.
  CBeamFigure* beam = view->GetBeamFigure();
  // Span 1 shrinks from 6000 to 5000 and span 2 keeps its 4000, so the last support moves along
  // from 10000 to 9000 instead of span 2 being stretched.
  EXPECT_EQ(FigureState(*beam), (BeamState{{0, 5000, 9000}, {1, 1, 1}, {5000, 4000}}));
  EXPECT_EQ(FigureState(*beam), ModelState(document));
  // The figure's numbers alone would not show that the drawing followed. The middle of the second
  // support's symbol is therefore compared with the device point of 5000, with two pixels allowed
  // for rounding.
  const CRect symbol = beam->GetSupport(1)->GetDrawObject(0)->GetDeviceRect();
  EXPECT_NEAR((symbol.left + symbol.right) / 2.0, BeamPoint(view, 5000.0f).x, 2.0);
}

}  // namespace
