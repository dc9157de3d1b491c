// What the design run says and which result flags it answers: no valid
// statics (1858), no ultimate combination (silent, no design results), a
// section without a profile (3000), a section of a glulam table with sawn
// timber (22411, silent in the material check), a check that cannot be
// made (3002), and the design results an earlier run leaves.

#include <gtest/gtest.h>

#include "beam/statics/loads/LastKBRec.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

constexpr DWORD kStatics = BeamCalcFlags::kStaticsDone;
constexpr DWORD kDesign = KalbroCalcFlags::kDesignDone;
constexpr const char* kMessagesGlulamTable = "//OPS/NOR/TIM/R/GLUE";
constexpr const char* kMessagesSawnTable = "//OPS/NOR/TIM/R/KSAW";

class RunMessagesTest : public KalbroFixture {
 protected:
  // Two spans of 4000 mm, glulam GL32h 115 x 450 unless told otherwise.
  void Build(BOOL withProfile = TRUE, int timberType = CTreMaterVnRec::kGlulam, int combinationType = 0) {
    SetMaterial(timberType, timberType == CTreMaterVnRec::kGlulam ? 4 : 3, 0, 1.25f);
    CTreGeomKBRec* section =
        AddSection(30, withProfile ? AddProfil(kMessagesGlulamTable, 115.0f, 450.0f) : nullptr);
    MakeBeam({4000.0, 4000.0}, section);
    CLastKBRec* loadCase = AddUniformCase(3, 5.0);
    AddCombination(combinationType, loadCase, 1.0, 1.0);
    SetLateralCheck(FALSE);
  }
  DWORD Run(BOOL statics, BOOL deflections, BOOL design) {
    Calculation()->SetBool(statics, CKalbrBerRec::kColStatics);
    Calculation()->SetBool(deflections, CKalbrBerRec::kColDeflections);
    Calculation()->SetBool(design, CKalbrBerRec::kColDesign);
    m_sink.m_texts.clear();
    const DWORD result = Calculation()->Run();
    // As the document takes it: the run's flags replace 2, 4 and 8.
    m_document.SetCalcFlags(result);
    return result;
  }
};

TEST_F(RunMessagesTest, DesignWithoutValidStaticsSays1858AndGivesNoDesignResults) {
  Build();
  EXPECT_EQ(Run(FALSE, FALSE, TRUE), 0u);
  EXPECT_EQ(Count(1858), 1);
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
}

TEST_F(RunMessagesTest, WithoutAnUltimateCombinationTheDesignIsSkippedSilently) {
  Build(TRUE, CTreMaterVnRec::kGlulam, 1);
  const DWORD result = Run(TRUE, FALSE, TRUE);
  EXPECT_EQ(result & kDesign, 0u);
  EXPECT_EQ(result & kStatics, kStatics);
  for (UINT id : {1858u, 3001u, 3002u, 22413u, 22414u}) EXPECT_EQ(Count(id), 0) << id;
}

TEST_F(RunMessagesTest, ASectionWithoutAProfileStopsTheRunWith3000) {
  Build(FALSE);
  EXPECT_EQ(Run(TRUE, FALSE, TRUE), 0u);
  EXPECT_GE(Count(3000), 1);
  EXPECT_EQ(LoadString(3000), "Du har ikke valgt noe treprofil til tverrsnittet");
}

TEST_F(RunMessagesTest, AGlulamSectionWithSawnTimberIsRefusedLoudlyInTheRunAndSilentlyInTheMaterialCheck) {
  Build(TRUE, CTreMaterVnRec::kSawnTimber);
  AddSection(29, AddProfil(kMessagesSawnTable, 48.0f, 198.0f));  // suits sawn timber
  AddSection(30, AddProfil(kMessagesGlulamTable, 140.0f, 450.0f));
  EXPECT_EQ(Root()->CollectTableMismatches(), (std::vector<UINT>{22411u, 22411u}));
  m_sink.m_texts.clear();
  EXPECT_FALSE(Root()->CheckInput(CLodviVnRec::kCheckMaterial, 0));
  EXPECT_TRUE(m_sink.m_texts.empty());
  EXPECT_EQ(Run(TRUE, FALSE, TRUE), 0u);
  EXPECT_EQ(Count(22411), 2) << "every mismatch is shown";
}

TEST_F(RunMessagesTest, DesignResultsSurviveOnlyRunsThatSolveNoStatics) {
  Build();
  ASSERT_EQ(Run(TRUE, FALSE, TRUE), kStatics | kDesign);
  // Design off and statics off: nothing new was solved, the results stand.
  EXPECT_EQ(Run(FALSE, FALSE, FALSE), kStatics | kDesign);
  // A statics-only run makes new section points, which carry no design.
  EXPECT_EQ(Run(TRUE, FALSE, FALSE), kStatics);
  EXPECT_TRUE(m_sink.m_texts.empty());
}

TEST_F(RunMessagesTest, ACheckThatCannotBeMadeSays3002AndLeavesNoDesignResults) {
  Build();
  ASSERT_EQ(Run(TRUE, FALSE, TRUE), kStatics | kDesign);
  // A load case of a load-duration class outside the tables (as a damaged
  // file could hold) cannot be checked.
  Act([&] {
    Root()
        ->GetLoadCases()
        ->GetRecordAt(Root()->GetLoadCases()->GetRecordCount() - 1)
        ->SetInt(7, CLastKBRec::kColDurationClass);
  });
  const DWORD result = Run(TRUE, FALSE, TRUE);
  EXPECT_EQ(result, kStatics);
  EXPECT_EQ(Count(3002), 1);
}

}  // namespace
