// A value the user types into an input grid or a form field of VNKALB is
// stored as typed, also where its text is the text the cell or field
// showed: a value shows rounded (a load of 1.23456 kN/m as "1,23"), and the
// 1,23 typed over it is another value. A cell only entered and left stores
// nothing. In the real window of a timber beam of three 6 m spans with the
// load case "Snø" (a trapezoid, a point load and a moment) and the
// combination "Brudd 1", with keys and clicks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/forms/VnFormData.h"
#include "framework/ui/forms/VnFormView.h"
#include "framework/ui/tests/GridValuesSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "programs/VNKALB/views/KalbrMaterView.h"
#include "programs/VNKALB/views/KombKalbrAlfaView.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

using grid_values::Keyed;

class TypedValueStoredUserTest : public DesignDocumentWindowTest {
 protected:
  // Three 6 m glulam spans; the load case "Snø" whose first load is a
  // trapezoid, its second a point load and its third a moment; "Brudd 1"
  // of "Snø".
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(OpenThreeSpanWindow(10.0));
    CVnRecordList* loads = m_snow->GetLoads();
    ASSERT_GE(loads->GetRecordCount(), 3);
    m_model.Act([&] {
      const int types[] = {CEnkLastVnRec::kTrapezoid, CEnkLastVnRec::kPoint, CEnkLastVnRec::kMoment};
      for (int i = 0; i < 3; ++i)
        loads->GetRecordAt(i)->EditIntOrBool(types[i], VNCF_USER_TYPED, nullptr, CEnkLastVnRec::kColType);
    });
    ASSERT_EQ(loads->GetRecordAt(1)->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kPoint);
    ASSERT_EQ(loads->GetRecordAt(2)->GetInt(CEnkLastVnRec::kColType), CEnkLastVnRec::kMoment);
    // Numbers with more decimals than their columns show, in every grid
    // (each cell of the test below its own).
    for (const FineValue& v : kFineValues) {
      CSpreadControl* grid = ShowGrid(v.grid);
      ASSERT_NE(grid, nullptr);
      ASSERT_NO_FATAL_FAILURE(Set(grid, v.col, v.row, v.value));
    }
    m_document->GetUndoList()->Clear();
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
  }
  struct FineValue {
    InputGrid grid;
    int col, row;
    float value;
  };
  static constexpr FineValue kFineValues[] = {
      {InputGrid::kSpans, 1, 1, 6000.4f},          {InputGrid::kSpans, 5, 2, 5999.6f},
      {InputGrid::kLoads, 3, 1, 1234.4f},          {InputGrid::kLoads, 4, 1, 1.23456f},
      {InputGrid::kLoads, 5, 1, 2345.6f},          {InputGrid::kLoads, 6, 1, 3.141f},
      {InputGrid::kLoads, 3, 2, 1000.4f},          {InputGrid::kLoads, 4, 2, 1.23456f},
      {InputGrid::kLoads, 4, 3, 1.23456f},         {InputGrid::kCombinationRows, 3, 1, 1.234f},
      {InputGrid::kCombinationRows, 4, 1, 0.876f}, {InputGrid::kBuckling, 1, 1, 0.857f},
      {InputGrid::kBuckling, 2, 1, 123.4f},
  };

  // The value stored into the record behind the cell, as a user's input.
  void Set(CSpreadControl* grid, int col, int row, float value) {
    m_model.Act([&] {
      int column = -1;
      CVnRecord* record =
          grid->GetSpreadInfo()->GetRecord(grid->GetColumnData(col)->m_nInfoColumn, row - 1, column);
      ASSERT_NE(record, nullptr) << col << "," << row;
      record->EditFloat(value, VNCF_USER_EDIT, nullptr, column);
    });
    ProcessPendingEvents();
  }
};

}  // namespace

