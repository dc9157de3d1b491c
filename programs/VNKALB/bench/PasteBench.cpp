// Benchmarks of a replacing paste of a data group in a calculated design
// (report only): the beam of the statics benchmarks (StaticsBenchModel.h:
// 20 spans of 5 m, 30 load cases, the generated combinations) in a design
// document of glulam GL32h, every span of one section of 90 x 900 mm from
// a glulam table, calculated with the timber design. Its 30 load cases are
// copied and pasted over themselves (the "Lim inn" of the load-case list),
// which replaces every load case, the results of each with it, and makes
// what named the old load cases (the rows of the combinations) name the
// pasted ones.
//
// BM_PasteAllLoadCases times the paste ("step" 0), its Angre (1) and its
// Gjenta after the Angre (2), each on a document of its own made and
// calculated beforehand. A smoke run makes the beam of 4 spans and 6 load
// cases.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "beam/statics/loads/LasterKBList.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "programs/VNKALB/bench/GlulamDesign.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/tests/BytesClipboard.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace paste_bench {

using Clock = std::chrono::steady_clock;

constexpr const char* kTable = "//OPS/NOR/TIM/R/GLUE";

bool IsSmokeRun() { return ::getenv("QV_BENCH_SMOKE") != nullptr; }

// The calculated design in a document of no window.
class CCalculatedDesign {
 public:
  CCalculatedDesign(C_Rekt_Tre_Profil* profile, int spans, int loadCases) {
    m_document.SetRunRecord(m_pRoot);
    m_pRoot->AttachToList(nullptr);
    m_pRoot->InitNewModel(CLodviVnRec::kTimberBeam);
    m_bCalculated = design_bench::BuildGlulamDesign(m_pRoot, profile, spans, loadCases) &&
                    design_bench::Calculation(m_pRoot)->Run() == KalbroCalcFlags::kAllDone;
  }

  bool IsCalculated() const { return m_bCalculated; }
  CLasterKBList* LoadCases() { return m_pRoot->GetLoadCaseList(); }
  CVnUndoList* Undo() { return m_document.GetUndoList(); }
  CZebDocument& Document() { return m_document; }

 private:
  CZebDocument m_document;
  CKalbroVnRec* m_pRoot = new CKalbroVnRec;  // the document's
  bool m_bCalculated = false;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_PasteAllLoadCases(benchmark::State& state) {
  const int step = static_cast<int>(state.range(0));
  const int spans = IsSmokeRun() ? 4 : statics_bench::kSpans;
  const int loadCases = IsSmokeRun() ? 6 : statics_bench::kLoadCases;
  // Every message answered with its default button.
  CAnsweringSink answers;
  CTableTestDocument tables;
  C_Rekt_Tre_Profil* profile = tables.AddProfil(kTable, "90x900", 0.9f, 0.09f);
  COpenTablesForTest open;
  open.m_tables = {tables.Root()};
  CBytesClipboard clipboard;
  for (auto _ : state) {
    auto design = std::make_unique<CCalculatedDesign>(profile, spans, loadCases);
    if (!design->IsCalculated()) {
      state.SkipWithError("the design was not calculated");
      return;
    }
    clipboard.m_bytes.clear();
    design->LoadCases()->CreateCopyData();
    if (clipboard.m_bytes.empty()) {
      state.SkipWithError("nothing was copied");
      return;
    }
    const int steps = design->Undo()->GetUndoCount();
    CVnRecord* first = design->LoadCases()->GetRecordAt(0);
    auto paste = [&] { design->LoadCases()->PasteStream(clipboard.m_bytes, TRUE); };
    if (step >= 1) paste();
    if (step >= 2) design->Document().OnEditUndo();
    const Clock::time_point start = Clock::now();
    if (step == 0) paste();
    if (step == 1) design->Document().OnEditUndo();
    if (step == 2) design->Document().OnEditRedo();
    state.SetIterationTime(Seconds(Clock::now() - start));
    // The paste put new load cases in the place of the old ones; Angre
    // gave the old ones back.
    const bool pasted = design->LoadCases()->GetRecordAt(0) != first;
    if (pasted != (step != 1) || design->Undo()->GetUndoCount() != (step == 1 ? steps : steps + 1) ||
        design->LoadCases()->GetRecordCount() != loadCases) {
      state.SkipWithError("the paste was not made");
      return;
    }
  }
}
BENCHMARK(BM_PasteAllLoadCases)
    ->ArgName("step")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace paste_bench
