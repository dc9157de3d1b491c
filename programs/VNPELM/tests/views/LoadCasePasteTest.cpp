// A load case's row of the forces table copied and pasted as a user does
// it, in the real window of a new cross-section document: the row selected
// by a click on its row header, Ctrl+C, the target chosen, Ctrl+V. Onto the
// empty row selected by its header the row lands from its first column on,
// whichever column was active, as it does when a cell of the empty row is
// current; onto its own header it changes nothing and is no undo step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapTverrRec.h"

namespace {

constexpr UINT kPasteStep = 27446;  // "Skrive data"
// The grid's columns: N, My, Mz, Vy, Vz, the load-duration class, Leff/L, zg.
constexpr int kClassColumn = 6;
constexpr const char* kHalfYear = "B Halvårs";

class LoadCasePasteTest : public PelmoAppTest {
 protected:
  // A click on the cell away from a list's arrow; column 0 is the row's
  // header.
  static void Click(CSpreadControl* grid, int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
    SimulateClick(grid, col == 0 ? cell.CenterPoint() : CPoint(cell.left + 4, cell.CenterPoint().y));
    ProcessPendingEvents();
  }
  static void Key(UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  // The first load case typed into the empty table: N -20 kN, My 3 kNm,
  // Mz 1.5 kNm, Vy 2 kN, Vz 10 kN, "B Halvårs" picked from its list, Leff/L
  // 0.9 and zg 50 mm.
  void TypeFirstCase(CSpreadControl* grid) {
    const char* forces[] = {"-20", "3", "1,5", "2", "10"};
    Click(grid, 1, 1);
    for (const char* force : forces) {
      SimulateText(force);
      Key(VK_TAB);
    }
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, kClassColumn, 1, &cell));
    SimulateClick(grid, CPoint(cell.right - 4, cell.CenterPoint().y));
    ASSERT_TRUE(ProcessEventsUntil([] { return !GetOpenPopupItems().empty(); }, 1000));
    ASSERT_TRUE(ClickOpenPopupItem(kHalfYear));
    ProcessPendingEvents();
    Click(grid, kClassColumn + 1, 1);
    SimulateText("0,9");
    Key(VK_TAB);
    SimulateText("50");
    Key(VK_RETURN);
  }
  // A case's forces (kN, kNm), the load-duration class, Leff/L and zg.
  static std::vector<float> Values(CVnRecord* record) {
    auto* forces = dynamic_cast<CTreKapTverrRec*>(record);
    if (!forces || !forces->GetMemberCapacity()) return {};
    CTreKapStavRec* capacity = forces->GetMemberCapacity();
    return {forces->GetN(),
            forces->GetMy(),
            forces->GetMz(),
            forces->GetVy(),
            forces->GetVz(),
            static_cast<float>(capacity->GetInt(CTreKapStavRec::kColLoadClass)),
            capacity->GetFloat(CTreKapStavRec::kColLengthRatio),
            capacity->GetFloat(CTreKapStavRec::kColLoadHeight)};
  }
};

}  // namespace

