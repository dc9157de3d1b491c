// Dialogs 180 (combination generation) and 212 (section division).

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KSnittDelKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/dialogs/KSnittDelKBDial.h"
#include "beam/ui/dialogs/KombGenererDial.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

class BeamDialogsTest : public BeamUiTest {
 protected:
  CViewShots m_shots;
  // The hook is shared by all dialogs, and the hooks here capture locals of a test by reference.
  // It must be gone before the next test opens a dialog, also when an ASSERT has ended this one
  // early.
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    BeamUiTest::TearDown();
  }
  // Dialog 180 on the document: the user picks a category and the dominant
  // flag of each load case in the grid and ticks the boxes.
  int Generate(CBjelkeDocument* document, const std::vector<std::pair<UINT, UINT>>& choices, bool uls,
               bool sls, int answer = IDOK) {
    // Capturing by reference works because the hook is used while DoModal runs below, with the
    // arguments still alive, and is removed straight afterwards.
    CDialog::SetModalHook([&](CDialog& d) {
      auto& dialog = dynamic_cast<CKombGenererDial&>(d);
      CSpreadControl* grid = dialog.GetGrid();
      ASSERT_NE(grid, nullptr);
      // The choices must come in load-case order, one pair of string ids for each case: the first
      // is the category, the second the dominant flag.
      EXPECT_EQ(grid->GetMaxRows(), static_cast<long>(choices.size())) << "one row per load case";
      for (size_t i = 0; i < choices.size(); ++i) {
        // Grid rows count from 1, so choice 0 goes to row 1. The row set for column 2 still holds
        // when column 3 is written.
        const long row = static_cast<long>(i) + 1;
        grid->SetCol(2);
        grid->SetRow(row);
        grid->SetText(LoadString(choices[i].first));
        grid->SetCol(3);
        grid->SetText(LoadString(choices[i].second));
      }
      // The boxes are set outright in both directions, so the result does not depend on how the
      // dialog presets them.
      dynamic_cast<CButton*>(d.GetDlgItem(CKombGenererDial::kMakeUls))->SetCheck(uls ? 1 : 0);
      dynamic_cast<CButton*>(d.GetDlgItem(CKombGenererDial::kMakeSls))->SetCheck(sls ? 1 : 0);
      // Sent last, when grid and boxes are filled in, because this command ends the dialog with
      // IDOK or IDCANCEL as its result.
      d.SendMessage(WM_COMMAND, static_cast<WPARAM>(answer), 0);
    });
    CKombGenererDial dialog;
    dialog.SetVnDocument(document);
    const int result = static_cast<int>(dialog.DoModal());
    CDialog::SetModalHook(nullptr);
    return result;
  }
  // The rows of a combination: load case name, max, min, psi, criterion.
  static std::vector<std::string> Rows(CVnRecord* combination) {
    // Each row becomes one line of text, so a whole combination can be compared at once and a
    // failure prints readable rows. Factors are rounded to three decimals and psi to two, which
    // keeps float noise out of the comparison: 1.35 reads "1.350". A row without a load case shows
    // "?" instead of following a null pointer.
    std::vector<std::string> rows;
    CVnRecordList* list = static_cast<CKombKBRec*>(combination)->GetRows();
    for (int i = 0; i < list->GetRecordCount(); ++i) {
      CVnRecord* row = list->GetRecordAt(i);
      CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
      char text[128];
      std::snprintf(text, sizeof text, "%s %.3f %.3f %.2f %d",
                    loadCase ? loadCase->GetString(CLastKBRec::kColName).c_str() : "?",
                    row->GetFloat(CEnkKombVnRec::kColMaxFactor), row->GetFloat(CEnkKombVnRec::kColMinFactor),
                    row->GetFloat(CEnkKombVnRec::kColPsi), row->GetInt(CEnkKombVnRec::kColCriterion));
      rows.push_back(text);
    }
    return rows;
  }
  // The model is made without combinations, so whatever the tests later find in that list came
  // from the dialog. The load case that MakeModel leaves at index 0 is renamed, and "Kontor"
  // follows at index 1; the choices passed to Generate keep this order.
  CBjelkeDocument* TwoCases() {
    CBjelkeDocument* document = Open();
    MakeModel(document, {6000}, 10, {});
    CLastKBRec* own = static_cast<CLastKBRec*>(document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0));
    own->SetString("Egenlast", CLastKBRec::kColName);
    AddCase(document, "Kontor");
    return document;
  }
};

}  // namespace

