// The selection tool driven by the view's mouse and key messages: each case
// is a script of (key flags, point) steps on one scene of boxes, and what it
// leaves behind.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/undo/VnUndoList.h"
#include "framework/output/SelectDrawTool.h"
#include "framework/output/tests/DrawTestSupport.h"
#include "platform/gui/PointerSimulation.h"

namespace {

// The scene: in the upper figure A and B side by side (touching), C fixed
// (selectable, not movable), H movable only across, and M, a mark of
// another selection class; D in the lower figure.
struct Scene {
  Scene() {
    // The numbers are left, bottom, right and top in figure-world units, where y grows upwards: A
    // has its bottom at 600 and its top at 800. A and B share the edge at x = 300, which the
    // handle case relies on.
    a = document.AddBox(kUpperBoxes, 100, 600, 300, 800, kFreeBox, "A");
    b = document.AddBox(kUpperBoxes, 300, 600, 500, 800, kFreeBox, "B");
    c = document.AddBox(kUpperBoxes, 700, 600, 900, 800, 0x1000, "C");
    // The extra bits 0x300 are what separates H from the fixed C: H can be moved across, C not at
    // all.
    h = document.AddBox(kUpperBoxes, 100, 200, 300, 400, 0x1000 | 0x300, "H");
    // The last argument puts M in selection class 1; the other boxes leave it at its default.
    m = document.AddBox(kUpperBoxes, 500, 200, 650, 400, kFreeBox, "M", 1);
    d = document.AddBox(kLowerBoxes, 100, 100, 300, 300, kFreeBox, "D");
    // Created after the boxes, so the view finds the whole scene when it is set up.
    window = std::make_unique<BoxWindow>(document, 420, 620);
    view = window->View();
    // Carries out pending painting now, before a case asks for device positions.
    view->UpdateWindow();
  }
  CBoxFigure* Upper() const { return view->Upper(); }
  // The cast assumes that the selection tool is the view's current tool, and no case changes it.
  CSelectDrawTool* Tool() const { return static_cast<CSelectDrawTool*>(view->GetTool()); }
  // The device point of a figure-world point of the upper figure.
  CPoint At(float x, float y) const { return Upper()->FigureToDevice(CVnPoint(x, y)); }
  // The middle of the box in device pixels. D is looked up in the lower figure and the others in
  // the upper one; the box must have a draw object there, as the result is used without a check.
  CPoint Centre(CBoxRecord* box) const {
    CBoxFigure* figure = box == d ? view->Lower() : Upper();
    const CRect r = figure->FindDrawObject(box)->GetDeviceRect();
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // Looks in the upper figure only, so it is not meant for D.
  CBoxObject* Object(CBoxRecord* box) const { return static_cast<CBoxObject*>(Upper()->FindDrawObject(box)); }
  // Sets up a selection directly, without mouse messages, so a case can begin from a known state.
  void Select(CBoxRecord* box, BOOL adding) { Upper()->SelectDrawObject(Object(box), adding, TRUE); }
  // The names of the upper figure's selection, in selection order.
  std::string Selection() const {
    std::string names;
    for (CVnDrawObject* o : Upper()->GetSelection()) names += static_cast<CBoxObject*>(o)->Box()->m_name;
    return names;
  }
  // Figure-world units of one pixel across.
  float PixelWidth() const {
    // The difference between two neighbouring pixels, so the offset of the figure cancels out and
    // only the scale remains.
    return Upper()->ViewToWorld(CPoint(11, 0)).x - Upper()->ViewToWorld(CPoint(10, 0)).x;
  }

  // Windows reports the left button as held in the press and move messages but not in the release,
  // so only Release leaves out MK_LBUTTON.
  void Press(CPoint p, UINT keys = 0) { Send(WM_LBUTTONDOWN, MK_LBUTTON | keys, p); }
  void Move(CPoint p, UINT keys = 0) { Send(WM_MOUSEMOVE, MK_LBUTTON | keys, p); }
  void Release(CPoint p, UINT keys = 0) { Send(WM_LBUTTONUP, keys, p); }
  // Follows the order in which Windows sends the messages: press, release, double click, release.
  // The first press therefore acts as an ordinary click before the double click arrives.
  void DoubleClick(CPoint p, UINT keys = 0) {
    Press(p, keys);
    Release(p, keys);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON | keys, p);
    Release(p, keys);
  }
  void Key(UINT vk, UINT keys = 0) { SimulateKeyStroke(view, vk, keys); }
  // SendMessage returns only when the view has handled the message, so a script can check the
  // outcome on its next line.
  void Send(UINT message, UINT flags, CPoint p) { view->SendMessage(message, flags, MAKELPARAM(p.x, p.y)); }

