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
// arithmetic the design has to do, on plain arrays and on the same sizes:
// the statics of StaticsBenchModel.h with the timber combinations (the
// groups of the largest and smallest moment and shear, the loads in full
// and the part of each load-duration class), the deflections of every
// serviceability combination from the curvatures of those parts with the
// creep of their classes, and the design of every ultimate combination:
// per span its design strengths and stability factors, at every section
// point its design forces, stresses and the five section checks, and the
// largest utilisations of the spans and points. For the sizing: the design
// on the first section, the checks of every row it climbs and the design
// once more on the section it reaches. BM_DesignRunWithSizing also reports
// its time against the design run on the section that holds
// ("of_design").

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "beam/statics/bench/StaticsBenchModel.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"
#include "programs/VNKALB/bench/GlulamDesign.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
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
    section = design_bench::BuildGlulamDesign(root, rows.front(), kSpans, kLoadCases);
    calculation = design_bench::Calculation(root);
    if (!section) return;  // no row holds
    // The sizing from the first row finds the row that holds.
    calculation->SetBool(TRUE, CKalbrBerRec::kColSizing);
    holding = calculation->Run() == KalbroCalcFlags::kAllDone ? CurrentRow() : -1;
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

// GL32h's further strengths (tension, compression) and the characteristic
// modulus of the stability checks.
constexpr double kFt0k = 22.5, kFc0k = 29.0, kE0k = 11100.0;
constexpr double kEps = 1e-19;

// The section of a table row: E I for the statics (mean E0), the section
// modulus and the area.
struct Section {
  double inertia, modulus, area, height;
};
Section SectionOf(int row) {
  const double h = HeightOf(row);
  return {kWidth * h * h * h / 12.0, kWidth * h * h / 6.0, kWidth * h, h};
}

// A timber combination row at one point: the loads in full (13, 14), the
// largest moment with its shear (1, 2) and the smallest (4, 5) by the sign
// of M, with the part of the row's load-duration class (3, 9, 15, 16 with
// the largest, 6, 12, 17, 18 with the smallest); the largest shear with its
// moment (7, 8) and the smallest (10, 11) by the sign of V.
void BareAddTimberRow(double* c, const double* values, const BareRow& row) {
  static const int kLargest[5] = {0, 3, 9, 15, 16};
  static const int kSmallest[5] = {0, 6, 12, 17, 18};
  const double m = values[0], v = values[1], b = row.fmax, a = row.fmin, d = b - a;
  const int k = row.durationClass;
  const bool hasClass = k >= 1 && k <= 4;
  if (a > 0.0) {
    c[13] += m * a;
    c[14] += v * a;
  }
  const bool positive = m > 0.0;
  double* high = positive ? c + 1 : c + 4;
  double* low = positive ? c + 4 : c + 1;
  high[0] += m * b;
  high[1] += v * b;
  if (hasClass) c[positive ? kLargest[k] : kSmallest[k]] += d * m;
  if (a != 0.0) {
    low[0] += m * a;
    low[1] += v * a;
  }
  high = v > 0.0 ? c + 7 : c + 10;
  low = v > 0.0 ? c + 10 : c + 7;
  high[1] += m * b;
  high[0] += v * b;
  if (a != 0.0) {
    low[1] += m * a;
    low[0] += v * a;
  }
}

// The curvatures of the serviceability combinations with creep: each part of
// the moment over E I with the modulus of its load-duration class (the loads
// in full with the permanent class's).
std::vector<std::array<double, 3>> BareCreepCurvatures(const BarePoints& points,
                                                       const std::vector<double>& sections,
                                                       const std::vector<int>& serviceability,
                                                       double inertia) {
  const size_t count = static_cast<size_t>(points.first.back());
  double e[5];
  for (int k = 0; k < 5; ++k) e[k] = kE0 / (1.0 + kKdef[k]);
  auto curvature = [&](double moment, int k) { return moment * 1.0e6 / (inertia * e[k]); };
  std::vector<std::array<double, 3>> curvatures;
  curvatures.reserve(serviceability.size() * count);
  for (int c : serviceability) {
    for (size_t p = 0; p < count; ++p) {
      const double* s = &sections[(static_cast<size_t>(c) * count + p) * 19];
      const double always = curvature(s[13], 0);
      const double largest = curvature(s[1] - s[13] - s[3] - s[9] - s[15] - s[16], 0) + curvature(s[16], 4) +
                             curvature(s[15], 3) + curvature(s[9], 2) + curvature(s[3], 1) + always;
      const double smallest = curvature(s[4] - s[13] - s[6] - s[12] - s[17] - s[18], 0) +
                              curvature(s[18], 4) + curvature(s[17], 3) + curvature(s[12], 2) +
                              curvature(s[6], 1) + always;
      curvatures.push_back({largest, always, smallest});
    }
  }
  return curvatures;
}

