// The draw view's commands and their states, its context menu, the options
// dialog it fills and applies, and the settings a template's views keep
// from the last one closed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/tests/DrawTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Menu.h"
#include "platform/gui/PointerSimulation.h"

namespace {

// The state an update handler gives a command.
class CStateUI : public CCmdUI {
 public:
  // The update handler's answers are stored as numbers so that a table can hold them: 1 or 0 for
  // enabled, and 2 for a set radio mark to tell it from a plain check of 1.
  void Enable(BOOL bOn) override { enabled = bOn ? 1 : 0; }
  void SetCheck(int nCheck) override { check = nCheck; }
  void SetRadio(BOOL bOn) override { check = bOn ? 2 : 0; }
  // Stays at -1 when no handler sets it, which is distinct from a command that was disabled.
  int enabled = -1;
  int check = -1;
};

// DoUpdate asks the view for the command's state without running the command. As in MFC, FALSE
// means that a missing handler does not disable it, so the -1 values remain visible.
CStateUI StateOf(CVnDrawView* view, UINT id) {
  CStateUI ui;
  ui.m_nID = id;
  ui.DoUpdate(view, FALSE);
  return ui;
}

// The window is not opened in SetUp, because tests choose whether it has bars and some prepare the
// application or the view options first.
class DrawViewCommandsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(EnsureDrawTestPlatform()); }
  void SetUp() override {
    app = std::make_unique<CDrawTestApp>();
    a = document.AddBox(kUpperBoxes, 100, 600, 300, 800, kFreeBox, "A");
    b = document.AddBox(kUpperBoxes, 400, 600, 600, 800, kFreeBox, "B");
  }
  void TearDown() override {
    // The responder is static and holds references to locals of the menu test, so it must be gone
    // before another test opens a menu.
    CMenu::SetPopupResponder(nullptr);
    // Also static: a test that narrows the options would otherwise pass them on to the views of
    // later tests.
    CBoxView::s_nextOptions = 0x33;
    // Closing a view hands its settings to the application, which therefore has to outlive the
    // window.
    window.reset();
    app.reset();
  }
  // The new window is built before the assignment destroys the old one. A test that wants the
  // settings carried over must call Close first, and a view pointer from an earlier Open is
  // invalid afterwards.
  CBoxView* Open(BOOL bars = FALSE) {
    window = std::make_unique<BoxWindow>(document, 420, 620, bars);
    return window->View();
  }

  std::unique_ptr<CDrawTestApp> app;
  CBoxDocument document;
  CBoxRecord *a, *b;
  std::unique_ptr<BoxWindow> window;
};

struct StateCase {
  const char* what;
  UINT id;
  // May be empty; the case then asks for the state of a freshly opened view.
  std::function<void(CBoxView*)> setup;
  int enabled;
  int check;  // -1: not set, 2: radio
};

