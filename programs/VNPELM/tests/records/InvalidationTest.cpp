// Every input of a computed cross-section document, edited as its grid or
// form writes it: an edit that changes a value the results are computed from
// leaves the results reported invalid (the calculation flag cleared, the
// results check failing with 1652, the data tree's validity gone, every
// result column shown empty); the present value typed again
// and the settings whose records keep the results change nothing; undo
// brings the results of the start back as valid, with the numbers they had.
// No edit zeroes a stored result or makes one non-finite.
//
// The document: sawn C24 in climate class 2, 48 x 198, L = Lky = Llt = 3000,
// Lkz = 1000, two load cases (the first N 10, My 12, Vz 10, class B; the
// second N -20, My 3, Vz 5, class C). The first case's values are checked by
// hand before any edit (HandCalculation.h).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/InvalidationSupport.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerInfo.h"
#include "programs/VNPELM/records/PelmoMatInfo.h"
#include "programs/VNPELM/records/PelmoUtsInfo.h"
#include "programs/VNPELM/records/TPelmoKapSnittInfo.h"
#include "programs/VNPELM/records/TResPelmoSnittList.h"
#include "programs/VNPELM/records/TreGeomVnInfo.h"
#include "programs/VNPELM/tests/PelmoTestSupport.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

using R = CTreKapStavResult;

using namespace invalidation;

// The grid descriptions of the views, over the document.
enum class Grid { material, geometry, loadCases, calculation, printout };

std::unique_ptr<CVnSpreadInfo> MakeGrid(Grid grid, CPelmoAnalVnRec* root) {
  std::unique_ptr<CVnSpreadInfo> info;
  switch (grid) {
    case Grid::material:
      info = std::make_unique<CPelmoMatInfo>();
      break;
    case Grid::geometry:
      info = std::make_unique<CTreGeomVnInfo>();
      break;
    case Grid::loadCases:
      info = std::make_unique<CTPelmoKapSnittInfo>();
      break;
    case Grid::calculation:
      info = std::make_unique<CPelmoBerInfo>();
      break;
    case Grid::printout:
      info = std::make_unique<CPelmoUtsInfo>();
      break;
  }
  info->Init(root);
  return info;
}

// One value written into one cell of a grid description.
struct Edit {
  Grid grid;
  int column;
  int row;
  Path path;
  double value;
};

}  // namespace

class InvalidationTest : public PelmoDocTest {
 protected:
  void SetUp() override {
    PelmoDocTest::SetUp();
    MakeComputedDocument();
  }
  void MakeComputedDocument() {
    SetMaterial(0, 2, 1);
    SetSection(198, 48);
    SetMember(3000, 3000, 1000, 3000);
    AddCase(10, 12, 10, 2);
    AddCase(-20, 3, 5, 3);
    Calculate();
    m_doc->GetUndoList()->Clear();
  }
  BOOL ResultsValid() const { return (m_doc->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) != 0; }

  Results ReadResults() const {
    Results r;
    for (CVnRecordList* list : {Root()->GetResultList(), Root()->GetSectionResultList()}) {
      for (int i = 0; i < list->GetRecordCount(); ++i) {
        CVnRecord* record = list->GetRecordAt(i);
        for (int column = 1; column <= 23; ++column) {
          if (!record->GetColInfo(column) || record->GetColumnCalcFlags(column) == 0) continue;
          r.Add(record, column);
        }
      }
    }
    return r;
  }

  // The value written through the cell as the window writes it, as one user
  // action.
  void Write(const Edit& e) {
    std::unique_ptr<CVnSpreadInfo> info = MakeGrid(e.grid, Root());
    CVnDataCell cell = info->GetCell(e.column, e.row);
    ASSERT_NE(cell.GetRecord(), nullptr) << "no record behind the cell";
    const DWORD flags = FlagsOf(e.path);
    CVnUndoList* undo = m_doc->GetUndoList();
    ASSERT_TRUE(undo->BeginAction(kWriteData));
    switch (cell.GetType()) {
      case CVnColInfo::kFloat:
        cell.EditFloat(static_cast<float>(e.value), flags, nullptr);
        break;
      case CVnColInfo::kBool:
      case CVnColInfo::kInt:
        cell.EditIntOrBool(static_cast<int>(e.value), flags, nullptr);
        break;
      default:
        ADD_FAILURE() << "a column of type " << cell.GetType();
    }
    undo->EndAction();
  }

