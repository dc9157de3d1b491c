// What the user types or picks in VNKALB's grids reaches the record before
// anything else acts on it, tried through the real windows of a timber beam
// of three 6 m spans: a support type picked in the list and then a click in
// the tree, the run checked against the beam's hand values; a clamped end
// picked without Return and printed at once; every list cell opening on one
// click on its arrow; and a table of the grids' number, list and text cells
// left in every way a user leaves a cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

namespace {

// The support grid's type column and the types' texts.
constexpr int kTypeColumn = 2;
constexpr const char* kFree = "Fri";
constexpr const char* kCantilever = "Utkrager";
constexpr const char* kClamped = "Innspent";
// The beam's second section, of the same glulam.
constexpr const char* kOtherSection = "115x270";
// The uniform load of the load case (kN/m) and the span length (m).
constexpr double kQ = 10.0;
constexpr double kSpan = 6.0;

class PendingInputUserTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(NewBeam());
  }
  void TearDown() override {
    CancelModalWindowSteps();
    CPrintDialog::SetResponder(nullptr);
    CFileDialog::SetResponder(nullptr);
    DesignDocumentWindowTest::TearDown();
  }

  // A new design document: glulam 115x450 (and a second, 115x270), three
  // 6 m spans on simple supports, the load case "Snø" of 10 kN/m on every
  // span, an ultimate and a serviceability combination, the design on. Its
  // window is the active one.
  void NewBeam() {
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_case = BuildSnowBeam(m_model, kQ);
    ASSERT_NE(m_case, nullptr);
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void CloseBeam() {
    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    m_document = nullptr;
    ProcessPendingEvents();
  }

  template <typename View>
  View* Upper() {
    return dynamic_cast<View*>(m_frame->GetTopView());
  }
  CKnuteOpplKBAlfaView* ShowMainGeometry() {
    ClickTreeItem("Hovedgeometri");
    return Upper<CKnuteOpplKBAlfaView>();
  }
  // A click on the cell away from its arrow (the cell becomes the active one).
  static void ClickCell(CSpreadControl* grid, int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell));
    SimulateClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
    ProcessPendingEvents();
  }
  // One click on the arrow of the cell, then on the item of its list.
  static void PickFromList(CSpreadControl* grid, int col, int row, const std::string& item) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell));
    SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
    ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000))
        << "one click opens it";
    ASSERT_TRUE(ClickOpenPopupItem(item)) << item;
    ProcessPendingEvents();
  }
  // Beregning from the tool bar, the dialog answered with OK.
  void Calculate() {
    EXPECT_TRUE(CalculateFromToolBar(*m_app, m_app->Frame())) << "the calculation dialog";
    m_app->OnIdle(0);
  }
  BOOL Designed() const { return (m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) != 0; }
  int SupportType(int node) {
    return m_model.Root()->GetNodes()->GetRecordAt(node)->GetInt(CKnuteOpplKBElem::kColType);
  }
  // The support force of the load case at the node, in kN (the record
  // holds newtons).
  double SupportForce(int node) {
    auto* support = dynamic_cast<CKnuteOpplElem*>(m_model.Root()->GetNodes()->GetRecordAt(node));
    CVnRecord* reaction = support ? support->FindLoadCaseReaction(m_case) : nullptr;
    return reaction ? reaction->GetFloat(2) / 1000.0 : NAN;
  }

  CLastKBRec* m_case = nullptr;
};

}  // namespace

// "Utkrager" picked in support row 4's type list, then a click in the tree:
// the type is stored (the results go invalid at once), the row shows it when
// the geometry comes back, and the run computes a cantilever: no support at
// node 4 and, at node 3, the last span's whole load plus the second span's
// share, 120 kN (the three-moment equation gives no moment over support 2).
TEST_F(PendingInputUserTest, ACantileverPickedInTheListIsStoredAndCalculated) {
  Calculate();
  ASSERT_TRUE(Designed());
  EXPECT_NEAR(SupportForce(3), 0.4 * kQ * kSpan, 0.01) << "three equal spans: 0.4 qL at the end support";
  CKnuteOpplKBAlfaView* view = ShowMainGeometry();
  ASSERT_NE(view, nullptr);
  CSpreadControl* supports = view->GetSupportGrid();
  ASSERT_EQ(supports->GetCellText(kTypeColumn, 4), kFree);
  PickFromList(supports, kTypeColumn, 4, kCantilever);
  EXPECT_EQ(SupportType(3), CKnuteOpplKBElem::kCantilever) << "stored with the pick";
  EXPECT_FALSE(Designed()) << "the results are invalid at once";
  ClickTreeItem("Materialdata");
  view = ShowMainGeometry();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetSupportGrid()->GetCellText(kTypeColumn, 4), kCantilever);
  Calculate();
  ASSERT_TRUE(Designed());
  EXPECT_NEAR(SupportForce(3), 0.0, 0.01);
  EXPECT_NEAR(SupportForce(2), kQ * kSpan + kQ * kSpan / 2 + kQ * kSpan * kSpan / 2 / kSpan, 0.01);
}

