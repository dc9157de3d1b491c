// A double click on a row of a profile table's list opens the profile of
// the row double-clicked, wherever the row lies: also the last row, shown
// only in part, which the first click of the double click scrolls into
// view (the second then lands where the row below it was shown), on its
// cell and on its row header.

#include <gtest/gtest.h>

#include <string>

#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/SpreadSheetControl.h"
#include "programs/VNPELM/app/VnPelmoApp.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"

namespace {

using namespace desktop_test;

class ListRowDoubleClickTest : public PelmoAppTest {
 protected:
  // The standard table's window, shown from Vis -> Tverrsnittstabeller.
  C3WaySplitterFrame* ShowTables() {
    m_app->Frame()->SendMessage(WM_COMMAND, CVnPelmoApp::kShowTables, 0);
    ProcessPendingEvents();
    C3WaySplitterFrame* frame = nullptr;
    for (CMDIChildWnd* child : m_app->Frame()->GetChildFrames()) {
      auto* shown = dynamic_cast<C3WaySplitterFrame*>(child);
      if (shown && shown->IsWindowVisible()) frame = shown;
    }
    if (!frame) return nullptr;
    m_app->Frame()->MDIActivate(frame);
    ProcessPendingEvents();
    return frame;
  }
  static CSpreadControl* List(C3WaySplitterFrame* frame) {
    std::vector<CSpreadControl*> grids = GridsIn(frame->GetTopView());
    return grids.size() == 1 ? grids.front() : nullptr;
  }
};

}  // namespace

TEST_F(ListRowDoubleClickTest, ADoubleClickOpensTheRowDoubleClickedAlsoWhenItIsShownInPart) {
  const std::string table = "Tverrsnitt av skurlast";
  struct Case {
    const char* what;
    int col;           // 0: the row header
    bool partlyShown;  // the last row shown in part, else the first row
  };
  const Case cases[] = {
      {"the first row's cell", 1, false},
      {"the first row's header", 0, false},
      {"the cell of the last row, shown in part", 1, true},
      {"the header of the last row, shown in part", 0, true},
  };
  C3WaySplitterFrame* frame = ShowTables();
  ASSERT_NE(frame, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table's list, chosen in the window's tree.
    ASSERT_TRUE(ClickTreeItem(frame, table));
    CSpreadControl* list = List(frame);
    ASSERT_NE(list, nullptr);
    int row = 1;
    if (c.partlyShown) {
      // The list made as high as shows the sixth row in part, as a window
      // of the user's size shows its last row.
      row = 6;
      CRect shown, rect;
      ASSERT_TRUE(GetSpreadCellRect(list, 1, row, &shown));
      list->GetWindowRect(&rect);
      list->SetWindowPos(nullptr, 0, 0, rect.Width(), shown.top + 10,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      ProcessPendingEvents();
      ASSERT_FALSE(IsSpreadCellWhollyInView(list, 1, row));
      ASSERT_TRUE(IsSpreadCellWhollyInView(list, 1, row - 1));
    }
    CRect cell, client;
    ASSERT_TRUE(GetSpreadCellRect(list, c.col, row, &cell));
    list->GetClientRect(&client);
    ASSERT_LE(cell.top + 8, client.bottom) << "the row shows in view";
    ASSERT_EQ(c.partlyShown, client.bottom < cell.bottom)
        << "the row shows " << (c.partlyShown ? "in part" : "whole");
    const std::string name = list->GetCellText(1, row);
    ASSERT_FALSE(name.empty());
    ASSERT_NE(name, list->GetCellText(1, row + 1));

    // Near the top of the row, where the user sees it.
    SimulateDoubleClick(list, CPoint(cell.left + 4, cell.top + 3));
    ProcessPendingEvents();
    EXPECT_EQ(SelectedTreeItem(frame), name) << "the profile of row " << row << " is shown";
  }
}
