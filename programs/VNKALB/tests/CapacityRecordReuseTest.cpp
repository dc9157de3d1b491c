// A repeated run takes the design records of the section points again: the
// force records and their section results stay the same records in the same
// places, with the values a new record would get; a run with fewer ultimate
// combinations keeps the first ones and removes the rest, one with more adds
// new ones after them, and a run without the design leaves none.

#include <gtest/gtest.h>

#include <vector>

#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/checks/TreKapTverrResult.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

class CapacityRecordReuseTest : public KalbroFixture {
 protected:
  // Two spans, one load case, two ultimate combinations and a
  // serviceability one, the design on.
  void SetUp() override {
    SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    MakeBeam({5000.0, 6000.0}, AddSection(30, AddProfil("//OPS/NOR/TIM/R/GLUE", 140.0f, 405.0f)));
    m_load = AddUniformCase(3, 5.0);
    m_first = AddCombination(0, m_load, 1.5, 1.0);
    AddCombination(1, m_load, 1.0, 1.0);
    m_second = AddCombination(0, m_load, 1.2, 1.0);
    Act([&] { Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign); });
  }
  DWORD Run(BOOL design) {
    Act([&] { Calculation()->SetBool(design, CKalbrBerRec::kColDesign); });
    return Calculation()->Run();
  }
  // The records of list 135 and list 792 of every section point, in order.
  std::vector<CVnRecord*> DesignRecords() {
    std::vector<CVnRecord*> records;
    for (int span = 0; span < Root()->GetBars()->GetRecordCount(); ++span) {
      CVnRecordList* points = Span(span)->GetSectionList();
      for (POSITION p = points->GetHeadPosition(); p;) {
        CVnRecord* point = points->GetNext(p);
        for (int id : {CVnTverrElem::kCapacity, CPelmora::kSectionResults}) {
          CVnRecordList* list = point->GetChildList(id);
          for (POSITION q = list ? list->GetHeadPosition() : nullptr; q;) records.push_back(list->GetNext(q));
        }
      }
    }
    return records;
  }
  int PointCount() {
    int n = 0;
    for (int span = 0; span < Root()->GetBars()->GetRecordCount(); ++span)
      n += Span(span)->GetSectionList()->GetRecordCount();
    return n;
  }

  CLastKBRec* m_load = nullptr;
  CKombKalbrRec* m_first = nullptr;
  CKombKalbrRec* m_second = nullptr;
};

TEST_F(CapacityRecordReuseTest, ARepeatedRunKeepsTheSameRecordsInTheirPlaces) {
  ASSERT_NE(Run(TRUE) & KalbroCalcFlags::kDesignDone, 0u);
  const std::vector<CVnRecord*> before = DesignRecords();
  // Per point: two force records and two results.
  ASSERT_EQ(before.size(), static_cast<size_t>(4 * PointCount()));
  ASSERT_NE(Run(TRUE) & KalbroCalcFlags::kDesignDone, 0u);
  EXPECT_TRUE(DesignRecords() == before);
  // Each force record points to its combination and to the member's
  // capacity record of it, and to its result, which points back.
  auto* forces = dynamic_cast<CTreKapTverrRec*>(
      PointAt(1, 3000.0)->GetChildList(CVnTverrElem::kCapacity)->GetRecordAt(1));
  ASSERT_NE(forces, nullptr);
  EXPECT_EQ(forces->GetCombination(), m_second);
  ASSERT_NE(forces->GetMemberCapacity(), nullptr);
  EXPECT_EQ(forces->GetMemberCapacity()->GetPointer(0), m_second);
  ASSERT_NE(forces->GetResult(), nullptr);
  EXPECT_EQ(forces->GetResult()->GetForceRecord(), forces);
}

