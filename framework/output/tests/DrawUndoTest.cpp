// Every drag of the draw view is one undo action of the document: a
// release ends it, a loss of capture, Esc or a double click roll every
// change of it back; the other views of the document hear the drag begin
// and end; the deferred press is handled before a release that overtakes
// it; deleting the selection is one action; a Ctrl+click on an object of
// another selection class is refused.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/tests/DrawTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/PointerSimulation.h"

namespace {

// Live boxes move their records while the mouse moves.
constexpr int kLiveBox = kFreeBox | 0x2000;

// The undo list starts empty because AddBox records no undo, so a test that expects one entry
// counts the command under test alone. Members are public since the cancel cases further down are
// plain functions that reach the view from outside the class.
class DrawUndoTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { ASSERT_TRUE(EnsureDrawTestPlatform()); }
  // The application comes first because the views use it as their host. The probe joins the
  // document last, after the draw view has been built and painted, so it hears only what the
  // document sends from then on. M differs from A, B and C by its mark value of 1, which puts it
  // in another selection class.
  void SetUp() override {
    app = std::make_unique<CDrawTestApp>();
    a = document.AddBox(kUpperBoxes, 100, 600, 300, 800, kLiveBox, "A");
    b = document.AddBox(kUpperBoxes, 400, 600, 600, 800, kLiveBox, "B");
    c = document.AddBox(kUpperBoxes, 700, 600, 900, 800, kLiveBox, "C");
    mark = document.AddBox(kUpperBoxes, 100, 200, 300, 400, kLiveBox, "M", 1);
    window = std::make_unique<BoxWindow>(document, 420, 620);
    view = window->View();
    view->UpdateWindow();
    ASSERT_TRUE(probe.Create(nullptr, "Tabell", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 0));
    document.AddView(&probe);
  }
  // The probe leaves the document before its window is destroyed, or the document would still send
  // to a dead view. The box window closes before the application, since the view relies on that
  // application as its host.
  void TearDown() override {
    document.RemoveView(&probe);
    probe.DestroyWindow();
    window.reset();
    app.reset();
  }
  // The box must have a draw object in the upper figure, since the result of the lookup is used
  // unchecked. The rectangle is read anew on each call, so the point follows a box that has moved.
  CPoint Centre(CBoxRecord* box) const {
    const CRect r = view->Upper()->FindDrawObject(box)->GetDeviceRect();
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // SendMessage returns after the view has handled the message, so a test can check the result on
  // its next line. Messages the view posts to itself still wait for RunPendingEvents.
  void Send(UINT message, UINT flags, CPoint p) { view->SendMessage(message, flags, MAKELPARAM(p.x, p.y)); }
  // A drag of A by (dx, 0) pixels, the button still down.
  CPoint DragA(int dx) {
    const CPoint p = Centre(a);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
    // The press is only posted by the button message. Running the queue here opens the drag before
    // the first move arrives.
    RunPendingEvents();
    // Multiplying before dividing makes the last step land exactly on dx: for 40 the moves reach
    // 13, 26 and 40 pixels.
    for (int step = 1; step <= 3; ++step) Send(WM_MOUSEMOVE, MK_LBUTTON, CPoint(p.x + dx * step / 3, p.y));
    return CPoint(p.x + dx, p.y);
  }
  // The begin and end brackets the probe view got, as "+8" and "-8".
  std::string Brackets() const {
    // Other messages the probe received are skipped, and the order of arrival is kept, so "+8-8"
    // proves both balance and sequence. The number is the message's lParam, the kinds of view the
    // bracket is meant for.
    std::string out;
    for (const auto& r : probe.m_received) {
      if (r.message == VNM_BEGINCHANGE) out += "+" + std::to_string(r.lParam);
      if (r.message == VNM_ENDCHANGE) out += "-" + std::to_string(r.lParam);
    }
    return out;
  }
  CVnUndoList* Undo() const { return document.GetUndoList(); }

  std::unique_ptr<CDrawTestApp> app;
  CBoxDocument document;
  CBoxRecord *a, *b, *c, *mark;
  // Declared after the document, so the window would also be destroyed before it if TearDown did
  // not run.
  std::unique_ptr<BoxWindow> window;
  CBoxView* view = nullptr;
  CProbeView probe;
};

TEST_F(DrawUndoTest, ADragIsOneUndoEntry) {
  const CPoint end = DragA(30);
  EXPECT_GT(a->m_left, 100.0f) << "live: the record moved during the drag";
  EXPECT_TRUE(view->IsDragRecording());
  // The probe has heard the begin but no end while the button is down.
  EXPECT_EQ(Brackets(), "+8");
  Send(WM_LBUTTONUP, 0, end);
  EXPECT_FALSE(view->IsDragRecording());
  EXPECT_EQ(Brackets(), "+8-8");
  ASSERT_EQ(Undo()->GetUndoCount(), 1);
  EXPECT_EQ(Undo()->GetUndoNameId(), 27426u);
  EXPECT_EQ(LoadString(Undo()->GetUndoNameId()), "Grafisk endring av data");
  EXPECT_EQ(Undo()->GetCurrentAction(), nullptr);
  // The drag took three mouse moves, yet a single Undo must bring both sides back to 100 and 300.
  Undo()->Undo();
  EXPECT_FLOAT_EQ(a->m_left, 100.0f);
  EXPECT_FLOAT_EQ(a->m_right, 300.0f);
}

// Each case ends an open drag in its own way; the point is where the mouse stands when it does.
// The text serves as the source of the test's name too.
struct CancelCase {
  const char* what;
  std::function<void(DrawUndoTest&, CPoint)> cancel;
};

class DrawUndoCancelTest : public DrawUndoTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(DrawUndoCancelTest, EndingTheDragOtherwiseRollsEveryChangeBack) {
  const CPoint end = DragA(40);
  // Without this check the test could pass on a drag that never moved the record, as the sides
  // would be 100 and 300 anyway.
  ASSERT_GT(a->m_left, 100.0f);
  GetParam().cancel(*this, end);
  EXPECT_FLOAT_EQ(a->m_left, 100.0f);
  EXPECT_FLOAT_EQ(a->m_right, 300.0f);
  EXPECT_FALSE(view->IsDragRecording());
  EXPECT_EQ(Undo()->GetUndoCount(), 0);
  EXPECT_EQ(Undo()->GetCurrentAction(), nullptr);
  EXPECT_EQ(CVnDrawView::GetCaptureView(), nullptr);
  // A drag that is rolled back must still send its end, or the other views would stay inside the
  // bracket.
  EXPECT_EQ(Brackets(), "+8-8");
  // The release that follows finds nothing open and moves nothing.
  Send(WM_LBUTTONUP, 0, end);
  // The move carries no button flag and goes 10 pixels further, so a drag left open by mistake
  // would shift the box.
  Send(WM_MOUSEMOVE, 0, CPoint(end.x + 10, end.y));
  EXPECT_FLOAT_EQ(a->m_left, 100.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), 0);
}