// "Innspent" picked in the last support's list without Return, and Ctrl+P
// at once: the support is stored clamped, the results are no longer valid,
// and the report prints "Innspent"; a click in the tree and back keeps it.
TEST_F(PendingInputUserTest, AClampedEndPickedWithoutReturnIsWhatThePrintShows) {
  Calculate();
  ASSERT_TRUE(Designed());
  CKnuteOpplKBAlfaView* view = ShowMainGeometry();
  ASSERT_NE(view, nullptr);
  m_app->messages.clear();
  PickFromList(view->GetSupportGrid(), kTypeColumn, 4, kClamped);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  EXPECT_EQ(SupportType(3), CKnuteOpplKBElem::kFixed);
  EXPECT_FALSE(Designed());
  const std::string pdf = Root() + "/bjelke.pdf";
  CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
    dialog.SetPdfOutput(pdf);
    return IDOK;
  });
  ASSERT_TRUE(SimulateKey('P', kSimControl));
  ProcessEventsUntil([&] { return std::filesystem::exists(pdf); }, 5000);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  EXPECT_NE(text.find(kClamped), std::string::npos) << text;
  ClickTreeItem("Materialdata");
  view = ShowMainGeometry();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetSupportGrid()->GetCellText(kTypeColumn, 4), kClamped);
  EXPECT_EQ(SupportType(3), CKnuteOpplKBElem::kFixed);
}

// Every list cell of the beam's grids opens its list on one click on its
// arrow, clicked from another cell of the grid; the input row's as well.
TEST_F(PendingInputUserTest, EveryListCellOpensOnOneClickOnItsArrow) {
  struct Cell {
    const char* item;  // the tree item of the view
    int grid;          // 0 supports, 1 spans, 2 loads, 3 combination rows
    int col, row;
    const char* choice;  // one of the list's items
  } cells[] = {
      {"Hovedgeometri", 0, 2, 2, kCantilever},    // Oppl.type
      {"Hovedgeometri", 1, 3, 2, kOtherSection},  // id, the section
      {"Snø", 2, 1, 2, "3"},                      // Felt, the span
      {"Snø", 2, 1, 4, "2"},                      // Felt of the input row
      {"Snø", 2, 2, 3, "Punktlast"},              // Ltype, the load type
      {"Brudd 1", 3, 1, 1, "Snø"},                // LTnavn, the load case
      {"Brudd 1", 3, 2, 1, "Variabel feltvis"},   // Ltype, the criterion
      {"Brudd 1", 3, 3, 1, "1,35"},               // Max gamma
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.grid) + " " + std::to_string(c.col));
    ClickTreeItem(c.item);
    CSpreadControl* grid = nullptr;
    auto* geometry = Upper<CKnuteOpplKBAlfaView>();
    auto* loads = Upper<CLastKBAlfaView>();
    auto* rows = Upper<CKombKBAlfaView>();
    if (geometry && c.grid <= 1) {
      grid = c.grid == 0 ? static_cast<CSpreadControl*>(geometry->GetSupportGrid())
                         : static_cast<CSpreadControl*>(geometry->GetSpanGrid());
    } else if (loads && c.grid == 2) {
      grid = loads->GetLoadGrid();
    } else if (rows && c.grid == 3) {
      grid = rows->GetRowGrid();
    }
    ASSERT_NE(grid, nullptr);
    ClickCell(grid, c.col == 1 ? 2 : 1, c.row == 1 ? 2 : c.row - 1);
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, c.col, c.row, &cell));
    SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
    ProcessPendingEvents();
    const std::vector<std::string> items = GetOpenPopupItems();
    EXPECT_NE(std::find(items.begin(), items.end(), c.choice), items.end())
        << "the list opens with its items";
    PressKey(VK_ESCAPE);
    ProcessPendingEvents();
    if (!items.empty()) {
      PressKey(VK_ESCAPE);
      ProcessPendingEvents();
    }
  }
}

