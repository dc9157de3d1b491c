// What the user types or picks in VNPELM's load-case grid reaches the record
// before anything else acts on it, tried through the real windows: a class
// picked in the LV cell's list and then a click on the section drawing, on a
// tree item or on the tool bar's Beregning; a moment typed into the My cell
// and Beregning pressed at once. The run uses what the cell shows, checked
// against the hand calculation of the timber checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/base/WinProfile.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/ToolBar.h"
#include "platform/gui/TreeCtrlBase.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoMatView.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using R = CTreKapStavResult;

// The grid's columns: My and the load-duration class.
constexpr int kMyColumn = 2;
constexpr int kClassColumn = 6;
// Load-duration classes.
constexpr int kClassP = 0;
constexpr int kClassB = 2;

// Sawn C24 in climate class 2: kmod and the deformation divisor of the
// classes P and B, and E0 (the material tables of the timber checks).
constexpr double kKmodP = 0.7, kKmodB = 0.9;
constexpr double kDivisorP = 2.0, kDivisorB = 1.3;
constexpr double kE0 = 11000;

class PendingInputTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    m_document = NewDocument();
    ASSERT_NE(m_document, nullptr);
    Build();
    if (HasFatalFailure()) return;
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  void TearDown() override {
    CancelModalWindowSteps();
    CFileDialog::SetResponder(nullptr);
    PelmoAppTest::TearDown();
  }

  // 48x198 sawn C24 in climate class 2, 3 m long, buckling about both axes
  // and lateral-torsional buckling; one load case N -20, My 5, Vz 5 in class
  // P.
  void Build() { ASSERT_NO_FATAL_FAILURE(MakeSawnMember(m_document, kClassP)); }

  CTreKapTverrRec* LoadCase() {
    CVnRecordList* cases = m_document->GetPelmoRoot()->GetLoadCaseList();
    return cases->GetRecordCount() > 0 ? dynamic_cast<CTreKapTverrRec*>(cases->GetRecordAt(0)) : nullptr;
  }
  int StoredClass() { return LoadCase()->GetMemberCapacity()->GetInt(CTreKapStavRec::kColLoadClass); }
  R* Result() {
    CTreKapStavRec* capacity = LoadCase()->GetMemberCapacity();
    return capacity ? capacity->GetResult() : nullptr;
  }

  // The data tree's item clicked where it shows (the tree of the window
  // given, else of the document's first window).
  void ClickTreeItem(const std::string& text, CPelmo3WaySplitter* frame = nullptr) {
    CTreeViewEx* view = frame ? frame->GetTreeView() : TreeOf(m_document);
    ASSERT_NE(view, nullptr);
    CTreeCtrlBase* tree = &view->GetTreeCtrl();
    HTREEITEM item = FindTreeItem(tree, tree->GetRootItem(), text);
    ASSERT_NE(item, nullptr) << text;
    tree->EnsureVisible(item);
    CRect rect;
    ASSERT_TRUE(tree->GetItemRect(item, &rect, TRUE)) << text;
    SimulateClick(view, rect.CenterPoint());
    ProcessPendingEvents();
  }
  // The load cases in the upper pane, through the data tree; their grid.
  CSpreadControl* ShowLoadCases() {
    ClickTreeItem("Lastvirkninger");
    return TopGrid(m_document);
  }
  // One click on the arrow of the cell, then on the item of its list.
  static void PickFromList(CSpreadControl* grid, int col, int row, const std::string& item) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell));
    SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
    ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000))
        << "one click opens the list";
    ASSERT_TRUE(ClickOpenPopupItem(item)) << item;
    ProcessPendingEvents();
  }
  // My of the load case typed into the grid's first row and confirmed
  // with Enter; the cell's place.
  CSpreadControl* StoreMy(const char* value, CRect* cell) {
    CSpreadControl* grid = ShowLoadCases();
    if (!grid || !GetSpreadCellRect(grid, kMyColumn, 1, cell)) return nullptr;
    SimulateClick(grid, cell->CenterPoint());
    ProcessPendingEvents();
    SimulateText(value);
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
    return grid;
  }
  // The geometry form's length field given the text, not confirmed.
  CWnd* TypeLength(CPelmo3WaySplitter* frame, const char* text) {
    frame->SendMessage(WM_COMMAND, CPelmo3WaySplitter::kShowGeometry);
    ProcessPendingEvents();
    CWnd* field = frame->GetTopView()->GetDlgItem(CTreGeometriView::kLength);
    if (!field) return nullptr;
    CRect rect;
    field->GetClientRect(&rect);
    SimulateDoubleClick(field, CPoint(rect.left + 6, rect.CenterPoint().y));
    SimulateKey('A', kSimControl);
    SimulateText(text);
    ProcessPendingEvents();
    return field;
  }
  // The item of the Rediger menu that starts with the text clicked; the
  // item's text without its shortcut, empty when there is none.
  std::string ClickEditItem(const std::string& start) {
    m_app->OnIdle(0);
    if (!ClickMenuBarItem(m_app->Frame(), "Rediger")) return "";
    ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000);
    std::string chosen;
    for (const std::string& item : GetOpenPopupItems())
      if (item.rfind(start, 0) == 0) chosen = item.substr(0, item.find('\t'));
    if (chosen.empty() || !ClickOpenPopupItem(chosen)) return "";
    ProcessPendingEvents();
    return chosen;
  }
  // The main tool bar's button of the command clicked.
  void ToolClick(UINT id) {
    m_app->OnIdle(0);
    auto* bar = dynamic_cast<CToolBar*>(m_app->Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(bar, nullptr);
    const int index = bar->CommandToIndex(id);
    ASSERT_GE(index, 0) << id;
    ASSERT_TRUE(bar->IsButtonEnabled(index)) << id;
    CRect rect;
    bar->GetItemRect(index, &rect);
    SimulateClick(bar, rect.CenterPoint());
    ProcessPendingEvents();
  }
  // Beregning from the tool bar, its dialog answered with OK.
  void Calculate() {
    bool asked = false;
    OnNextModalWindow([&] {
      asked = true;
      EXPECT_TRUE(ClickActiveWindowButton("OK"));
    });
    ToolClick(CZebDocument::kCalculateCommand);
    EXPECT_TRUE(asked) << "the calculation dialog";
    ASSERT_TRUE(m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  }
  // The results of the run against the hand calculation of a class.
  void ExpectRunWith(double my, double kmod, double divisor) {
    R* result = Result();
    ASSERT_NE(result, nullptr);
    const pelmo_hand::Hand hand = pelmo_hand::ByHand(48, 198, kmod, -20, my, 5, 3000, 1000, 3000);
    EXPECT_NEAR(result->GetValue(R::kColMomentY), hand.utnMy, 1e-4 * hand.utnMy) << "UtnMy";
    EXPECT_NEAR(result->GetValue(R::kColE0d), kE0 / divisor, 0.05) << "E0d";
  }

  CVnPelmoDoc* m_document = nullptr;
};

}  // namespace

