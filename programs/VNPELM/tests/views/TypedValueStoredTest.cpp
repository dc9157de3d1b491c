// A value the user types into the forces table or a form field of VNPELM
// is stored as typed, also where its text is the text the cell or field
// showed: a value shows rounded (My 0.84 kNm as "0,8"), and the 0,8 typed
// over it is another value, which the checks must take. A cell only
// entered and left stores nothing. All through the real window, with keys
// and clicks.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/forms/VnFormData.h"
#include "framework/ui/forms/VnFormView.h"
#include "framework/ui/tests/GridValuesSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoMatView.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrRec.h"

namespace {


using grid_values::Keyed;

class TypedValueStoredTest : public PelmoAppTest {
 protected:
  // A 48x198 sawn C24 member whose load case has N -10.04 kN, My 0.84 kNm,
  // Mz 0.12 kNm, Vy 0.37 kN, Vz 3.04 kN, Leff/L 0.857 and zg 50.4 mm (only
  // N, My and Vz when told); the forces table shown.
  void Open(bool onlyNMyVz = false) {
    m_document = NewDocument();
    ASSERT_NE(m_document, nullptr);
    ASSERT_NO_FATAL_FAILURE(MakeSawnMember(m_document, 2));
    auto* forces =
        dynamic_cast<CTreKapTverrRec*>(m_document->GetPelmoRoot()->GetLoadCaseList()->GetRecordAt(0));
    ASSERT_NE(forces, nullptr);
    forces->SetForces(-10.04f, onlyNMyVz ? 0.0f : 0.12f, 0.84f, 3.04f, onlyNMyVz ? 0.0f : 0.37f);
    CTreKapStavRec* capacity = forces->GetMemberCapacity();
    ASSERT_NE(capacity, nullptr);
    if (onlyNMyVz) {
      m_document->GetUndoList()->Clear();
      Command(m_document, CPelmo3WaySplitter::kShowLoadCases);
      m_grid = TopGrid(m_document);
      ASSERT_NE(m_grid, nullptr);
      return;
    }
    capacity->EditFloat(0.857f, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLengthRatio);
    capacity->EditFloat(50.4f, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLoadHeight);
    m_document->GetUndoList()->Clear();
    Command(m_document, CPelmo3WaySplitter::kShowLoadCases);
    m_grid = TopGrid(m_document);
    ASSERT_NE(m_grid, nullptr);
  }
  void Close() {
    if (!m_document) return;
    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    m_document = nullptr;
    m_grid = nullptr;
    ProcessPendingEvents();
  }
  void TearDown() override {
    Close();
    PelmoAppTest::TearDown();
  }
  void Input(int col, const std::string& text, Keyed by) { grid_values::Input(m_grid, col, 1, text, by); }
  CTreKapStavResult* Result() {
    CVnRecordList* results = m_document->GetPelmoRoot()->GetResultList();
    return results ? dynamic_cast<CTreKapStavResult*>(results->GetRecordAt(0)) : nullptr;
  }

  CVnPelmoDoc* m_document = nullptr;
  CSpreadControl* m_grid = nullptr;
};

}  // namespace

// Every number column of the forces table, its value shown rounded, the
// shown text typed over it (ended with Enter, Tab, or after F2 and Ctrl+A)
// or pasted onto it: the load case holds the value typed, in one step, and
// shows it. A cell entered and left without typing keeps its value, no
// step.
TEST_F(TypedValueStoredTest, TheShownTextTypedIntoAForcesCellIsStored) {
  struct Case {
    const char* name;
    int col;
    const char* shown;  // the value's text before
    const char* typed;  // what the user types or pastes
    Keyed by;
    const char* stored;  // what the load case holds afterwards
  };
  const Case cases[] = {
      {"N, Enter", 1, "-10,0", "-10,0", Keyed::kEnter, "-10"},
      {"My, Enter", 2, "0,8", "0,8", Keyed::kEnter, "0.8"},
      {"My, Tab", 2, "0,8", "0,8", Keyed::kTab, "0.8"},
      {"My, F2 and Ctrl+A", 2, "0,8", "0,8", Keyed::kF2SelectAll, "0.8"},
      {"My, pasted", 2, "0,8", "0,8", Keyed::kPaste, "0.8"},
      {"Mz, Tab", 3, "0,1", "0,1", Keyed::kTab, "0.1"},
      {"Vy, Enter", 4, "0,4", "0,4", Keyed::kEnter, "0.4"},
      {"Vz, F2 and Ctrl+A", 5, "3,0", "3,0", Keyed::kF2SelectAll, "3"},
      {"Leff/L, Enter", 7, "0,86", "0,86", Keyed::kEnter, "0.86"},
      {"zg, Tab", 8, "50", "50", Keyed::kTab, "50"},
      {"zg, pasted", 8, "50", "50", Keyed::kPaste, "50"},
      {"My entered and left with F2, Enter", 2, "0,8", "", Keyed::kEnteredOnly, "0.84"},
      {"My clicked and left with Tab", 2, "0,8", "", Keyed::kClickedAndLeft, "0.84"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(m_grid->GetCellText(c.col, 1), c.shown);
    const std::vector<std::string> before = grid_values::StoredRow(m_grid, 1);
    m_app->messages.clear();
    ASSERT_NO_FATAL_FAILURE(Input(c.col, c.typed, c.by));
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    std::vector<std::string> expected = before;
    expected[static_cast<size_t>(c.col - 1)] = c.stored;
    EXPECT_EQ(grid_values::StoredRow(m_grid, 1), expected) << "what the load case holds";
    const bool typed = *c.typed != '\0';
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), typed ? 1 : 0) << "undo steps";
    EXPECT_EQ(m_grid->GetCellText(c.col, 1), c.shown) << "what the cell shows";
    Close();
  }
}

