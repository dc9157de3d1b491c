// The grids that name the records of another list follow that list when it
// changes in another window of the document ("Nytt vindu"): the rows of a
// combination offer and show the load cases as they are after a load case
// is made, renamed or deleted; the span grid of "Hovedgeometri" offers and
// shows the cross-sections, and the support grid the columns, after one is
// made or renamed. The first window shows the grid; the second, where the
// user works, is activated for each step and the first again to look.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "programs/VNKALB/views/KombKalbrAlfaView.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

using OfferedNames = std::vector<std::string>;

class NamedListGridsUserTest : public DesignDocumentWindowTest {
 protected:
  // Three spans of 115x450, the load cases "Snø" and "Nyttelast", the
  // combination "Brudd1" with a row of "Snø"; a second window.
  void MakeModel() {
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 7200.0, 4800.0}, m_model.AddSection(30, Glulam()));
    CLastKBRec* snow = m_model.AddUniformCase(3, 2.0);
    CLastKBRec* live = m_model.AddUniformCase(2, 3.0);
    CKombKalbrRec* uls = m_model.AddCombination(0, snow, 1.5, 0.0);
    m_model.Act([&] {
      snow->EditString("Snø", 0, nullptr, CLastKBRec::kColName);
      live->EditString("Nyttelast", 0, nullptr, CLastKBRec::kColName);
      uls->EditString("Brudd1", 0, nullptr, CKombVnRec::kColName);
    });
    ASSERT_NE(OpenSecondWindow(), nullptr);
  }

  // In the second window: the tree's command, and the name typed into the
  // label the new item opens for typing.
  void NewItem(UINT command, const std::string& name) {
    Activate(m_second);
    m_second->SendMessage(WM_COMMAND, command, 0);
    ProcessPendingEvents();
    SimulateText(name);
    kalbro_user::Key(VK_RETURN);
  }
  // In the second window: the item's label renamed with F2.
  void Rename(const std::string& item, const std::string& name) {
    Activate(m_second);
    ASSERT_TRUE(desktop_test::ClickTreeItem(m_second, item)) << item;
    kalbro_user::Key(VK_F2);
    SimulateKey('A', kSimControl);
    SimulateText(name);
    kalbro_user::Key(VK_RETURN);
  }
  // In the second window: the item deleted from the tree's menu, every
  // question answered Ja.
  void Delete(const std::string& item) {
    Activate(m_second);
    ASSERT_TRUE(desktop_test::ClickTreeItem(m_second, item)) << item;
    CDialog::SetModalHook([](CDialog& d) { d.EndDialog(IDYES); });
    m_second->SendMessage(WM_COMMAND, CLodvieTreeControlView::kDeleteDataGroup, 0);
    ProcessPendingEvents();
    CDialog::SetModalHook(nullptr);
  }

  // The names the cell's list offers (opened with F4) in the first window.
  static OfferedNames Offered(CSpreadControl* grid, int col, int row) {
    kalbro_user::ClickCell(grid, col, row);
    kalbro_user::Key(VK_F4);
    OfferedNames items = GetOpenPopupItems();
    kalbro_user::Key(VK_ESCAPE);
    return items;
  }
};

struct NamedListStep {
  const char* what;
  std::function<void()> act;
  OfferedNames offered;  // the names the grid's cell offers then
  std::string shown;     // the text of the cell then
};

// The rows of "Brudd1" name its load cases.
TEST_F(NamedListGridsUserTest, ACombinationsRowsFollowTheLoadCases) {
  ASSERT_NO_FATAL_FAILURE(MakeModel());
  ClickTreeItem("Brudd1");
  auto* combination = dynamic_cast<CKombKalbrAlfaView*>(m_frame->GetTopView());
  ASSERT_NE(combination, nullptr);
  CSpreadControl* rows = combination->GetRowGrid();
  ASSERT_EQ(Offered(rows, 1, 1), (OfferedNames{"Snø", "Nyttelast"}));
  const std::vector<NamedListStep> steps = {
      {"a load case made", [&] { NewItem(CLodvieTreeControlView::kNewLoadCase, "Vind"); },
       OfferedNames{"Snø", "Nyttelast", "Vind"}, "Snø"},
      {"the row's load case renamed", [&] { Rename("Snø", "Snølast"); },
       OfferedNames{"Snølast", "Nyttelast", "Vind"}, "Snølast"},
      {"a load case deleted", [&] { Delete("Nyttelast"); }, OfferedNames{"Snølast", "Vind"}, "Snølast"},
  };
  for (const NamedListStep& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_NO_FATAL_FAILURE(step.act());
    Activate(m_frame);
    ASSERT_EQ(m_frame->GetTopView(), combination);
    EXPECT_EQ(rows->GetCellText(1, 1), step.shown);
    EXPECT_EQ(Offered(rows, 1, 1), step.offered);
  }
  // The row's own load case deleted takes the row along.
  ASSERT_NO_FATAL_FAILURE(Delete("Snølast"));
  Activate(m_frame);
  EXPECT_EQ(rows->GetCellText(1, 1), "");
  EXPECT_EQ(Offered(rows, 1, 1), (OfferedNames{"Vind"}));
}

// The span grid of "Hovedgeometri" names the spans' cross-sections, the
// support grid the columns of its supports.
TEST_F(NamedListGridsUserTest, TheMainGeometryFollowsTheSectionsAndColumns) {
  ASSERT_NO_FATAL_FAILURE(MakeModel());
  // The second support stands on a column, whose name the grid offers.
  ClickTreeItem("Hovedgeometri");
  auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(m_frame->GetTopView());
  ASSERT_NE(geometry, nullptr);
  CStavKBSpreadControl* spans = geometry->GetSpanGrid();
  CKnuteOpplKBSpreadControl* supports = geometry->GetSupportGrid();
  NewItem(CLodvieTreeControlView::kNewColumn, "S1");
  m_model.Act([&] {
    m_model.Root()->GetNodes()->GetRecordAt(1)->EditIntOrBool(CKnuteOpplKBElem::kColumnBelow, 0, nullptr,
                                                              CKnuteOpplKBElem::kColType);
  });
  Activate(m_frame);
  ASSERT_EQ(Offered(spans, 3, 1), (OfferedNames{"115x450"}));
  const std::vector<NamedListStep> sections = {
      {"a cross-section made", [&] { NewItem(CLodvieTreeControlView::kNewGeometry, "T2"); },
       OfferedNames{"115x450", "T2"}, "115x450"},
      {"the spans' cross-section renamed", [&] { Rename("115x450", "Bjelke"); }, OfferedNames{"Bjelke", "T2"},
       "Bjelke"},
  };
  for (const NamedListStep& step : sections) {
    SCOPED_TRACE(step.what);
    ASSERT_NO_FATAL_FAILURE(step.act());
    Activate(m_frame);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(spans->GetCellText(3, row), step.shown) << "span " << row;
    EXPECT_EQ(Offered(spans, 3, 2), step.offered);
  }
  const std::vector<NamedListStep> columns = {
      {"a column made", [&] { NewItem(CLodvieTreeControlView::kNewColumn, "S2"); }, OfferedNames{"S1", "S2"},
       ""},
      {"a column renamed", [&] { Rename("S1", "Stolpe"); }, OfferedNames{"Stolpe", "S2"}, ""},
  };
  for (const NamedListStep& step : columns) {
    SCOPED_TRACE(step.what);
    ASSERT_NO_FATAL_FAILURE(step.act());
    Activate(m_frame);
    EXPECT_EQ(Offered(supports, 3, 2), step.offered);
  }
}

}  // namespace