// "B Halvårs" picked in the LV cell of load case 1 (no Enter), then a click
// on the section drawing, on a tree item, or on Beregning: the class is
// stored with the pick, the cell shows it, and the run uses it.
TEST_F(PendingInputTest, AClassPickedInTheListIsWhatTheRunUses) {
  enum class Leave { drawing, tree, calculation };
  const std::pair<Leave, const char*> leaves[] = {
      {Leave::drawing, "a click on the section drawing"},
      {Leave::tree, "a click on a tree item"},
      {Leave::calculation, "Beregning"},
  };
  for (const auto& [leave, name] : leaves) {
    SCOPED_TRACE(name);
    Calculate();
    ExpectRunWith(5, kKmodP, kDivisorP);
    CSpreadControl* grid = ShowLoadCases();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetCellText(kClassColumn, 1), "P Permanent");
    PickFromList(grid, kClassColumn, 1, "B Halvårs");
    EXPECT_EQ(grid->GetCellText(kClassColumn, 1), "B Halvårs");
    EXPECT_EQ(StoredClass(), kClassB) << "stored with the pick";
    EXPECT_FALSE(m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid)
        << "the results are invalid at once";
    if (leave == Leave::drawing) {
      CView* drawing = FrameOf(m_document)->GetBottomView();
      ASSERT_NE(drawing, nullptr);
      CRect client;
      drawing->GetClientRect(&client);
      SimulateClick(drawing, client.CenterPoint());
      ProcessPendingEvents();
    } else if (leave == Leave::tree) {
      ClickTreeItem("Materialdata");
    } else {
      Calculate();
    }
    EXPECT_EQ(StoredClass(), kClassB);
    Calculate();
    ExpectRunWith(5, kKmodB, kDivisorB);
    // Back to P for the next way, picked as the user picks it.
    grid = ShowLoadCases();
    ASSERT_NE(grid, nullptr);
    PickFromList(grid, kClassColumn, 1, "P Permanent");
    ASSERT_EQ(StoredClass(), kClassP);
  }
}

