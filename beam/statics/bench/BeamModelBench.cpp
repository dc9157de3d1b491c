// Benchmarks of the beam model: building a beam of 20 spans with its section
// points in a document of 30 load cases and 60 combinations, and one
// combination pass (every load case into every combination at every section
// point and support). They report; they are not timed tests.

#include <benchmark/benchmark.h>

#include <memory>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/bench/QuietSink.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/model/StavVnElem.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"

namespace {

// Answers every message box with its default button, silently.
struct Beam {
  Beam(int spans, int loadCases, int combinations) {
    root = new CLodviVnRec;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    root->InitNewModel(CLodviVnRec::kGeneralBeam);
    for (int i = 0; i < loadCases; ++i) root->GetLoadCases()->AddTail(nullptr, 0, nullptr);
    for (int i = 0; i < combinations; ++i) root->GetCombinations()->AddTail(nullptr, 0, nullptr);
    CKnuteOpplKBInfo grid;
    grid.Init(root);
    for (int i = 0; i < spans; ++i) {
      grid.InsertRecord(0, i, 0, nullptr);
      grid.SetCellFloat(5000.0f, VNCF_USER_TYPED, nullptr, 0, i);
    }
    for (int i = 0; i < spans; ++i)
      static_cast<CStavVnElem*>(root->GetBars()->GetRecordAt(i))->GenerateSections(0.0);
  }
  CQuietSink sink;
  CZebDocument document;
  CLodviVnRec* root = nullptr;
};

void BM_BuildBeamWithSections(benchmark::State& state) {
  for (auto _ : state) {
    Beam beam(20, 30, 60);
    benchmark::DoNotOptimize(beam.root);
  }
}
BENCHMARK(BM_BuildBeamWithSections)->Unit(benchmark::kMillisecond);

void BM_CombinationPass(benchmark::State& state) {
  Beam beam(20, 30, 60);
  CVnRecordList* loadCases = beam.root->GetLoadCases();
  CVnRecordList* combinations = beam.root->GetCombinations();
  for (auto _ : state) {
    for (int c = 0; c < combinations->GetRecordCount(); ++c) {
      CVnRecord* combination = combinations->GetRecordAt(c);
      beam.root->ResetCombinationResults(combination, -1);
      for (int l = 0; l < loadCases->GetRecordCount(); ++l)
        beam.root->AddLoadCaseResults(combination, loadCases->GetRecordAt(l), 0, 1.35);
    }
  }
}
BENCHMARK(BM_CombinationPass)->Unit(benchmark::kMillisecond);

}  // namespace
