// Load cases of the forces table copied and pasted as a user does it, in
// the real window of a sawn member's cross-section document: a row or a
// cell pastes the values its records hold, not the texts the columns show
// (My 2.04 kNm shows as "2,0" and pastes as 2.04), so that a pasted load
// case is the load case copied and gives its utilisations. Text from
// another program is read as it reads.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/ContextMenuTestSupport.h"
#include "framework/ui/tests/GridValuesSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Dialog.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"

namespace {

constexpr int kForcesMyColumn = 2;         // N, My, Mz, Vy, Vz, LV, Leff/L, zg

// A load case's forces (kN, kNm), Leff/L and zg (mm); Leff/L 0 leaves
// Leff/L and zg as a new load case has them.
struct CaseForces {
  float n, my, mz, vy, vz, lengthRatio, loadHeight;
};

class CopiedValuesPasteTest : public PelmoAppTest {
 protected:
  // A 48x198 sawn C24 member in climate class 2 whose first load case (in
  // the load-duration class 2) gets the forces, and a second one the
  // other forces; the forces table shown.
  void Open(const CaseForces& first, const CaseForces* second = nullptr) {
    m_document = NewDocument();
    ASSERT_NE(m_document, nullptr);
    ASSERT_NO_FATAL_FAILURE(MakeSawnMember(m_document, 2));
    CVnRecordList* cases = Cases();
    if (second) AddLoadCase(m_document->GetPelmoRoot(), {0, 0, 0, 0, 0, 2});
    for (int i = 0; i < cases->GetRecordCount(); ++i) SetForces(i, i == 0 ? first : *second);
    m_document->GetUndoList()->Clear();
    Command(m_document, CPelmo3WaySplitter::kShowLoadCases);
    m_grid = TopGrid(m_document);
    ASSERT_NE(m_grid, nullptr);
  }
  void TearDown() override {
    if (m_document) m_document->SetModifiedFlag(FALSE);
    PelmoAppTest::TearDown();
  }
  CVnRecordList* Cases() { return m_document->GetPelmoRoot()->GetLoadCaseList(); }
  void SetForces(int index, const CaseForces& f) {
    auto* forces = dynamic_cast<CTreKapTverrRec*>(Cases()->GetRecordAt(index));
    ASSERT_NE(forces, nullptr);
    forces->SetForces(f.n, f.mz, f.my, f.vz, f.vy);
    CTreKapStavRec* capacity = forces->GetMemberCapacity();
    ASSERT_NE(capacity, nullptr);
    if (f.lengthRatio <= 0) return;
    capacity->EditFloat(f.lengthRatio, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLengthRatio);
    capacity->EditFloat(f.loadHeight, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLoadHeight);
  }
  // The document's calculation, its dialog answered with OK.
  void Calculate() {
    CScopedHook hook(&CDialog::SetModalHook,
                     [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
    Command(m_document, CZebDocument::kCalculateCommand);
    ASSERT_TRUE(m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) << "calculated";
  }
  CTreKapStavResult* Result(int index) {
    CVnRecordList* results = m_document->GetPelmoRoot()->GetResultList();
    return results ? dynamic_cast<CTreKapStavResult*>(results->GetRecordAt(index)) : nullptr;
  }

  CVnPelmoDoc* m_document = nullptr;
  CSpreadControl* m_grid = nullptr;
};

// Every force with more decimals than its column shows ("-10,0", "2,0",
// "0,1", "0,4", "3,0"), Leff/L 0.857 ("0,86"), zg 50.4 mm ("50").
constexpr CaseForces kFineForces = {-10.04f, 2.04f, 0.12f, 0.37f, 3.04f, 0.857f, 50.4f};
// The second load case before a paste onto it.
constexpr CaseForces kOtherForces = {-5.0f, 1.0f, 0.5f, 0.5f, 2.0f, 0.9f, 40.0f};

}  // namespace

// A row copied from its header, or one cell copied with Kopier, pasted
// onto the empty row or onto the other load case: the target holds what
// the copied records hold, every column, while it shows what the copy
// shows. Text put on the clipboard by another program since is read as the
// text it is.
TEST_F(CopiedValuesPasteTest, ARowOrCellPastesTheValuesItsRecordsHold) {
  struct Case {
    const char* name;
    bool second;                    // a second load case to paste onto
    std::function<void()> copy;     // the copy from the first load case
    const char* otherProgramsText;  // put on the clipboard after the copy; none: the copy stays
    int targetCol, targetRow;       // Ctrl+V there (column 0: the row's header)
    // The first load case's columns the target takes (1-based); empty: the
    // text's values instead.
    std::vector<int> columns;
    std::vector<std::string> fromText;  // the values the text gives, every column
  };
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8};
  const Case cases[] = {
      {"a row from its header onto the empty row's header",
       false,
       [this] { grid_values::CopyRow(m_grid, 1); },
       nullptr,
       0,
       2,
       all,
       {}},
      {"a row from its header onto the other load case's header",
       true,
       [this] { grid_values::CopyRow(m_grid, 1); },
       nullptr,
       0,
       2,
       all,
       {}},
      {"a row onto the empty row's first cell",
       false,
       [this] { grid_values::CopyRow(m_grid, 1); },
       nullptr,
       1,
       2,
       all,
       {}},
      {"My copied with Kopier onto the other load case's My",
       true,
       [this] { grid_values::CopyCellFromMenu(m_grid, kForcesMyColumn, 1); },
       nullptr,
       kForcesMyColumn,
       2,
       {kForcesMyColumn},
       {}},
      {"My copied with Ctrl+C onto the other load case's My",
       true,
       [this] {
         grid_values::Click(m_grid, kForcesMyColumn, 1);
         grid_values::Ctrl('C');
       },
       nullptr,
       kForcesMyColumn,
       2,
       {kForcesMyColumn},
       {}},
      {"a row copied, then another program's text onto the other load case",
       true,
       [this] { grid_values::CopyRow(m_grid, 1); },
       "-12,5\t4,25\t0,75\t1\t8,5\tB Halvårs\t0,5\t40\r\n",
       0,
       2,
       {},
       {"-12.5", "4.25", "0.75", "1", "8.5", "2", "0.5", "40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Open(kFineForces, c.second ? &kOtherForces : nullptr));
    const std::vector<std::string> copiedValues = grid_values::StoredRow(m_grid, 1);
    const std::vector<std::string> copiedTexts = grid_values::ShownRow(m_grid, 1);
    ASSERT_EQ(copiedTexts,
              (std::vector<std::string>{"-10,0", "2,0", "0,1", "0,4", "3,0", "B Halvårs", "0,86", "50"}));
    ASSERT_EQ(copiedValues,
              (std::vector<std::string>{"-10.04", "2.04", "0.12", "0.37", "3.04", "2", "0.857", "50.4"}));
    const int count = Cases()->GetRecordCount();
    const std::vector<std::string> targetBefore = grid_values::StoredRow(m_grid, 2);

    c.copy();
    ASSERT_FALSE(GetClipboardText().empty()) << "copied";
    if (c.otherProgramsText) {
      ASSERT_TRUE(SetClipboardText(c.otherProgramsText));
    }
    m_app->messages.clear();
    const int steps = m_document->GetUndoList()->GetUndoCount();
    grid_values::PasteAt(m_grid, c.targetCol, c.targetRow);

    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    EXPECT_EQ(Cases()->GetRecordCount(), c.second ? count : count + 1);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), steps + 1) << "one step";
    EXPECT_EQ(grid_values::StoredRow(m_grid, 1), copiedValues) << "the copied load case is as it was";
    std::vector<std::string> expected = c.fromText;
    if (expected.empty()) {
      expected = c.second ? targetBefore : std::vector<std::string>(8, "");
      for (int col : c.columns)
        expected[static_cast<size_t>(col - 1)] = copiedValues[static_cast<size_t>(col - 1)];
    }
    std::vector<std::string> target = grid_values::StoredRow(m_grid, 2);
    if (!c.second) {
      // A new load case holds its defaults where nothing was pasted.
      for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i].empty()) expected[i] = target[i];
    }
    EXPECT_EQ(target, expected) << "what the pasted load case holds";
    if (c.fromText == std::vector<std::string>{}) {
      for (int col : c.columns)
        EXPECT_EQ(m_grid->GetCellText(col, 2), copiedTexts[static_cast<size_t>(col - 1)]) << "column " << col;
    }
    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    m_document = nullptr;
    ProcessPendingEvents();
  }
}

