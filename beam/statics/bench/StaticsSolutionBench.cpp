// Benchmark of the statics calculation: a beam of 20 spans of 5 m with 30
// load cases of three loads each (a uniform load, a point load and a
// trapezoidal load on different spans), the generated ultimate and
// serviceability combinations (ten dominant variable cases) and 21 section
// points per span.
//
// BM_FullCalculation runs the calculation record (input check, statics of
// every load case and combination with extremes and span summaries,
// deflections). BM_BareArithmetic does the arithmetic of the same model
// alone on plain arrays: the stiffness matrix and its inverse, the rotations
// and end forces of every load case, its section values, and their
// superposition into the four groups of every combination and the extremes.
// The ratio of the two is reported as a counter of the full calculation.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "beam/statics/LodvBerRec.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/MessageSink.h"

namespace {

constexpr int kSpans = 20;
constexpr int kLoadCases = 30;
constexpr int kSections = 21;
constexpr double kLength = 5000.0;
constexpr double kStiffness = 10000.0 * 5.4e9;  // E I, N mm2

class CQuietSink : public CMessageSink {
 public:
  CQuietSink() { SetMessageSink(this); }
  ~CQuietSink() override { SetMessageSink(nullptr); }
  int ShowMessageBox(const std::string&, UINT type, UINT) override { return DefaultAnswer(type); }
};

// One load of the model: type, span, distance, extent, intensities.
struct Load {
  int type;
  int span;
  double a, d, q1, q2;
};

std::vector<Load> LoadsOf(int loadCase) {
  const double q = 2.0 + loadCase % 7;
  return {{CEnkLastVnRec::kUniform, loadCase % kSpans, 0.0, 0.0, q, 0.0},
          {CEnkLastVnRec::kPoint, (loadCase + 7) % kSpans, 1500.0 + 100.0 * (loadCase % 10), 0.0,
           10.0 + loadCase, 0.0},
          {CEnkLastVnRec::kTrapezoid, (loadCase + 13) % kSpans, 1000.0, 2000.0, q, 2.0 * q}};
}

struct Model {
  Model() {
    root = new CLodviVnRec;
    document.SetRunRecord(root);
    root->AttachToList(nullptr);
    root->InitNewModel(CLodviVnRec::kGeneralBeam);
    root->GetGeometryList()->NewGeometry();
    CKnuteOpplKBInfo grid;
    grid.Init(root);
    for (int i = 0; i < kSpans; ++i) {
      grid.InsertRecord(0, i, 0, nullptr);
      grid.SetCellFloat(static_cast<float>(kLength), VNCF_USER_TYPED, nullptr, 0, i);
      root->ApplyStandardGeometryToSpan(i);
    }
    CVnRecordList* cases = root->GetLoadCases();
    for (int i = 0; i < kLoadCases; ++i) {
      auto* loadCase = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
      loadCase->SetString("LT" + std::to_string(i + 1), CLastKBRec::kColName);
      loadCase->SetInt(i == 0 ? 1 : 2 + i % 11, CLastKBRec::kColCategory);
      loadCase->SetBool(i > 0 && i % 3 == 0, CLastKBRec::kColDominant);
      CVnRecordList* loads = loadCase->GetLoads();
      for (const Load& load : LoadsOf(i)) {
        CVnRecord* record = loads->GetAt(loads->AddTail(loads->CreateRecord(load.type, 0), 0, nullptr));
        record->SetPointer(root->GetBars()->GetRecordAt(load.span), CEnkLastVnRec::kColSpan);
        record->SetFloat(static_cast<float>(load.a), CEnkLastVnRec::kColDistance);
        record->SetFloat(static_cast<float>(load.d), CEnkLastVnRec::kColExtent);
        record->SetFloat(static_cast<float>(load.q1), CEnkLastVnRec::kColIntensity1);
        record->SetFloat(static_cast<float>(load.q2), CEnkLastVnRec::kColIntensity2);
      }
    }
    root->GetCombinationList()->GenerateUlsCombinations();
    root->GetCombinationList()->GenerateSlsCombinations();
    calculation = static_cast<CLodvBerRec*>(root->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
  }
  CQuietSink sink;
  CZebDocument document;
  CLodviVnRec* root = nullptr;
  CLodvBerRec* calculation = nullptr;
};

// --- The bare arithmetic ------------------------------------------------------------------------

// A combination as factors per load case (largest, smallest).
struct Factors {
  std::vector<double> maxFactor, minFactor;
};

std::vector<Factors> FactorsOf(CLodviVnRec* root) {
  std::vector<Factors> all;
  CVnRecordList* combinations = root->GetCombinations();
  CVnRecordList* cases = root->GetLoadCases();
  for (int c = 0; c < combinations->GetRecordCount(); ++c) {
    auto* combination = static_cast<CKombVnRec*>(combinations->GetRecordAt(c));
    Factors f{std::vector<double>(kLoadCases, 0.0), std::vector<double>(kLoadCases, 0.0)};
    for (int r = 0; r < combination->GetRows()->GetRecordCount(); ++r) {
      CVnRecord* row = combination->GetRows()->GetRecordAt(r);
      const int i = cases->IndexOf(row->GetPointer(CEnkKombVnRec::kColLoadCase));
      if (i < 0) continue;
      const double psi = row->GetFloat(CEnkKombVnRec::kColPsi);
      f.maxFactor[static_cast<size_t>(i)] = row->GetFloat(CEnkKombVnRec::kColMaxFactor) * psi;
      f.minFactor[static_cast<size_t>(i)] = row->GetFloat(CEnkKombVnRec::kColMinFactor) * psi;
    }
    all.push_back(std::move(f));
  }
  return all;
}

// Fixed-end moments (start, end) and the section values of one load on a
// span of length L held at both ends.
void FixedEnd(const Load& load, double L, double& m0, double& m1, double& v0) {
  switch (load.type) {
    case CEnkLastVnRec::kPoint: {
      const double P = load.q1 * 1000.0, a = load.a, b = L - a;
      m0 = P * a * b * b / (L * L);
      m1 = -P * a * a * b / (L * L);
      v0 = P * b * b * (L + 2 * a) / (L * L * L);
      break;
    }
    case CEnkLastVnRec::kTrapezoid: {
      const double q = (load.q1 + load.q2) / 2.0, a = load.a + load.d / 2.0, W = q * load.d, b = L - a;
      m0 = W * a * b * b / (L * L);
      m1 = -W * a * a * b / (L * L);
      v0 = W * b * b * (L + 2 * a) / (L * L * L);
      break;
    }
    default:
      m0 = load.q1 * L * L / 12.0;
      m1 = -m0;
      v0 = load.q1 * L / 2.0;
      break;
  }
}

double LocalMoment(const Load& load, double x) {
  switch (load.type) {
    case CEnkLastVnRec::kPoint:
      return x > load.a ? load.q1 * 1000.0 * (x - load.a) : 0.0;
    case CEnkLastVnRec::kTrapezoid: {
      const double q = (load.q1 + load.q2) / 2.0, a = load.a + load.d / 2.0;
      return x > a ? q * load.d * (x - a) : 0.0;
    }
    default:
      return load.q1 * x * x / 2.0;
  }
}

double BareArithmetic(const std::vector<Factors>& combinations) {
  const int n = kSpans + 1;
  CVnMatrise k(n, n);
  const double c = kStiffness / kLength;
  CVnMatrise ke(2, 2);
  ke(0, 0) = ke(1, 1) = 4 * c;
  ke(0, 1) = ke(1, 0) = 2 * c;
  for (int s = 0; s < kSpans; ++s) k.AddBlock(s, s, ke);
  CVnMatrise inverse(n, n);
  k.Invert(inverse);

  // Section moments and shears of every load case.
  std::vector<std::array<double, 2>> values(static_cast<size_t>(kLoadCases * kSpans * kSections));
  for (int lc = 0; lc < kLoadCases; ++lc) {
    const std::vector<Load> loads = LoadsOf(lc);
    CVnMatrise ends(kSpans, 3);  // m0, m1, v0 per span
    CVnMatrise f(n, 1);
    for (const Load& load : loads) {
      double m0 = 0, m1 = 0, v0 = 0;
      FixedEnd(load, kLength, m0, m1, v0);
      ends(load.span, 0) += m0;
      ends(load.span, 1) += m1;
      ends(load.span, 2) += v0;
      f(load.span, 0) += m0;
      f(load.span + 1, 0) += m1;
    }
    CVnMatrise d(n, 1);
    d.Multiply(inverse, f);
    for (int s = 0; s < kSpans; ++s) {
      const double e0 = 4 * c * d(s, 0) + 2 * c * d(s + 1, 0);
      const double e1 = 2 * c * d(s, 0) + 4 * c * d(s + 1, 0);
      const double m0 = ends(s, 0) - e0;
      const double v0 = ends(s, 2) - (e0 + e1) / kLength;
      for (int p = 0; p < kSections; ++p) {
        const double x = kLength * p / (kSections - 1);
        double m = m0 - v0 * x;
        for (const Load& load : loads) {
          if (load.span == s) m += LocalMoment(load, x);
        }
        values[static_cast<size_t>((lc * kSpans + s) * kSections + p)] = {m, v0};
      }
    }
  }

  // The four groups of every combination at every section, and the
  // extremes.
  std::vector<std::array<double, 4>> extremes(static_cast<size_t>(kSpans * kSections),
                                              {-1e20, 1e20, -1e20, 1e20});
  for (const Factors& combination : combinations) {
    for (int point = 0; point < kSpans * kSections; ++point) {
      std::array<double, 4> groups{0, 0, 0, 0};
      for (int lc = 0; lc < kLoadCases; ++lc) {
        const auto& v = values[static_cast<size_t>(lc * kSpans * kSections + point)];
        const double fmax = combination.maxFactor[static_cast<size_t>(lc)];
        const double fmin = combination.minFactor[static_cast<size_t>(lc)];
        groups[0] += v[0] > 0 ? fmax * v[0] : fmin * v[0];
        groups[1] += v[0] > 0 ? fmin * v[0] : fmax * v[0];
        groups[2] += v[1] > 0 ? fmax * v[1] : fmin * v[1];
        groups[3] += v[1] > 0 ? fmin * v[1] : fmax * v[1];
      }
      auto& e = extremes[static_cast<size_t>(point)];
      e[0] = std::max(e[0], groups[0]);
      e[1] = std::min(e[1], groups[1]);
      e[2] = std::max(e[2], groups[2]);
      e[3] = std::min(e[3], groups[3]);
    }
  }
  return extremes.front()[0];
}

void BM_BareArithmetic(benchmark::State& state) {
  Model model;
  const std::vector<Factors> combinations = FactorsOf(model.root);
  for (auto _ : state) benchmark::DoNotOptimize(BareArithmetic(combinations));
  state.counters["combinations"] = static_cast<double>(combinations.size());
}
BENCHMARK(BM_BareArithmetic)->Unit(benchmark::kMillisecond);

void BM_FullCalculation(benchmark::State& state) {
  Model model;
  const std::vector<Factors> combinations = FactorsOf(model.root);
  // The bare arithmetic of the same model, timed once per run for the ratio.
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
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMillisecond);

}  // namespace
