// Benchmarks of the timber records (report only): design values of a
// material as the member check asks them per combination, a profile found
// by equality in a large table, and a sizing walk through a table.

#include <benchmark/benchmark.h>

#include <string>

#include "framework/data/ZebDocument.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreProfilKjoringRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

// A user table document with one table of n rising sections.
struct TableDocument {
  // Row i is 0.05 + 0.001 * i high and 0.048 wide, so row 0 is 0.05 and row 99 is 0.149 high. Name
  // and height both change with the row, so no two rows are equal.
  explicit TableDocument(int n) {
    auto* root = new CTreProfilKjoringRec;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    root->OnNewDocument();
    table = root->FindTableListByPath("//OPS/NOR/TIM/R/KSAW");
    for (int i = 0; i < n; ++i) {
      auto* profile = static_cast<C_Rekt_Tre_Profil*>(table->GetAt(table->AddTail(nullptr, 0, nullptr)));
      profile->SetString("P" + std::to_string(i), CProLibProfil::kColName);
      profile->SetFloat(0.05f + 0.001f * static_cast<float>(i), C_Rekt_Tre_Profil::kColHeight);
      profile->SetFloat(0.048f, C_Rekt_Tre_Profil::kColWidth);
      // Comes after height and width are set, since the constants follow from them.
      profile->ComputeConstants();
    }
  }
  CTreProfilKjoringRec* Root() { return static_cast<CTreProfilKjoringRec*>(document.GetRunRecord()); }
  CZebDocument document;
  CProLibProfilTabell* table = nullptr;
};

void BM_DesignValuesOfAMaterial(benchmark::State& state) {
  std::unique_ptr<CTreMaterVnRec> material = CTreMaterVnRec::CreateForType(CTreMaterVnRec::kSawnTimber);
  material->AttachToList(nullptr);
  float kc = 0.0f;
  float k = 0.0f;
  for (auto _ : state) {
    // The argument of the buckling factor runs through 40, 60, 80, 100 and 120, so one iteration
    // times five different queries of each sort.
    for (int load = 0; load < 5; ++load) {
      benchmark::DoNotOptimize(
          material->GetDesignStrength(CTreMaterVnRec::kColFmk, load, nullptr, TRUE, FALSE));
      benchmark::DoNotOptimize(material->GetDeformationModulus(CTreMaterVnRec::kColE0, load, nullptr));
      material->GetBucklingFactor(40.0f + 20.0f * static_cast<float>(load), kc, k);
      benchmark::DoNotOptimize(kc);
    }
  }
}
BENCHMARK(BM_DesignValuesOfAMaterial);

void BM_FindProfilInATable(benchmark::State& state) {
  TableDocument tables(static_cast<int>(state.range(0)));
  C_Rekt_Tre_Profil wanted;
  // The wanted profile is a separate record, so the search has to match by values and not by
  // address. It copies the last row, the one a search from the front reaches last.
  wanted.CopyValuesFrom(
      static_cast<CProLibProfil*>(tables.table->GetRecordAt(tables.table->GetRecordCount() - 1)));
  for (auto _ : state) benchmark::DoNotOptimize(tables.Root()->FindProfil(&wanted));
}
BENCHMARK(BM_FindProfilInATable)->Arg(100)->Arg(1000);

void BM_NextLargerProfilAlongATable(benchmark::State& state) {
  TableDocument tables(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The walk starts at the lowest section and ends when no larger one is returned; with 100 rows
    // that is at most 99 steps up.
    auto* profile = static_cast<CProLibProfil*>(tables.table->GetRecordAt(0));
    while (profile) profile = tables.table->GetNextLargerProfil(profile);
  }
}
BENCHMARK(BM_NextLargerProfilAlongATable)->Arg(100);

}  // namespace
