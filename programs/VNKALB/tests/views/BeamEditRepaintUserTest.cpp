// A span, a support or a load cut, deleted or added in a timber beam of
// three spans, by every way a user has (the drawing's selection with Ctrl+X,
// Rediger -> Klipp ut and its menu's "Slett markerte objekter", the grids'
// rows, the tools, Nytt felt), and taken back and given again with Angre
// and Gjenta: at once, without a resize or a switch of windows, the drawing
// of the window where it was done and that of a second window on the
// document show what a drawing made anew from the model shows, and the
// second window's load grid names every load's span by its number now.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/figures/BeamFigObj.h"
#include "beam/ui/figures/BeamFigure.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/figures/SupportFigObj.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafFrame.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadDispatch.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

// What is cut, deleted or added, and the way it is done.
enum class Object { kSpan1, kSpan2, kSpan3, kSupport2, kLoad2 };
enum class Way {
  kCtrlX,        // selected in the drawing, Ctrl+X
  kMenuCut,      // selected in the drawing, Rediger -> Klipp ut
  kDrawingMenu,  // selected in the drawing, its menu's "Slett markerte objekter"
  kDeleteKey,    // selected in the drawing, Delete
  kGridDelete,   // the load's row of the load grid, Alt+Del
  kGridCut,      // the load's row chosen by its header in the load grid, Ctrl+X
};

struct RemovalCase {
  const char* name;
  Object object;
  Way way;
};

// Where the user adds.
enum class Addition {
  kNewSpan,         // Rediger -> Nytt felt
  kTreeNewSpan,     // "Nytt felt" in the data tree's menu
  kSupportInSpan,   // the "Fritt opplagt" tool clicked inside span 2
  kSupportBehind,   // the same behind the beam's end
  kLoadTool,        // the uniform load tool clicked above span 3
  kLoadGridRow,     // a span number typed into the load grid's empty row
  kLoadGridPaste,   // the first load's row copied and pasted into the empty row
  kLoadGridInsert,  // a row inserted before the second load in the load grid, Alt+Ins
};

struct AdditionCase {
  const char* name;
  Addition addition;
};

class BeamEditRepaintUserTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    OpenWindows();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    DesignDocumentWindowTest::TearDown();
  }

  void OpenWindows() {
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    // Three spans of unlike lengths, so that a drawing of the old beam
    // differs from one of the new wherever a span went; the load case "Snø"
    // with loads on every span.
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 7200.0, 4800.0}, m_model.AddSection(30, Glulam()));
    m_snow = m_model.AddUniformCase(3, 10.0);
    m_model.Act([&] {
      m_snow->EditString("Snø", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName);
      // On the third span a point load of 20 kN 1200 mm from its start
      // instead: the drawing has room above the rest of it for a load added
      // with the tool.
      CVnRecordList* loads = Loads();
      loads->RemoveRecordAt(2, 0, nullptr);
      CVnRecord* point =
          loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr));
      point->SetPointer(Bars()->GetRecordAt(2), CEnkLastVnRec::kColSpan);
      point->SetFloat(1200.0f, CEnkLastVnRec::kColDistance);
      point->SetFloat(20.0f, CEnkLastVnRec::kColIntensity1);
    });
    ProcessPendingEvents();
    m_steps = m_document->GetUndoList()->GetUndoCount();
    // A second window on the document, the two tiled one above the other;
    // the second shows the load case: its load grid above the beam with the
    // loads.
    m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    ProcessPendingEvents();
    m_second = dynamic_cast<CLodvi3WaySplitter*>(m_app->Frame()->MDIGetActive());
    ASSERT_NE(m_second, nullptr);
    ASSERT_NE(m_second, m_frame);
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1400, 1000, SWP_NOZORDER);
    m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ, 0);
    ProcessPendingEvents();
    ASSERT_TRUE(desktop_test::ClickTreeItem(m_second, "Snø"));
    ASSERT_NE(LoadGrid(m_second), nullptr);
    ASSERT_NE(Drawing(m_second), nullptr);
    m_app->Frame()->MDIActivate(m_frame);
    ProcessPendingEvents();
  }

  static CKnuteOpplKBGrafView* Drawing(CLodvi3WaySplitter* frame) {
    return dynamic_cast<CKnuteOpplKBGrafView*>(frame->GetBottomView());
  }
  static CSpreadControl* LoadGrid(CLodvi3WaySplitter* frame) {
    auto* view = dynamic_cast<CLastKBAlfaView*>(frame->GetTopView());
    return view ? view->GetLoadGrid() : nullptr;
  }
  CVnRecordList* Bars() { return m_model.Root()->GetBars(); }
  CVnRecordList* Loads() { return m_snow->GetLoads(); }

  // The first window showing the tree's item, its drawing active.
  void Show(const std::string& item) {
    m_app->Frame()->MDIActivate(m_frame);
    ProcessPendingEvents();
    ClickTreeItem(item);
    ASSERT_NE(Drawing(m_frame), nullptr) << item;
  }

  // The middle of what stands for the object in the first window's drawing.
  CPoint PlaceOf(Object object) {
    CKnuteOpplKBGrafView* view = Drawing(m_frame);
    CBeamFigure* beam = view->GetBeamFigure();
    CRect rect;
    switch (object) {
      case Object::kSpan1:
      case Object::kSpan2:
      case Object::kSpan3: {
        CBeamFigObj* span = beam->GetSpan(static_cast<int>(object) - static_cast<int>(Object::kSpan1));
        return beam->FigureToDevice(CVnPoint((span->GetStart() + span->GetEnd()) / 2, -75.0f));
      }
      case Object::kSupport2:
        rect = beam->GetSupport(1)->GetDrawObject(0)->GetDeviceRect();
        break;
      case Object::kLoad2:
        rect = view->GetLoadFigure()->GetLoadObject(1)->GetDeviceRect();
        break;
    }
    return rect.CenterPoint();
  }

  // The object clicked in the first window's drawing: it alone is selected.
  void SelectInDrawing(Object object) {
    CKnuteOpplKBGrafView* view = Drawing(m_frame);
    const CPoint at = PlaceOf(object);
    SimulateClick(view, at);
    ProcessPendingEvents();
    CVnFigure* figure = object == Object::kLoad2 ? static_cast<CVnFigure*>(view->GetLoadFigure())
                                                 : static_cast<CVnFigure*>(view->GetBeamFigure());
    ASSERT_EQ(figure->GetSelectionCount(), 1) << "the object is selected";
    // The program idle after the click: the commands' states follow the
    // selection, as the shortcuts find them.
    m_app->OnIdle(0);
  }

  // A click on the cell (on the row's header for column 0), the program
  // idle afterwards.
  void ClickGridCell(CSpreadControl* grid, int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell));
    SimulateClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
    ProcessPendingEvents();
    m_app->OnIdle(0);
  }

  void Remove(const RemovalCase& c) {
    const bool load = c.object == Object::kLoad2;
    ASSERT_NO_FATAL_FAILURE(Show(load ? "Snø" : "Hovedgeometri"));
    if (c.way == Way::kGridDelete || c.way == Way::kGridCut) {
      // (The main geometry's grids add and delete no rows: spans and
      // supports go in the drawing.)
      CSpreadControl* grid = LoadGrid(m_frame);
      ASSERT_TRUE(load && grid);
      ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, c.way == Way::kGridCut ? 0 : 1, 2));
      if (c.way == Way::kGridCut)
        SimulateKey('X', kSimControl);
      else
        SimulateKey(VK_DELETE, kSimAlt);
      ProcessPendingEvents();
      return;
    }
    ASSERT_NO_FATAL_FAILURE(SelectInDrawing(c.object));
    switch (c.way) {
      case Way::kCtrlX:
        SimulateKey('X', kSimControl);
        break;
      case Way::kMenuCut: {
        ASSERT_TRUE(ClickMenuBarItem(m_app->Frame(), "Rediger"));
        ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 2000));
        ASSERT_TRUE(ClickOpenPopupItem("Klipp ut"));
        break;
      }
      case Way::kDrawingMenu: {
        bool chosen = false;
        context_menu_test::RightClick({Drawing(m_frame), PlaceOf(c.object)}, "Slett markerte objekter",
                                      &chosen);
        ASSERT_TRUE(chosen) << "the drawing's menu offers the deletion";
        break;
      }
      case Way::kDeleteKey:
        SimulateKey(VK_DELETE);
        break;
      case Way::kGridDelete:
      case Way::kGridCut:
        break;
    }
    ProcessPendingEvents();
  }

  void Add(Addition addition) {
    CToolBar* bar = &m_app->Frame()->GetGraphicBar();
    auto clickTool = [&](UINT id, float x, float y, bool loads) {
      ASSERT_NO_FATAL_FAILURE(ClickToolButton(*m_app, bar, id));
      CKnuteOpplKBGrafView* view = Drawing(m_frame);
      CVnFigure* figure = loads ? static_cast<CVnFigure*>(view->GetLoadFigure())
                                : static_cast<CVnFigure*>(view->GetBeamFigure());
      SimulateClick(view, figure->FigureToDevice(CVnPoint(x, y)));
      ProcessPendingEvents();
      ASSERT_NO_FATAL_FAILURE(ClickToolButton(*m_app, bar, CKnuteOpplKBGrafFrame::kCmdEdit));
    };
    switch (addition) {
      case Addition::kNewSpan:
        ASSERT_NO_FATAL_FAILURE(Show("Hovedgeometri"));
        ASSERT_TRUE(ClickMenuBarItem(m_app->Frame(), "Rediger"));
        ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 2000));
        ASSERT_TRUE(ClickOpenPopupItem("Nytt felt"));
        break;
      case Addition::kTreeNewSpan: {
        ASSERT_NO_FATAL_FAILURE(Show("Hovedgeometri"));
        CTreeViewEx* tree = m_frame->GetTreeView();
        CRect item;
        ASSERT_TRUE(tree->GetItemRect(tree->GetSelectedItemRef().GetHandle(), &item, TRUE));
        bool chosen = false;
        context_menu_test::RightClick({tree, item.CenterPoint()}, "Nytt felt", &chosen);
        ASSERT_TRUE(chosen) << "the tree's menu offers Nytt felt";
        break;
      }
      case Addition::kSupportInSpan:
        ASSERT_NO_FATAL_FAILURE(Show("Hovedgeometri"));
        clickTool(CKnuteOpplKBGrafFrame::kCmdSimple, 9000.0f, -250.0f, false);
        break;
      case Addition::kSupportBehind:
        ASSERT_NO_FATAL_FAILURE(Show("Hovedgeometri"));
        clickTool(CKnuteOpplKBGrafFrame::kCmdSimple, 21000.0f, -250.0f, false);
        break;
      case Addition::kLoadTool:
        ASSERT_NO_FATAL_FAILURE(Show("Snø"));
        clickTool(CKnuteOpplKBGrafFrame::kCmdUniformLoad, 16800.0f, 300.0f, true);
        break;
      case Addition::kLoadGridRow: {
        ASSERT_NO_FATAL_FAILURE(Show("Snø"));
        CSpreadControl* grid = LoadGrid(m_frame);
        ASSERT_NE(grid, nullptr);
        // The empty row below the loads, reached with the keys from the
        // first.
        ASSERT_TRUE(desktop_test::ClickCellText(grid, 1, 1));
        for (int row = 1; row < 4; ++row) SimulateKey(VK_DOWN);
        ProcessPendingEvents();
        ASSERT_EQ(grid->GetActiveRow(), 4);
        SimulateText("3");
        SimulateKey(VK_TAB);
        break;
      }
      case Addition::kLoadGridPaste: {
        ASSERT_NO_FATAL_FAILURE(Show("Snø"));
        CSpreadControl* grid = LoadGrid(m_frame);
        ASSERT_NE(grid, nullptr);
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 0, 1));
        SimulateKey('C', kSimControl);
        ProcessPendingEvents();
        ASSERT_TRUE(desktop_test::ClickCellText(grid, 1, 1));
        for (int row = 1; row < 4; ++row) SimulateKey(VK_DOWN);
        ProcessPendingEvents();
        ASSERT_EQ(grid->GetActiveRow(), 4);
        m_app->OnIdle(0);
        SimulateKey('V', kSimControl);
        break;
      }
      case Addition::kLoadGridInsert: {
        ASSERT_NO_FATAL_FAILURE(Show("Snø"));
        CSpreadControl* grid = LoadGrid(m_frame);
        ASSERT_NE(grid, nullptr);
        ASSERT_NO_FATAL_FAILURE(ClickGridCell(grid, 1, 2));
        SimulateKey(VK_INSERT, kSimAlt);
        break;
      }
    }
    ProcessPendingEvents();
  }

  // The drawing of the window as it shows now, against the same drawing
  // made anew from the model (its figures built again and painted whole).
  void ExpectDrawingFollows(CLodvi3WaySplitter* frame, const std::string& what) {
    CKnuteOpplKBGrafView* view = Drawing(frame);
    ASSERT_NE(view, nullptr) << what;
    // The window's picture, painted where it was asked to be; on a desktop
    // what the screen shows once the paints asked for have come.
    auto grab = [&](CWindowImage& image) {
      ProcessPendingEvents();
      if (!m_bScreen) return image.Grab(view) != FALSE;
      ProcessEvents(300);
      return image.GrabShown(view) != FALSE;
    };
    CWindowImage shown;
    ASSERT_TRUE(grab(shown)) << what;
    view->SendMessage(VNM_DATAREPLACED, 0, 0);
    view->RedrawWindow();
    CWindowImage fresh;
    ASSERT_TRUE(grab(fresh)) << what;
    const int differences = shown.CountDifferences(fresh, 24);
    if (differences > 0) {
      m_shots.Save(shown, what + ".png");
      m_shots.Save(fresh, what + "-fresh.png");
    }
    EXPECT_EQ(differences, 0) << what << ": the drawing as shown differs from one made anew ("
                              << m_shots.Path(what + ".png") << ")";
  }

  // The second window's load grid: every load's span by its number in the
  // span list as it is now, and no row beyond the loads.
  void ExpectSpanNumbers(const std::string& what) {
    CSpreadControl* grid = LoadGrid(m_second);
    ASSERT_NE(grid, nullptr) << what;
    std::vector<std::string> expected, shown;
    for (int i = 0; i < Loads()->GetRecordCount(); ++i) {
      const int index = Bars()->IndexOf(Loads()->GetRecordAt(i)->GetPointer(CEnkLastVnRec::kColSpan));
      expected.push_back(index < 0 ? std::string() : std::to_string(index + 1));
      shown.push_back(grid->GetCellText(1, i + 1));
    }
    EXPECT_EQ(shown, expected) << what << ": the loads' spans in the second window";
    EXPECT_EQ(grid->GetCellText(1, Loads()->GetRecordCount() + 1), "") << what;
  }

  void ExpectEverythingFollows(const std::string& what) {
    ExpectDrawingFollows(m_frame, what + "-window1");
    ExpectDrawingFollows(m_second, what + "-window2");
    ExpectSpanNumbers(what);
  }

  // Ctrl+Z or Ctrl+Y in the first window, the commands' states brought up
  // to date first as the idle program does.
  void Key(UINT vk) {
    m_app->Frame()->MDIActivate(m_frame);
    m_app->OnIdle(0);
    SimulateKey(vk, kSimControl);
    ProcessPendingEvents();
  }

  // The action done, taken back, given again and taken back, each step
  // followed everywhere; the model is as before afterwards.
  void CheckSteps(const std::string& name, const std::function<void()>& action, int bars, int loads) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Bars()->GetRecordCount(), 3);
    ASSERT_EQ(Loads()->GetRecordCount(), 3);
    action();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Bars()->GetRecordCount(), bars);
    EXPECT_EQ(Loads()->GetRecordCount(), loads);
    ExpectEverythingFollows(name);
    Key('Z');
    ASSERT_EQ(Bars()->GetRecordCount(), 3) << "Angre";
    ASSERT_EQ(Loads()->GetRecordCount(), 3) << "Angre";
    ExpectEverythingFollows(name + "-undone");
    Key('Y');
    EXPECT_EQ(Bars()->GetRecordCount(), bars) << "Gjenta";
    EXPECT_EQ(Loads()->GetRecordCount(), loads) << "Gjenta";
    ExpectEverythingFollows(name + "-redone");
    Key('Z');
    ASSERT_EQ(Bars()->GetRecordCount(), 3);
    ASSERT_EQ(Loads()->GetRecordCount(), 3);
    ASSERT_EQ(m_document->GetUndoList()->GetUndoCount(), m_steps) << "one step, taken back";
  }

  // The drawings are compared as the screen shows them.
  bool m_bScreen = false;
  int m_steps = 0;
  CViewShots m_shots;
};

