// Benchmarks of the timber beam program's design run (report only), on the
// beam of the statics benchmarks (StaticsBenchModel.h: 20 spans of 5 m, 30
// load cases, the generated combinations) built as the program builds it: a
// design document of glulam GL32h, one cross-section of a glulam table
// (90 mm wide, 90 to 1395 mm high in steps of 45 mm) for every span, the
// load cases in turn of the five load-duration classes, and the calculation
// record with the statics, the deflections with creep and the timber design.
//
// BM_DesignRun runs the calculation on the section that holds.
// BM_DesignRunWithSizing starts 8 rows below it, and the sizing climbs the
// table to it (the statics are solved again for the new section). Each
// reports its ratio to its bare arithmetic as the counter "ratio": the
// same design on plain arrays (the statics of StaticsBenchModel.h, the
// deflection of every serviceability combination from the curvature of its
// moments with the creep of each load-duration class, and the bending and
// shear checks of every ultimate combination at every section point), for
// the sizing with the checks of every row it climbs and the design once
// more on the section it reaches. BM_DesignRunWithSizing also reports its
// time against the design run on the section that holds ("of_design").

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "beam/statics/bench/StaticsBenchModel.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/tests/TimberTestSupport.h"

namespace {

using namespace statics_bench;

constexpr const char* kGlulamTable = "//OPS/NOR/TIM/R/GLUE";
constexpr int kTableRows = 30;
constexpr int kRowsClimbed = 8;
constexpr float kWidth = 90.0f;
constexpr int kGl32h = 4;
constexpr DWORD kAllDone =
    CKalbrBerRec::kStaticsDone | CKalbrBerRec::kDeflectionsDone | CKalbrBerRec::kDesignDone;

// GL32h, climate class 1, GammaM 1.25: fmk, fvk, E0 (mean), kmod and kdef of
// the five load-duration classes.
constexpr double kFmk = 32.0, kFvk = 3.8, kE0 = 13700.0, kGammaM = 1.25;
constexpr double kKmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
constexpr double kKdef[5] = {0.6, 0.5, 0.25, 0.0, 0.0};

class CQuietSink : public CMessageSink {
 public:
  int ShowMessageBox(const std::string&, UINT type, UINT) override { return DefaultAnswer(type); }
};

int HeightOf(int row) { return 90 + 45 * row; }

// The design document with the glulam table it takes its sections from.
struct DesignDocument {
  DesignDocument() {
    previous = GetMessageSink();
    SetMessageSink(&sink);
    for (int i = 0; i < kTableRows; ++i) {
      const int h = HeightOf(i);
      rows.push_back(tables.AddProfil(kGlulamTable,
                                      std::to_string(static_cast<int>(kWidth)) + "x" + std::to_string(h),
                                      0.001f * static_cast<float>(h), 0.001f * kWidth));
    }
    open.m_tables = {tables.Root()};
    root = new CKalbroVnRec;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    root->InitNewModel(CLodviVnRec::kTimberBeam);
    auto* material = static_cast<CTreMaterVnRec*>(root->GetMaterialRecord());
    material->EditIntOrBool(CTreMaterVnRec::kGlulam, VNCF_USER_TYPED, nullptr,
                            CTreMaterVnRec::kColTimberType);
    material = static_cast<CTreMaterVnRec*>(root->GetMaterialRecord());
    material->EditIntOrBool(kGl32h, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColStrengthClass);
    material->EditIntOrBool(0, VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColClimateClass);
    material->EditFloat(static_cast<float>(kGammaM), VNCF_USER_TYPED, nullptr, CTreMaterVnRec::kColGammaM);
    CTGeomVnRec* geometry = root->GetGeometryList()->NewGeometry();
    const int index = geometry->GetIndex();
    geometry->EditIntOrBool(30, VNCF_USER_TYPED, nullptr, CTGeomVnRec::kColKind);
    section = static_cast<CTreGeomKBRec*>(root->GetGeometries()->GetRecordAt(index));
    section->SetStandard(TRUE);
    section->SelectProfil(rows.front());
    BuildBeam(root);
    calculation = static_cast<CKalbrBerRec*>(root->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
    calculation->SetBool(TRUE, CKalbrBerRec::kColDesign);
    // The sizing from the first row finds the row that holds.
    calculation->SetBool(TRUE, CKalbrBerRec::kColSizing);
    holding = calculation->Run() == kAllDone ? CurrentRow() : -1;
    calculation->SetBool(FALSE, CKalbrBerRec::kColSizing);
  }
  ~DesignDocument() { SetMessageSink(previous); }

  int CurrentRow() {
    CProLibProfil* profile = section->GetProfil();
    for (int i = 0; i < kTableRows; ++i) {
      if (profile && profile->IsEqualProfil(rows[static_cast<size_t>(i)])) return i;
    }
    return -1;
  }

  CMessageSink* previous = nullptr;
  CQuietSink sink;
  CTableTestDocument tables;
  COpenTablesForTest open;
  std::vector<C_Rekt_Tre_Profil*> rows;
  CZebDocument document;
  CKalbroVnRec* root = nullptr;
  CTreGeomKBRec* section = nullptr;
  CKalbrBerRec* calculation = nullptr;
  int holding = -1;
};

// --- The bare arithmetic of the design ---------------------------------------------------------

// The section of a table row: E I for the statics (mean E0), the section
// modulus and the area.
struct Section {
  double inertia, modulus, area, height;
};
Section SectionOf(int row) {
  const double h = HeightOf(row);
  return {kWidth * h * h * h / 12.0, kWidth * h * h / 6.0, kWidth * h, h};
}

// The design of the beam on the section: the statics, the deflection of
// every serviceability combination with the creep of each class, and the
// bending and shear utilisations of every ultimate combination at every
// point; the largest utilisation.
double BareChecks(const std::vector<std::array<double, 2>>& values, const std::vector<Factors>& combinations,
                  const Section& s);

double BareDesign(const std::vector<Factors>& combinations, const Section& s) {
  const std::vector<std::array<double, 2>> values =
      BareLoadCaseValues(std::vector<double>(kSpans, kE0 * s.inertia));
  // Statics: the groups of every combination and the extremes.
  std::vector<std::array<double, 4>> extremes(static_cast<size_t>(kSpans * kSections),
                                              {-1e20, 1e20, -1e20, 1e20});
  for (size_t c = 0; c < combinations.size(); ++c) {
    for (int point = 0; point < kSpans * kSections; ++point) {
      const std::array<double, 4> g = BareGroups(values, combinations[c], point);
      auto& e = extremes[static_cast<size_t>(point)];
      e[0] = std::max(e[0], g[0]);
      e[1] = std::min(e[1], g[1]);
      e[2] = std::max(e[2], g[2]);
      e[3] = std::min(e[3], g[3]);
    }
  }
  // Deflections: the curvature of the largest moment, its variable part by
  // the classes of the load cases, integrated twice along each span.
  double deflection = 0.0;
  for (size_t c = 0; c < combinations.size(); ++c) {
    if (combinations[c].type != 1) continue;
    for (int span = 0; span < kSpans; ++span) {
      std::array<double, kSections> curvature{};
      for (int p = 0; p < kSections; ++p) {
        const int point = span * kSections + p;
        double byClass[5] = {0, 0, 0, 0, 0};
        for (int lc = 0; lc < kLoadCases; ++lc) {
          const double m = values[static_cast<size_t>(lc * kSpans * kSections + point)][0];
          byClass[DurationClassOf(lc)] += combinations[c].maxFactor[static_cast<size_t>(lc)] * m;
        }
        for (int k = 0; k < 5; ++k) curvature[static_cast<size_t>(p)] += byClass[k] * (1.0 + kKdef[k]);
        curvature[static_cast<size_t>(p)] /= kE0 * s.inertia;
      }
      const double dx = kLength / (kSections - 1);
      double slope = 0.0, w = 0.0;
      for (int p = 1; p < kSections; ++p) {
        slope += (curvature[static_cast<size_t>(p - 1)] + curvature[static_cast<size_t>(p)]) * dx / 2.0;
        w += slope * dx;
      }
      deflection = std::max(deflection, std::fabs(w));
    }
  }
  return BareChecks(values, combinations, s) + deflection * 1e-12 + extremes.front()[0] * 1e-30;
}

double BareChecks(const std::vector<std::array<double, 2>>& values, const std::vector<Factors>& combinations,
                  const Section& s) {
  const double kh = std::min(std::pow(600.0 / s.height, 0.1), 1.1);
  double largest = 0.0;
  for (const Factors& combination : combinations) {
    if (combination.type != 0) continue;
    int loadClass = 0;
    for (int lc = 0; lc < kLoadCases; ++lc) {
      if (combination.maxFactor[static_cast<size_t>(lc)] != 0.0)
        loadClass = std::max(loadClass, DurationClassOf(lc));
    }
    const double fmd = kFmk * kKmod[loadClass] * kh / kGammaM;
    const double fvd = kFvk * kKmod[loadClass] / kGammaM;
    for (int point = 0; point < kSpans * kSections; ++point) {
      const std::array<double, 4> g = BareGroups(values, combination, point);
      const double m = std::max(std::fabs(g[0]), std::fabs(g[1]));
      const double v = std::max(std::fabs(g[2]), std::fabs(g[3]));
      const double bending = m / s.modulus / fmd;
      const double shear = 1.5 * v / s.area / fvd;
      largest = std::max({largest, bending, shear});
    }
  }
  return largest;
}

// Seconds per call of the function, from a few calls.
template <typename F>
double TimeOf(F f, int runs = 10) {
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / runs;
}

void BM_DesignRun(benchmark::State& state) {
  DesignDocument document;
  const int holding = document.holding;
  if (holding < kRowsClimbed) {
    state.SkipWithError("no row of the table suits the design");
    return;
  }
  document.section->SelectProfil(document.rows[static_cast<size_t>(holding)]);
  const std::vector<Factors> combinations = FactorsOf(document.root);
  const double bare = TimeOf([&] { benchmark::DoNotOptimize(BareDesign(combinations, SectionOf(holding))); });
  double full = 0.0;
  int runs = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    const DWORD flags = document.calculation->Run();
    full += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++runs;
    if (flags != kAllDone) state.SkipWithError("the design run failed");
  }
  state.counters["combinations"] = static_cast<double>(combinations.size());
  state.counters["bare_ms"] = bare * 1000.0;
  state.counters["ratio"] = runs && bare > 0 ? full / runs / bare : 0.0;
}
BENCHMARK(BM_DesignRun)->Unit(benchmark::kMillisecond);

void BM_DesignRunWithSizing(benchmark::State& state) {
  DesignDocument document;
  const int holding = document.holding;
  if (holding < kRowsClimbed) {
    state.SkipWithError("no row of the table suits the sizing");
    return;
  }
  const int start = holding - kRowsClimbed;
  const std::vector<Factors> combinations = FactorsOf(document.root);
  // The design run on the section that holds, for the comparison.
  document.section->SelectProfil(document.rows[static_cast<size_t>(holding)]);
  const double design = TimeOf([&] { document.calculation->Run(); }, 5);
  // The bare arithmetic of the sizing: the design on the first section, the
  // checks of every row climbed, the design on the section reached.
  const double bare = TimeOf([&] {
    const std::vector<std::array<double, 2>> values =
        BareLoadCaseValues(std::vector<double>(kSpans, kE0 * SectionOf(start).inertia));
    double sum = BareDesign(combinations, SectionOf(start));
    for (int row = start + 1; row < holding; ++row) sum += BareChecks(values, combinations, SectionOf(row));
    sum += BareDesign(combinations, SectionOf(holding));
    benchmark::DoNotOptimize(sum);
  });
  document.calculation->SetBool(TRUE, CKalbrBerRec::kColSizing);
  double full = 0.0;
  int runs = 0;
  int reached = -1;
  for (auto _ : state) {
    state.PauseTiming();
    document.section->SelectProfil(document.rows[static_cast<size_t>(start)]);
    state.ResumeTiming();
    const auto started = std::chrono::steady_clock::now();
    const DWORD flags = document.calculation->Run();
    full += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++runs;
    reached = document.CurrentRow();
    if (flags != kAllDone) state.SkipWithError("the design run failed");
  }
  state.counters["rows_climbed"] = reached - start;
  state.counters["bare_ms"] = bare * 1000.0;
  state.counters["ratio"] = runs && bare > 0 ? full / runs / bare : 0.0;
  state.counters["of_design"] = runs && design > 0 ? full / runs / design : 0.0;
}
BENCHMARK(BM_DesignRunWithSizing)->Unit(benchmark::kMillisecond);

}  // namespace
