// The timber beam's section forces of a combination: a load case's term
// goes to the largest or smallest groups by the signs of M and V, with the
// maximum factor (x psi) where it raises the group and the minimum one on
// the other side; the difference of the factors goes to the class column
// of the row's load-duration class (none for class P); the part that always
// acts takes the minimum factor. Another combination's record is added
// group by group with a or b by the sign of the group's leading column
// (1.0 for a row of criterion 2). Values by hand from those rules.

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "programs/VNKALB/records/TKombKalbSnittRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"

namespace {

using Columns = std::map<int, double>;

void ExpectColumns(const double* c, const Columns& expected) {
  for (int column = 1; column <= 18; ++column) {
    const auto found = expected.find(column);
    const double want = found == expected.end() ? 0.0 : found->second;
    EXPECT_NEAR(c[column], want, 1e-9) << "column " << column;
  }
}

TEST(CombinationForcesTest, ALoadCaseTermGoesToItsGroupsAndItsClassColumn) {
  struct Case {
    const char* name;
    double m, v, maxFactor, minFactor;
    int durationClass;
    Columns expected;
  };
  const Case cases[] = {
      {"class P, equal factors: everywhere, no class column",
       10,
       5,
       1.35,
       1.35,
       0,
       {{1, 13.5},
        {2, 6.75},
        {4, 13.5},
        {5, 6.75},
        {7, 6.75},
        {8, 13.5},
        {10, 6.75},
        {11, 13.5},
        {13, 13.5},
        {14, 6.75}}},
      {"class A, equal factors: the difference is 0",
       10,
       5,
       1.0,
       1.0,
       1,
       {{1, 10}, {2, 5}, {3, 0}, {4, 10}, {5, 5}, {7, 5}, {8, 10}, {10, 5}, {11, 10}, {13, 10}, {14, 5}}},
      {"class B, positive M, negative V, minimum 0",
       10,
       -4,
       1.5,
       0.0,
       2,
       {{1, 15}, {2, -6}, {9, 15}, {10, -6}, {11, 15}}},
      {"class C, negative M to the smallest group",
       -8,
       3,
       1.5,
       0.0,
       3,
       {{4, -12}, {5, 4.5}, {17, -12}, {7, 4.5}, {8, -12}}},
      {"class I, both factors above 0",
       2,
       1,
       1.5,
       0.5,
       4,
       {{1, 3},
        {2, 1.5},
        {16, 2},
        {4, 1},
        {5, 0.5},
        {7, 1.5},
        {8, 3},
        {10, 0.5},
        {11, 1},
        {13, 1},
        {14, 0.5}}},
      {"class C, negative M and V",
       -4,
       -2,
       1.2,
       0.0,
       3,
       {{4, -4.8}, {5, -2.4}, {17, -4.8}, {10, -2.4}, {11, -4.8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double columns[19] = {};
    CTKombKalbSnittRec::AddLoadCaseTerm(columns, c.m, c.v, c.maxFactor, c.minFactor, c.durationClass);
    ExpectColumns(columns, c.expected);
  }
}

TEST(CombinationForcesTest, ACombinationTermPicksItsFactorByTheSignOfEachGroup) {
  // The other record: every column its own number, the leading columns of
  // the groups with the signs of the case.
  auto other = [](double r1, double r4, double r7, double r10) {
    std::array<double, 19> r{};
    for (int i = 1; i <= 18; ++i) r[i] = i;
    r[1] = r1;
    r[4] = r4;
    r[7] = r7;
    r[10] = r10;
    return r;
  };
  struct Case {
    const char* name;
    std::array<double, 19> r;
    double b, a;
    int criterion;
    Columns expected;
  };
  const Case cases[] = {
      {"usual signs",
       other(10, -5, 3, -2),
       1.5,
       0.9,
       0,
       {{1, 15},
        {2, 3},
        {3, 4.5},
        {9, 13.5},
        {15, 22.5},
        {16, 24},  // b
        {4, -7.5},
        {5, 7.5},
        {6, 9},
        {12, 18},
        {17, 25.5},
        {18, 27},  // b (r4 <= 0)
        {7, 4.5},
        {8, 12},  // b
        {10, -3},
        {11, 16.5},  // b (r10 <= 0)
        {13, 11.7},
        {14, 12.6}}},  // a
      {"other signs",
       other(-10, 5, -3, 2),
       1.5,
       0.9,
       0,
       {{1, -9},
        {2, 1.8},
        {3, 2.7},
        {9, 8.1},
        {15, 13.5},
        {16, 14.4},
        {4, 4.5},
        {5, 4.5},
        {6, 5.4},
        {12, 10.8},
        {17, 15.3},
        {18, 16.2},
        {7, -2.7},
        {8, 7.2},
        {10, 1.8},
        {11, 9.9},
        {13, 11.7},
        {14, 12.6}}},
      {"criterion 2 uses 1.0",
       other(10, -5, 3, -2),
       1.5,
       0.0,
       2,
       {{1, 10},
        {2, 2},
        {3, 3},
        {9, 9},
        {15, 15},
        {16, 16},
        {4, -5},
        {5, 5},
        {6, 6},
        {12, 12},
        {17, 17},
        {18, 18},
        {7, 3},
        {8, 8},
        {10, -2},
        {11, 11},
        {13, 13},
        {14, 14}}},
      {"no always-acting part without a minimum factor",
       other(10, -5, 3, -2),
       1.5,
       0.0,
       0,
       {{1, 15},
        {2, 3},
        {3, 4.5},
        {9, 13.5},
        {15, 22.5},
        {16, 24},
        {4, -7.5},
        {5, 7.5},
        {6, 9},
        {12, 18},
        {17, 25.5},
        {18, 27},
        {7, 4.5},
        {8, 12},
        {10, -3},
        {11, 16.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double columns[19] = {};
    CTKombKalbSnittRec::AddCombinationTerm(columns, c.r.data(), c.b, c.a, c.criterion);
    ExpectColumns(columns, c.expected);
  }
}

}  // namespace
