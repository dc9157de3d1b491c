// Rows of VNKALB's grids copied and pasted as a user does it, in the real
// windows of a timber beam of three 6 m spans with the load case "Snø" of
// 10 kN/m on every span: a row selected by a click on its row header,
// Ctrl+C, the target selected, Ctrl+V. A row pasted onto its own header
// changes nothing in every grid (no undo step, the document not modified);
// a load row pasted onto the empty row selected by its header adds the
// same load from the first column on, as it does when a cell of that row
// is current.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/GridValuesSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadSheetControl.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

constexpr UINT kPasteStepName = 27446;  // "Skrive data"
// The uniform load of the load case (kN/m).
constexpr float kSnowLoad = 10.0f;

class GridPasteUserTest : public DesignDocumentWindowTest {
 protected:
  // A design document of three 6 m glulam spans with the load case "Snø"
  // (one uniform load on each span) and the combination "Brudd 1"; its
  // window is the active one.
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(OpenThreeSpanWindow(kSnowLoad));
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }

  // The texts of the grid's cells, row by row.
  static std::vector<std::string> Texts(CSpreadControl* grid) {
    std::vector<std::string> texts;
    for (int row = 1; row <= grid->GetMaxRows(); ++row) {
      std::string line;
      for (int col = 1; col <= grid->GetMaxCols(); ++col) line += grid->GetCellText(col, row) + "|";
      texts.push_back(line);
    }
    return texts;
  }
  int Steps() const { return m_document->GetUndoList()->GetUndoCount(); }
  template <typename View>
  View* Upper() const {
    return dynamic_cast<View*>(m_frame->GetTopView());
  }

};

}  // namespace

// In each of the beam's input grids the first row is copied from its
// header and pasted onto that same header, the active cell at the row's
// start: nothing changes, so the paste is no undo step and leaves the
// document unmodified (closing it asks nothing).
TEST_F(GridPasteUserTest, ARowPastedOntoItselfChangesNothingInEveryGrid) {
  const struct Case {
    const char* name;
    InputGrid grid;
  } cases[] = {
      {"supports", InputGrid::kSupports},
      {"spans", InputGrid::kSpans},
      {"loads", InputGrid::kLoads},
      {"combination rows", InputGrid::kCombinationRows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSpreadControl* grid = ShowGrid(c.grid);
    ASSERT_NE(grid, nullptr);
    grid_values::Click(grid, 1, 1);
    grid_values::CopyRow(grid, 1);
    ASSERT_FALSE(GetClipboardText().empty()) << "the row is on the clipboard";
    const std::vector<std::string> before = Texts(grid);
    const int steps = Steps();
    m_document->SetModifiedFlag(FALSE);
    m_app->messages.clear();
    grid_values::PasteAt(grid, 0, 1);
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    EXPECT_EQ(Texts(grid), before);
    EXPECT_EQ(Steps(), steps) << "no undo step";
    EXPECT_FALSE(m_document->IsModified());
  }
}

// The second load row (span 2, 10 kN/m) copied from its header, the cell
// of its intensity current, and pasted onto the empty row below the loads:
// selected by its header, or with a cell of it current. Either way the
// load case gets a fourth load like the second, as one undo step "Skrive
// data" that Ctrl+Z takes back.
TEST_F(GridPasteUserTest, ALoadRowPastedOntoTheEmptyRowAddsTheSameLoad) {
  const struct Case {
    const char* target;
    bool header;  // the empty row selected by its header, else its first cell clicked
  } cases[] = {{"the empty row's header", true}, {"a cell of the empty row", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ClickTreeItem("Snø");
    auto* view = Upper<CLastKBAlfaView>();
    ASSERT_NE(view, nullptr);
    CSpreadControl* grid = view->GetLoadGrid();
    CVnRecordList* loads = m_snow->GetLoads();
    ASSERT_EQ(loads->GetRecordCount(), 3);
    ASSERT_EQ(grid->GetMaxRows(), 4) << "three loads and the empty row";
    grid_values::CopyRow(grid, 2);
    // The intensity of the second load is the active cell.
    grid_values::Click(grid, 4, 2);
    const int steps = Steps();
    m_document->SetModifiedFlag(FALSE);
    m_app->messages.clear();
    grid_values::PasteAt(grid, c.header ? 0 : 1, 4);
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    ASSERT_EQ(loads->GetRecordCount(), 4);
    auto* copied = dynamic_cast<CEnkLastVnRec*>(loads->GetRecordAt(1));
    auto* added = dynamic_cast<CEnkLastVnRec*>(loads->GetRecordAt(3));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kUniform);
    EXPECT_EQ(added->GetSpan(), m_model.Span(1)) << "on the second span";
    EXPECT_FLOAT_EQ(added->GetFloat(CEnkLastVnRec::kColIntensity1), kSnowLoad);
    for (int column : {CEnkLastVnRec::kColDistance, CEnkLastVnRec::kColExtent, CEnkLastVnRec::kColIntensity2})
      EXPECT_FLOAT_EQ(added->GetFloat(column), copied->GetFloat(column)) << column;
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoNameId(), kPasteStepName);
    EXPECT_TRUE(m_document->IsModified());
    grid_values::Ctrl('Z');
    EXPECT_EQ(loads->GetRecordCount(), 3) << "one step takes the paste back";
  }
}