const CancelCase kCancelCases[] = {
    {"loss of capture", [](DrawUndoTest&, CPoint) { CWnd::ReleaseCapture(); }},
    {"Esc", [](DrawUndoTest& t, CPoint) { SimulateKeyStroke(t.view, VK_ESCAPE); }},
    {"double click",
     [](DrawUndoTest& t, CPoint p) {
       t.view->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y));
     }},
    {"loss of focus", [](DrawUndoTest& t, CPoint) { t.view->SendMessage(WM_KILLFOCUS, 0, 0); }},
};

// Test names may hold only letters, digits and underscores, so the blanks are dropped: "loss of
// capture" becomes "lossofcapture". The cast keeps isalnum defined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cancels, DrawUndoCancelTest, ::testing::ValuesIn(kCancelCases),
                         [](const ::testing::TestParamInfo<CancelCase>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

// No RunPendingEvents stands between press and release, so the release overtakes the posted press
// and the view has to catch up on it first.
TEST_F(DrawUndoTest, AReleaseBeforeThePostedPressLeavesNothingOpen) {
  const CPoint p = Centre(b);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
  Send(WM_LBUTTONUP, 0, p);
  // The press was handled first: B is selected and the drag is over.
  EXPECT_EQ(view->Upper()->GetCurrentObject(), view->Upper()->FindDrawObject(b));
  EXPECT_FALSE(view->IsDragRecording());
  EXPECT_EQ(Undo()->GetCurrentAction(), nullptr);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(Brackets(), "+8-8");
  // The posted message arrives later and changes nothing.
  RunPendingEvents();
  EXPECT_FALSE(view->IsDragRecording());
  EXPECT_EQ(Undo()->GetCurrentAction(), nullptr);
  EXPECT_EQ(Brackets(), "+8-8");
  int presses = 0;
  // rfind with position 0 matches only at the start of the line, and the comparison adds 0 or 1.
  // One match means the late message was not taken for a second press.
  for (const std::string& line : window->frame->m_log) presses += line.rfind("press", 0) == 0;
  EXPECT_EQ(presses, 1);
  // So does a press whose message comes before a double click.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, Centre(c));
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, Centre(c));
  EXPECT_FALSE(view->IsDragRecording());
  EXPECT_EQ(Undo()->GetCurrentAction(), nullptr);
  RunPendingEvents();
  // Two pairs, one per press; a late message that opened a drag would append another "+8".
  EXPECT_EQ(Brackets(), "+8-8+8-8");
}