// The design of every ultimate combination on the section, from the
// combinations' section values: per span its design strengths, buckling
// factors about both axes and the lateral-torsional factor (with the walks
// over its points for compression and for the moment and the combined
// stress), at every point the design forces, the stresses, the five section
// checks and the member's largest utilisations; then the largest values of
// the spans and points. The largest utilisation is returned.
double BareChecks(const BarePoints& points, const std::vector<double>& sections,
                  const std::vector<Factors>& combinations, const Section& s) {
  const size_t count = static_cast<size_t>(points.first.back());
  const double kh = std::min(std::pow(600.0 / s.height, 0.1), 1.1);
  const double wz = s.height * kWidth * kWidth / 6.0;
  const double radiusY = s.height / std::sqrt(12.0), radiusZ = kWidth / std::sqrt(12.0);
  // Per point and combination: the five stresses and the eight utilisations.
  std::vector<std::array<double, 13>> results(count * combinations.size());
  std::vector<std::array<double, 4>> pointMaxima(count);
  double largest = 0.0;
  for (size_t c = 0; c < combinations.size(); ++c) {
    const Factors& combination = combinations[c];
    if (combination.kind != CombinationKind::kUltimate) continue;
    int loadClass = 0;
    for (const BareRow& row : combination.rows) loadClass = std::max(loadClass, row.durationClass);
    const double kmod = kKmod[loadClass];
    const double fmdy = kFmk * kmod * kh / kGammaM, fmdz = kFmk * kmod / kGammaM;
    const double ft0d = kFt0k * kmod / kGammaM, fc0d = kFc0k * kmod / kGammaM, fvd = kFvk * kmod / kGammaM;
    for (int span = 0; span < kSpans; ++span) {
      const int first = points.first[static_cast<size_t>(span)];
      const int end = points.first[static_cast<size_t>(span) + 1];
      // The buckling factors of both axes (with the span as the length).
      double k[2], critical[2];
      for (int axis = 0; axis < 2; ++axis) {
        const double lambda = kLength / (axis == 0 ? radiusY : radiusZ);
        const double kk = std::numbers::pi * std::numbers::pi * kE0k / (lambda * lambda * kFc0k);
        const double beta = 0.004, a = 1.0 + 20.0 * beta;
        const double b = 1.0 + kk * (1.0 + beta * a * lambda * kFc0k / kFmk) / a;
        k[axis] = std::min(2.0 * kk / (b + std::sqrt(std::max(b * b - 4.0 * kk / a, 0.0))), 1.0);
        critical[axis] = kk;
      }
      // The stresses at the span's points; whether the span is compressed
      // and has a moment with a compressed edge somewhere.
      bool compression = false, moment = false;
      double smallestCombined = 0.0;
      for (int p = first; p < end; ++p) {
        const double* v = &sections[(c * count + static_cast<size_t>(p)) * 19];
        double m = v[1];
        if (std::fabs(v[4]) > std::fabs(m)) m = v[4];
        double q = v[7];
        if (std::fabs(v[10]) > std::fabs(q)) q = v[10];
        std::array<double, 13>& r = results[c * count + static_cast<size_t>(p)];
        const double n = 0.0;
        r[0] = n / s.area * 1000.0;
        r[1] = std::fabs(m * 1.0e6 / s.modulus);
        r[2] = std::fabs(0.0 * 1.0e6 / wz);
        r[3] = 1.5 * std::fabs(0.0 / s.area) * 1000.0;
        r[4] = 1.5 * std::fabs(q / s.area) * 1000.0;
        compression = compression || n < -kEps;
        moment = moment || std::fabs(m) > kEps;
        const double combined = r[0] - r[1];
        smallestCombined = p == first ? combined : std::min(smallestCombined, combined);
      }
      // The lateral-torsional factor when the span needs the check.
      double klt = 1.0;
      if (moment && smallestCombined < -kEps) {
        const double lambda = std::sqrt(1.3 * s.height * kFmk * kLength / (1000.0 * kWidth * kWidth * kE0k));
        klt = lambda >= 1.4 ? 1.0 / (lambda * lambda) : lambda > 0.75 ? 1.56 - 0.75 * lambda : 1.0;
      }
      const double ky = compression ? k[0] : 1.0, kz = compression ? k[1] : 1.0;
      // The five checks at every point, the member's largest values.
      std::array<double, 8> memberMaxima{};
      for (int p = first; p < end; ++p) {
        std::array<double, 13>& r = results[c * count + static_cast<size_t>(p)];
        const double sigma = r[0];
        const double mY = r[1] / fmdy / klt, mZ = r[2] / fmdz;
        const double t = sigma / ft0d;
        r[5] = t > kEps ? t + r[1] / fmdy + r[2] / fmdz : 0.0;
        r[6] = sigma > -kEps && r[1] + r[2] > 2.0 * kEps ? mY + mZ - sigma / ft0d : 0.0;
        double compressionBending = 0.0;
        if (sigma < kEps) {
          const double lY = -sigma / (ky * fc0d), lZ = -sigma / (kz * fc0d);
          const bool yGoverns = lY >= lZ;
          const double w = 1.0 + sigma * (yGoverns ? ky : kz) / (fc0d * critical[yGoverns ? 0 : 1]);
          compressionBending =
              w > 0.0 ? (mY + mZ) / w + (yGoverns ? lY : lZ) : (yGoverns ? lY : lZ) + mY + mZ;
        }
        r[7] = compressionBending;
        r[8] = std::hypot(r[4] / fvd, r[3] / fvd);
        r[9] = sigma < -kEps ? -sigma / (ky * fc0d) : sigma / ft0d;
        r[10] = sigma < -kEps ? -sigma / (kz * fc0d) : sigma / ft0d;
        r[11] = mY;
        r[12] = mZ;
        for (int i = 0; i < 8; ++i)
          memberMaxima[static_cast<size_t>(i)] =
              std::max(memberMaxima[static_cast<size_t>(i)], r[static_cast<size_t>(5 + i)]);
        auto& own = pointMaxima[static_cast<size_t>(p)];
        for (int i = 0; i < 4; ++i)
          own[static_cast<size_t>(i)] = std::max(own[static_cast<size_t>(i)], r[static_cast<size_t>(5 + i)]);
      }
      largest =
          std::max({largest, memberMaxima[0], 0.8333333 * memberMaxima[1], memberMaxima[2], memberMaxima[3]});
    }
  }
  return largest + pointMaxima.front()[0] * 1e-30;
}

