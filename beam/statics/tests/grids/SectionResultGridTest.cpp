// The section-result table of a span: the moments are shown with the sign
// turned (sagging positive), so the largest moment shown is the negated
// smallest one stored, and it stands under "Maksimalt moment" with the shear
// that belongs to it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/grids/TKombKBSnittInfo.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnRecordList.h"

namespace {

class SectionResultGridTest : public StaticsFixture {};

TEST_F(SectionResultGridTest, TheLargestMomentShownStandsUnderMaksimaltMoment) {
  // G = 5 kN/m (1.0 / 1.0) and Q = 10 kN/m (1.5 / 0) on two spans of 5 m.
  // At midspan of span 1 the largest sagging moment shown is
  // (5 + 15) L^2 / 16 = 31.25 kNm, the smallest 5 L^2 / 16 = 7.8125 kNm;
  // over the middle support the hogging moments are shown as
  // -5 L^2 / 8 = -15.625 (largest) and -20 L^2 / 8 = -62.5 (smallest).
  const double L = 5000.0, m = L * L / 1e6;
  MakeBeam({L, L});
  CLastKBRec* g = AddCase("G");
  CLastKBRec* q = AddCase("Q");
  for (int i = 0; i < 2; ++i) {
    AddUniform(g, i, 5.0);
    AddUniform(q, i, 10.0);
  }
  CKombKBRec* uls = AddCombination(0, "B");
  AddRow(uls, g, 1.0, CEnkKombVnRec::kPermanent, 1.0);
  AddRow(uls, q, 1.5, CEnkKombVnRec::kVariable, 0.0);
  ASSERT_TRUE(Root()->CheckInput(CLodviVnRec::kCheckAllSilently, 0));
  ASSERT_TRUE(Root()->SolveStatics());
  m_document.SetCalcFlags(2);  // the statics are done: the results show

  CTKombKBSnittInfo grid;
  grid.SetSpan(Root(), 0, uls, -1);
  ASSERT_NE(grid.GetSource(), nullptr);
  auto rowAt = [&](double x) {
    for (int row = 0; row < grid.GetSource()->GetRecordCount(); ++row) {
      float at = 0;
      if (grid.GetCellFloat(at, 0, row) && std::fabs(at - x) < 1.0) return row;
    }
    return -1;
  };
  auto shown = [&](int column, int row) {
    // The value as the table shows it: its text, with either decimal sign.
    std::string text;
    EXPECT_TRUE(grid.GetCellText(text, column, row));
    for (char& c : text)
      if (c == ',') c = '.';
    return std::stod(text);
  };
  struct Case {
    const char* where;
    double x;
    double largest, smallest;
  };
  const Case cases[] = {{"midspan", L / 2, 20.0 * m / 16.0, 5.0 * m / 16.0},
                        {"middle support", L, -5.0 * m / 8.0, -20.0 * m / 8.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const int row = rowAt(c.x);
    ASSERT_GE(row, 0);
    EXPECT_NEAR(shown(2, row), c.largest, 0.06) << "Maksimalt moment";
    EXPECT_NEAR(shown(4, row), c.smallest, 0.06) << "Minimalt moment";
    EXPECT_GE(shown(2, row), shown(4, row));
  }
}

}  // namespace