// The second argument of SelectDrawObject is FALSE for the first box and TRUE for the next two,
// which adds them to the selection. M stays unselected and must survive.
TEST_F(DrawUndoTest, DeletingThreeSelectedObjectsIsOneEntryThatUndoRestores) {
  CBoxFigure* figure = view->Upper();
  figure->SelectDrawObject(figure->FindDrawObject(a), FALSE, TRUE);
  figure->SelectDrawObject(figure->FindDrawObject(b), TRUE, TRUE);
  figure->SelectDrawObject(figure->FindDrawObject(c), TRUE, TRUE);
  // Forgets earlier messages, so the brackets compared below belong to the deletion alone.
  probe.m_received.clear();
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdDelete, 0);
  CVnRecordList* list = document.List(kUpperBoxes);
  ASSERT_EQ(list->GetRecordCount(), 1);
  EXPECT_EQ(static_cast<CBoxRecord*>(list->GetRecordAt(0))->m_name, "M");
  EXPECT_EQ(figure->GetSelectionCount(), 0);
  EXPECT_EQ(figure->GetFigureObjectCount(), 1);
  EXPECT_EQ(Brackets(), "+8-8");
  ASSERT_EQ(Undo()->GetUndoCount(), 1);
  EXPECT_EQ(LoadString(Undo()->GetUndoNameId()), "Slett markerte objekter");
  Undo()->Undo();
  ASSERT_EQ(list->GetRecordCount(), 4);
  std::string names;
  // Joining the names in list order shows that the records return to their old rows; appended ones
  // would read "MABC".
  for (int i = 0; i < 4; ++i) names += static_cast<CBoxRecord*>(list->GetRecordAt(i))->m_name;
  EXPECT_EQ(names, "ABCM");
  // Reading row 1 through the list checks B's place and its side together, without assuming that
  // undo puts back the same record object.
  EXPECT_FLOAT_EQ(static_cast<CBoxRecord*>(list->GetRecordAt(1))->m_left, 400.0f);
  EXPECT_EQ(figure->GetFigureObjectCount(), 4) << "the figure shows them again";
}

TEST_F(DrawUndoTest, ACtrlClickOnAnObjectOfAnotherClassIsRefusedAndKeepsTheSelection) {
  // The log must be in place before the click, since it becomes the message sink on construction
  // and puts the old sink back at the end of the test.
  CMessageLog messages;
  CBoxFigure* figure = view->Upper();
  figure->SelectDrawObject(figure->FindDrawObject(a), FALSE, TRUE);
  const CPoint p = Centre(mark);
  Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, p);
  Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, CPoint(p.x + 5, p.y));
  Send(WM_LBUTTONUP, MK_CONTROL, CPoint(p.x + 5, p.y));
  // The list has to hold this one text: the press, the move and the release together may complain
  // only once.
  EXPECT_EQ(messages.m_texts, (std::vector<std::string>{"Kan ikke markere objekter av ulik type."}));
  ASSERT_EQ(figure->GetSelectionCount(), 1);
  EXPECT_EQ(figure->GetSelection()[0], figure->FindDrawObject(a));
  EXPECT_FALSE(view->IsDragRecording());
  EXPECT_FLOAT_EQ(mark->m_left, 100.0f) << "the refused press drags nothing";
  EXPECT_FLOAT_EQ(a->m_left, 100.0f);
  EXPECT_EQ(Undo()->GetUndoCount(), 0);
}

}  // namespace
