// The lists of a design document whose rows open their forms, driven as a
// user drives them: a double click on a row's name cell or on its row
// header, and Enter on a row, replace the list in the upper pane by the
// row's form from within the grid's own event; the list, its grid and the
// grid's cells go only once that event has returned, and nothing of them is
// touched after it. A right click on a row opens the grid's menu; what is
// chosen there acts, and the list stays. Run under the address sanitizer,
// a grid read after the view that held it went stops the test program.

#include <gtest/gtest.h>

#include <string>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/BeamItemView.h"
#include "beam/ui/views/BeamListView.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/SpreadSheetControl.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "programs/VNKALB/views/KombKalbrAlfaView.h"
#include "programs/VNKALB/views/LastKalbAlfaView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

// How the user opens a row.
enum class Gesture { kDoubleClickName, kDoubleClickHeader, kEnter };

class ListRowOpensFormUserTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    OpenDesignWindow();
  }
  void TearDown() override {
    CMenu::SetPopupResponder(nullptr);
    DesignWindowTest::TearDown();
  }

  // The list in the upper pane, with its grid.
  CBeamListView* List() { return dynamic_cast<CBeamListView*>(m_frame->GetTopView()); }
  // The rectangle of a cell of the list's grid (column 0: the row header).
  static CRect CellRect(CWnd* grid, int col, int row) {
    CRect cell;
    EXPECT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
    return cell;
  }
  // The gesture on row 1 of the list in the upper pane.
  static void OpenFirstRow(CNodeListControlStatic* grid, Gesture gesture) {
    switch (gesture) {
      case Gesture::kDoubleClickName:
        SimulateClick(grid, CellRect(grid, 1, 1).CenterPoint());
        ProcessPendingEvents();
        SimulateDoubleClick(grid, CellRect(grid, 1, 1).CenterPoint());
        break;
      case Gesture::kDoubleClickHeader:
        SimulateDoubleClick(grid, CellRect(grid, 0, 1).CenterPoint());
        break;
      case Gesture::kEnter:
        SimulateClick(grid, CellRect(grid, 1, 1).CenterPoint());
        ProcessPendingEvents();
        SimulateKey(VK_RETURN);
        break;
    }
    ProcessPendingEvents();
  }

  // The gesture on row 1 of the list the tree item shows opens the row's
  // record in its form; the list goes.
  template <typename Form>
  void ExpectRowOpens(const char* treeItem, Gesture gesture, CVnRecord* record) {
    ClickTreeItem(treeItem);
    CBeamListView* list = List();
    ASSERT_NE(list, nullptr) << treeItem;
    CNodeListControlStatic* grid = list->GetListGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(grid->GetMaxRows(), 1);
    const HWND listHandle = list->m_hWnd;
    const HWND gridHandle = grid->m_hWnd;
    OpenFirstRow(grid, gesture);
    auto* form = dynamic_cast<Form*>(m_frame->GetTopView());
    ASSERT_NE(form, nullptr) << "the row's form in the upper pane";
    EXPECT_EQ(form->GetRecord(), record);
    EXPECT_EQ(CWnd::FromHandle(listHandle), nullptr) << "the list went once the event was over";
    EXPECT_EQ(CWnd::FromHandle(gridHandle), nullptr);
    EXPECT_TRUE(form->IsWindowVisible());
    EXPECT_EQ(m_frame->GetActiveView() == list, false);
  }
};

// What the list shows: a record made with the list's "+" in a new
// document, or the section or the combination of a beam of two spans.
enum class Made { kNewSection, kNewLoadCase, kBeamSection, kBeamCombination };

struct RowCase {
  const char* name;
  Made made;
  Gesture gesture;
};

class ListRowGestureTest : public ListRowOpensFormUserTest, public ::testing::WithParamInterface<RowCase> {
 protected:
  // A record made with the "+" of the list the tree item shows.
  CVnRecord* MakeWithPlus(const char* treeItem, CVnRecordList* list) {
    ClickTreeItem(treeItem);
    EXPECT_NE(List(), nullptr);
    if (!List()) return nullptr;
    List()->SendMessage(WM_COMMAND, CListOrItemView::kNavNew, 0);
    ProcessPendingEvents();
    SimulateKey(VK_ESCAPE);
    ProcessPendingEvents();
    EXPECT_EQ(list->GetRecordCount(), 1);
    return list->GetRecordAt(0);
  }
};

