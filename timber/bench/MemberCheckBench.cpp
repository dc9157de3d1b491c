// Benchmarks of the timber member check (report only): a continuous beam of
// 20 spans with 21 section points per span, each point holding the section
// forces of 100 ultimate combinations. BM_CheckBeamOf20SpansAnd100Combinations
// checks it in full (stresses, design strengths, buckling about both axes,
// lateral-torsional buckling and the five section checks at every point for
// every combination). BM_SizeBeamOf20SpansAnd100Combinations sizes every span
// automatically from a small glulam section: each span climbs 8 rows of its
// table to the first that holds, so it checks 9 sections. The beam is built
// with the timber tests' documents.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/base/MessageSink.h"
#include "timber/checks/Pelmora.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreStavVnElem.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/ProLibGeomVnRec.h"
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

// The glulam table of the sizing: 140 mm wide, 180 to 1215 mm high in steps
// of 45 mm (the lamella).
constexpr int kTableRows = 24;
constexpr int kRowsClimbed = 8;
struct GlulamTable {
  GlulamTable() {
    for (int i = 0; i < kTableRows; ++i) {
      const int h = 180 + 45 * i;
      rows.push_back(tables.AddProfil("//OPS/NOR/TIM/R/GLUE", "140x" + std::to_string(h), 0.001f * h, 0.14f));
    }
    open.m_tables = {tables.Root()};
  }
  CTableTestDocument tables;
  COpenTablesForTest open;
  std::vector<C_Rekt_Tre_Profil*> rows;
};

// The beam: glulam GL32c 140 mm wide, every point loaded by each combination
// with a compression, a moment and a shear that vary along the span and
// between combinations. With one section all spans share one geometry of
// it; with a table every span has its own geometry, on the row given.
struct Beam {
  explicit Beam(CProLibProfil* row = nullptr) {
    CTreMaterVnRec* material = document.AddMaterial(CTreMaterVnRec::kGlulam);
    material->EditIntOrBool(1, VNCF_USER_EDIT, nullptr, CTreMaterVnRec::kColStrengthClass);
    C_Rekt_Tre_Profil profile;
    profile.SetString("140x450", CProLibProfil::kColName);
    profile.SetFloat(0.45f, C_Rekt_Tre_Profil::kColHeight);
    profile.SetFloat(0.14f, C_Rekt_Tre_Profil::kColWidth);
    profile.ComputeConstants();
    CTreGeomVnRec* shared = document.AddGeometry();
    shared->SelectProfil(&profile);
    std::vector<CVnRecord*> combinations;
    for (int k = 0; k < kCombinations; ++k) combinations.push_back(document.AddCombination(0));
    for (int s = 0; s < kSpans; ++s) {
      CTreGeomVnRec* geometry = shared;
      if (row) {
        geometry = document.AddGeometry();
        geometry->SelectProfil(row);
        geometries.push_back(geometry);
      }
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
  std::vector<CTreGeomVnRec*> geometries;  // one per span when sized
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

void BM_SizeBeamOf20SpansAnd100Combinations(benchmark::State& state) {
  CQuietSink sink;
  SetMessageSink(&sink);
  GlulamTable table;
  // The first row that holds every combination of every span, found once;
  // the sizing starts 8 rows below it.
  int holding = 0;
  {
    Beam probe(table.rows.front());
    for (; holding < kTableRows; ++holding) {
      BOOL all = TRUE;
      for (CTreGeomVnRec* geometry : probe.geometries) geometry->SelectProfil(table.rows[holding]);
      for (CTreStavVnElem* member : probe.members)
        all = member->CheckAllCombinations(nullptr, nullptr) && member->Holds() && all;
      if (all) break;
    }
  }
  if (holding < kRowsClimbed || holding >= kTableRows) {
    state.SkipWithError("no row of the table suits the sizing");
    SetMessageSink(nullptr);
    return;
  }
  CProLibProfil* start = table.rows[holding - kRowsClimbed];
  Beam beam(start);
  int climbed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (CTreGeomVnRec* geometry : beam.geometries) geometry->SelectProfil(start);
    state.ResumeTiming();
    BOOL ok = TRUE;
    for (CTreStavVnElem* member : beam.members) ok = member->CheckCapacity(nullptr, nullptr) && ok;
    benchmark::DoNotOptimize(ok);
    climbed = 0;
    for (CTreGeomVnRec* geometry : beam.geometries) {
      CProLibProfil* reached = geometry->GetProfil();
      for (int i = 0; i < kTableRows; ++i) {
        if (reached && reached->IsEqualProfil(table.rows[i])) climbed += i - (holding - kRowsClimbed);
      }
    }
    if (!ok) state.SkipWithError("a span found no section that holds");
  }
  state.counters["rows climbed per span"] = static_cast<double>(climbed) / kSpans;
  state.counters["section checks"] =
      benchmark::Counter(static_cast<double>(kSpans * kPointsPerSpan * kCombinations * (kRowsClimbed + 1)),
                         benchmark::Counter::kIsIterationInvariantRate);
  SetMessageSink(nullptr);
}
BENCHMARK(BM_SizeBeamOf20SpansAnd100Combinations)->Unit(benchmark::kMillisecond);

}  // namespace
