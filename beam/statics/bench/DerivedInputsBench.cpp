// Benchmarks of the derived inputs that every user action brings in line at
// its end (the computed self-weight of the spans' sections): a beam of n
// spans with its self-weight case and a user's load case of one uniform load
// per span. The alignment alone when nothing has to change (what every action
// pays), and one whole user action that types a load's intensity, with the
// alignment and without it (the self-weight suspended). Spans of 20 (a large
// beam) and 80 show how the cost grows with the beam. They report; they are
// not timed tests.

#include <benchmark/benchmark.h>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/bench/QuietSink.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "platform/base/MessageSink.h"

namespace {

// Answers every message box with its default button, silently.
// A beam of spans of 5000 mm with the standard section, its self-weight
// case, and a load case "Snø" of 4 kN/m on every span; each step one user
// action, as the windows make them.
struct SelfWeightBeam {
  explicit SelfWeightBeam(int spans) {
    root = new CLodviVnRec;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    root->InitNewModel(CLodviVnRec::kGeneralBeam);
    Act([&] { root->GetGeometryList()->NewGeometry(); });
    CKnuteOpplKBInfo grid;
    grid.Init(root);
    for (int i = 0; i < spans; ++i) {
      Act([&] { grid.InsertRecord(0, i, 0, nullptr); });
      Act([&] { grid.SetCellFloat(5000.0f, VNCF_USER_TYPED, nullptr, 0, i); });
    }
    Act([&] {
      for (int i = 0; i < spans; ++i) root->ApplyStandardGeometryToSpan(i);
    });
    Act([&] {
      CVnRecordList* cases = root->GetLoadCases();
      auto* snow = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
      CVnRecordList* loads = snow->GetLoads();
      for (int i = 0; i < spans; ++i) {
        CVnRecord* load =
            loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), 0, nullptr));
        load->SetPointer(root->GetBars()->GetRecordAt(i), CEnkLastVnRec::kColSpan);
        load->SetFloat(4.0f, CEnkLastVnRec::kColIntensity1);
      }
      userLoad = loads->GetRecordAt(0);
    });
    root->GetLoadCaseList()->AddSelfWeightCase();
  }
  template <typename F>
  void Act(F edits) {
    CUserAction action(&document, CUserAction::kWriteDataName);
    edits();
  }

  CQuietSink sink;
  CZebDocument document;
  CLodviVnRec* root = nullptr;
  CVnRecord* userLoad = nullptr;
};

// The alignment at the end of an action that changed nothing it follows.
void BM_AlignDerivedInputsInLine(benchmark::State& state) {
  SelfWeightBeam beam(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(beam.root->AlignDerivedInputs());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AlignDerivedInputsInLine)->Arg(20)->Arg(80)->Complexity()->Unit(benchmark::kMicrosecond);

// One user action typing the intensity of a user's load, the alignment at
// its end included (range 1 = 1) or the self-weight suspended (0).
void BM_UserActionTypedLoad(benchmark::State& state) {
  SelfWeightBeam beam(static_cast<int>(state.range(0)));
  beam.root->SuspendSelfWeight(state.range(1) == 0);
  float q = 4.0f;
  for (auto _ : state) {
    q = q == 4.0f ? 5.0f : 4.0f;
    beam.Act([&] { beam.userLoad->EditFloat(q, VNCF_USER_TYPED, nullptr, CEnkLastVnRec::kColIntensity1); });
  }
}
BENCHMARK(BM_UserActionTypedLoad)
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({80, 0})
    ->Args({80, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