// The load case N -10.04 kN, My 2.04 kNm, Vz 3.04 kN (shown -10,0, 2,0 and
// 3,0) copied from its header onto the empty row and calculated: both load
// cases give the utilisations worked out by hand for the forces copied,
// not those of the forces as shown.
TEST_F(CopiedValuesPasteTest, APastedLoadCaseGivesTheUtilisationsOfTheLoadCaseCopied) {
  const CaseForces forces = {-10.04f, 2.04f, 0.0f, 0.0f, 3.04f, 0.0f, 0.0f};
  ASSERT_NO_FATAL_FAILURE(Open(forces));
  grid_values::CopyRow(m_grid, 1);
  grid_values::PasteAt(m_grid, 0, 2);
  ASSERT_EQ(Cases()->GetRecordCount(), 2);
  ASSERT_NO_FATAL_FAILURE(Calculate());

  // 48 x 198, kmod 0.9, buckling about y over 3000 mm and about z over
  // 1000 mm, lateral-torsional buckling over 3000 mm.
  using pelmo_hand::ByHand;
  const pelmo_hand::Hand copied = ByHand(48, 198, 0.9, forces.n, forces.my, forces.vz, 3000, 1000, 3000);
  const pelmo_hand::Hand shown = ByHand(48, 198, 0.9, -10.0, 2.0, 3.0, 3000, 1000, 3000);
  // Rounded, by hand: 0.686 against 0.675 for the forces as shown.
  EXPECT_NEAR(copied.utncm, 0.686, 0.0005);
  EXPECT_NEAR(shown.utncm, 0.675, 0.0005);
  const struct {
    int column;
    double copied, shown;
  } checks[] = {{CTreKapStavResult::kColCompressionBending, copied.utncm, shown.utncm},
                {CTreKapStavResult::kColMomentY, copied.utnMy, shown.utnMy},
                {CTreKapStavResult::kColShear, copied.utnv, shown.utnv},
                {CTreKapStavResult::kColAxialY, copied.utnNy, shown.utnNy}};
  for (int index : {0, 1}) {
    SCOPED_TRACE(index == 0 ? "the load case copied" : "the load case pasted");
    CTreKapStavResult* result = Result(index);
    ASSERT_NE(result, nullptr);
    for (const auto& check : checks) {
      const double value = result->GetValue(check.column);
      EXPECT_NEAR(value, check.copied, std::fabs(check.copied) * 1e-4) << "column " << check.column;
      EXPECT_GT(std::fabs(value - check.shown), std::fabs(check.copied) * 1e-3) << "column " << check.column;
    }
  }
}

