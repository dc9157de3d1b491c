// Benchmark of the timber member check (report only): a continuous beam of
// 20 spans with 21 section points per span, each point holding the section
// forces of 100 ultimate combinations, checked in full (stresses, design
// strengths, buckling about both axes, lateral-torsional buckling and the
// five section checks at every point for every combination). The beam is
// built with the timber tests' document.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/base/MessageSink.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

constexpr int kSpans = 20;
constexpr int kPointsPerSpan = 21;
constexpr int kCombinations = 100;
constexpr float kSpan = 4000.0f;

class CQuietSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT, UINT) override { return IDOK; }
};

// The beam: glulam GL32c 140 x 450 mm, every point loaded by each
// combination with a compression, a moment and a shear that vary along the
// span and between combinations.
struct Beam {
  Beam() {
    CTreMaterVnRec* material = document.AddMaterial(CTreMaterVnRec::kGlulam);
    material->EditIntOrBool(1, VNCF_USER_EDIT, nullptr, CTreMaterVnRec::kColStrengthClass);
    C_Rekt_Tre_Profil profile;
    profile.SetString("140x450", CProLibProfil::kColName);
    profile.SetFloat(0.45f, C_Rekt_Tre_Profil::kColHeight);
    profile.SetFloat(0.14f, C_Rekt_Tre_Profil::kColWidth);
    profile.ComputeConstants();
    CTreGeomVnRec* geometry = document.AddGeometry();
    geometry->SelectProfil(&profile);
    std::vector<CVnRecord*> combinations;
    for (int k = 0; k < kCombinations; ++k) combinations.push_back(document.AddCombination(0));
    for (int s = 0; s < kSpans; ++s) {
      CTreStavVnElem* member = document.AddMember(kSpan, material, geometry);
      member->SetQuiet(TRUE);
      std::vector<CTreKapStavRec*> capacities;
      for (int k = 0; k < kCombinations; ++k)
        capacities.push_back(document.AddCapacity(member, combinations[k], k % 5));
      for (int i = 0; i < kPointsPerSpan; ++i) {
        const float x = kSpan * static_cast<float>(i) / (kPointsPerSpan - 1);
        CPelmora* point = document.AddPoint(member, x, geometry);
        const float shape = 4.0f * x / kSpan * (1.0f - x / kSpan);
        for (int k = 0; k < kCombinations; ++k) {
          const float factor = 1.0f + 0.01f * static_cast<float>(k);
          document.AddForces(point, capacities[k], -20.0f * factor, 1.0f * factor, 40.0f * factor * shape,
                             30.0f * factor * (1 - 2 * x / kSpan), 2.0f);
        }
      }
      members.push_back(member);
    }
  }
  CTimberTestDocument document;
  std::vector<CTreStavVnElem*> members;
};

void BM_CheckBeamOf20SpansAnd100Combinations(benchmark::State& state) {
  CQuietSink sink;
  SetMessageSink(&sink);
  Beam beam;
  for (auto _ : state) {
    BOOL ok = TRUE;
    for (CTreStavVnElem* member : beam.members) ok = member->CheckAllCombinations(nullptr, nullptr) && ok;
    benchmark::DoNotOptimize(ok);
  }
  state.counters["section checks"] =
      benchmark::Counter(static_cast<double>(kSpans * kPointsPerSpan * kCombinations),
                         benchmark::Counter::kIsIterationInvariantRate);
  SetMessageSink(nullptr);
}
BENCHMARK(BM_CheckBeamOf20SpansAnd100Combinations)->Unit(benchmark::kMillisecond);

}  // namespace