  // Declared before the window on purpose: members are destroyed in reverse order, so the window
  // goes first while its document still exists.
  CBoxDocument document;
  CBoxRecord *a, *b, *c, *h, *m, *d;
  std::unique_ptr<BoxWindow> window;
  // Belongs to the window and is valid only as long as that is.
  CBoxView* view;
};

// The text serves both as the description of the case and as the source of its test name.
struct ToolCase {
  const char* what;
  std::function<void(Scene&)> script;
};

class SelectToolTest : public ::testing::TestWithParam<ToolCase> {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(EnsureDrawTestPlatform()); }
  // Each test gets its own application object. It outlives the scene, which is local to the test
  // body.
  void SetUp() override { app = std::make_unique<CDrawTestApp>(); }
  void TearDown() override { app.reset(); }
  std::unique_ptr<CDrawTestApp> app;
};

TEST_P(SelectToolTest, Script) {
  // A new scene for each case, so a script may move or delete boxes without affecting the next
  // one. An ASSERT that fails inside a script leaves only the script, and the checks below still
  // run.
  Scene scene;
  GetParam().script(scene);
  // However the script ended, no drag is left open.
  EXPECT_FALSE(scene.view->IsDragRecording());
  EXPECT_EQ(CVnDrawView::GetCaptureView(), nullptr);
}