TEST_P(ListRowGestureTest, OpensTheRowsForm) {
  const RowCase& c = GetParam();
  CKalbroVnRec* root = m_model.Root();
  CTreGeomKBRec* section = nullptr;
  CKombKalbrRec* combination = nullptr;
  if (c.made == Made::kBeamSection || c.made == Made::kBeamCombination) {
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    section = m_model.AddSection(30, Glulam());
    m_model.MakeBeam({6000.0, 6000.0}, section);
    combination = m_model.AddCombination(0, m_model.AddUniformCase(3, 10.0), 1.0, 1.0);
    ProcessPendingEvents();
  }
  switch (c.made) {
    case Made::kNewSection: {
      CVnRecord* made = MakeWithPlus("Tverrsnittsgeometrier", root->GetGeometries());
      ASSERT_NE(made, nullptr);
      ExpectRowOpens<CTreGeometriKBView>("Tverrsnittsgeometrier", c.gesture, made);
      break;
    }
    case Made::kNewLoadCase: {
      CVnRecord* made = MakeWithPlus("Lasttilfelle", root->GetLoadCases());
      ASSERT_NE(made, nullptr);
      ExpectRowOpens<CLastKalbAlfaView>("Lasttilfelle", c.gesture, made);
      break;
    }
    case Made::kBeamSection:
      ExpectRowOpens<CTreGeometriKBView>("Tverrsnittsgeometrier", c.gesture, section);
      break;
    case Made::kBeamCombination:
      ExpectRowOpens<CKombKalbrAlfaView>("Lastkombinasjon", c.gesture, combination);
      break;
  }
}

// A right click on a row of the section and load-case lists opens the
// grid's menu at the row; the list and its grid stay.
TEST_F(ListRowOpensFormUserTest, ARightClickOnARowOpensTheGridsMenuAndTheListStays) {
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  CTreGeomKBRec* section = m_model.AddSection(30, Glulam());
  m_model.MakeBeam({6000.0, 6000.0}, section);
  m_model.AddUniformCase(3, 10.0);
  ProcessPendingEvents();
  for (const char* item : {"Tverrsnittsgeometrier", "Lasttilfelle"}) {
    SCOPED_TRACE(item);
    ClickTreeItem(item);
    CBeamListView* list = List();
    ASSERT_NE(list, nullptr);
    CNodeListControlStatic* grid = list->GetListGrid();
    ASSERT_NE(grid, nullptr);
    int items = 0;
    CMenu::SetPopupResponder([&](const CMenu& menu, CPoint) {
      items = menu.GetMenuItemCount();
      return 0u;
    });
    SimulateClick(grid, CellRect(grid, 1, 1).CenterPoint());
    ProcessPendingEvents();
    SimulateRightClick(grid, CellRect(grid, 1, 1).CenterPoint());
    ProcessPendingEvents();
    CMenu::SetPopupResponder(nullptr);
    EXPECT_EQ(items, 5) << "Klipp ut, Kopier, Lim inn, Slett, Sett inn";
    EXPECT_EQ(m_frame->GetTopView(), list);
    EXPECT_EQ(list->GetListGrid(), grid);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetActiveRow(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListRowGestureTest,
    ::testing::Values(RowCase{"NewSectionDoubleClick", Made::kNewSection, Gesture::kDoubleClickName},
                      RowCase{"NewSectionEnter", Made::kNewSection, Gesture::kEnter},
                      RowCase{"NewSectionHeader", Made::kNewSection, Gesture::kDoubleClickHeader},
                      RowCase{"NewLoadCaseDoubleClick", Made::kNewLoadCase, Gesture::kDoubleClickName},
                      RowCase{"NewLoadCaseEnter", Made::kNewLoadCase, Gesture::kEnter},
                      RowCase{"BeamSectionHeader", Made::kBeamSection, Gesture::kDoubleClickHeader},
                      RowCase{"BeamCombinationHeader", Made::kBeamCombination, Gesture::kDoubleClickHeader},
                      RowCase{"BeamCombinationEnter", Made::kBeamCombination, Gesture::kEnter}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

}  // namespace
