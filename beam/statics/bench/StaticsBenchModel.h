#pragma once
// The beam of the statics benchmarks, shared with the design benchmarks of
// the timber beam program: 20 spans of 5 m with 30 load cases of three loads
// each (a uniform load, a point load and a trapezoidal load on different
// spans), the generated ultimate and serviceability combinations (load
// cases 3, 6, ..., 27 dominant) and 21 section points per span. The run
// record is the caller's (a statics or a design document); so are its
// material and cross-section.
//
// Beside it, the bare arithmetic of the statics of the same beam on plain
// arrays: the stiffness matrix and its inverse, the rotations and end
// forces of every load case, its section values, and their superposition
// into the four groups of every combination and the extremes.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"

namespace statics_bench {

constexpr int kSpans = 20;
constexpr int kLoadCases = 30;
constexpr int kSections = 21;
constexpr double kLength = 5000.0;

// One load of the model: type, span, distance, extent, intensities.
struct Load {
  int type;
  int span;
  double a, d, q1, q2;
};

inline std::vector<Load> LoadsOf(int loadCase) {
  const double q = 2.0 + loadCase % 7;
  return {{CEnkLastVnRec::kUniform, loadCase % kSpans, 0.0, 0.0, q, 0.0},
          {CEnkLastVnRec::kPoint, (loadCase + 7) % kSpans, 1500.0 + 100.0 * (loadCase % 10), 0.0,
           10.0 + loadCase, 0.0},
          {CEnkLastVnRec::kTrapezoid, (loadCase + 13) % kSpans, 1000.0, 2000.0, q, 2.0 * q}};
}

// The load-duration class of a load case (0 permanent for the first, then
// the others in turn).
inline int DurationClassOf(int loadCase) { return loadCase == 0 ? 0 : 1 + loadCase % 4; }

// The spans (each given the standard cross-section), the load cases and the
// generated combinations, into a run record whose material and standard
// cross-section are set.
inline void BuildBeam(CLodviVnRec* root) {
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
    loadCase->SetInt(DurationClassOf(i), CLastKBRec::kColDurationClass);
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
}

// --- The bare arithmetic ------------------------------------------------------------------------

// A combination as factors per load case (largest, smallest), its type and
// per load case the part of the largest factor that acts only sometimes.
struct Factors {
  int type = 0;
  std::vector<double> maxFactor, minFactor;
};

inline std::vector<Factors> FactorsOf(CLodviVnRec* root) {
  std::vector<Factors> all;
  CVnRecordList* combinations = root->GetCombinations();
  CVnRecordList* cases = root->GetLoadCases();
  for (int c = 0; c < combinations->GetRecordCount(); ++c) {
    auto* combination = static_cast<CKombVnRec*>(combinations->GetRecordAt(c));
    Factors f{combination->GetType(), std::vector<double>(kLoadCases, 0.0),
              std::vector<double>(kLoadCases, 0.0)};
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
inline void FixedEnd(const Load& load, double L, double& m0, double& m1, double& v0) {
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

inline double LocalMoment(const Load& load, double x) {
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

// The section moment and shear of every load case at every section point
// (load case by load case, span by span, point by point), for a beam of
// the spans' bending stiffnesses E I (N mm2).
inline std::vector<std::array<double, 2>> BareLoadCaseValues(const std::vector<double>& stiffness) {
  const int n = kSpans + 1;
  CVnMatrise k(n, n);
  CVnMatrise ke(2, 2);
  for (int s = 0; s < kSpans; ++s) {
    const double c = stiffness[static_cast<size_t>(s)] / kLength;
    ke(0, 0) = ke(1, 1) = 4 * c;
    ke(0, 1) = ke(1, 0) = 2 * c;
    k.AddBlock(s, s, ke);
  }
  CVnMatrise inverse(n, n);
  k.Invert(inverse);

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
      const double c = stiffness[static_cast<size_t>(s)] / kLength;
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
  return values;
}

// The four groups (largest and smallest moment, largest and smallest shear)
// of one combination at one section point.
inline std::array<double, 4> BareGroups(const std::vector<std::array<double, 2>>& values,
                                        const Factors& combination, int point) {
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
  return groups;
}

// The statics of the beam of the bending stiffness: the groups of every
// combination at every section point, and the extremes. The largest moment
// of the extremes is returned.
inline double BareStatics(const std::vector<Factors>& combinations, double stiffness) {
  const std::vector<std::array<double, 2>> values =
      BareLoadCaseValues(std::vector<double>(kSpans, stiffness));
  std::vector<std::array<double, 4>> extremes(static_cast<size_t>(kSpans * kSections),
                                              {-1e20, 1e20, -1e20, 1e20});
  for (const Factors& combination : combinations) {
    for (int point = 0; point < kSpans * kSections; ++point) {
      const std::array<double, 4> groups = BareGroups(values, combination, point);
      auto& e = extremes[static_cast<size_t>(point)];
      e[0] = std::max(e[0], groups[0]);
      e[1] = std::min(e[1], groups[1]);
      e[2] = std::max(e[2], groups[2]);
      e[3] = std::min(e[3], groups[3]);
    }
  }
  return extremes.front()[0];
}

}  // namespace statics_bench