TEST_F(DrawViewCommandsTest, CommandsAreEnabledOnlyWhenTheyCanAct) {
  // Cases without a setup rest on the view's defaults: zoom 1, between the limits 0.25 and 4, snap
  // on, grid and crosshair off. The options command is disabled because no responder is installed,
  // and that is what the application answers from.
  const StateCase cases[] = {
      {"crosshair, off", CVnDrawView::kCmdCrosshair, nullptr, 1, 0},
      {"crosshair, on", CVnDrawView::kCmdCrosshair, [](CBoxView* v) { v->SetCrosshairVisible(TRUE); }, 1, 1},
      {"crosshair without the crosshair options", CVnDrawView::kCmdCrosshair,
       [](CBoxView* v) { v->SetViewOptions(CVnDrawView::kOptionGridX); }, 0, 0},
      {"grid", CVnDrawView::kCmdGrid, [](CBoxView* v) { v->SetGridVisible(TRUE); }, 1, 1},
      {"grid without the grid options", CVnDrawView::kCmdGrid,
       [](CBoxView* v) { v->SetViewOptions(CVnDrawView::kOptionCrosshairHorz); }, 0, 0},
      {"snap", CVnDrawView::kCmdSnap, nullptr, 1, 1},
      {"zoom in at the largest zoom", CVnDrawView::kCmdZoomIn, [](CBoxView* v) { v->SetZoom(4.0f); }, 0, -1},
      {"zoom out at the smallest zoom", CVnDrawView::kCmdZoomOut, [](CBoxView* v) { v->SetZoom(0.25f); }, 0,
       -1},
      {"zoom out", CVnDrawView::kCmdZoomOut, nullptr, 1, -1},
      {"options without a dialog", CVnDrawView::kCmdOptions, nullptr, 0, -1},
      {"colours", CVnDrawView::kCmdColors, nullptr, 1, -1},
      {"the selection tool", CVnDrawView::kCmdSelectTool, nullptr, 1, 2},
      {"delete without a selection", CVnDrawView::kCmdDelete, nullptr, 0, -1},
      {"delete with a selection", CVnDrawView::kCmdDelete,
       [](CBoxView* v) { v->Upper()->SelectDrawObject(v->Upper()->Object(0), FALSE, FALSE); }, 1, -1},
      {"cut with a selection", ID_EDIT_CUT,
       [](CBoxView* v) { v->Upper()->SelectDrawObject(v->Upper()->Object(0), FALSE, FALSE); }, 1, -1},
      {"copy", ID_EDIT_COPY,
       [](CBoxView* v) { v->Upper()->SelectDrawObject(v->Upper()->Object(0), FALSE, FALSE); }, 0, -1},
      {"paste", ID_EDIT_PASTE, nullptr, 0, -1},
      {"insert where the figure cannot", CVnDrawView::kCmdInsert, nullptr, 0, -1},
      {"insert where the figure can", CVnDrawView::kCmdInsert,
       [](CBoxView* v) { v->Upper()->m_bCanInsert = TRUE; }, 1, -1},
      {"properties of an object without them", CVnDrawView::kCmdProperties,
       [](CBoxView* v) { v->Upper()->SelectDrawObject(v->Upper()->Object(0), FALSE, FALSE); }, 0, -1},
      {"properties of an object with them", CVnDrawView::kCmdProperties,
       [](CBoxView* v) {
         // The flag belongs to the draw object of the view just opened, so it vanishes with the
         // window and does not reach the next case.
         v->Upper()->Object(0)->m_bProperties = TRUE;
         v->Upper()->SelectDrawObject(v->Upper()->Object(0), FALSE, FALSE);
       },
       1, -1},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new application each time: no view settings carried over.
    app = std::make_unique<CDrawTestApp>();
    CBoxView* view = Open();
    if (c.setup) c.setup(view);
    // Only the state is asked and nothing is executed, so the same two boxes serve the whole
    // table.
    const CStateUI ui = StateOf(view, c.id);
    EXPECT_EQ(ui.enabled, c.enabled);
    EXPECT_EQ(ui.check, c.check);
    // Window first, then application: the next pass makes its own pair and finds no stored
    // settings.
    window.reset();
    app.reset();
  }
}

TEST_F(DrawViewCommandsTest, TheToggleCommandsFlipTheirSettings) {
  CBoxView* view = Open();
  // Each toggle starts from its default, so grid goes on, snap goes off and the crosshair goes on.
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdGrid, 0);
  EXPECT_TRUE(view->IsGridVisible());
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdSnap, 0);
  EXPECT_FALSE(view->GetSnap());
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdCrosshair, 0);
  EXPECT_TRUE(view->IsCrosshairVisible());
  // The crosshair follows a plain mouse move with no button, in client coordinates.
  view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(50, 60));
  EXPECT_EQ(view->GetCrosshairPosition(), CPoint(50, 60));
  // Switched off, the crosshair takes its lines with it.
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdCrosshair, 0);
  EXPECT_FALSE(view->IsCrosshairVisible());
  // (-1, -1) stands for no crosshair line drawn.
  EXPECT_EQ(view->GetCrosshairPosition(), CPoint(-1, -1));
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdColors, 0);
  EXPECT_EQ(app->m_nColorsEdited, 1);
  view->Upper()->SelectDrawObject(view->Upper()->Object(0), FALSE, FALSE);
  // Cut takes the same path as the delete command here: one of two records remains, and the undo
  // entry bears the delete command's name.
  view->SendMessage(WM_COMMAND, ID_EDIT_CUT, 0);
  EXPECT_EQ(document.List(kUpperBoxes)->GetRecordCount(), 1) << "Cut deletes the selection";
  EXPECT_EQ(LoadString(document.GetUndoList()->GetUndoNameId()), "Slett markerte objekter");
}

