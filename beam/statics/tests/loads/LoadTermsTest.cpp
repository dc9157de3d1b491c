// The statics terms of the four single loads against independent values:
// the fixed-end forces and cantilever terms of textbook closed forms, and for
// trapezoids that cover part of a span the integral of the load over the
// influence functions of the fixed-fixed beam, computed here numerically.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/VnMatrise.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/JevnLastKBRec.h"
#include "beam/statics/loads/MomentLastKBRec.h"
#include "beam/statics/loads/PunktLastKBRec.h"
#include "beam/statics/loads/TrapesLastKBRec.h"
#include "beam/statics/tests/BeamTestSupport.h"

namespace {

// End codes: both ends held, the free end at the end, the free end at the
// start (start code + 256 x end code).
constexpr int kHeld = 1 + 256 * 1;
// Start code 1 and end code 0: 1 + 256 x 0 = 1. The zero marks the free end.
constexpr int kFreeEnd = 1;
// Start code 0 and end code 1: 0 + 256 x 1 = 256.
constexpr int kFreeStart = 256;

constexpr double L = 6000.0;  // mm

// All four values are set whatever the type, which lets a case show that a load ignores the ones
// it has no use for. A type without its own label, such as the 0 of the tables, gives a uniform
// load.
std::unique_ptr<CEnkLastVnRec> MakeLoad(int type, double a, double d, double q1, double q2) {
  std::unique_ptr<CEnkLastVnRec> load;
  switch (type) {
    case CEnkLastVnRec::kPoint:
      load = std::make_unique<CPunktLastKBRec>();
      break;
    case CEnkLastVnRec::kMoment:
      load = std::make_unique<CMomentLastKBRec>();
      break;
    case CEnkLastVnRec::kTrapezoid:
      load = std::make_unique<CTrapesLastKBRec>();
      break;
    default:
      load = std::make_unique<CJevnLastKBRec>();
      break;
  }
  // The record takes floats, so a value that has no exact float form comes back slightly changed.
  load->SetFloat(static_cast<float>(a), CEnkLastVnRec::kColDistance);
  load->SetFloat(static_cast<float>(d), CEnkLastVnRec::kColExtent);
  load->SetFloat(static_cast<float>(q1), CEnkLastVnRec::kColIntensity1);
  load->SetFloat(static_cast<float>(q2), CEnkLastVnRec::kColIntensity2);
  return load;
}

// The tolerance is relative for large values and absolute below 1: an expected 6e6 N mm allows
// 0.006, an expected 0 allows 1e-9.
void ExpectNear(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

struct EndCase {
  const char* name;
  // As used in the tables: 0 uniform, 1 point load, 2 moment, 3 trapezoid.
  int type;
  // Here d is the length of the loaded stretch, not the position of its end.
  double a, d, q1, q2;  // as entered: mm and kN/m, kN or kNm
  int codes;
  // Start moment and shear, then end moment and shear. A load on a beam held at both ends gives a
  // positive start moment and a negative end moment, while both shears are positive.
  double m0, v0, m1, v1;  // N mm and N
};

// Units inside the statics: q kN/m = q N/mm, P kN = 1000 P N, M kNm = 1e6 M N mm.
constexpr double q = 2.0;
// The tables enter this load as 10 and the moment below as 5, so a change here must be made there
// too.
constexpr double P = 10.0 * 1000.0;
constexpr double M = 5.0 * 1.0e6;
// A third of 6000 is 2000, which leaves b3 = 4000.
constexpr double a3 = L / 3.0;
constexpr double b3 = L - a3;

// In each row v0 + v1 equals the total load, a quick check for a new row. The point load at a
// third gives 7407.4 + 2592.6 = 10000 N. The moment at a third has a start moment of exactly 0,
// because 2 x 2000 - 4000 = 0.
const EndCase kEndCases[] = {
    {"uniform, both ends held: qL^2/12", 0, 0, 0, q, 0, kHeld, q* L* L / 12, q* L / 2, -q* L* L / 12,
     q* L / 2},
    {"uniform, free end at the end", 0, 0, 0, q, 0, kFreeEnd, q* L* L / 2, q* L, 0, 0},
    {"uniform, free end at the start", 0, 0, 0, q, 0, kFreeStart, 0, 0, -q* L* L / 2, q* L},
    {"uniform ignores x1, x2 and intensity 2", 0, 1000, 2000, q, 7, kHeld, q* L* L / 12, q* L / 2,
     -q* L* L / 12, q* L / 2},
    {"central point load: PL/8", 1, L / 2, 0, 10, 0, kHeld, P* L / 8, P / 2, -P* L / 8, P / 2},
    {"point load at a third: Pab^2/L^2", 1, a3, 0, 10, 0, kHeld, P* a3* b3* b3 / (L * L),
     P* b3* b3*(3 * a3 + b3) / (L * L * L), -P* a3* a3* b3 / (L * L), P* a3* a3*(a3 + 3 * b3) / (L * L * L)},
    {"point load at the start", 1, 0, 0, 10, 0, kHeld, 0, P, 0, 0},
    {"point load at the end", 1, L, 0, 10, 0, kHeld, 0, 0, 0, P},
    {"point load, free end at the end", 1, a3, 0, 10, 0, kFreeEnd, P* a3, P, 0, 0},
    {"point load, free end at the start", 1, a3, 0, 10, 0, kFreeStart, 0, 0, -P* b3, P},
    {"central moment: M/4 at both ends", 2, L / 2, 0, 5, 0, kHeld, M / 4, 1.5 * M / L, M / 4, -1.5 * M / L},
    {"moment at a third: Mb(2a-b)/L^2", 2, a3, 0, 5, 0, kHeld, M* b3*(2 * a3 - b3) / (L * L),
     6 * M* a3* b3 / (L * L * L), M* a3*(2 * b3 - a3) / (L * L), -6 * M* a3* b3 / (L * L * L)},
    {"moment, free end at the end", 2, a3, 0, 5, 0, kFreeEnd, -M, 0, 0, 0},
    {"moment, free end at the start", 2, a3, 0, 5, 0, kFreeStart, 0, 0, -M, 0},
    {"even trapezoid over the span = uniform", 3, 0, L, q, q, kHeld, q* L* L / 12, q* L / 2, -q* L* L / 12,
     q* L / 2},
    {"triangle rising over the span: pL^2/30, pL^2/20", 3, 0, L, 0, q, kHeld, q* L* L / 30, 3 * q* L / 20,
     -q* L* L / 20, 7 * q* L / 20},
    {"triangle falling over the span", 3, 0, L, q, 0, kHeld, q* L* L / 20, 7 * q* L / 20, -q* L* L / 30,
     3 * q* L / 20},
    {"triangle, free end at the end", 3, 0, L, 0, q, kFreeEnd, q* L / 2 * (2 * L / 3), q* L / 2, 0, 0},
    {"triangle, free end at the start", 3, 0, L, 0, q, kFreeStart, 0, 0, -q* L / 2 * (L / 3), q* L / 2},
};

TEST(LoadTerms, EndTermsMatchTheClosedForms) {
  for (const EndCase& c : kEndCases) {
    std::unique_ptr<CEnkLastVnRec> load = MakeLoad(c.type, c.a, c.d, c.q1, c.q2);
    // Row 0 is the start of the span and row 1 its end; column 0 holds the moment and column 1 the
    // shear.
    CVnMatrise terms(2, 3);
    ASSERT_TRUE(load->GetEndTerms(c.codes, L, terms)) << c.name;
    ASSERT_EQ(terms.GetRows(), 2) << c.name;
    ASSERT_EQ(terms.GetColumns(), 3) << c.name;
    ExpectNear(terms(0, 0), c.m0, std::string(c.name) + ": start moment");
    ExpectNear(terms(0, 1), c.v0, std::string(c.name) + ": start shear");
    ExpectNear(terms(1, 0), c.m1, std::string(c.name) + ": end moment");
    ExpectNear(terms(1, 1), c.v1, std::string(c.name) + ": end shear");
    // The third column gets nothing from these loads, so it is compared exactly and not within a
    // tolerance.
    EXPECT_EQ(terms(0, 2), 0.0) << c.name;
    EXPECT_EQ(terms(1, 2), 0.0) << c.name;
  }
}

// A trapezoid on part of the span: the load q(t) over [a, a + d] against the
// fixed-fixed beam's end moments t(L-t)^2/L^2 and -t^2(L-t)/L^2 and end
// shears (L-t)^2(L+2t)/L^3 and t^2(3L-2t)/L^3 of a unit load at t, and
// against the statics of the cantilevers.
TEST(LoadTerms, PartialTrapezoidsMatchTheIntegralOfTheLoad) {
  struct Stretch {
    double a, d, q1, q2;
  };
  // The second stretch changes sign inside the load, the third begins at the start of the span and
  // the fourth ends at 3500 + 2500 = 6000, the end of the span.
  const Stretch stretches[] = {
      {1000, 3000, 2, 5}, {1500, 2000, 7, -2}, {0, 2500, 4, 1}, {3500, 2500, 0.5, 6}};
  for (const Stretch& s : stretches) {
    std::unique_ptr<CEnkLastVnRec> load = MakeLoad(CEnkLastVnRec::kTrapezoid, s.a, s.d, s.q1, s.q2);
    // The values as the record holds them.
    const double a = load->GetDistance(), d = load->GetExtent();
    const double q1 = load->GetIntensity1(), q2 = load->GetIntensity2();
    // The intensity runs linearly from q1 at a to q2 at a + d: for the first stretch, t = 2500
    // gives 2 + 3 x 1500 / 3000 = 3.5. The division needs a d other than 0.
    auto qt = [&](double t) { return q1 + (q2 - q1) * (t - a) / d; };
    // Each expected value is the load times a weight, summed over the loaded stretch only; the
    // weight is the effect of a unit load at t.
    auto integral = [&](const std::function<double(double)>& weight) {
      return SimpsonIntegral([&](double t) { return qt(t) * weight(t); }, a, a + d);
    };
    const std::string name = "trapezoid at " + std::to_string(static_cast<int>(s.a));

    CVnMatrise held(2, 3);
    ASSERT_TRUE(load->GetEndTerms(kHeld, L, held));
    ExpectNear(held(0, 0), integral([](double t) { return t * (L - t) * (L - t) / (L * L); }),
               name + " M start");
    ExpectNear(held(1, 0), -integral([](double t) { return t * t * (L - t) / (L * L); }), name + " M end");
    ExpectNear(held(0, 1), integral([](double t) { return (L - t) * (L - t) * (L + 2 * t) / (L * L * L); }),
               name + " V start");
    ExpectNear(held(1, 1), integral([](double t) { return t * t * (3 * L - 2 * t) / (L * L * L); }),
               name + " V end");

    // A weight of 1 leaves the load itself: (2 + 5) / 2 x 3000 = 10500 N for the first stretch.
    const double total = integral([](double) { return 1.0; });
    CVnMatrise freeEnd(2, 3);
    ASSERT_TRUE(load->GetEndTerms(kFreeEnd, L, freeEnd));
    // The beam is held at the start, so the lever arm is t; the first stretch gives 28.5e6 N mm.
    ExpectNear(freeEnd(0, 0), integral([](double t) { return t; }), name + " cantilever moment");
    ExpectNear(freeEnd(0, 1), total, name + " cantilever shear");
    ExpectNear(freeEnd(1, 0), 0.0, name);
    ExpectNear(freeEnd(1, 1), 0.0, name);

    CVnMatrise freeStart(2, 3);
    ASSERT_TRUE(load->GetEndTerms(kFreeStart, L, freeStart));
    ExpectNear(freeStart(0, 0), 0.0, name);
    ExpectNear(freeStart(0, 1), 0.0, name);
    // Held at the end, the lever arm is L - t and the sign turns: 10500 x 6000 - 28.5e6 = 34.5e6 N
    // mm, entered as negative.
    ExpectNear(freeStart(1, 0), -integral([](double t) { return L - t; }), name + " cantilever moment");
    ExpectNear(freeStart(1, 1), total, name + " cantilever shear");

    // Section terms: the load left of x, as moment about x and as shear.
    for (double x : {0.5 * s.a, s.a, s.a + 0.3 * s.d, s.a + s.d, 0.5 * (s.a + s.d + L), L}) {
      // For the first stretch the sections lie at 500, 1000, 1900, 4000, 5000 and 6000: before the
      // load, at its start, inside it, at its end, beyond it and at the end of the span.
      CVnMatrise section(1, 3);
      ASSERT_TRUE(load->GetSectionTerms(kHeld, L, x, section));
      // Beyond the load the integral stops at a + d, while the lever arm still reaches to x: at
      // 5000 the first stretch gives 10500 x 5000 - 28.5e6 = 24e6 N mm.
      const double end = std::min(x, a + d);
      // Without the test for x <= a the integral would run backwards from a to x and count load
      // that is not there.
      const double moment = x <= a ? 0.0 : SimpsonIntegral([&](double t) { return qt(t) * (x - t); }, a, end);
      const double shear = x <= a ? 0.0 : -SimpsonIntegral(qt, a, end);
      ExpectNear(section(0, 0), moment, name + " section moment at " + std::to_string(x));
      ExpectNear(section(0, 1), shear, name + " section shear at " + std::to_string(x));
      EXPECT_EQ(section(0, 2), 0.0);
    }
  }
}

// Only what lies left of the section counts. A point load or moment exactly at the section adds
// nothing, while 0.3 mm further on the full shear -P is there and the moment is 0.3 x 10000 = 3000
// N mm.
TEST(LoadTerms, SectionTermsOfUniformPointAndMomentLoads) {
  struct SectionCase {
    const char* name;
    int type;
    double a, x;
    double m, v;
  };
  const SectionCase cases[] = {
      {"uniform at 2500", 0, 0, 2500, q * 2500 * 2500 / 2, -q * 2500},
      {"uniform at the start", 0, 0, 0, 0, 0},
      {"point load exactly at the section", 1, 2000, 2000, 0, 0},
      {"point load just left of the section", 1, 2000, 2000.3, 0.3 * P, -P},
      {"point load left of the section", 1, 2000, 5000, 3000 * P, -P},
      {"point load right of the section", 1, 2000, 1000, 0, 0},
      {"moment exactly at the section", 2, 2000, 2000, 0, 0},
      {"moment left of the section", 2, 2000, 2500, M, 0},
  };
  for (const SectionCase& c : cases) {
    // The intensity is entered in the user's units, 2, 10 or 5 by type, to match q, P and M in the
    // expected values.
    std::unique_ptr<CEnkLastVnRec> load =
        MakeLoad(c.type, c.a, 0, c.type == 0 ? q : (c.type == 1 ? 10.0 : 5.0), 0);
    CVnMatrise terms(1, 3);
    ASSERT_TRUE(load->GetSectionTerms(kHeld, L, c.x, terms)) << c.name;
    ExpectNear(terms(0, 0), c.m, std::string(c.name) + ": moment");
    ExpectNear(terms(0, 1), c.v, std::string(c.name) + ": shear");
  }
}

// Both calls report FALSE although the intensities are not zero. The section at 3000 lies right of
// the load at 1000, so it is the missing extent that decides and not the position.
TEST(LoadTerms, ATrapezoidWithoutExtentAddsNothing) {
  std::unique_ptr<CEnkLastVnRec> load = MakeLoad(CEnkLastVnRec::kTrapezoid, 1000, 0, 5, 5);
  CVnMatrise terms(2, 3);
  EXPECT_FALSE(load->GetEndTerms(kHeld, L, terms));
  EXPECT_FALSE(load->GetSectionTerms(kHeld, L, 3000, terms));
}

// The examples differ in whether a code is zero, not in its size: 1 and 6 both count as held. With
// both codes zero the answer is the free start.
TEST(LoadTerms, SupportCasesFollowThePackedEndCodes) {
  EXPECT_EQ(CEnkLastVnRec::GetSupportCase(1 + 256 * 6), CEnkLastVnRec::kRestrained);
  EXPECT_EQ(CEnkLastVnRec::GetSupportCase(6 + 256 * 0), CEnkLastVnRec::kFreeEnd);
  EXPECT_EQ(CEnkLastVnRec::GetSupportCase(0 + 256 * 2), CEnkLastVnRec::kFreeStart);
  EXPECT_EQ(CEnkLastVnRec::GetSupportCase(0), CEnkLastVnRec::kFreeStart);
}

}  // namespace
