// Benchmark of the statics calculation on the beam of StaticsBenchModel.h: 20
// spans of 5 m, 30 load cases of three loads each, the generated ultimate
// and serviceability combinations and 21 section points per span.
//
// BM_FullCalculation runs the calculation record (input check, statics of
// every load case and combination with extremes and span summaries,
// deflections). BM_BareArithmetic does the arithmetic of the same model
// alone on plain arrays: the stiffness matrix and its inverse, the rotations
// and end forces of every load case, its section values, and their
// superposition into the four groups of every combination and the extremes.
// The ratio of the two is reported as the counter "ratio" of the full
// calculation. BM_SpanWiseCalculation is the full calculation with the
// dominant load case of every generated combination entered span by span
// (span-wise live load), against the same bare arithmetic.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "beam/statics/LodvBerRec.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/bench/QuietSink.h"
#include "beam/statics/bench/StaticsBenchModel.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"

namespace {

using namespace statics_bench;

// E I of the beam's cross-section (the default geometry and material).
constexpr double kStiffness = 10000.0 * 5.4e9;

struct Model {
  explicit Model(bool spanWise = false) {
    root = new CLodviVnRec;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    root->InitNewModel(CLodviVnRec::kGeneralBeam);
    root->GetGeometryList()->NewGeometry();
    BuildBeam(root);
    if (spanWise) MakeDominantRowsSpanWise();
    calculation = static_cast<CLodvBerRec*>(root->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
  }
  // The row of the dominant load case of every generated combination is
  // entered span by span (its psi is 1.0, the others' less).
  void MakeDominantRowsSpanWise() {
    CVnRecordList* combinations = root->GetCombinations();
    for (int c = 0; c < combinations->GetRecordCount(); ++c) {
      CVnRecordList* rows = static_cast<CKombVnRec*>(combinations->GetRecordAt(c))->GetRows();
      for (int r = 0; r < rows->GetRecordCount(); ++r) {
        CVnRecord* row = rows->GetRecordAt(r);
        CVnRecord* loadCase = row->GetPointer(CEnkKombVnRec::kColLoadCase);
        if (row->GetInt(CEnkKombVnRec::kColCriterion) == CEnkKombVnRec::kVariable && loadCase &&
            loadCase->GetInt(CLastKBRec::kColDominant) && row->GetFloat(CEnkKombVnRec::kColPsi) == 1.0f)
          row->SetInt(CEnkKombVnRec::kVariableBySpan, CEnkKombVnRec::kColCriterion);
      }
    }
  }
  CQuietSink sink;
  CZebDocument document;
  CLodviVnRec* root = nullptr;
  CLodvBerRec* calculation = nullptr;
};

double BareArithmetic(const std::vector<Factors>& combinations) {
  return BareStatics(combinations, kStiffness);
}

void BM_BareArithmetic(benchmark::State& state) {
  Model model;
  const std::vector<Factors> combinations = FactorsOf(model.root);
  for (auto _ : state) benchmark::DoNotOptimize(BareArithmetic(combinations));
  state.counters["combinations"] = static_cast<double>(combinations.size());
  state.counters["points"] = BarePointsOf().first.back();
}
BENCHMARK(BM_BareArithmetic)->Unit(benchmark::kMillisecond);

// The calculation of the model against its bare arithmetic, timed once per
// run for the ratio. The first run, which makes the section points that the
// later ones keep, goes before.
void RunCalculation(benchmark::State& state, Model& model) {
  const std::vector<Factors> combinations = FactorsOf(model.root);
  if (model.calculation->Run() != 6) state.SkipWithError("the calculation failed");
  auto started = std::chrono::steady_clock::now();
  constexpr int kBareRuns = 20;
  for (int i = 0; i < kBareRuns; ++i) benchmark::DoNotOptimize(BareArithmetic(combinations));
  const double bare =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / kBareRuns;
  double full = 0.0;
  int runs = 0;
  for (auto _ : state) {
    started = std::chrono::steady_clock::now();
    const DWORD flags = model.calculation->Run();
    full += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++runs;
    if (flags != 6) state.SkipWithError("the calculation failed");
  }
  state.counters["combinations"] = static_cast<double>(combinations.size());
  state.counters["bare_ms"] = bare * 1000.0;
  state.counters["ratio"] = runs && bare > 0 ? full / runs / bare : 0.0;
}

void BM_FullCalculation(benchmark::State& state) {
  Model model;
  RunCalculation(state, model);
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMillisecond);

void BM_SpanWiseCalculation(benchmark::State& state) {
  Model model(true);
  RunCalculation(state, model);
}
BENCHMARK(BM_SpanWiseCalculation)->Unit(benchmark::kMillisecond);

}  // namespace