TEST_F(DrawViewCommandsTest, TheContextMenuOffersWhatTheFigureAllows) {
  CBoxView* view = Open();
  struct Item {
    UINT id;
    std::string text;
    bool enabled;
  };
  std::vector<Item> items;
  UINT choice = 0;
  // Called in place of showing the menu; what it returns is taken as the chosen command, 0 for
  // none. Both locals are captured by reference, so the test can change the choice later and read
  // the items after each popup.
  CMenu::SetPopupResponder([&](const CMenu& menu, CPoint) {
    items.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      // Separators have the id 0. They get an empty text and count as disabled, since looking them
      // up by command id would make no sense.
      const UINT id = menu.GetMenuItemID(i);
      items.push_back({id, id ? menu.GetMenuString(id, MF_BYCOMMAND) : std::string(),
                       id && !(menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED)});
    }
    return choice;
  });
  // Nothing selected: only the options and colours (the options only with
  // a dialog to show).
  const CPoint empty = view->Upper()->FigureToDevice(CVnPoint(900.0f, 950.0f));
  // The point (900, 950) lies outside A, which spans 100 to 300, and B, which spans 400 to 600, so
  // the press selects nothing.
  view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(empty.x, empty.y));
  // Fatal on a mismatch, because the arrays below hold seven entries and are indexed by the item's
  // position.
  ASSERT_EQ(items.size(), 7u);
  const char* texts[] = {
      "Slett markerte objekter", "Sett inn", "", "Alternativer...", "Farger...", "", "Egenskaper..."};
  const UINT ids[] = {26016, 26017, 0, 26073, 26074, 0, 26019};
  // Only the colours are on: nothing is selected, the figure refuses insertion and no options
  // responder exists.
  const bool enabled[] = {false, false, false, false, true, false, false};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].text, texts[i]) << i;
    EXPECT_EQ(items[i].id, ids[i]) << i;
    EXPECT_EQ(items[i].enabled, enabled[i]) << i;
  }
  // A selection the figure may delete, an object with properties, a dialog
  // of options: all offered; choosing delete deletes.
  app->m_optionsResponder = [](CVnDrawOptions&) { return FALSE; };
  view->Upper()->m_bCanInsert = TRUE;
  view->Upper()->Object(1)->m_bProperties = TRUE;
  view->Upper()->SelectDrawObject(view->Upper()->Object(1), FALSE, FALSE);
  // The responder returns this on the next popup, so the menu runs the delete command for B.
  choice = CVnDrawView::kCmdDelete;
  // The press hits empty ground again, yet the selection made above is kept and decides what the
  // menu offers.
  view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(empty.x, empty.y));
  ASSERT_EQ(items.size(), 7u);
  // Positions 2 and 5 are left out, as they are the separators.
  for (size_t i : {0u, 1u, 3u, 4u, 6u}) EXPECT_TRUE(items[i].enabled) << i;
  EXPECT_EQ(document.List(kUpperBoxes)->GetRecordCount(), 1);
  EXPECT_EQ(document.List(kUpperBoxes)->IndexOf(b), -1);
  EXPECT_EQ(window->frame->m_log.back().rfind("right", 0), 0u) << "the frame heard the right press first";
}

