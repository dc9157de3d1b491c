// Saving and opening calculated timber beams of 20, 100, 300 and 999 spans
// with 2 and 30 load cases (the beam of DesignBenchDocument.h), as the
// program saves and opens its documents: the time and the time per megabyte
// of the file each way, so that a beam ten times as long is seen to cost ten
// times as much. Reported, not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnMultiDocTemplate.h"
#include "platform/base/AtomicFile.h"
#include "programs/VNKALB/bench/DesignBenchDocument.h"

namespace {

using design_bench::DesignDocument;

// A timber beam document as the program opens one: the run record made
// before the file is read, no windows.
class CBeamBenchDocument : public CZebDocument {
  DECLARE_DYNCREATE(CBeamBenchDocument)

 public:
  CBeamBenchDocument() {
    auto* root = new CKalbroVnRec;
    SetRunRecord(root);
    root->AttachToList(nullptr);
  }
};
IMPLEMENT_DYNCREATE(CBeamBenchDocument, CZebDocument)

// The timber beam program's module: its documents carry it in their header
// and it opens only its own. Installed while it lives.
class CBeamProgramContext : public CVnAppContext {
 public:
  CBeamProgramContext() {
    SetModuleNumber(15);
    InstallAppContext(this);
  }
};

std::string BenchPath(int spans, int loadCases) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/qvint-beam-bench-" + std::to_string(::getpid()) + "-" +
         std::to_string(spans) + "x" + std::to_string(loadCases) + ".vnf";
}

void Report(benchmark::State& state, std::uint64_t size, double seconds) {
  const double megabytes = static_cast<double>(size) / 1e6;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
  state.counters["file_MB"] = megabytes;
  state.counters["ms_per_MB"] = state.iterations() && megabytes > 0
                                    ? seconds * 1000.0 / static_cast<double>(state.iterations()) / megabytes
                                    : 0.0;
}

void BM_SaveBeam(benchmark::State& state) {
  const int spans = static_cast<int>(state.range(0)), loadCases = static_cast<int>(state.range(1));
  CBeamProgramContext program;
  DesignDocument beam(spans, loadCases, false);
  if (beam.calculated != KalbroCalcFlags::kAllDone) {
    state.SkipWithError("the calculation failed");
    return;
  }
  const std::string path = BenchPath(spans, loadCases);
  double seconds = 0.0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    const BOOL saved = beam.document.OnSaveDocument(path.c_str());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!saved) {
      state.SkipWithError("the save failed");
      break;
    }
  }
  Report(state, GetFileStamp(path).size, seconds);
  std::remove(path.c_str());
}

void BM_OpenBeam(benchmark::State& state) {
  const int spans = static_cast<int>(state.range(0)), loadCases = static_cast<int>(state.range(1));
  CBeamProgramContext program;
  DesignDocument beam(spans, loadCases, false);
  const std::string path = BenchPath(spans, loadCases);
  if (beam.calculated != KalbroCalcFlags::kAllDone || !beam.document.OnSaveDocument(path.c_str())) {
    state.SkipWithError("the beam could not be calculated and saved");
    return;
  }
  CVnMultiDocTemplate docTemplate(1, RUNTIME_CLASS(CBeamBenchDocument), nullptr, nullptr);
  double seconds = 0.0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    CVnDocument* opened = docTemplate.OpenDocumentFile(path.c_str());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!opened) {
      state.SkipWithError("the open failed");
      break;
    }
    // The template owns the documents it opens: the document is taken back
    // from it to be closed.
    state.PauseTiming();
    {
      CSerializeModeScope closing(kSerializeClose);
      docTemplate.DetachDocument(opened).reset();
    }
    state.ResumeTiming();
  }
  Report(state, GetFileStamp(path).size, seconds);
  std::remove(path.c_str());
}

// The smoke run of the tests' build takes the two smallest beams.
void Sizes(benchmark::internal::Benchmark* b) {
  const bool smoke = std::getenv("QV_BENCH_SMOKE") != nullptr;
  for (int spans : {20, 100, 300, 999})
    for (int loadCases : {2, 30})
      if (!smoke || (spans <= 100 && loadCases == 2)) b->Args({spans, loadCases});
  b->ArgNames({"spans", "cases"})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_SaveBeam)->Apply(Sizes);
BENCHMARK(BM_OpenBeam)->Apply(Sizes);

}  // namespace