TEST_F(BeamDialogsTest, WithNeitherBoxOkStoresTheCategoriesOnlyAsOneStep) {
  CBjelkeDocument* document = TwoCases();
  CLodviVnRec* root = document->GetBeamRoot();
  // Taken after the model is built, so only steps made by the dialog are counted.
  const int steps = document->GetUndoList()->GetUndoCount();
  // "Egenvekt" and "B: Kontorer", dominant "Ja".
  EXPECT_EQ(Generate(document, {{2552, 27401}, {2554, 27400}}, false, false), IDOK);
  CVnRecordList* cases = root->GetLoadCases();
  // The record stores the category as a number, not as its text: string 2552 gives 1 and string
  // 2554 gives 3.
  EXPECT_EQ(cases->GetRecordAt(0)->GetInt(CLastKBRec::kColCategory), 1);
  EXPECT_EQ(cases->GetRecordAt(1)->GetInt(CLastKBRec::kColCategory), 3);
  EXPECT_EQ(cases->GetRecordAt(1)->GetInt(CLastKBRec::kColDominant), 1);
  EXPECT_EQ(root->GetCombinations()->GetRecordCount(), 0) << "nothing generated";
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps + 1);
  document->OnEditUndo();
  // One undo must take the category back as well, which shows that the single step covers the load
  // cases.
  EXPECT_NE(cases->GetRecordAt(1)->GetInt(CLastKBRec::kColCategory), 3);
  // Avbryt stores nothing.
  EXPECT_EQ(Generate(document, {{2552, 27401}, {2554, 27400}}, true, true, IDCANCEL), IDCANCEL);
  // Both boxes were ticked this time, so a dialog that stored or generated before looking at the
  // answer would be caught here and on the next line.
  EXPECT_NE(cases->GetRecordAt(1)->GetInt(CLastKBRec::kColCategory), 3);
  EXPECT_EQ(root->GetCombinations()->GetRecordCount(), 0);
}

// Reliability class 3: the permanent case 1.35 (1.188 beside a dominant
// case) down to 1.0, psi 1.0; the office load 1.5 down to 0, psi0 0.7, or
// psi 1.0 where it dominates.
TEST_F(BeamDialogsTest, TheUltimateBoxGivesTheCombinationsWorkedByHand) {
  CBjelkeDocument* document = TwoCases();
  CLodviVnRec* root = document->GetBeamRoot();
  const int steps = document->GetUndoList()->GetUndoCount();
  EXPECT_EQ(Generate(document, {{2552, 27401}, {2554, 27400}}, true, false), IDOK);
  CVnRecordList* combinations = root->GetCombinations();
  // One combination has no dominant case, and one more comes from the only case marked dominant,
  // "Kontor": 1 + 1 = 2.
  ASSERT_EQ(combinations->GetRecordCount(), 2);
  EXPECT_EQ(combinations->GetRecordAt(0)->GetString(CKombVnRec::kColName), "Ingen dominerende");
  EXPECT_EQ(Rows(combinations->GetRecordAt(0)),
            (std::vector<std::string>{"Egenlast 1.350 1.000 1.00 0", "Kontor 1.500 0.000 0.70 1"}));
  EXPECT_EQ(combinations->GetRecordAt(1)->GetString(CKombVnRec::kColName), "Kontor er dominerende");
  // Where "Kontor" dominates, two numbers differ from the first combination: the permanent maximum
  // falls from 1.350 to 1.188 and the office psi rises from 0.70 to 1.00. The minimum factors stay
  // at 1.000 and 0.000.
  EXPECT_EQ(Rows(combinations->GetRecordAt(1)),
            (std::vector<std::string>{"Egenlast 1.188 1.000 1.00 0", "Kontor 1.500 0.000 1.00 1"}));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(combinations->GetRecordAt(i)->GetInt(CKombVnRec::kColType), 0);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps + 1) << "categories and combinations: one step";
  document->OnEditUndo();
  // The list is the same object as before the undo, now empty again.
  EXPECT_EQ(combinations->GetRecordCount(), 0);
}