// Sett inn on the empty row of the forces table, given from the grid's
// menu, appends a load case, in an empty table and below a load case; it
// is enabled there, in the menu and in Rediger. The load case above stays
// as it was.
TEST_F(CopiedValuesPasteTest, SettInnOnTheEmptyRowAppendsALoadCase) {
  for (bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "an empty table" : "below a load case");
    m_document = NewDocument();
    ASSERT_NE(m_document, nullptr);
    if (!empty) {
      ASSERT_NO_FATAL_FAILURE(MakeSawnMember(m_document, 2));
    }
    m_document->GetUndoList()->Clear();
    Command(m_document, CPelmo3WaySplitter::kShowLoadCases);
    m_grid = TopGrid(m_document);
    ASSERT_NE(m_grid, nullptr);
    const std::vector<std::vector<std::string>> before = grid_values::StoredRows(m_grid);
    ASSERT_EQ(before.size(), empty ? 0u : 1u);
    const int last = static_cast<int>(m_grid->GetMaxRows());
    ASSERT_EQ(last, static_cast<int>(before.size()) + 1) << "the empty row";

    const context_menu_test::Place place = context_menu_test::ClickCell(m_grid, 1, last);
    m_app->OnIdle(0);
    EXPECT_EQ(EnabledCommands(m_app->Frame()).count(CSpreadControl::kCmdInsertRow), 1u)
        << "Rediger -> Sett inn";
    bool chosen = false;
    context_menu_test::RightClick(place, "Sett inn", &chosen);
    EXPECT_TRUE(chosen) << "Sett inn enabled in the grid's menu";
    const std::vector<std::vector<std::string>> after = grid_values::StoredRows(m_grid);
    ASSERT_EQ(after.size(), before.size() + 1) << "a load case appended";
    EXPECT_EQ(std::vector<std::vector<std::string>>(after.begin(), after.end() - 1), before);
    EXPECT_EQ(static_cast<int>(m_grid->GetMaxRows()), last + 1);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), 1);
    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    m_document = nullptr;
    ProcessPendingEvents();
  }
}