// A number, a choice stepped to with the keys in a closed list, and a typed
// section name, each left without Enter in every way a user leaves a cell:
// a click in the graphic pane, a click in the tree, Beregning on the tool
// bar, Fil -> Lagre, Ctrl+F6 to the document's other window, the window's
// close. The value is stored before the step acts: the run's results are
// valid afterwards, the saved document is not modified afterwards.
TEST_F(PendingInputUserTest, EveryKindOfCellIsStoredHoweverTheUserLeavesIt) {
  enum class Kind { spanLength, supportType, sectionName, loadIntensity };
  enum class Leave { pane, tree, calculation, menu, windowSwitch, close };
  const std::pair<Kind, const char*> kinds[] = {{Kind::spanLength, "span length (number)"},
                                                {Kind::supportType, "support type (list)"},
                                                {Kind::sectionName, "section name (text)"},
                                                {Kind::loadIntensity, "load intensity (number)"}};
  const std::pair<Leave, const char*> leaves[] = {
      {Leave::pane, "graphic pane"},     {Leave::tree, "tree"},
      {Leave::calculation, "Beregning"}, {Leave::menu, "Fil -> Lagre"},
      {Leave::windowSwitch, "Ctrl+F6"},  {Leave::close, "the window's close"}};
  int saves = 0;
  for (const auto& [kind, kindName] : kinds) {
    for (const auto& [leave, leaveName] : leaves) {
      SCOPED_TRACE(std::string(kindName) + ", " + leaveName);
      if (!m_document) {
        ASSERT_NO_FATAL_FAILURE(NewBeam());
      }
      CLodvi3WaySplitter* edited = m_frame;
      if (leave == Leave::windowSwitch || leave == Leave::close) {
        m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
        ProcessPendingEvents();
        m_app->Frame()->MDIActivate(edited);
        ProcessPendingEvents();
        ASSERT_EQ(m_app->Frame()->MDIGetActive(), static_cast<CMDIChildWnd*>(edited));
      }
      // The value entered, not confirmed.
      CSpreadControl* grid = nullptr;
      if (kind == Kind::loadIntensity) {
        ClickTreeItem("Snø");
        auto* loads = Upper<CLastKBAlfaView>();
        ASSERT_NE(loads, nullptr);
        grid = loads->GetLoadGrid();
        ClickCell(grid, 4, 1);
        SimulateText("12");
      } else {
        CKnuteOpplKBAlfaView* geometry = ShowMainGeometry();
        ASSERT_NE(geometry, nullptr);
        if (kind == Kind::supportType) {
          grid = geometry->GetSupportGrid();
          ClickCell(grid, kTypeColumn, 4);
          ASSERT_EQ(grid->GetCellText(kTypeColumn, 4), kFree);
          SimulateKey(VK_F2);
          SimulateKey(VK_UP);  // "Utkrager", above "Fri"
        } else {
          grid = geometry->GetSpanGrid();
          ClickCell(grid, kind == Kind::spanLength ? 1 : 3, 2);
          SimulateText(kind == Kind::spanLength ? "4500" : kOtherSection);
        }
      }
      ProcessPendingEvents();
      ASSERT_TRUE(grid->GetEditMode()) << "the cell is being edited";
      m_app->messages.clear();
      // The way the cell is left.
      const std::string path = Root() + "/bjelke" + std::to_string(++saves) + ".kbj";
      switch (leave) {
        case Leave::pane: {
          CWnd* pane = edited->GetBottomView();
          if (!pane && edited->GetBottomFrame()) pane = edited->GetBottomFrame()->GetActiveView();
          ASSERT_NE(pane, nullptr);
          CRect client;
          pane->GetClientRect(&client);
          SimulateClick(pane, CPoint(client.right - 10, client.bottom - 10));
          ProcessPendingEvents();
          break;
        }
        case Leave::tree:
          ClickTreeItem("Materialdata");
          break;
        case Leave::calculation:
          Calculate();
          EXPECT_TRUE(Designed()) << "the run had the value: a later store would have made it invalid";
          // What the design says of the changed beam is no refusal.
          m_app->messages.erase(std::remove(m_app->messages.begin(), m_app->messages.end(),
                                            std::string("Kapasiteten er overskredet")),
                                m_app->messages.end());
          break;
        case Leave::menu:
          SaveThroughFileMenu(m_app->Frame(), path);
          EXPECT_TRUE(std::filesystem::exists(path)) << "saved";
          EXPECT_FALSE(m_document->IsModified()) << "saved with the value";
          break;
        case Leave::windowSwitch:
          SimulateKey(VK_F6, kSimControl);
          ProcessPendingEvents();
          EXPECT_NE(m_app->Frame()->MDIGetActive(), static_cast<CMDIChildWnd*>(edited));
          break;
        case Leave::close:
          edited->SendMessage(WM_CLOSE);
          ProcessPendingEvents();
          EXPECT_EQ(m_app->GetMainDocTemplate()->GetDocuments().size(), 1u)
              << "the other window keeps it open";
          break;
      }
      EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
      // The value is the record's.
      switch (kind) {
        case Kind::spanLength:
          EXPECT_FLOAT_EQ(m_model.Span(1)->GetFloat(CStavVnElem::kColLength), 4500.0f);
          break;
        case Kind::supportType:
          EXPECT_EQ(SupportType(3), CKnuteOpplKBElem::kCantilever);
          break;
        case Kind::sectionName: {
          CTGeomVnRec* section = m_model.Span(1)->GetSegmentGeometry(0.0, FALSE);
          ASSERT_NE(section, nullptr);
          EXPECT_EQ(section->GetName(), kOtherSection);
          break;
        }
        case Kind::loadIntensity: {
          CVnRecord* load = m_case->GetLoads()->GetRecordAt(0);
          EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity1), 12.0f);
          break;
        }
      }
      CloseBeam();
    }
  }
}