TEST_F(DrawViewCommandsTest, TheOptionsDialogGetsTheViewsValuesAndLimits) {
  // Opened with bars, so that the frame has a status bar and a ruler to report; it makes no tool
  // bar.
  CBoxView* view = Open(TRUE);
  app->m_optionsResponder = [](CVnDrawOptions&) { return FALSE; };
  view->SetZoom(1.5f);
  view->SetGridSpacing(250.0f);
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdOptions, 0);
  ASSERT_EQ(app->m_optionsShown.size(), 1u);
  // Refers into the vector of recorded dialogs. The next dialog adds an entry that may move the
  // storage, so it must not be used after that.
  const CVnDrawOptions& o = app->m_optionsShown[0];
  // The dialog works in percent while the view holds a factor: 1.5 becomes 150, and the limits
  // 0.25 and 4 become 25 and 400.
  EXPECT_FLOAT_EQ(o.zoomPercent, 150.0f);
  EXPECT_FLOAT_EQ(o.zoomMin, 25.0f);
  EXPECT_FLOAT_EQ(o.zoomMax, 400.0f);
  EXPECT_FLOAT_EQ(o.gridSpacing, 250.0f);
  EXPECT_FLOAT_EQ(o.gridSpacingMin, 1.0f);
  EXPECT_FLOAT_EQ(o.gridSpacingMax, 9999.0f);
  EXPECT_EQ(o.snapToGrid, 1);
  EXPECT_EQ(o.gridVisible, 0);
  EXPECT_EQ(o.statusBarVisible, 1);
  EXPECT_EQ(o.rulersVisible, 1);
  EXPECT_EQ(o.frameToolBarExists, 0);
  const int enabled[CVnDrawOptions::kControlCount] = {0, 1, 1, 1, 1, 1, 1, 1};
  // The addition binds tighter than the stream operator, so a failure prints 23169 plus the index,
  // such as 23172 for index 3.
  for (int i = 0; i < CVnDrawOptions::kControlCount; ++i) EXPECT_EQ(o.enabled[i], enabled[i]) << 23169 + i;

  // Cancel changes nothing.
  app->m_optionsResponder = [](CVnDrawOptions& options) {
    // The responder changes the values and still answers FALSE, which shows that the view applies
    // them only after TRUE.
    options.zoomPercent = 300.0f;
    options.gridVisible = 1;
    options.statusBarVisible = 0;
    return FALSE;
  };
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdOptions, 0);
  EXPECT_FLOAT_EQ(view->GetZoom(), 1.5f);
  EXPECT_FALSE(view->IsGridVisible());
  EXPECT_TRUE(window->frame->GetFrameStatusBar()->IsWindowVisible());

  // OK applies every value.
  app->m_optionsResponder = [](CVnDrawOptions& options) {
    options.zoomPercent = 300.0f;
    options.gridSpacing = 50.0f;
    options.gridVisible = 1;
    options.snapToGrid = 0;
    options.crosshairVisible = 1;
    options.statusBarVisible = 0;
    options.rulersVisible = 0;
    return TRUE;
  };
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdOptions, 0);
  // 300 percent comes back as the factor 3.
  EXPECT_FLOAT_EQ(view->GetZoom(), 3.0f);
  EXPECT_FLOAT_EQ(view->GetGridSpacing(), 50.0f);
  EXPECT_TRUE(view->IsGridVisible());
  EXPECT_FALSE(view->GetSnap());
  EXPECT_TRUE(view->IsCrosshairVisible());
  // Tests the bar's own style bit. IsWindowVisible would also be false if merely a parent were
  // hidden.
  EXPECT_FALSE(window->frame->GetFrameStatusBar()->GetStyle() & WS_VISIBLE);
  EXPECT_FALSE(window->frame->GetHorzRuler()->GetStyle() & WS_VISIBLE);

  // Without crosshair and grid options their controls are disabled.
  view->SetViewOptions(0);
  // The responder that answers TRUE is still installed, so this dialog is confirmed too; only the
  // values it was given matter here.
  view->SendMessage(WM_COMMAND, CVnDrawView::kCmdOptions, 0);
  const CVnDrawOptions& bare = app->m_optionsShown.back();
  for (int i : {CVnDrawOptions::kCrosshair, CVnDrawOptions::kGrid, CVnDrawOptions::kSnap,
                CVnDrawOptions::kGridSpacing})
    EXPECT_EQ(bare.enabled[i], 0) << 23169 + i;
  // Zoom does not depend on the view options and stays enabled with none of them set.
  EXPECT_EQ(bare.enabled[CVnDrawOptions::kZoom], 1);
}

TEST_F(DrawViewCommandsTest, AViewOpenedAgainGetsTheSettingsOfTheLastOneClosed) {
  CBoxView* first = Open(TRUE);
  EXPECT_EQ(first->GetTemplateId(), CDrawTestApp::kBoxTemplateId);
  // Every value set here differs from the default, so a second view that ignored the stored
  // settings would fail.
  first->SetZoom(2.25f);
  first->SetGridSpacing(250.0f);
  first->SetSnap(FALSE);
  first->SetGridVisible(TRUE);
  first->SetCrosshairVisible(TRUE);
  // Hidden directly, not through the options dialog: the view has to read the bar's state when it
  // closes.
  window->frame->GetFrameStatusBar()->ShowWindow(SW_HIDE);
  // Stores the settings under the template's id. It has to come before the next Open, which builds
  // the new view while the old window object still exists.
  window->Close();
  const CVnDrawViewData* data = app->LookupDrawViewData(CDrawTestApp::kBoxTemplateId);
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->m_fZoom, 2.25f);
  EXPECT_EQ(data->m_nStatusBarVisible, 0);
  // The ruler was left alone and is stored as visible, next to the hidden status bar.
  EXPECT_EQ(data->m_nRulersVisible, 1);
  EXPECT_EQ(data->m_nMainToolBarVisible, 0) << "there is none";

  CBoxView* second = Open(TRUE);
  EXPECT_FLOAT_EQ(second->GetZoom(), 2.25f);
  EXPECT_FLOAT_EQ(second->GetGridSpacing(), 250.0f);
  EXPECT_FALSE(second->GetSnap());
  EXPECT_TRUE(second->IsGridVisible());
  EXPECT_TRUE(second->IsCrosshairVisible());
  EXPECT_FALSE(window->frame->GetFrameStatusBar()->GetStyle() & WS_VISIBLE);
  EXPECT_TRUE(window->frame->GetHorzRuler()->GetStyle() & WS_VISIBLE);
  // Saves the same settings again, crosshair on included, for the third view to find.
  window->Close();

  // A view without crosshair options keeps its own crosshair setting.
  CBoxView::s_nextOptions = CVnDrawView::kOptionGridX | CVnDrawView::kOptionGridY;
  // The options had to be set before this call, as a view takes them when it is made.
  CBoxView* third = Open(TRUE);
  // The stored setting says on. The view keeps its own off, while the zoom below still comes from
  // the store.
  EXPECT_FALSE(third->IsCrosshairVisible());
  EXPECT_FLOAT_EQ(third->GetZoom(), 2.25f);
}