const ToolCase kToolCases[] = {
    {"a click on empty space clears the selection",
     [](Scene& s) {
       s.Select(s.a, FALSE);
       // The point (600, 950) lies above all the boxes, whose tops are at 800 or lower.
       s.Press(s.At(600, 950));
       s.Release(s.At(600, 950));
       EXPECT_EQ(s.Selection(), "");
       EXPECT_EQ(s.Tool()->GetMode(), CSelectDrawTool::kNone);
       EXPECT_EQ(s.document.GetUndoList()->GetUndoCount(), 0) << "an empty drag leaves no undo entry";
     }},
    {"a click on an object selects it, a Ctrl+click adds another",
     [](Scene& s) {
       s.Press(s.Centre(s.a));
       s.Release(s.Centre(s.a));
       s.Press(s.Centre(s.c), MK_CONTROL);
       s.Release(s.Centre(s.c), MK_CONTROL);
       EXPECT_EQ(s.Selection(), "AC");
       EXPECT_EQ(s.Upper()->GetCurrentObject(), s.Object(s.c));
       // Two objects are selected at this point, so a plain click has to drop both and keep only
       // B.
       s.Press(s.Centre(s.b));
       s.Release(s.Centre(s.b));
       EXPECT_EQ(s.Selection(), "B") << "without Ctrl the selection is replaced";
     }},
    {"a one-pixel move starts moving the selection",
     [](Scene& s) {
       const CPoint p = s.Centre(s.a);
       const float pixel = s.PixelWidth();
       s.Press(p);
       s.Move(CPoint(p.x + 1, p.y));
       // The mode and the capture are checked before the release, because the release ends the
       // drag.
       EXPECT_EQ(s.Tool()->GetMode(), CSelectDrawTool::kMove);
       EXPECT_EQ(CVnDrawView::GetCaptureView(), s.view);
       s.Release(CPoint(p.x + 1, p.y));
       EXPECT_NEAR(s.a->m_left, 100.0f + pixel, 0.01f);
       EXPECT_NEAR(s.a->m_right, 300.0f + pixel, 0.01f);
       EXPECT_FLOAT_EQ(s.a->m_top, 800.0f);
       EXPECT_EQ(s.Selection(), "A");
     }},
    {"a fixed object starts a rubber band instead",
     [](Scene& s) {
       // The press lands on C, which cannot be moved, so dragging it 10 pixels draws a band. The
       // band starts inside C and therefore selects it.
       const CPoint p = s.Centre(s.c);
       s.Press(p);
       s.Move(CPoint(p.x + 10, p.y + 10));
       EXPECT_EQ(s.Tool()->GetMode(), CSelectDrawTool::kBand);
       s.Release(CPoint(p.x + 10, p.y + 10));
       EXPECT_EQ(s.Selection(), "C");
       EXPECT_FLOAT_EQ(s.c->m_left, 700.0f) << "it did not move";
     }},
    {"a handle of the only selected object wins over the object under it",
     [](Scene& s) {
       s.Select(s.a, FALSE);
       const CRect square = s.Object(s.a)->GetHandleRect(3);
       const CPoint p(square.left + 2, square.top + 2);
       // Makes sure that the case tests what it claims: without the handle, this press would hit
       // B.
       ASSERT_EQ(s.view->HitTest(p), s.Object(s.b)) << "the press lies inside B";
       const float pixel = s.PixelWidth();
       s.Press(p);
       s.Move(CPoint(p.x + 20, p.y));
       EXPECT_EQ(s.Tool()->GetMode(), CSelectDrawTool::kHandle);
       EXPECT_EQ(s.Tool()->GetHandle(), 3);
       s.Release(CPoint(p.x + 20, p.y));
       // The press is 2 pixels inside the handle square and not exactly on the edge, hence the
       // tolerance of two pixels.
       EXPECT_NEAR(s.a->m_right, 300.0f + 20 * pixel, 2 * pixel);
       EXPECT_FLOAT_EQ(s.a->m_left, 100.0f);
       EXPECT_FLOAT_EQ(s.b->m_left, 300.0f) << "B stays";
       EXPECT_EQ(s.Selection(), "A");
     }},
    {"a rubber band without Ctrl replaces the selection",
     [](Scene& s) {
       s.Select(s.a, FALSE);
       // The band runs from empty space above B down into it and covers x 350 to 450 and y 700 to
       // 950. It touches only part of B, which is enough to select it, and stays clear of A, which
       // ends at x = 300.
       const CPoint from = s.At(450, 950), to = s.At(350, 700);
       s.Press(from);
       // A first step of one pixel, still far from B, shows that the old selection goes when the
       // band starts and not when it ends.
       s.Move(CPoint(from.x - 1, from.y + 1));
       EXPECT_EQ(s.Selection(), "") << "cleared at the first movement";
       s.Move(to);
       s.Release(to);
       EXPECT_EQ(s.Selection(), "B");
     }},
    {"a rubber band with Ctrl adds to the selection",
     [](Scene& s) {
       s.Select(s.a, FALSE);
       const CPoint from = s.At(450, 950), to = s.At(350, 700);
       // Ctrl is held through press, move and release. A stays selected and B is added after it,
       // which gives "AB" in selection order.
       s.Press(from, MK_CONTROL);
       s.Move(to, MK_CONTROL);
       s.Release(to, MK_CONTROL);
       EXPECT_EQ(s.Selection(), "AB");
     }},
    {"a zero-size band selects the object under it",
     [](Scene& s) {
       const CPoint p = s.Centre(s.c);
       s.Press(p);
       // A move message to the same point, so the band has no size. C is used because a movable
       // object would not start a band.
       s.Move(p);
       s.Release(p);
       EXPECT_EQ(s.Selection(), "C");
     }},
    {"a selection whose first object moves only across moves only across",
     [](Scene& s) {
       // The order matters: H comes first and decides the directions for the whole selection,
       // although the drag below takes hold of A.
       s.Select(s.h, FALSE);
       s.Select(s.a, TRUE);
       const CPoint p = s.Centre(s.a);
       const float pixel = s.PixelWidth();
       s.Press(p);
       // Moves 20 pixels right and 20 down. Both left edges must follow by the same distance,
       // while the bottoms stay at 200 and 600.
       s.Move(CPoint(p.x + 20, p.y + 20));
       s.Release(CPoint(p.x + 20, p.y + 20));
       EXPECT_NEAR(s.h->m_left, 100.0f + 20 * pixel, 0.05f);
       EXPECT_NEAR(s.a->m_left, 100.0f + 20 * pixel, 0.05f);
       EXPECT_FLOAT_EQ(s.h->m_bottom, 200.0f);
       EXPECT_FLOAT_EQ(s.a->m_bottom, 600.0f) << "A may move down but the selection does not";
     }},
    {"Enter, Insert and Delete with Ctrl do nothing",
     [](Scene& s) {
       // Properties and insertion are switched on first, so that nothing happening can only be due
       // to Ctrl.
       s.Object(s.a)->m_bProperties = TRUE;
       s.Upper()->m_bCanInsert = TRUE;
       s.Select(s.a, FALSE);
       s.view->SetFocus();
       for (UINT vk : {VK_RETURN, VK_INSERT, VK_DELETE}) s.Key(vk, MK_CONTROL);
       EXPECT_EQ(s.Object(s.a)->m_nPropertiesShown, 0);
       EXPECT_EQ(s.Upper()->m_nInserted, 0);
       // A, B, C, H and M; D is in the list of the lower figure.
       EXPECT_EQ(s.document.List(kUpperBoxes)->GetRecordCount(), 5);
     }},
    {"Enter, Insert and Delete alone: properties, insert, delete",
     [](Scene& s) {
       s.Object(s.a)->m_bProperties = TRUE;
       s.Upper()->m_bCanInsert = TRUE;
       s.Select(s.a, FALSE);
       s.Key(VK_RETURN);
       EXPECT_EQ(s.Object(s.a)->m_nPropertiesShown, 1);
       s.Key(VK_INSERT);
       EXPECT_EQ(s.Upper()->m_nInserted, 1);
       // Delete comes last because it removes A, which the Enter step needs. Five boxes become
       // four, so the insertion before it was only counted and added no record to this list.
       s.Key(VK_DELETE);
       EXPECT_EQ(s.document.List(kUpperBoxes)->GetRecordCount(), 4);
       EXPECT_EQ(s.document.List(kUpperBoxes)->IndexOf(s.a), -1);
     }},
    {"Tab and Shift+Tab step through the objects",
     [](Scene& s) {
       // Starting at B leaves a neighbour on each side. Back gives A, and two steps forward give B
       // and C, the order in which the boxes were added.
       s.Select(s.b, FALSE);
       s.Key(VK_TAB, MK_SHIFT);
       EXPECT_EQ(s.Selection(), "A");
       s.Key(VK_TAB);
       EXPECT_EQ(s.Selection(), "B");
       s.Key(VK_TAB);
       EXPECT_EQ(s.Selection(), "C");
       s.Key(VK_TAB, MK_CONTROL);
       EXPECT_EQ(s.Selection(), "C") << "Ctrl+Tab is not the tool's";
     }},
    {"Shift+double-click takes an object out of the selection and opens nothing",
     [](Scene& s) {
       s.Object(s.a)->m_bProperties = TRUE;
       // A is added last and so becomes the current object. Its properties are switched on, so the
       // zero count below shows that Shift kept them closed.
       s.Select(s.b, FALSE);
       s.Select(s.a, TRUE);
       // The first press lands on the current object and keeps the selection.
       s.DoubleClick(s.Centre(s.a), MK_SHIFT);
       EXPECT_EQ(s.Selection(), "B");
       EXPECT_EQ(s.Object(s.a)->m_nPropertiesShown, 0);
     }},
    {"a double click opens the properties of the object",
     [](Scene& s) {
       s.Object(s.a)->m_bProperties = TRUE;
       // The first click selects A and the second opens its properties, exactly once.
       s.DoubleClick(s.Centre(s.a));
       EXPECT_EQ(s.Selection(), "A");
       EXPECT_EQ(s.Object(s.a)->m_nPropertiesShown, 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Scripts, SelectToolTest, ::testing::ValuesIn(kToolCases),
                         [](const ::testing::TestParamInfo<ToolCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a test
                           // name, so the rest is dropped: "a zero-size band" begins as
                           // "azerosizeband". Two descriptions must therefore differ in more than
                           // spaces and punctuation, as names have to be unique.
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