// A number cell of every input grid, its value shown rounded, the shown
// text typed over it (ended with Enter, Tab, or after F2 and Ctrl+A) or
// pasted onto it: the record holds the value typed, in one step, and the
// cell shows it. A cell entered and left without typing keeps its value,
// no step.
TEST_F(TypedValueStoredUserTest, TheShownTextTypedIntoAGridCellIsStored) {
  struct Case {
    const char* name;
    InputGrid grid;
    int col, row;
    const char* shown;  // the text of the fine value put there first
    const char* typed;  // what the user types or pastes
    Keyed by;
    const char* stored;  // what the record holds afterwards
  };
  const Case cases[] = {
      {"span 1's L, Enter", InputGrid::kSpans, 1, 1, "6000", "6000", Keyed::kEnter, "6000"},
      {"span 2's Llt, Tab", InputGrid::kSpans, 5, 2, "6000", "6000", Keyed::kTab, "6000"},
      {"trapezoid's x1, Enter", InputGrid::kLoads, 3, 1, "1234", "1234", Keyed::kEnter, "1234"},
      {"trapezoid's q1, Enter", InputGrid::kLoads, 4, 1, "1,23", "1,23", Keyed::kEnter, "1.23"},
      {"trapezoid's q2, pasted", InputGrid::kLoads, 6, 1, "3,14", "3,14", Keyed::kPaste, "3.14"},
      {"point load's P, Tab", InputGrid::kLoads, 4, 2, "1,23", "1,23", Keyed::kTab, "1.23"},
      {"moment's M, F2 and Ctrl+A", InputGrid::kLoads, 4, 3, "1,23", "1,23", Keyed::kF2SelectAll, "1.23"},
      {"Max gamma, Enter", InputGrid::kCombinationRows, 3, 1, "1,23", "1,23", Keyed::kEnter, "1.23"},
      {"Min gamma, Tab", InputGrid::kCombinationRows, 4, 1, "0,88", "0,88", Keyed::kTab, "0.88"},
      {"Leff/L, Enter", InputGrid::kBuckling, 1, 1, "0,86", "0,86", Keyed::kEnter, "0.86"},
      {"zg, F2 and Ctrl+A", InputGrid::kBuckling, 2, 1, "123", "123", Keyed::kF2SelectAll, "123"},
      {"trapezoid's x2 entered and left with F2, Enter", InputGrid::kLoads, 5, 1, "2346", "",
       Keyed::kEnteredOnly, "2345.6"},
      {"point load's x1 clicked and left with Tab", InputGrid::kLoads, 3, 2, "1000", "",
       Keyed::kClickedAndLeft, "1000.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSpreadControl* grid = ShowGrid(c.grid);
    ASSERT_NE(grid, nullptr);
    m_document->GetUndoList()->Clear();
    ASSERT_EQ(grid->GetCellText(c.col, c.row), c.shown);
    std::vector<std::vector<std::string>> expected = grid_values::StoredRows(grid);
    m_app->messages.clear();
    ASSERT_NO_FATAL_FAILURE(grid_values::Input(grid, c.col, c.row, c.typed, c.by));
    EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
    EXPECT_EQ(grid_values::Stored(grid, c.col, c.row), c.stored) << "what the record holds";
    // The other rows are left as they were.
    std::vector<std::vector<std::string>> after = grid_values::StoredRows(grid);
    ASSERT_EQ(after.size(), expected.size());
    after.erase(after.begin() + (c.row - 1));
    expected.erase(expected.begin() + (c.row - 1));
    EXPECT_EQ(after, expected);
    const bool typed = *c.typed != '\0';
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), typed ? 1 : 0) << "undo steps";
    EXPECT_EQ(grid->GetCellText(c.col, c.row), c.shown) << "what the cell shows";
  }
}

// The material form's gamma M, 1.254 shown "1,25": the shown text typed
// over it and Tab stores 1.25; 1,254 typed over 1.25 and a menu command
// given (which stores the field's input first) stores 1.254.
TEST_F(TypedValueStoredUserTest, TheValueTypedIntoAFormFieldIsStored) {
  const struct {
    const char* name;
    float fine;
    const char* typed;
    bool byCommand;
    float stored;
  } cases[] = {
      {"the shown text, Tab", 1.254f, "1,25", false, 1.25f},
      {"more decimals than shown, a menu command", 1.25f, "1,254", true, 1.254f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTreeItem("Materialdata");
    auto* view = dynamic_cast<CKalbrMaterView*>(m_frame->GetTopView());
    ASSERT_NE(view, nullptr);
    // A field, or the edit of an editable list (gamma M).
    CVnEdit* field = grid_values::FormEdit(view->GetFormData(), CKalbrMaterView::kGammaM);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->GetControlSource(), nullptr);
    CVnDataCell cell = field->GetControlSource()->GetCell();
    ASSERT_NE(cell.GetRecord(), nullptr);
    m_model.Act([&] { cell.EditFloat(c.fine, VNCF_USER_EDIT, nullptr); });
    ProcessPendingEvents();
    m_document->GetUndoList()->Clear();
    ASSERT_EQ(field->GetWindowText(), "1,25");
    field->SetFocus();
    grid_values::Press('A', kSimControl);
    SimulateText(c.typed);
    ProcessPendingEvents();
    if (c.byCommand) {
      ASSERT_EQ(CWnd::GetFocus(), field);
      // Vis -> Hovedgeometri, as the menu gives it.
      EXPECT_TRUE(SendUserCommand(m_frame, CLodvi3WaySplitter::kShowMainGeometry));
      ProcessPendingEvents();
    } else {
      grid_values::Press(VK_TAB);
    }
    EXPECT_EQ(cell.GetRecord()->GetFloat(cell.GetColumn()), c.stored);
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), 1) << "undo steps";
  }
}
