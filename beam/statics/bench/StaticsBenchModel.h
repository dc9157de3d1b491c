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
// arrays, the arithmetic the solution has to do on the same sizes and no
// more: the section points as the solution places them (21 per span and a
// pair around every point load), the stiffness matrix and its inverse, the
// rotations and end forces of every load case with its section values (M,
// V and reduced V) and support forces; every combination row by row into
// the four groups of three values, the loads in full and, for the variable
// rows of a serviceability combination, the long-term shares and their
// factors, at every point and node; the extremes of the ultimate and of
// the serviceability combinations; the span summaries; and the deflections
// of every serviceability combination: the curvatures at every point and
// their integration, pass by pass, with the influence of every interval on
// every point of the span, and the displacement summaries and extremes.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/VnMatrise.h"
#include "beam/statics/combinations/CombinationRowValues.h"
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
// cross-section are set; fewer spans or load cases make a smaller beam of
// the same kind (a load on a span past the last lies on the span it comes
// to counted round).
inline void BuildBeam(CLodviVnRec* root, int spans = kSpans, int loadCases = kLoadCases) {
  CKnuteOpplKBInfo grid;
  grid.Init(root);
  for (int i = 0; i < spans; ++i) {
    grid.InsertRecord(0, i, 0, nullptr);
    grid.SetCellFloat(static_cast<float>(kLength), VNCF_USER_TYPED, nullptr, 0, i);
    root->ApplyStandardGeometryToSpan(i);
  }
  CVnRecordList* cases = root->GetLoadCases();
  for (int i = 0; i < loadCases; ++i) {
    auto* loadCase = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    loadCase->SetString("LT" + std::to_string(i + 1), CLastKBRec::kColName);
    loadCase->SetInt(i == 0 ? 1 : 2 + i % 11, CLastKBRec::kColCategory);
    loadCase->SetBool(i > 0 && i % 3 == 0, CLastKBRec::kColDominant);
    loadCase->SetInt(DurationClassOf(i), CLastKBRec::kColDurationClass);
    CVnRecordList* loads = loadCase->GetLoads();
    for (const Load& load : LoadsOf(i)) {
      CVnRecord* record = loads->GetAt(loads->AddTail(loads->CreateRecord(load.type, 0), 0, nullptr));
      record->SetPointer(root->GetBars()->GetRecordAt(load.span % spans), CEnkLastVnRec::kColSpan);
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

// One row of a combination: its load case, its factors (largest and
// smallest, psi included), the long-term shares it passes on and whether it
// follows them (a variable row of a combination other than an ultimate one).
struct BareRow {
  int loadCase = 0;
  double fmax = 0.0, fmin = 0.0;
  double shareA = 0.0, shareB = 0.0;
  bool shares = false;
  int durationClass = 0;
};

// A combination: its kind and its rows in their order.
struct Factors {
  CombinationKind kind = CombinationKind::kUltimate;
  std::vector<BareRow> rows;
};

inline std::vector<Factors> FactorsOf(CLodviVnRec* root) {
  std::vector<Factors> all;
  CVnRecordList* combinations = root->GetCombinations();
  CVnRecordList* cases = root->GetLoadCases();
  for (int c = 0; c < combinations->GetRecordCount(); ++c) {
    auto* combination = static_cast<CKombVnRec*>(combinations->GetRecordAt(c));
    Factors f{combination->GetKind(), {}};
    for (int r = 0; r < combination->GetRows()->GetRecordCount(); ++r) {
      CVnRecord* row = combination->GetRows()->GetRecordAt(r);
      const int i = cases->IndexOf(row->GetPointer(CEnkKombVnRec::kColLoadCase));
      if (i < 0) continue;
      const CCombinationRowValues values = CCombinationRowValues::FromRow(row);
      BareRow bare;
      bare.loadCase = i;
      bare.fmax = values.MaxFactor();
      bare.fmin = values.MinFactor();
      bare.shareA = values.psi != 0.0 ? std::min(values.share / values.psi, 1.0) : 0.0;
      bare.shareB = values.share;
      bare.shares = values.criterion != CEnkKombVnRec::kPermanent && f.kind != CombinationKind::kUltimate;
      bare.durationClass = DurationClassOf(i);
      f.rows.push_back(bare);
    }
    all.push_back(std::move(f));
  }
  return all;
}

// The section points of every span as the solution places them: 21 at L /
// 20, and a pair 0.6 mm apart around every point load (one moved where a
// point stands within L / 140 of the load).
struct BarePoints {
  std::vector<double> x;
  std::vector<int> first;  // per span, and the total at the end
};

inline BarePoints BarePointsOf() {
  BarePoints points;
  for (int span = 0; span < kSpans; ++span) {
    points.first.push_back(static_cast<int>(points.x.size()));
    std::vector<double> own;
    const float length = static_cast<float>(kLength);
    const float step = length / 20.0f;
    for (float x = 0.0f; x < length + step / 2.0f; x += step) own.push_back(x);
    const double tolerance = step / 7.0;
    for (int lc = 0; lc < kLoadCases; ++lc) {
      for (const Load& load : LoadsOf(lc)) {
        if (load.type != CEnkLastVnRec::kPoint || load.span != span) continue;
        const double x = load.a;
        size_t right = 0;
        while (right < own.size() && !(own[right] > x)) ++right;
        const double left = right > 0 ? own[right - 1] : -1000.0;
        const double rightX = right < own.size() ? own[right] : own.back();
        if (left >= x - 0.4 && rightX <= x + 0.4) continue;
        if (left < x - tolerance && rightX > x + tolerance) {
          own.insert(own.begin() + static_cast<std::ptrdiff_t>(right), {x - 0.3, x + 0.3});
        } else if (rightX <= x + tolerance) {
          own[std::min(right, own.size() - 1)] = x + 0.3;
          own.insert(own.begin() + static_cast<std::ptrdiff_t>(right), x - 0.3);
        } else {
          own[right - 1] = x - 0.3;
          own.insert(own.begin() + static_cast<std::ptrdiff_t>(right), x + 0.3);
        }
      }
    }
    points.x.insert(points.x.end(), own.begin(), own.end());
  }
  points.first.push_back(static_cast<int>(points.x.size()));
  return points;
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

// The local moment and shear of a load at x on the span.
inline void LocalValues(const Load& load, double x, double& m, double& v) {
  switch (load.type) {
    case CEnkLastVnRec::kPoint:
      if (x > load.a) {
        m += load.q1 * 1000.0 * (x - load.a);
        v -= load.q1 * 1000.0;
      }
      break;
    case CEnkLastVnRec::kTrapezoid: {
      const double q = (load.q1 + load.q2) / 2.0, a = load.a + load.d / 2.0;
      if (x > a) {
        m += q * load.d * (x - a);
        v -= q * load.d;
      }
      break;
    }
    default:
      m += load.q1 * x * x / 2.0;
      v -= load.q1 * x;
      break;
  }
}

// The results of every load case: per point M, V and reduced V in kNm and
// kN (load case by load case, point by point), per node its rotation and
// its five support values.
struct BareCases {
  int points = 0;
  std::vector<double> sections;  // [lc][point][3]
  std::vector<double> nodes;     // [lc][node][6]
};

inline BareCases BareLoadCaseValues(const BarePoints& points, const std::vector<double>& stiffness) {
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

  BareCases cases;
  cases.points = points.first.back();
  cases.sections.assign(static_cast<size_t>(kLoadCases * cases.points * 3), 0.0);
  cases.nodes.assign(static_cast<size_t>(kLoadCases * n * 6), 0.0);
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
    double* nodes = &cases.nodes[static_cast<size_t>(lc * n * 6)];
    for (int node = 0; node < n; ++node) nodes[node * 6] = d(node, 0);
    for (int s = 0; s < kSpans; ++s) {
      const double c = stiffness[static_cast<size_t>(s)] / kLength;
      const double e0 = 4 * c * d(s, 0) + 2 * c * d(s + 1, 0);
      const double e1 = 2 * c * d(s, 0) + 4 * c * d(s + 1, 0);
      const double m0 = ends(s, 0) - e0;
      const double m1 = ends(s, 1) - e1;
      const double v0 = ends(s, 2) - (e0 + e1) / kLength;
      // The supports take the span's end forces.
      for (int end = 0; end < 2; ++end) {
        double* support = nodes + (s + end) * 6 + 1;
        const double moment = end == 0 ? m0 : m1;
        support[0] += moment;
        support[1] += end == 0 ? v0 : -v0;
        support[3] += moment;
      }
      for (int p = points.first[static_cast<size_t>(s)]; p < points.first[static_cast<size_t>(s) + 1]; ++p) {
        const double x = points.x[static_cast<size_t>(p)];
        double m = m0 - v0 * x;
        double v = v0;
        for (const Load& load : loads) {
          if (load.span == s) LocalValues(load, x, m, v);
        }
        double* values = &cases.sections[static_cast<size_t>((lc * cases.points + p) * 3)];
        values[0] = m / 1.0e6;
        values[1] = v / 1000.0;
        values[2] = v / 1000.0;
      }
    }
  }
  return cases;
}

// The long-term share of a pair of moments and the factor of a share.
inline double BareShare(double p, double q, double s, double t) {
  const double sum = p + q;
  if (sum == 0) return s;
  return std::clamp((p * s + q * t) / sum, 0.0, 1.0);
}
inline double BareFactor(double s) { return std::clamp(0.6 * s + 0.4, 0.5, 1.0); }

// A row at one point: groups A (1 M, 2 V, 3 reduced V) and B (4 to 6) by
// the sign of M, C (7 V, 8 M, 9 reduced V) and D (10 to 12) by the sign of
// V; 13 and 14 the loads in full; 15 to 18 the shares and their factors.
inline void BareAddRow(double* c, const double* values, const BareRow& row) {
  const double m = values[0], v = values[1], r = values[2];
  if (row.shares) {
    const double full = c[13];
    c[15] = BareShare(c[1] - full, m * (m > 0 ? row.fmax : row.fmin), c[15], row.shareA);
    c[17] = BareShare(c[4] - full, m * (m > 0 ? row.fmin : row.fmax), c[17], row.shareB);
    c[16] = BareFactor(c[15]);
    c[18] = BareFactor(c[17]);
  }
  if (row.fmin > 0) {
    c[13] += m * row.fmin;
    c[14] += v * row.fmin;
  }
  double* high = m > 0 ? c + 1 : c + 4;
  double* low = m > 0 ? c + 4 : c + 1;
  high[0] += row.fmax * m;
  high[1] += row.fmax * v;
  high[2] += row.fmax * r;
  if (row.fmin != 0.0) {
    low[0] += row.fmin * m;
    low[1] += row.fmin * v;
    low[2] += row.fmin * r;
  }
  high = v > 0 ? c + 7 : c + 10;
  low = v > 0 ? c + 10 : c + 7;
  high[0] += row.fmax * v;
  high[1] += row.fmax * m;
  high[2] += row.fmax * r;
  if (row.fmin != 0.0) {
    low[0] += row.fmin * v;
    low[1] += row.fmin * m;
    low[2] += row.fmin * r;
  }
}

// A row at a node: the groups of `width` values (rotation: 2, support
// forces: 5) by the signs of the first two values, C and D with those two
// exchanged.
inline void BareAddNodeRow(double* c, const double* values, int width, const BareRow& row) {
  for (int pair = 0; pair < 2; ++pair) {
    const bool positive = values[pair] > 0;
    for (const auto& [group, factor] : {std::pair{positive ? pair * 2 : pair * 2 + 1, row.fmax},
                                        std::pair{positive ? pair * 2 + 1 : pair * 2, row.fmin}}) {
      if (factor == 0.0) continue;
      double* start = c + 1 + group * width;
      for (int i = 0; i < width; ++i) start[i] += factor * values[pair == 1 && i < 2 ? 1 - i : i];
    }
  }
}

// The extremes: each group of a combination whose leader is more extreme
// (A and C the largest, B and D the smallest).
inline int BareTakeExtremes(double* e, const double* c, int width) {
  int taken = 0;
  for (int group = 0; group < 4; ++group) {
    const int start = 1 + group * width;
    if (group % 2 == 0 ? !(c[start] > e[start]) : !(c[start] < e[start])) continue;
    for (int i = 0; i < width; ++i) e[start + i] = c[start + i];
    taken |= 1 << group;
  }
  return taken;
}

inline void BareResetExtremes(double* e, int width) {
  for (int i = 1; i <= 4 * width; ++i) e[i] = 0.0;
  for (int group = 0; group < 4; ++group) e[1 + group * width] = group % 2 == 0 ? -1.0e20 : 1.0e20;
}

// The curvatures of the serviceability combinations at every point (per
// combination and point: of the largest moment, of the loads in full and of
// the smallest moment) from their section values: M over E I.
inline std::vector<std::array<double, 3>> BareCurvatures(const BarePoints& points,
                                                         const std::vector<double>& sections,
                                                         const std::vector<int>& serviceability,
                                                         const std::vector<double>& stiffness) {
  const size_t count = static_cast<size_t>(points.first.back());
  std::vector<std::array<double, 3>> curvatures;
  curvatures.reserve(serviceability.size() * count);
  for (int c : serviceability) {
    for (int span = 0; span < kSpans; ++span) {
      const double ei = stiffness[static_cast<size_t>(span)];
      for (int p = points.first[static_cast<size_t>(span)]; p < points.first[static_cast<size_t>(span) + 1];
           ++p) {
        const double* v = &sections[(static_cast<size_t>(c) * count + static_cast<size_t>(p)) * 19];
        curvatures.push_back({1.0e6 * v[1] / ei, 1.0e6 * v[13] / ei, 1.0e6 * v[4] / ei});
      }
    }
  }
  return curvatures;
}

// The deflections of the serviceability combinations from their curvatures
// (per combination and point, three passes): integrated pass by pass along
// each span with the trapezoid rule against the simply supported span, every
// point taking the influence of every interval, with the end rotations; the
// span summaries and the extremes at every point. A sum of the results is
// returned.
inline double BareDeflections(const BarePoints& points,
                              const std::vector<std::array<double, 3>>& curvatures) {
  const size_t count = static_cast<size_t>(points.first.back());
  const size_t combinations = count ? curvatures.size() / count : 0;
  std::vector<double> deflections(count * 3);
  std::vector<std::array<double, 2>> extremes(count, {-1.0e19, 1.0e19});
  double sum = 0.0;
  for (size_t c = 0; c < combinations; ++c) {
    const std::array<double, 3>* kappa = &curvatures[c * count];
    std::fill(deflections.begin(), deflections.end(), 0.0);
    for (int span = 0; span < kSpans; ++span) {
      const int first = points.first[static_cast<size_t>(span)];
      const int end = points.first[static_cast<size_t>(span) + 1];
      const double L = kLength;
      for (size_t pass = 0; pass < 3; ++pass) {
        double startRotation = 0.0, endRotation = 0.0;
        for (int a = first; a + 1 < end; ++a) {
          const double xa = points.x[static_cast<size_t>(a)], xb = points.x[static_cast<size_t>(a) + 1];
          const double ea = kappa[a][pass] * (xb - xa) / 2.0, eb = kappa[a + 1][pass] * (xb - xa) / 2.0;
          const double A = ea * (L - xa) / L + eb * (L - xb) / L;
          const double B = ea * xa / L + eb * xb / L;
          startRotation += A;
          endRotation += B;
          for (int p = first; p < end; ++p) {
            const double x = points.x[static_cast<size_t>(p)];
            deflections[static_cast<size_t>(p) * 3 + pass] += x <= xa ? x * A : x >= xb ? (L - x) * B : 0.0;
          }
        }
        sum += startRotation + endRotation;
      }
      // The span summary: the largest and smallest deflection and that of
      // the loads in full; the extremes at the points.
      std::array<double, 3> summary{-1.0e20, 1.0e20, 1.0e20};
      for (int p = first; p < end; ++p) {
        const double* d = &deflections[static_cast<size_t>(p) * 3];
        summary[0] = std::max({summary[0], d[0], d[2]});
        summary[1] = std::min(summary[1], d[1]);
        summary[2] = std::min({summary[2], d[0], d[2]});
        auto& e = extremes[static_cast<size_t>(p)];
        e[0] = std::max(e[0], d[0]);
        e[1] = std::min(e[1], d[2]);
      }
      sum += summary[0] + summary[1] + summary[2];
    }
  }
  return sum + extremes.front()[0] + extremes.back()[1];
}

// The statics of the beam of the spans' bending stiffnesses E I with the
// row arithmetic of the combinations' records (addRow; the beam's records
// start their shares and factors at 1): every combination at every point
// and node, the extremes and the span summaries. The combinations' section
// values go to `sections` (per combination and point, 19 values); a sum of
// the results is returned.
template <typename AddRow>
double BareSolve(const std::vector<Factors>& combinations, const std::vector<double>& stiffness,
                 const BarePoints& points, AddRow addRow, bool shares, std::vector<double>& sections) {
  const BareCases cases = BareLoadCaseValues(points, stiffness);
  const size_t count = static_cast<size_t>(cases.points);
  constexpr int kNodes = kSpans + 1;
  sections.assign(combinations.size() * count * 19, 0.0);
  std::vector<double> nodeValues(combinations.size() * kNodes * 32);
  // Every combination at every point and node, row by row.
  for (size_t k = 0; k < combinations.size(); ++k) {
    for (size_t p = 0; p < count; ++p) {
      double* c = &sections[(k * count + p) * 19];
      if (shares) {
        for (int i = 15; i <= 18; ++i) c[i] = 1.0;
      }
      for (const BareRow& row : combinations[k].rows)
        addRow(c, &cases.sections[(static_cast<size_t>(row.loadCase) * count + p) * 3], row);
    }
    for (int node = 0; node < kNodes; ++node) {
      double* c = &nodeValues[(k * kNodes + static_cast<size_t>(node)) * 32];
      for (const BareRow& row : combinations[k].rows) {
        const double* own = &cases.nodes[static_cast<size_t>((row.loadCase * kNodes + node) * 6)];
        const double rotation[2] = {own[0], 0.0};
        BareAddNodeRow(c, rotation, 2, row);
        BareAddNodeRow(c + 10, own + 1, 5, row);
      }
    }
  }
  // The extremes of the ultimate (0) and serviceability (1) combinations.
  std::vector<double> extremes(2 * count * 17);
  std::vector<double> nodeExtremes(2 * kNodes * 32);
  for (size_t i = 0; i < 2 * count; ++i) BareResetExtremes(&extremes[i * 17], 3);
  for (size_t i = 0; i < 2 * kNodes; ++i) {
    BareResetExtremes(&nodeExtremes[i * 32], 2);
    BareResetExtremes(&nodeExtremes[i * 32 + 10], 5);
  }
  for (size_t k = 0; k < combinations.size(); ++k) {
    const size_t index = combinations[k].kind == CombinationKind::kUltimate ? 0 : 1;
    for (size_t p = 0; p < count; ++p) {
      double* e = &extremes[(index * count + p) * 17];
      const double* c = &sections[(k * count + p) * 19];
      const int taken = BareTakeExtremes(e, c, 3);
      if (taken & 1) {
        e[13] = c[15];
        e[14] = c[16];
      }
      if (taken & 2) {
        e[15] = c[17];
        e[16] = c[18];
      }
    }
    for (size_t node = 0; node < kNodes; ++node) {
      BareTakeExtremes(&nodeExtremes[(index * kNodes + node) * 32], &nodeValues[(k * kNodes + node) * 32], 2);
      BareTakeExtremes(&nodeExtremes[(index * kNodes + node) * 32 + 10],
                       &nodeValues[(k * kNodes + node) * 32 + 10], 5);
    }
  }
  // The span summaries of both extremes and of every combination: the end
  // moments and shears, the smallest moment and where it stands.
  double summaries = 0.0;
  for (int span = 0; span < kSpans; ++span) {
    const int first = points.first[static_cast<size_t>(span)];
    const int end = points.first[static_cast<size_t>(span) + 1];
    for (size_t entry = 0; entry < combinations.size() + 2; ++entry) {
      const bool extreme = entry < 2;
      double smallest = 1.0e20, at = 0.0, peak = -1.0e20, previous = 0.0;
      bool rising = false;
      for (int p = first; p < end; ++p) {
        const double* c = extreme ? &extremes[(entry * count + static_cast<size_t>(p)) * 17]
                                  : &sections[((entry - 2) * count + static_cast<size_t>(p)) * 19];
        if (p > first) {
          if (rising && c[1] < previous) {
            rising = false;
            peak = std::max(peak, previous);
          } else if (!rising && c[1] > previous) {
            rising = true;
          }
        }
        previous = c[1];
        if (smallest > c[4]) {
          smallest = c[4];
          at = points.x[static_cast<size_t>(p)];
        }
      }
      summaries += smallest + at * 1e-30 + peak * 1e-30;
    }
  }
  return extremes[1] + nodeExtremes[1] * 1e-30 + summaries * 1e-30;
}

// The statics of the beam: BareSolve with the beam's combinations, and the
// deflections of its serviceability combinations.
inline double BareStatics(const std::vector<Factors>& combinations, const std::vector<double>& stiffness) {
  const BarePoints points = BarePointsOf();
  std::vector<double> sections;
  const double statics = BareSolve(combinations, stiffness, points, BareAddRow, true, sections);
  std::vector<int> serviceability;
  for (size_t k = 0; k < combinations.size(); ++k) {
    if (combinations[k].kind != CombinationKind::kUltimate) serviceability.push_back(static_cast<int>(k));
  }
  return statics +
         BareDeflections(points, BareCurvatures(points, sections, serviceability, stiffness)) * 1e-30;
}

inline double BareStatics(const std::vector<Factors>& combinations, double stiffness) {
  return BareStatics(combinations, std::vector<double>(kSpans, stiffness));
}

}  // namespace statics_bench