// Every way of taking away or adding in the table, each done, taken back
// with Angre, given again with Gjenta and taken back once more.
TEST_F(BeamEditRepaintUserTest, EveryCutDeletionOrAdditionIsShownAtOnceInEveryWindow) {
  const RemovalCase removals[] = {
      {"span1-ctrlx", Object::kSpan1, Way::kCtrlX},
      {"span2-ctrlx", Object::kSpan2, Way::kCtrlX},
      {"span3-ctrlx", Object::kSpan3, Way::kCtrlX},
      {"support2-ctrlx", Object::kSupport2, Way::kCtrlX},
      {"load2-ctrlx", Object::kLoad2, Way::kCtrlX},
      {"span2-menucut", Object::kSpan2, Way::kMenuCut},
      {"support2-menucut", Object::kSupport2, Way::kMenuCut},
      {"load2-menucut", Object::kLoad2, Way::kMenuCut},
      {"span2-drawingmenu", Object::kSpan2, Way::kDrawingMenu},
      {"support2-drawingmenu", Object::kSupport2, Way::kDrawingMenu},
      {"load2-drawingmenu", Object::kLoad2, Way::kDrawingMenu},
      {"span2-deletekey", Object::kSpan2, Way::kDeleteKey},
      {"support2-deletekey", Object::kSupport2, Way::kDeleteKey},
      {"load2-griddelete", Object::kLoad2, Way::kGridDelete},
      {"load2-gridcut", Object::kLoad2, Way::kGridCut},
  };
  for (const RemovalCase& c : removals) {
    const bool load = c.object == Object::kLoad2;
    const bool span = c.object == Object::kSpan1 || c.object == Object::kSpan2 || c.object == Object::kSpan3;
    // A span goes with its load (the question answered Ja); a support
    // merges its two spans and keeps the loads.
    CheckSteps(
        c.name, [&] { Remove(c); }, load ? 3 : 2, load || span ? 2 : 3);
    if (HasFatalFailure()) return;
  }
  const AdditionCase additions[] = {
      {"newspan", Addition::kNewSpan},
      {"treenewspan", Addition::kTreeNewSpan},
      {"supportinspan", Addition::kSupportInSpan},
      {"supportbehind", Addition::kSupportBehind},
      {"loadtool", Addition::kLoadTool},
      {"loadgridrow", Addition::kLoadGridRow},
      {"loadgridpaste", Addition::kLoadGridPaste},
      {"loadgridinsert", Addition::kLoadGridInsert},
  };
  for (const AdditionCase& c : additions) {
    const bool load = c.addition == Addition::kLoadTool || c.addition == Addition::kLoadGridRow ||
                      c.addition == Addition::kLoadGridPaste || c.addition == Addition::kLoadGridInsert;
    // A support set inside span 2 cuts its uniform load in two, one over
    // each part.
    const bool cut = c.addition == Addition::kSupportInSpan;
    CheckSteps(
        c.name, [&] { Add(c.addition); }, load ? 3 : 4, load || cut ? 4 : 3);
    if (HasFatalFailure()) return;
  }
}

// On a desktop (an X server paints a window only when asked): the span
// cut from the drawing with Ctrl+X, with its menu (which covered a part of
// the drawing while it was open) and with Rediger -> Klipp ut leaves the
// screen showing the beam as it is now.
class DesktopBeamEditRepaintTest : public BeamEditRepaintUserTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    m_bScreen = true;
    ActivateWindow(m_app->Frame());
    OpenWindows();
  }
};

TEST_F(DesktopBeamEditRepaintTest, ASpanCutFromTheDrawingLeavesTheScreenShowingTheBeamAsItIs) {
  const RemovalCase cuts[] = {{"desktop-span2-ctrlx", Object::kSpan2, Way::kCtrlX},
                              {"desktop-span2-drawingmenu", Object::kSpan2, Way::kDrawingMenu},
                              {"desktop-support2-menucut", Object::kSupport2, Way::kMenuCut}};
  for (const RemovalCase& c : cuts) {
    CheckSteps(
        c.name, [&] { Remove(c); }, 2, c.object == Object::kSpan2 ? 2 : 3);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