TEST_F(BeamDialogsTest, TheSectionDivisionIsARadioGroupOfTheFirstSpan) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {4000, 5000}, 10, {});
  auto* span = static_cast<CStavVnElem*>(document->GetBeamRoot()->GetBars()->GetRecordAt(0));
  // The dialog is given only the document, so reading the record of bar 0 shows which span it
  // writes to. The same record is read after every run below.
  CVnRecord* division = span->GetSectionDivision();
  ASSERT_NE(division, nullptr);
  const int before = division->GetInt(CKSnittDelKBRec::kColMode);
  struct Case {
    int button;
    int mode;
  };
  // The modes run 2, 1, 0, so from the second pass on each OK has to change the value left by the
  // pass before. The last pass leaves mode 0, which the cancelled run further down starts from.
  for (const Case& c : {Case{CKSnittDelKBDial::kEverySecondAndSupports, 2},
                        Case{CKSnittDelKBDial::kEverySecond, 1}, Case{CKSnittDelKBDial::kAllSections, 0}}) {
    CDialog::SetModalHook([&](CDialog& d) {
      auto* radio = dynamic_cast<CButton*>(d.GetDlgItem(c.button));
      ASSERT_NE(radio, nullptr);
      // A real click rather than SetCheck, so that the radio group itself has to move the
      // selection. The events are processed before OK is sent, so the click has taken effect by
      // then.
      SimulateClick(radio, CPoint(3, 4));
      ProcessPendingEvents();
      d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    CKSnittDelKBDial dialog;
    dialog.SetVnDocument(document);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(division->GetInt(CKSnittDelKBRec::kColMode), c.mode) << c.button;
  }
  (void)before;
  // Every OK was one step; Avbryt after a click leaves the mode and no step.
  const int steps = document->GetUndoList()->GetUndoCount();
  CDialog::SetModalHook([&](CDialog& d) {
    // This button would store mode 1 on OK; the mode must still be 0 after Avbryt.
    SimulateClick(d.GetDlgItem(CKSnittDelKBDial::kEverySecond), CPoint(3, 4));
    ProcessPendingEvents();
    d.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  CKSnittDelKBDial cancelled;
  cancelled.SetVnDocument(document);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(division->GetInt(CKSnittDelKBRec::kColMode), 0);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps);
  CDialog::SetModalHook(nullptr);
}

// Dialog 180 as a user sees it at its own size, with three load cases and
// their categories chosen: every text whole (the "Dominerende" column and
// the longest category), and the picture as the reference, checked by eye.
TEST_F(BeamDialogsTest, DialogOneEightyShowsItsTextsWholeAsItsReferencePicture) {
  CBjelkeDocument* document = TwoCases();
  AddCase(document, "Snø");
  // Declared outside the hook because the picture can only be taken while the dialog is open, but
  // is compared after it has closed.
  CWindowImage image;
  CDialog::SetModalHook([&](CDialog& d) {
    auto& dialog = dynamic_cast<CKombGenererDial&>(d);
    CSpreadControl* grid = dialog.GetGrid();
    ASSERT_NE(grid, nullptr);
    // The first category (the longest text), "Egenvekt", "B: Kontorer"
    // dominant.
    const std::pair<UINT, UINT> choices[] = {{2552, 27401}, {2554, 27400}, {2551, 27401}};
    // Rows follow the load cases: "Egenlast", "Kontor", then "Snø", which gets the longest
    // category text. The array counts from 0, hence row - 1.
    for (long row = 1; row <= 3; ++row) {
      grid->SetCol(2);
      grid->SetRow(row);
      grid->SetText(LoadString(choices[row - 1].first));
      grid->SetCol(3);
      grid->SetText(LoadString(choices[row - 1].second));
    }
    // The new texts must be painted before either picture is taken, or the pictures could still
    // show the old cells.
    d.RedrawWindow();
    ProcessPendingEvents();
    m_shots.Grab(&d, "dialog-180.png");
    EXPECT_TRUE(image.Grab(&d));
    // Avbryt is enough, since only the look of the dialog is tested and nothing needs storing.
    d.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  CKombGenererDial dialog;
  dialog.SetVnDocument(document);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  CDialog::SetModalHook(nullptr);
  ExpectLikeReference(image, std::string(QV_TEST_DATA_DIR) + "/dialog-180.png");
}