TEST_F(DrawViewCommandsTest, WithoutStoredSettingsTheViewKeepsItsDefaults) {
  CBoxView* view = Open();
  EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
  EXPECT_FLOAT_EQ(view->GetGridSpacing(), 100.0f);
  EXPECT_TRUE(view->GetSnap());
  EXPECT_FALSE(view->IsGridVisible());
  EXPECT_FALSE(view->IsCrosshairVisible());
  // The answer is the view's help id, 0 until one is set.
  EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 0);
  view->SetHelpId(0x20006);
  EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 0x20006);
  EXPECT_EQ(window->frame->m_log.front(), "view") << "the frame learnt its view first";
}

TEST_F(DrawViewCommandsTest, UpdateHintsAndMessagesOfTheFramework) {
  CBoxView* view = Open();
  struct HintCase {
    LPARAM hint;
    bool arrives;  // as the message of the same number
  } hints[] = {{0x8011, true}, {0x8029, true}, {0x802A, true},  {0x8031, true}, {0x8032, true},
               {0, false},     {2, false},     {0x8004, false}, {0x8033, false}};
  for (const HintCase& c : hints) {
    view->m_received.clear();
    // With no sender given, no view is left out of the update.
    document.UpdateAllViews(nullptr, c.hint, nullptr);
    // The hint's message must be the first one received; the check for an empty list comes first
    // because front needs an element.
    const bool arrived = !view->m_received.empty() && view->m_received.front() == static_cast<UINT>(c.hint);
    EXPECT_EQ(arrived, c.arrives) << std::hex << c.hint;
  }
  // 0x8029 (data replaced) makes every figure build its objects anew.
  document.AddBox(kLowerBoxes, 0, 0, 100, 100);
  ASSERT_EQ(view->Lower()->GetFigureObjectCount(), 1) << "an insertion rebuilds the figure";
  // Taken after the insertion has rebuilt the figure, so the comparison below counts only the
  // rebuild caused by the message.
  const int rebuilt = view->Lower()->m_nRebuilt;
  view->SendMessage(VNM_DATAREPLACED, 1, 0);
  EXPECT_EQ(view->Lower()->m_nRebuilt, rebuilt + 1);
  EXPECT_EQ(view->Lower()->GetFigureObjectCount(), 1);
  // Repaint and colour messages answer 1; the refresh message 0.
  EXPECT_EQ(view->SendMessage(VNM_REPAINT, 0, 0), 1);
  EXPECT_EQ(view->SendMessage(VNM_COLORSCHANGED, 0, 0), 1);
  EXPECT_EQ(view->SendMessage(VNM_REFRESH, 0, 0), 0);
  // The change brackets of the grids (1) and tree views (8) do not defer the
  // drawing views; those of all views (0) and drawing views (4) do.
  for (LPARAM kinds : {1, 8}) {
    // No end message follows, since a bracket of these kinds opens nothing in this view. The
    // bracket of kind 8 that a drag sends therefore leaves the drawing views painting.
    view->SendMessage(VNM_BEGINCHANGE, 0, kinds);
    EXPECT_EQ(view->GetUpdateCount(), 0) << kinds;
  }
  view->SendMessage(VNM_BEGINCHANGE, 0, 0);
  // 12 is 4 plus 8: the drawing views are among the kinds named, so it counts although the tree
  // views are named as well. Brackets nest, which gives 2.
  view->SendMessage(VNM_BEGINCHANGE, 0, 12);
  EXPECT_EQ(view->GetUpdateCount(), 2);
  // Each end repeats the kinds of its begin, the inner bracket first, and the count must return to
  // 0 before the view updates normally again.
  view->SendMessage(VNM_ENDCHANGE, 0, 12);
  view->SendMessage(VNM_ENDCHANGE, 0, 0);
  EXPECT_EQ(view->GetUpdateCount(), 0);
}

}  // namespace