// Ctrl+Z and the tool bar's Angre while a load's intensity is typed into the
// load grid and not confirmed act as Rediger -> Angre: the cell shows and the
// load holds 10 kN/m again; Ctrl+Y (or Gjenopprett) brings the 12 back; after
// a second undo a click in the graphic pane stores nothing, and the saved
// file holds 10.
TEST_F(PendingInputUserTest, CtrlZAndTheToolBarsAngreTakeBackTheValueBeingTyped) {
  int saves = 0;
  for (bool keys : {true, false}) {
    SCOPED_TRACE(keys ? "Ctrl+Z, Ctrl+Y" : "the tool bar's buttons");
    if (!m_document) {
      ASSERT_NO_FATAL_FAILURE(NewBeam());
    }
    ClickTreeItem("Snø");
    auto* loads = Upper<CLastKBAlfaView>();
    ASSERT_NE(loads, nullptr);
    CSpreadControl* grid = loads->GetLoadGrid();
    const std::string shown = grid->GetCellText(4, 1);
    ClickCell(grid, 4, 1);
    SimulateText("12");
    ProcessPendingEvents();
    ASSERT_TRUE(grid->GetEditMode()) << "the cell is being edited";
    CVnRecord* load = m_case->GetLoads()->GetRecordAt(0);
    // Each after a moment's pause, in which the idle time gives the
    // commands their states.
    auto command = [&](UINT key, UINT id) {
      m_app->OnIdle(0);
      if (keys)
        SimulateKey(key, kSimControl);
      else
        ClickMainToolButton(*m_app, m_app->Frame(), id);
      ProcessPendingEvents();
    };
    m_app->messages.clear();
    command('Z', ID_EDIT_UNDO);
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity1), kQ);
    EXPECT_EQ(grid->GetCellText(4, 1), shown);
    command('Y', ID_EDIT_REDO);
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity1), 12.0f);
    command('Z', ID_EDIT_UNDO);
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity1), kQ);
    EXPECT_EQ(grid->GetCellText(4, 1), shown);
    CWnd* pane = m_frame->GetBottomView();
    if (!pane && m_frame->GetBottomFrame()) pane = m_frame->GetBottomFrame()->GetActiveView();
    ASSERT_NE(pane, nullptr);
    CRect client;
    pane->GetClientRect(&client);
    SimulateClick(pane, CPoint(client.right - 10, client.bottom - 10));
    ProcessPendingEvents();
    EXPECT_FLOAT_EQ(load->GetFloat(CEnkLastVnRec::kColIntensity1), kQ);
    const std::string path = Root() + "/angre" + std::to_string(++saves) + ".kbj";
    SaveThroughFileMenu(m_app->Frame(), path);
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    CloseBeam();
    auto* reopened = dynamic_cast<CVnKalbroDoc*>(m_app->OpenDocumentFile(path.c_str()));
    ASSERT_NE(reopened, nullptr);
    CVnRecordList* cases = reopened->GetBeamRoot()->GetLoadCases();
    ASSERT_EQ(cases->GetRecordCount(), 1);
    auto* reopenedCase = dynamic_cast<CLastVnRec*>(cases->GetRecordAt(0));
    ASSERT_NE(reopenedCase, nullptr);
    EXPECT_FLOAT_EQ(reopenedCase->GetLoads()->GetRecordAt(0)->GetFloat(CEnkLastVnRec::kColIntensity1), kQ);
    reopened->OnCloseDocument();
    ProcessPendingEvents();
  }
}

