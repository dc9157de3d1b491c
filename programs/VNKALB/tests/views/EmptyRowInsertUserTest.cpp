// Sett inn in VNKALB's input grids, as a user gives it in the window of a
// timber beam of three 6 m spans with the load case "Snø" and the
// combination "Brudd 1": on the empty row below the records of a grid
// whose list takes new records (the loads, the combination's rows) it is
// enabled, in the grid's menu and in Rediger, and appends a record; the
// records above stay as they were. Where the list takes none (the spans,
// the supports, the buckling lengths) it is grey on the last row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/GridValuesSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "programs/VNKALB/views/KombKalbrAlfaView.h"

namespace {

constexpr UINT kInsertCommand = 26017;   // Sett inn
constexpr UINT kInsertStepName = 27440;  // "Sett inn"

class EmptyRowInsertUserTest : public DesignDocumentWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(OpenSnowBeamWindow(10.0));
    m_document->GetUndoList()->Clear();
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  // Whether Rediger -> Sett inn is enabled for the active cell.
  bool InsertEnabledInMenu() {
    m_app->OnIdle(0);
    return EnabledCommands(m_app->Frame()).count(kInsertCommand) != 0;
  }
};

}  // namespace

TEST_F(EmptyRowInsertUserTest, SettInnOnTheEmptyRowAppendsWhereTheListTakesRecords) {
  const struct Case {
    const char* name;
    InputGrid grid;
    bool takesRecords;
  } cases[] = {
      {"the supports", InputGrid::kSupports, false},
      {"the spans", InputGrid::kSpans, false},
      {"the loads", InputGrid::kLoads, true},
      {"the combination's rows", InputGrid::kCombinationRows, true},
      {"the combination's buckling lengths", InputGrid::kBuckling, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSpreadControl* grid = ShowGrid(c.grid);
    ASSERT_NE(grid, nullptr);
    const std::vector<std::vector<std::string>> before = grid_values::StoredRows(grid);
    const int last = static_cast<int>(grid->GetMaxRows());
    ASSERT_EQ(last, static_cast<int>(before.size()) + (c.takesRecords ? 1 : 0))
        << "an empty row below the records where the list takes new ones";

    grid_values::BringIntoView(grid, 1, last);
    const context_menu_test::Place place = context_menu_test::ClickCell(grid, 1, last);
    EXPECT_EQ(InsertEnabledInMenu(), c.takesRecords) << "Rediger -> Sett inn";
    EXPECT_EQ(context_menu_test::EnabledForResponder(place).count("Sett inn") != 0, c.takesRecords)
        << "Sett inn in the grid's menu";
    const int steps = m_document->GetUndoList()->GetUndoCount();
    bool chosen = false;
    context_menu_test::RightClick(place, "Sett inn", &chosen);
    EXPECT_EQ(chosen, c.takesRecords);
    const std::vector<std::vector<std::string>> after = grid_values::StoredRows(grid);
    if (!c.takesRecords) {
      EXPECT_EQ(after, before);
      EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), steps);
      continue;
    }
    ASSERT_EQ(after.size(), before.size() + 1) << "a record appended";
    EXPECT_EQ(std::vector<std::vector<std::string>>(after.begin(), after.end() - 1), before)
        << "the records above as they were";
    EXPECT_EQ(static_cast<int>(grid->GetMaxRows()), last + 1)
        << "the new record's row, and the empty row below";
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), steps + 1);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoNameId(), kInsertStepName);
    // The program idle, its menus up to date, before the next key.
    m_app->OnIdle(0);
    grid_values::Ctrl('Z');
    EXPECT_EQ(grid_values::StoredRows(grid), before) << "Ctrl+Z takes it back";
  }
}