TEST_F(CapacityRecordReuseTest, ARecordTakenAgainHasTheValuesOfANewOne) {
  ASSERT_NE(Run(TRUE) & KalbroCalcFlags::kDesignDone, 0u);
  auto* forces = ForcesAt(0, 2500.0);
  ASSERT_NE(forces, nullptr);
  const float my = forces->GetMy();
  const float vz = forces->GetVz();
  CTreKapTverrResult* result = forces->GetResult();
  ASSERT_NE(result, nullptr);
  const float shear = result->GetValue(CTreKapTverrResult::kColShear);
  const float sigma = result->GetValue(CTreKapTverrResult::kColSigmaMy);
  const float stored[2] = {7.0f, 8.0f};
  result->StoreValues(CTreKapTverrResult::kColSigmaMy, stored, 1);
  result->StoreValues(CTreKapTverrResult::kColShear, stored + 1, 1);
  // The run writes My and Vz of a section standing upright; N, Mz and Vy
  // stay at 0 as in a new record, whatever the record held.
  forces->SetForces(99.0f, 98.0f, 97.0f, 96.0f, 95.0f);
  ASSERT_NE(Run(TRUE) & KalbroCalcFlags::kDesignDone, 0u);
  ASSERT_EQ(ForcesAt(0, 2500.0), forces);
  EXPECT_EQ(forces->GetN(), 0.0f);
  EXPECT_EQ(forces->GetMz(), 0.0f);
  EXPECT_EQ(forces->GetVy(), 0.0f);
  EXPECT_EQ(forces->GetMy(), my);
  EXPECT_EQ(forces->GetVz(), vz);
  ASSERT_EQ(forces->GetResult(), result);
  EXPECT_EQ(result->GetValue(CTreKapTverrResult::kColSigmaMy), sigma);
  EXPECT_EQ(result->GetValue(CTreKapTverrResult::kColShear), shear);
}

TEST_F(CapacityRecordReuseTest, FewerCombinationsKeepTheFirstRecordsAndMoreAddNewOnes) {
  ASSERT_NE(Run(TRUE) & KalbroCalcFlags::kDesignDone, 0u);
  CVnRecordList* list = PointAt(0, 2500.0)->GetChildList(CVnTverrElem::kCapacity);
  CVnRecord* kept = list->GetRecordAt(0);
  Act([&] {
    CVnRecordList* combinations = Root()->GetCombinations();
    combinations->RemoveRecordAt(combinations->IndexOf(m_first), 0, nullptr);
  });
  ASSERT_NE(Run(TRUE) & KalbroCalcFlags::kDesignDone, 0u);
  ASSERT_EQ(list->GetRecordCount(), 1);
  EXPECT_EQ(list->GetRecordAt(0), kept) << "the first record taken again";
  EXPECT_EQ(list->GetRecordAt(0)->GetPointer(CTreKapTverrRec::kColCombination), m_second);
  EXPECT_EQ(PointAt(0, 2500.0)->GetChildList(CPelmora::kSectionResults)->GetRecordCount(), 1);

  CKombKalbrRec* added = AddCombination(0, m_load, 1.35, 1.0);
  ASSERT_NE(Run(TRUE) & KalbroCalcFlags::kDesignDone, 0u);
  ASSERT_EQ(list->GetRecordCount(), 2);
  EXPECT_EQ(list->GetRecordAt(0), kept);
  EXPECT_EQ(list->GetRecordAt(1)->GetPointer(CTreKapTverrRec::kColCombination), added);
  EXPECT_EQ(PointAt(0, 2500.0)->GetChildList(CPelmora::kSectionResults)->GetRecordCount(), 2);
}

TEST_F(CapacityRecordReuseTest, ARunWithoutTheDesignLeavesNoDesignRecords) {
  ASSERT_NE(Run(TRUE) & KalbroCalcFlags::kDesignDone, 0u);
  ASSERT_FALSE(DesignRecords().empty());
  Run(FALSE);
  EXPECT_TRUE(DesignRecords().empty());
}

}  // namespace