// The input row under a load case's loads (of a new load case, the only
// row), where a new load begins: one click on the arrow of its "Felt" cell
// opens the list of spans; its editor, open and untouched, is no value: a
// menu command (Vis -> Verktøylinje), a click in the tree and Ctrl+F6 act
// and no message comes; nothing is stored.
TEST_F(PendingInputUserTest, TheEmptyInputRowsSpanListOpensAndIsNoValue) {
  enum class Next { menu, tree, windowSwitch };
  const std::pair<Next, const char*> nexts[] = {{Next::menu, "Vis -> Verktøylinje"},
                                                {Next::tree, "a click in the tree"},
                                                {Next::windowSwitch, "Ctrl+F6"}};
  for (const bool newCase : {true, false}) {
    for (const auto& [next, nextName] : nexts) {
      SCOPED_TRACE(std::string(newCase ? "a new load case" : "under the loads of \"Snø\"") + ", " + nextName);
      if (!m_document) {
        ASSERT_NO_FATAL_FAILURE(NewBeam());
      }
      if (next == Next::windowSwitch) {
        m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
        ProcessPendingEvents();
        m_app->Frame()->MDIActivate(m_frame);
        ProcessPendingEvents();
      }
      ActivateWindow(m_app->Frame());
      CVnRecordList* cases = m_model.Root()->GetLoadCases();
      if (newCase) {
        ClickTreeItem("Snø");
        m_frame->SendMessage(WM_COMMAND, CLodvieTreeControlView::kNewLoadCase, 0);
        ProcessPendingEvents();
        ASSERT_EQ(cases->GetRecordCount(), 2);
      } else {
        ClickTreeItem("Snø");
      }
      auto* loads = Upper<CLastKBAlfaView>();
      ASSERT_NE(loads, nullptr);
      CSpreadControl* grid = loads->GetLoadGrid();
      auto* loadCase = dynamic_cast<CLastVnRec*>(cases->GetRecordAt(newCase ? 1 : 0));
      ASSERT_NE(loadCase, nullptr);
      const int loadCount = loadCase->GetLoads()->GetRecordCount();
      const int row = loadCount + 1;
      ASSERT_EQ(grid->GetMaxRows(), row) << "the input row follows the loads";
      m_app->messages.clear();
      CRect cell;
      ASSERT_TRUE(GetSpreadCellRect(grid, 1, row, &cell));
      SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
      ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000))
          << "one click opens the list";
      EXPECT_EQ(GetOpenPopupItems(), (std::vector<std::string>{"1", "2", "3"}));
      PressKey(VK_ESCAPE);
      ProcessPendingEvents();
      EXPECT_TRUE(GetOpenPopupItems().empty());
      // The cell's editor opened with F2, empty.
      if (grid->GetEditMode()) {
        PressKey(VK_ESCAPE);
        ProcessPendingEvents();
      }
      ActivateWindow(m_app->Frame());
      ClickCell(grid, 1, row);
      SimulateKey(VK_F2);
      ProcessPendingEvents();
      ASSERT_TRUE(grid->GetEditMode());
      ASSERT_EQ(grid->GetCellText(1, row), "");
      m_app->OnIdle(0);
      switch (next) {
        case Next::menu: {
          CControlBar* bar = m_app->Frame()->GetControlBar(AFX_IDW_TOOLBAR);
          ASSERT_NE(bar, nullptr);
          const bool shown = bar->IsVisible() != FALSE;
          ASSERT_TRUE(ClickMenuBarItem(m_app->Frame(), "Vis"));
          ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
          ASSERT_TRUE(ClickOpenPopupItem("Verktøylinje"));
          ProcessPendingEvents();
          EXPECT_NE(bar->IsVisible() != FALSE, shown) << "the command acts";
          m_app->Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
          ProcessPendingEvents();
          break;
        }
        case Next::tree:
          ClickTreeItem("Materialdata");
          EXPECT_EQ(Upper<CLastKBAlfaView>(), nullptr) << "the tree moved on";
          break;
        case Next::windowSwitch:
          SimulateKey(VK_F6, kSimControl);
          ProcessPendingEvents();
          EXPECT_NE(m_app->Frame()->MDIGetActive(), static_cast<CMDIChildWnd*>(m_frame)) << "the switch acts";
          break;
      }
      EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
      EXPECT_EQ(loadCase->GetLoads()->GetRecordCount(), loadCount) << "nothing stored";
      CloseBeam();
    }
  }
}