  // The reports of validity that the views, the tree and the report read.
  void ExpectReportedValid(bool valid) {
    EXPECT_EQ(ResultsValid() != FALSE, valid);
    auto* results = dynamic_cast<CTResPelmoSnittList*>(Root()->GetResultList());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->CheckValid() != FALSE, valid) << "the results check (1652)";
    EXPECT_EQ(Root()->GetViewCalcFlags(nullptr) != 0, valid) << "the data tree's root";
    for (bool v : ReadResults().valid) EXPECT_EQ(v, valid) << "a result column";
  }
};

TEST_F(InvalidationTest, TheComputedDocumentHoldsTheHandCalculatedResults) {
  const pelmo_hand::Hand hand = pelmo_hand::ByHand(48, 198, 0.9, 10, 12, 10, 3000, 1000, 3000);
  CTreKapStavResult* r = Result(0);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->GetValue(R::kColBendingMinusTension), hand.utntm2, 1e-4 * hand.utntm2);
  EXPECT_NEAR(r->GetValue(R::kColTensionBending), hand.utntm, 1e-4 * hand.utntm);
  EXPECT_NEAR(r->GetValue(R::kColShear), hand.utnv, 1e-4 * hand.utnv);
  ExpectReportedValid(true);
}

// Every input column of the program, written as its window writes it.
TEST_F(InvalidationTest, EveryInputEditReportsTheResultsInvalidAndUndoBringsThemBack) {
  struct Case {
    const char* name;
    Edit edit;
    bool invalidates;
  };
  const Case cases[] = {
      // Material (form 506; info = material column - 3).
      {"timber type", {Grid::material, 0, 0, Path::combo, 2}, true},
      {"strength class", {Grid::material, 1, 0, Path::combo, 3}, true},
      {"climate class", {Grid::material, 2, 0, Path::combo, 0}, true},
      {"GammaM", {Grid::material, 3, 0, Path::edit, 1.25}, true},
      {"kls", {Grid::material, 16, 0, Path::edit, 1.1}, true},
      // Gamma2 admits only 1,00 here: the present value again.
      {"Gamma2 typed again", {Grid::material, 4, 0, Path::edit, 1.0}, false},
      // Geometry and member (form 121).
      {"L", {Grid::geometry, 3, 0, Path::edit, 4000}, true},
      {"L typed again", {Grid::geometry, 3, 0, Path::edit, 3000}, false},
      {"buckling about y", {Grid::geometry, 4, 0, Path::check, 0}, true},
      {"Lky", {Grid::geometry, 5, 0, Path::edit, 2500}, true},
      {"buckling about z", {Grid::geometry, 6, 0, Path::check, 0}, true},
      {"Lkz", {Grid::geometry, 7, 0, Path::edit, 1500}, true},
      {"lateral-torsional check", {Grid::geometry, 8, 0, Path::check, 0}, true},
      {"Llt", {Grid::geometry, 9, 0, Path::edit, 2000}, true},
      // Load cases (grid 2002; info 0..4 = N, Mz, My, Vz, Vy).
      {"N", {Grid::loadCases, 0, 0, Path::grid, 20}, true},
      {"N typed again", {Grid::loadCases, 0, 0, Path::grid, 10}, false},
      {"Mz", {Grid::loadCases, 1, 0, Path::grid, 2}, true},
      {"My", {Grid::loadCases, 2, 0, Path::grid, 6}, true},
      {"Vz", {Grid::loadCases, 3, 0, Path::grid, 20}, true},
      {"Vy", {Grid::loadCases, 4, 1, Path::grid, 3}, true},
      {"load-duration class", {Grid::loadCases, 5, 0, Path::grid, 3}, true},
      {"Leff/L", {Grid::loadCases, 6, 1, Path::grid, 1.5}, true},
      {"zg", {Grid::loadCases, 7, 0, Path::grid, 100}, true},
      // The settings whose records keep the results (class change flags 2).
      {"automatic sizing", {Grid::calculation, 0, 0, Path::check, 1}, false},
      {"printout of the details", {Grid::printout, 5, 0, Path::check, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDocument();
    MakeComputedDocument();
    ASSERT_TRUE(ResultsValid());
    const Results before = ReadResults();
    for (size_t i = 0; i < before.shown.size(); ++i) ASSERT_TRUE(before.valid[i]);

    Write(c.edit);
    ExpectReportedValid(!c.invalidates);
    const Results after = ReadResults();
    ExpectStoredAsBefore(before, after);
    if (!c.invalidates) {
      EXPECT_EQ(after.shown, before.shown);
      continue;
    }
    // The results are shown as invalid ones are: no number at all.
    for (const std::string& text : after.shown) EXPECT_EQ(text, "");

    // Undo: the results of the start are valid again, with their numbers.
    m_doc->OnEditUndo();
    ExpectReportedValid(true);
    EXPECT_EQ(ReadResults().shown, before.shown);
    // Redo: invalid again.
    m_doc->OnEditRedo();
    ExpectReportedValid(false);
  }
}

// Choosing another section (the geometry view's "Velg dette tverrsnitt"),
// inserting and deleting a load case (the grid's rows) invalidate the results
// as the edits of values do.
TEST_F(InvalidationTest, AnotherSectionAndLoadCasesInsertedOrDeletedReportTheResultsInvalid) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"another section",
       [this] {
         auto profile = std::make_unique<C_Rekt_Tre_Profil>();
         profile->SetString("48x223", CProLibProfil::kColName);
         profile->SetFloat(0.223f, C_Rekt_Tre_Profil::kColHeight);
         profile->SetFloat(0.048f, C_Rekt_Tre_Profil::kColWidth);
         profile->ComputeConstants();
         EXPECT_TRUE(Root()->GetGeometry()->SelectProfil(profile.get()));
         m_profiles.push_back(std::move(profile));
       }},
      {"a load case inserted", [this] { Root()->GetLoadCaseList()->InsertRecord(1, TRUE, 0, nullptr); }},
      {"a load case deleted", [this] { Root()->GetLoadCaseList()->DeleteRecordAt(0, 0, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDocument();
    MakeComputedDocument();
    const Results before = ReadResults();
    CVnUndoList* undo = m_doc->GetUndoList();
    ASSERT_TRUE(undo->BeginAction(kWriteData));
    c.act();
    undo->EndAction();
    ExpectReportedValid(false);
    m_doc->OnEditUndo();
    ExpectReportedValid(true);
    EXPECT_EQ(ReadResults().shown, before.shown);
  }
}

// Force edits computed again: My 12 -> 6 halves the
// bending part of Utntm2, Vz 10 -> 20 doubles Utnv, as the hand calculation
// says.
TEST_F(InvalidationTest, ComputedAgainAfterAForceEditTheResultsFollowTheHandCalculation) {
  Write({Grid::loadCases, 2, 0, Path::grid, 6});
  Write({Grid::loadCases, 3, 0, Path::grid, 20});
  ASSERT_FALSE(ResultsValid());
  Calculate();
  ASSERT_TRUE(ResultsValid());
  const pelmo_hand::Hand hand = pelmo_hand::ByHand(48, 198, 0.9, 10, 6, 20, 3000, 1000, 3000);
  CTreKapStavResult* r = Result(0);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->GetValue(R::kColBendingMinusTension), hand.utntm2, 1e-4 * hand.utntm2);
  EXPECT_NEAR(r->GetValue(R::kColShear), hand.utnv, 1e-4 * hand.utnv);
  ExpectReportedValid(true);
}