// The statics with the timber combinations, the deflections with creep and
// the design on the section; the largest utilisation. The combinations'
// section values go to `sections`.
double BareDesign(const std::vector<Factors>& combinations, const Section& s, std::vector<double>& sections) {
  const std::vector<double> stiffness(kSpans, kE0 * s.inertia);
  const BarePoints points = BarePointsOf();
  const double statics = BareSolve(combinations, stiffness, points, BareAddTimberRow, false, sections);
  std::vector<int> serviceability;
  for (size_t k = 0; k < combinations.size(); ++k) {
    if (combinations[k].kind != CombinationKind::kUltimate) serviceability.push_back(static_cast<int>(k));
  }
  const double deflection =
      BareDeflections(points, BareCreepCurvatures(points, sections, serviceability, s.inertia));
  return BareChecks(points, sections, combinations, s) + statics * 1e-30 + deflection * 1e-30;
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
  std::vector<double> sections;
  const double bare =
      TimeOf([&] { benchmark::DoNotOptimize(BareDesign(combinations, SectionOf(holding), sections)); });
  double full = 0.0;
  int runs = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    const DWORD flags = document.calculation->Run();
    full += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++runs;
    if (flags != KalbroCalcFlags::kAllDone) state.SkipWithError("the design run failed");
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
  const BarePoints points = BarePointsOf();
  std::vector<double> sections;
  const double bare = TimeOf([&] {
    double sum = BareDesign(combinations, SectionOf(start), sections);
    for (int row = start + 1; row < holding; ++row)
      sum += BareChecks(points, sections, combinations, SectionOf(row));
    sum += BareDesign(combinations, SectionOf(holding), sections);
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
    if (flags != KalbroCalcFlags::kAllDone) state.SkipWithError("the design run failed");
  }
  state.counters["rows_climbed"] = reached - start;
  state.counters["bare_ms"] = bare * 1000.0;
  state.counters["ratio"] = runs && bare > 0 ? full / runs / bare : 0.0;
  state.counters["of_design"] = runs && design > 0 ? full / runs / design : 0.0;
}
BENCHMARK(BM_DesignRunWithSizing)->Unit(benchmark::kMillisecond);

}  // namespace
