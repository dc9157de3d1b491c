// The results of whole design runs against those kept in fixture files: a
// glulam beam of three spans whose load cases have different load-duration
// classes (so the deflections creep by class), an ultimate combination
// with a span-wise row, a serviceability one with a permanent and a
// variable row, the timber checks, and sizing that climbs the table. Every
// result record of the spans, supports and sections is compared, to 1e-6
// relative, and so are the sections the sizing chose.

#include <gtest/gtest.h>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/tests/ResultDump.h"
#include "framework/data/VnRecordList.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

constexpr const char* kSizingTable = "//OPS/NOR/TIM/R/GLUE";

class DesignResultsEqualityTest : public KalbroFixture {
 protected:
  void Build() {
    SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    CTreGeomKBRec* section = nullptr;
    for (int h = 225; h <= 765; h += 45) {
      C_Rekt_Tre_Profil* profile = AddProfil(kSizingTable, 140.0f, static_cast<float>(h));
      if (!section) section = AddSection(30, profile);
    }
    MakeBeam({6000.0, 7000.0, 4500.0}, section);
    SetLateralCheck(TRUE, 3000.0f);
    CLastKBRec* g = AddUniformCase(0, 2.0);
    CLastKBRec* q = AddUniformCase(3, 7.0);
    Act([&] {
      CVnRecordList* loads = q->GetLoads();
      auto* point = static_cast<CEnkLastVnRec*>(
          loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr)));
      point->SetPointer(Span(1), CEnkLastVnRec::kColSpan);
      point->SetFloat(2500.0f, CEnkLastVnRec::kColDistance);
      point->SetFloat(12.0f, CEnkLastVnRec::kColIntensity1);
    });
    CLastKBRec* s = AddUniformCase(2, 3.0);
    CKombKalbrRec* uls = AddCombination(0, g, 1.2, 1.0);
    AddRow(uls, q, 1.5, CEnkKombVnRec::kVariableBySpan, 0.0, 1.0);
    AddRow(uls, s, 1.5, CEnkKombVnRec::kVariable, 0.0, 0.7);
    CKombKalbrRec* sls = AddCombination(1, g, 1.0, 1.0);
    AddRow(sls, q, 1.0, CEnkKombVnRec::kVariable, 0.0, 0.6);
    AddRow(sls, s, 1.0, CEnkKombVnRec::kVariableBySpan, 0.0, 0.2);
    CKombKalbrRec* other = AddCombination(0, g, 1.35, 1.0);
    AddRow(other, s, 1.05, CEnkKombVnRec::kVariable, 0.0, 1.0);
  }
  void AddRow(CKombKalbrRec* combination, CLastKBRec* loadCase, double maxFactor, int criterion,
              double minFactor, double psi) {
    Act([&] {
      CVnRecordList* rows = combination->GetRows();
      CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
      row->SetPointer(loadCase, CEnkKombVnRec::kColLoadCase);
      row->SetFloat(static_cast<float>(maxFactor), CEnkKombVnRec::kColMaxFactor);
      row->SetInt(criterion, CEnkKombVnRec::kColCriterion);
      row->SetFloat(static_cast<float>(minFactor), CEnkKombVnRec::kColMinFactor);
      row->SetFloat(static_cast<float>(psi), CEnkKombVnRec::kColPsi);
    });
  }
  DWORD Run(BOOL sizing) {
    Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
    Calculation()->SetBool(sizing, CKalbrBerRec::kColSizing);
    return Calculation()->Run();
  }
};

TEST_F(DesignResultsEqualityTest, DesignWithCreepAndSizing) {
  Build();
  ASSERT_EQ(Run(TRUE), KalbroCalcFlags::kAllDone);
  const std::string results = DumpBeamResults(Root());
  EXPECT_TRUE(MatchesResultFixture(results, QV_RESULT_FIXTURES, "design-with-sizing"));
  // Once sized, the next run keeps the sections and the section points, and
  // leaves the same results and the same stored document.
  const std::vector<unsigned char> image = DocumentImage(m_document);
  ASSERT_EQ(Run(TRUE), KalbroCalcFlags::kAllDone);
  EXPECT_EQ(DumpBeamResults(Root()), results);
  EXPECT_TRUE(DocumentImage(m_document) == image) << "the stored document of a run that keeps the points";
}

}  // namespace