// 3 typed into the My cell of a calculated load case (My 5), no Enter, and
// Beregning pressed at once: the run uses My 3.
TEST_F(PendingInputTest, AMomentTypedAndBeregningPressedAtOnce) {
  Calculate();
  ExpectRunWith(5, kKmodP, kDivisorP);
  CSpreadControl* grid = ShowLoadCases();
  ASSERT_NE(grid, nullptr);
  CRect cell;
  ASSERT_TRUE(GetSpreadCellRect(grid, kMyColumn, 1, &cell));
  SimulateClick(grid, cell.CenterPoint());
  ProcessPendingEvents();
  SimulateText("3");
  ProcessPendingEvents();
  Calculate();
  EXPECT_FLOAT_EQ(LoadCase()->GetMy(), 3.0f);
  ExpectRunWith(3, kKmodP, kDivisorP);
  EXPECT_TRUE(m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) << "the run's results stay valid";
}

// A number and a choice stepped to with the keys in the load-case grid, a
// length in the geometry form and GammaM typed into its list box, each left
// without confirming in every way a user leaves a field: a click on the
// section drawing, a click in the tree, Beregning on the tool bar, Fil ->
// Lagre, Ctrl+F6 to the document's other window, the window's close. The
// value is stored before the step acts: the run's results are valid
// afterwards, the saved document is not modified afterwards.
TEST_F(PendingInputTest, EveryKindOfFieldIsStoredHoweverTheUserLeavesIt) {
  enum class Kind { moment, durationClass, length, gammaM };
  enum class Leave { pane, tree, calculation, menu, windowSwitch, close };
  const std::pair<Kind, const char*> kinds[] = {{Kind::moment, "My (grid number)"},
                                                {Kind::durationClass, "LV (grid list)"},
                                                {Kind::length, "L (form field)"},
                                                {Kind::gammaM, "GammaM (list box with an edit)"}};
  const std::pair<Leave, const char*> leaves[] = {
      {Leave::pane, "section drawing"},  {Leave::tree, "tree"},
      {Leave::calculation, "Beregning"}, {Leave::menu, "Fil -> Lagre"},
      {Leave::windowSwitch, "Ctrl+F6"},  {Leave::close, "the window's close"}};
  int saves = 0;
  bool first = true;
  for (const auto& [kind, kindName] : kinds) {
    for (const auto& [leave, leaveName] : leaves) {
      SCOPED_TRACE(std::string(kindName) + ", " + leaveName);
      if (!first) {
        m_document = NewDocument();
        ASSERT_NE(m_document, nullptr);
        ASSERT_NO_FATAL_FAILURE(Build());
      }
      first = false;
      CPelmo3WaySplitter* edited = FrameOf(m_document);
      ASSERT_NE(edited, nullptr);
      if (leave == Leave::windowSwitch || leave == Leave::close) {
        m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
        ProcessPendingEvents();
        m_app->Frame()->MDIActivate(edited);
        ProcessPendingEvents();
        ASSERT_EQ(m_app->Frame()->MDIGetActive(), static_cast<CMDIChildWnd*>(edited));
      }
      ActivateWindow(m_app->Frame());
      // The value entered, not confirmed.
      if (kind == Kind::moment || kind == Kind::durationClass) {
        ClickTreeItem("Lastvirkninger", edited);
        auto* grid = dynamic_cast<CSpreadControl*>(edited->GetTopView()->GetDlgItem(2002));
        ASSERT_NE(grid, nullptr);
        CRect cell;
        ASSERT_TRUE(GetSpreadCellRect(grid, kind == Kind::moment ? kMyColumn : kClassColumn, 1, &cell));
        SimulateClick(grid, CPoint(cell.left + 4, cell.CenterPoint().y));
        ProcessPendingEvents();
        if (kind == Kind::moment) {
          SimulateText("4");
        } else {
          SimulateKey(VK_F2);
          SimulateKey(VK_DOWN);  // "A Langtids", below "P Permanent"
        }
        ProcessPendingEvents();
        ASSERT_TRUE(grid->GetEditMode()) << "the cell is being edited";
      } else {
        edited->SendMessage(WM_COMMAND, kind == Kind::length ? CPelmo3WaySplitter::kShowGeometry
                                                             : CPelmo3WaySplitter::kShowMaterial);
        ProcessPendingEvents();
        CWnd* field = edited->GetTopView()->GetDlgItem(kind == Kind::length ? CTreGeometriView::kLength
                                                                            : CPelmoMatView::kGammaM);
        ASSERT_NE(field, nullptr);
        // The combo box's edit, where it is typed into.
        if (kind == Kind::gammaM) field = field->GetWindow(GW_CHILD);
        ASSERT_NE(field, nullptr);
        CRect rect;
        field->GetClientRect(&rect);
        SimulateDoubleClick(field, CPoint(rect.left + 6, rect.CenterPoint().y));
        ProcessPendingEvents();
        SimulateKey('A', kSimControl);
        SimulateText(kind == Kind::length ? "2500" : "1,4");
        ProcessPendingEvents();
        ASSERT_EQ(GetFocusWindow(), field) << "typed into the field";
      }
      m_app->messages.clear();
      // The way the field is left.
      const std::string path = Root() + "/snitt" + std::to_string(++saves) + ".vne";
      switch (leave) {
        case Leave::pane: {
          CView* drawing = edited->GetBottomView();
          ASSERT_NE(drawing, nullptr);
          CRect client;
          drawing->GetClientRect(&client);
          SimulateClick(drawing, client.CenterPoint());
          ProcessPendingEvents();
          break;
        }
        case Leave::tree:
          ClickTreeItem(
              kind == Kind::moment || kind == Kind::durationClass ? "Materialdata" : "Lastvirkninger",
              edited);
          break;
        case Leave::calculation:
          Calculate();
          EXPECT_TRUE(m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid)
              << "the run had the value: a later store would have made it invalid";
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
      CPelmoAnalVnRec* root = m_document->GetPelmoRoot();
      switch (kind) {
        case Kind::moment:
          EXPECT_FLOAT_EQ(LoadCase()->GetMy(), 4.0f);
          break;
        case Kind::durationClass:
          EXPECT_EQ(StoredClass(), 1);
          break;
        case Kind::length:
          EXPECT_FLOAT_EQ(root->GetMember()->GetFloat(CStavVnElem::kColLength), 2500.0f);
          break;
        case Kind::gammaM:
          EXPECT_FLOAT_EQ(root->GetMaterial()->GetFloat(CTreMaterVnRec::kColGammaM), 1.4f);
          break;
      }
      m_document->SetModifiedFlag(FALSE);
      m_document->OnCloseDocument();
      m_document = nullptr;
      ProcessPendingEvents();
    }
  }
}

// Rediger -> Angre while a value is typed and not confirmed, in the grid and
// in a form field: the value is stored first and the undo takes that store
// back, so the field shows and the record holds the value before the
// typing; Gjenopprett brings the typed value back.
TEST_F(PendingInputTest, AngreTakesBackTheValueBeingTyped) {
  enum class Kind { grid, field };
  for (Kind kind : {Kind::grid, Kind::field}) {
    SCOPED_TRACE(kind == Kind::grid ? "My in the grid" : "L in the geometry form");
    CPelmo3WaySplitter* frame = FrameOf(m_document);
    CWnd* field = nullptr;
    CSpreadControl* grid = nullptr;
    if (kind == Kind::grid) {
      CRect cell;
      grid = StoreMy("6", &cell);  // a first value, stored
      ASSERT_NE(grid, nullptr);
      ASSERT_FLOAT_EQ(LoadCase()->GetMy(), 6.0f);
      SimulateKey(VK_UP);
      SimulateText("4");
      ProcessPendingEvents();
      ASSERT_TRUE(grid->GetEditMode());
    } else {
      field = TypeLength(frame, "2500");
      ASSERT_NE(field, nullptr);
    }
    ASSERT_FALSE(ClickEditItem("Angre").empty());
    if (kind == Kind::grid) {
      EXPECT_FLOAT_EQ(LoadCase()->GetMy(), 6.0f);
      EXPECT_EQ(grid->GetCellText(kMyColumn, 1), "6,0");
    } else {
      EXPECT_FLOAT_EQ(m_document->GetPelmoRoot()->GetMember()->GetFloat(CStavVnElem::kColLength), 3000.0f);
      EXPECT_EQ(field->GetWindowText(), "3000");
    }
    ASSERT_FALSE(ClickEditItem("Gjenopprett").empty());
    if (kind == Kind::grid) {
      EXPECT_FLOAT_EQ(LoadCase()->GetMy(), 4.0f);
    } else {
      EXPECT_FLOAT_EQ(m_document->GetPelmoRoot()->GetMember()->GetFloat(CStavVnElem::kColLength), 2500.0f);
    }
  }
}

// Ctrl+Z and the tool bar's Angre while a value is typed and not
// confirmed, in the grid and in a form field, act as Rediger -> Angre: the
// field shows and the record holds the value before the typing, Ctrl+Y (or
// the tool bar's Gjenopprett) brings the typed value back, and after a
// second undo a click on the section drawing stores nothing: the saved file
// holds the old value. So also when the document was saved just before the
// typing (the undo list empty).
TEST_F(PendingInputTest, CtrlZAndTheToolBarsAngreTakeBackTheValueBeingTyped) {
  enum class Kind { grid, field };
  enum class Way { keys, toolBar, menu };
  int saves = 0;
  for (bool savedBefore : {false, true}) {
    for (Way way : {Way::keys, Way::toolBar, Way::menu}) {
      for (Kind kind : {Kind::grid, Kind::field}) {
        SCOPED_TRACE(std::string(way == Way::keys      ? "Ctrl+Z, Ctrl+Y"
                                 : way == Way::toolBar ? "tool bar"
                                                       : "menu") +
                     ", " + (kind == Kind::grid ? "My in the grid" : "L in the geometry form") +
                     (savedBefore ? ", saved before" : ""));
        if (!m_document) {
          m_document = NewDocument();
          ASSERT_NE(m_document, nullptr);
          ASSERT_NO_FATAL_FAILURE(Build());
        }
        CPelmo3WaySplitter* frame = FrameOf(m_document);
        ASSERT_NE(frame, nullptr);
        ActivateWindow(m_app->Frame());
        CWnd* field = nullptr;
        CSpreadControl* grid = nullptr;
        if (kind == Kind::grid) {
          CRect cell;
          grid = StoreMy("8", &cell);  // a first value, stored
          ASSERT_NE(grid, nullptr);
          ASSERT_FLOAT_EQ(LoadCase()->GetMy(), 8.0f);
          if (savedBefore) {
            SaveThroughFileMenu(m_app->Frame(), Root() + "/angre" + std::to_string(++saves) + ".vne");
            m_app->OnIdle(0);  // "Kan ikke Angre"
            ActivateWindow(m_app->Frame());
            SimulateClick(grid, cell.CenterPoint());
          }
          SimulateKey(VK_UP);
          SimulateText("3");
          ProcessPendingEvents();
          ASSERT_TRUE(grid->GetEditMode());
        } else {
          if (savedBefore) {
            SaveThroughFileMenu(m_app->Frame(), Root() + "/angre" + std::to_string(++saves) + ".vne");
            m_app->OnIdle(0);
          }
          field = TypeLength(frame, "2500");
          ASSERT_NE(field, nullptr);
          ASSERT_EQ(GetFocusWindow(), field);
        }
        // The item names what it takes back.
        auto menuItem = [&](const std::string& start) {
          ASSERT_EQ(ClickEditItem(start), start + " Skrive data");
        };
        // The keys come after a moment's pause, in which the idle time gives
        // the commands their states.
        auto give = [&](UINT key, UINT command, const std::string& item) {
          m_app->OnIdle(0);
          if (way == Way::keys)
            SimulateKey(key, kSimControl);
          else if (way == Way::toolBar)
            ToolClick(command);
          else
            menuItem(item);
          ProcessPendingEvents();
        };
        auto undo = [&] { give('Z', ID_EDIT_UNDO, "Angre"); };
        auto redo = [&] { give('Y', ID_EDIT_REDO, "Gjenopprett"); };
        auto expectOld = [&] {
          if (kind == Kind::grid) {
            EXPECT_FLOAT_EQ(LoadCase()->GetMy(), 8.0f);
            EXPECT_EQ(grid->GetCellText(kMyColumn, 1), "8,0");
          } else {
            EXPECT_FLOAT_EQ(m_document->GetPelmoRoot()->GetMember()->GetFloat(CStavVnElem::kColLength),
                            3000.0f);
            EXPECT_EQ(field->GetWindowText(), "3000");
          }
        };
        m_app->messages.clear();
        undo();
        expectOld();
        redo();
        if (kind == Kind::grid)
          EXPECT_FLOAT_EQ(LoadCase()->GetMy(), 3.0f);
        else
          EXPECT_FLOAT_EQ(m_document->GetPelmoRoot()->GetMember()->GetFloat(CStavVnElem::kColLength),
                          2500.0f);
        undo();
        expectOld();
        // A click on the section drawing and Ctrl+S: nothing more is stored.
        CView* drawing = frame->GetBottomView();
        ASSERT_NE(drawing, nullptr);
        CRect client;
        drawing->GetClientRect(&client);
        SimulateClick(drawing, client.CenterPoint());
        ProcessPendingEvents();
        expectOld();
        // Back where it was saved just before, the document is not modified
        // (and the file stays as it is); else it is saved now.
        EXPECT_EQ(m_document->IsModified(), !savedBefore);
        if (!savedBefore)
          SaveThroughFileMenu(m_app->Frame(), Root() + "/angre" + std::to_string(++saves) + ".vne");
        EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
        ASSERT_FALSE(m_document->IsModified());
        const std::string path = m_document->GetPathName();
        m_document->OnCloseDocument();
        m_document = nullptr;
        ProcessPendingEvents();
        auto* reopened = dynamic_cast<CVnPelmoDoc*>(m_app->OpenDocumentFile(path.c_str()));
        ASSERT_NE(reopened, nullptr);
        CVnRecordList* cases = reopened->GetPelmoRoot()->GetLoadCaseList();
        ASSERT_EQ(cases->GetRecordCount(), 1);
        EXPECT_FLOAT_EQ(dynamic_cast<CTreKapTverrRec*>(cases->GetRecordAt(0))->GetMy(),
                        kind == Kind::grid ? 8.0f : 5.0f);
        EXPECT_FLOAT_EQ(reopened->GetPelmoRoot()->GetMember()->GetFloat(CStavVnElem::kColLength), 3000.0f);
        reopened->OnCloseDocument();
        ProcessPendingEvents();
      }
    }
  }
}

namespace {

// The decimal comma of the Windows profile, whatever the machine's locale.
class CDecimalComma final : public CWindowsProfileSource {
 public:
  bool Read(std::string_view section, std::string_view key, std::string& value) override {
    if (section != "Intl" || (key != "sDecimal" && key != "sThousand")) return false;
    value = key == "sDecimal" ? "," : " ";
    return true;
  }
};

}  // namespace

// "1.5" typed into the My cell under the decimal comma, and Beregning
// pressed: the run does not start, one message names the cell and the sign
// to use, and nothing is stored; the window's close and the end of the
// program are refused the same way; after Escape the cell shows the stored
// value and the window closes.
TEST_F(PendingInputTest, AValueWithTheOtherDecimalSignStopsBeregningAndTheClose) {
  CDecimalComma comma;
  SetWindowsProfileSource(&comma);
  CVnCountrySettings::Instance().LoadIntlSettings();
  struct Restore {
    ~Restore() {
      SetWindowsProfileSource(nullptr);
      CVnCountrySettings::Instance().LoadIntlSettings();
    }
  } restore;
  CPelmo3WaySplitter* edited = FrameOf(m_document);
  m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
  ProcessPendingEvents();
  m_app->Frame()->MDIActivate(edited);
  ProcessPendingEvents();
  ClickTreeItem("Lastvirkninger", edited);
  auto* grid = dynamic_cast<CSpreadControl*>(edited->GetTopView()->GetDlgItem(2002));
  ASSERT_NE(grid, nullptr);
  CRect cell;
  ASSERT_TRUE(GetSpreadCellRect(grid, kMyColumn, 1, &cell));
  SimulateClick(grid, cell.CenterPoint());
  ProcessPendingEvents();
  SimulateText("1.5");
  ProcessPendingEvents();
  const std::string message =
      "Rad 1, kolonne «My (kNm)» tar ikke imot «1.5».\nKan ikke konvertere \"1.5\" til flyttall.\n"
      "Bruk «,» som desimaltegn.";
  m_app->messages.clear();
  bool asked = false;
  OnNextModalWindow([&] {
    asked = true;
    ClickActiveWindowButton("Avbryt");
  });
  ToolClick(CZebDocument::kCalculateCommand);
  CancelModalWindowSteps();
  EXPECT_FALSE(asked) << "the calculation does not start";
  EXPECT_EQ(m_app->messages, std::vector<std::string>{message});
  EXPECT_FLOAT_EQ(LoadCase()->GetMy(), 5.0f) << "nothing stored";
  EXPECT_EQ(grid->GetCellText(kMyColumn, 1), "1.5") << "the text stays for a correction";
  EXPECT_EQ(GetFocusWindow(), grid);
  // The window's close box: the same message, and the window stays.
  m_app->messages.clear();
  edited->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  EXPECT_EQ(m_app->messages, std::vector<std::string>{message});
  ASSERT_EQ(FrameOf(m_document), edited) << "the window stays";
  ASSERT_EQ(edited->GetTopView()->GetDlgItem(2002), static_cast<CWnd*>(grid));
  // The end of the program (the main window's close) likewise.
  m_app->messages.clear();
  m_app->Frame()->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  EXPECT_EQ(m_app->messages, std::vector<std::string>{message});
  ASSERT_NE(m_app->Frame(), nullptr) << "the program goes on";
  ASSERT_EQ(FrameOf(m_document), edited);
  // Escape: the stored value shows again, and the window closes.
  SimulateKey(VK_ESCAPE);
  EXPECT_EQ(grid->GetCellText(kMyColumn, 1), "5,0");
  m_app->messages.clear();
  edited->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  EXPECT_TRUE(m_app->messages.empty());
  EXPECT_NE(FrameOf(m_document), edited);
  EXPECT_FLOAT_EQ(LoadCase()->GetMy(), 5.0f);
}