// My 0.84 kNm shown "0,8", the user's 0,8 typed over it and calculated: the
// utilisations are those worked out by hand for My 0.8, not for 0.84.
TEST_F(TypedValueStoredTest, TheTypedMomentGivesItsUtilisations) {
  ASSERT_NO_FATAL_FAILURE(Open(true));
  ASSERT_EQ(m_grid->GetCellText(2, 1), "0,8");
  ASSERT_NO_FATAL_FAILURE(Input(2, "0,8", Keyed::kEnter));
  CScopedHook hook(&CDialog::SetModalHook, [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
  Command(m_document, CZebDocument::kCalculateCommand);
  ASSERT_TRUE(m_document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) << "calculated";
  CTreKapStavResult* result = Result();
  ASSERT_NE(result, nullptr);
  // 48 x 198, kmod 0.9, buckling about y over 3000 mm and about z over
  // 1000 mm, lateral-torsional buckling over 3000 mm.
  const pelmo_hand::Hand typed = pelmo_hand::ByHand(48, 198, 0.9, -10.04, 0.8, 3.04, 3000, 1000, 3000);
  const pelmo_hand::Hand old = pelmo_hand::ByHand(48, 198, 0.9, -10.04, 0.84, 3.04, 3000, 1000, 3000);
  for (const auto& check : {std::pair{CTreKapStavResult::kColMomentY, &pelmo_hand::Hand::utnMy},
                            std::pair{CTreKapStavResult::kColCompressionBending, &pelmo_hand::Hand::utncm}}) {
    const double value = result->GetValue(check.first);
    EXPECT_NEAR(value, typed.*check.second, typed.*check.second * 1e-4) << "column " << check.first;
    EXPECT_GT(std::fabs(value - old.*check.second), old.*check.second * 1e-2)
        << "not the utilisation of 0.84, column " << check.first;
  }
}

// The fields of the forms whose values show rounded: the shown text typed
// over the field and Tab, or a value with more decimals than the field
// shows typed and a menu command given (which stores the field's input
// first): the record holds the value typed.
TEST_F(TypedValueStoredTest, TheValueTypedIntoAFormFieldIsStored) {
  struct Case {
    const char* name;
    UINT show;   // the command that shows the form
    int field;   // the field's id
    float fine;  // the value put into the field's record first
    const char* shown;
    const char* typed;
    bool byCommand;  // a menu command given after the typing, not Tab
    float stored;
  };
  const Case cases[] = {
      {"length, Tab", CPelmo3WaySplitter::kShowGeometry, CTreGeometriView::kLength, 3000.4f, "3000", "3000",
       false, 3000.0f},
      {"buckling length y, Tab", CPelmo3WaySplitter::kShowGeometry, CTreGeometriView::kLengthY, 2999.6f,
       "3000", "3000", false, 3000.0f},
      {"buckling length z, Tab", CPelmo3WaySplitter::kShowGeometry, CTreGeometriView::kLengthZ, 1000.3f,
       "1000", "1000", false, 1000.0f},
      {"lateral-torsional length, Tab", CPelmo3WaySplitter::kShowGeometry, CTreGeometriView::kLengthLt,
       3000.2f, "3000", "3000", false, 3000.0f},
      {"gamma M, Tab", CPelmo3WaySplitter::kShowMaterial, CPelmoMatView::kGammaM, 1.254f, "1,25", "1,25",
       false, 1.25f},
      {"length, a menu command", CPelmo3WaySplitter::kShowGeometry, CTreGeometriView::kLength, 3000.0f,
       "3000", "3000,4", true, 3000.4f},
      {"gamma M, a menu command", CPelmo3WaySplitter::kShowMaterial, CPelmoMatView::kGammaM, 1.25f, "1,25",
       "1,254", true, 1.254f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Open());
    Command(m_document, c.show);
    auto* view = dynamic_cast<CVnFormView*>(FrameOf(m_document)->GetTopView());
    ASSERT_NE(view, nullptr);
    // A field, or the edit of an editable list (gamma M).
    CVnEdit* field = grid_values::FormEdit(view->GetFormData(), c.field);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->GetControlSource(), nullptr);
    CVnDataCell cell = field->GetControlSource()->GetCell();
    ASSERT_NE(cell.GetRecord(), nullptr);
    cell.EditFloat(c.fine, VNCF_USER_EDIT, nullptr);
    ProcessPendingEvents();
    m_document->GetUndoList()->Clear();
    ASSERT_EQ(field->GetWindowText(), c.shown);
    if (c.byCommand) {
      field->SetFocus();
      SimulateKey('A', kSimControl);
      SimulateText(c.typed);
      ProcessPendingEvents();
      ASSERT_EQ(CWnd::GetFocus(), field);
      // Vis -> Lasttilfeller, as the menu gives it.
      EXPECT_TRUE(SendUserCommand(FrameOf(m_document), CPelmo3WaySplitter::kShowLoadCases));
      ProcessPendingEvents();
    } else {
      TypeOverField(field, c.typed);
    }
    EXPECT_EQ(cell.GetRecord()->GetFloat(cell.GetColumn()), c.stored);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), 1) << "undo steps";
    Close();
  }
}