TEST_F(LoadCasePasteTest, ARowCopiedFromItsHeaderLandsFromItsFirstColumnOrChangesNothing) {
  // Each case: the cell clicked last before the paste's target, the target
  // (a row's header, or a cell), and whether the row lands as a new case.
  struct Case {
    const char* name;
    int activeCol, activeRow;
    int targetCol, targetRow;
    bool adds;
  } cases[] = {
      {"the empty row's header, My active", 2, 1, 0, 2, true},
      {"the empty row's first cell", 2, 1, 1, 2, true},
      {"its own header, its first cell active", 1, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVnPelmoDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    Command(document, CPelmo3WaySplitter::kShowLoadCases);
    CSpreadControl* grid = TopGrid(document);
    ASSERT_NE(grid, nullptr);
    ASSERT_NO_FATAL_FAILURE(TypeFirstCase(grid));
    CVnRecordList* cases = document->GetPelmoRoot()->GetLoadCaseList();
    ASSERT_EQ(cases->GetRecordCount(), 1);
    const std::vector<float> first = Values(cases->GetRecordAt(0));
    const float classValue = first.size() > 5 ? first[5] : -1.0f;
    ASSERT_EQ(first, (std::vector<float>{-20.0f, 3.0f, 1.5f, 2.0f, 10.0f, classValue, 0.9f, 50.0f}));
    ASSERT_EQ(grid->GetCellText(kClassColumn, 1), kHalfYear);

    Click(grid, 0, 1);
    Key('C', kSimControl);
    ASSERT_FALSE(GetClipboardText().empty()) << "the row is on the clipboard";
    Click(grid, c.activeCol, c.activeRow);
    CVnUndoList* undo = document->GetUndoList();
    const int steps = undo->GetUndoCount();
    document->SetModifiedFlag(FALSE);
    m_app->messages.clear();
    Click(grid, c.targetCol, c.targetRow);
    Key('V', kSimControl);

    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    EXPECT_EQ(Values(cases->GetRecordAt(0)), first);
    if (c.adds) {
      ASSERT_EQ(cases->GetRecordCount(), 2);
      EXPECT_EQ(Values(cases->GetRecordAt(1)), first) << "the same forces, class, Leff/L and zg";
      EXPECT_EQ(grid->GetCellText(kClassColumn, 2), kHalfYear);
      EXPECT_EQ(undo->GetUndoCount(), steps + 1);
      EXPECT_EQ(undo->GetUndoNameId(), kPasteStep);
      EXPECT_TRUE(document->IsModified());
      Key('Z', kSimControl);
      EXPECT_EQ(cases->GetRecordCount(), 1) << "one step takes the paste back";
    } else {
      EXPECT_EQ(cases->GetRecordCount(), 1);
      EXPECT_EQ(undo->GetUndoCount(), steps) << "no undo step";
      EXPECT_FALSE(document->IsModified());
    }
    document->SetModifiedFlag(FALSE);
    document->OnCloseDocument();
    ProcessPendingEvents();
  }
}

TEST_F(LoadCasePasteTest, TypedAndPastedCellsShowWhatTheirRecordsHoldInTheColumnsForm) {
  // The texts of the first case's values in their columns' forms: forces
  // with one decimal ("%.1f"), Leff/L with two ("%.2f"), zg without
  // decimals ("%.0f").
  const std::vector<std::string> first = {"-20,0", "3,0", "1,5", "2,0", "10,0", kHalfYear, "0,90", "50"};
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  Command(document, CPelmo3WaySplitter::kShowLoadCases);
  CSpreadControl* grid = TopGrid(document);
  ASSERT_NE(grid, nullptr);
  ASSERT_NO_FATAL_FAILURE(TypeFirstCase(grid));
  auto shown = [grid](int row) {
    std::vector<std::string> texts;
    for (int col = 1; col <= 8; ++col) texts.push_back(grid->GetCellText(col, row));
    return texts;
  };
  EXPECT_EQ(shown(1), first) << "typed, left with Tab or Enter";

  // The row copied from its header, pasted onto the empty row and onto
  // itself.
  Click(grid, 0, 1);
  Key('C', kSimControl);
  Click(grid, 0, 2);
  Key('V', kSimControl);
  CVnRecordList* cases = document->GetPelmoRoot()->GetLoadCaseList();
  ASSERT_EQ(cases->GetRecordCount(), 2);
  EXPECT_EQ(shown(2), first) << "a copied row onto the empty row";
  Click(grid, 0, 1);
  Key('V', kSimControl);
  EXPECT_EQ(shown(1), first) << "a copied row onto itself";

  // A text with fewer and more decimals than the columns show, onto the
  // second case (no new row) and onto the empty row.
  const std::vector<std::string> second = {"-12,5", "4,0", "0,0", "1,0", "8,0", kHalfYear, "0,80", "40"};
  for (int row : {2, 3}) {
    ASSERT_TRUE(SetClipboardText("-12,50\t4\t0\t1\t8\t" + std::string(kHalfYear) + "\t0,8\t40,0\r\n"));
    Click(grid, 1, row);
    Key('V', kSimControl);
    ASSERT_EQ(cases->GetRecordCount(), row);
    EXPECT_EQ(shown(row), second) << "pasted text onto row " << row;
  }
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  document->SetModifiedFlag(FALSE);
  document->OnCloseDocument();
  ProcessPendingEvents();
}
