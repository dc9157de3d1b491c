// The locked cells of the single-load and combination-row tables, and load
// cases typed by name into a combination row.

#include <gtest/gtest.h>

#include <string>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/grids/EnkKombKBInfo.h"
#include "beam/statics/grids/EnkLastKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"

namespace {

// The tests ask the grid infos directly, without a window: an info is bound to a load case or a
// combination and then queried by column and row.
class LoadAndCombinationGridInfoTest : public StaticsFixture {
 protected:
  // Two spans are made before each test, so Span(0) exists when a load is placed on it.
  void SetUp() override { MakeBeam({5000.0, 4000.0}); }
  // Locks of info columns 0-5 of a row: L locked, U editable.
  template <typename Info>
  static std::string Locks(Info& info, int row, int columns) {
    // One letter for each column from the left, so a failed comparison shows at once which cell
    // differs. Note that IsCellLocked takes the column before the row.
    std::string locks;
    for (int column = 0; column < columns; ++column) locks += info.IsCellLocked(column, row) ? 'L' : 'U';
    return locks;
  }
};

// Type and span of a single load are changed in place, and the same info is asked each time, so
// the locks must follow the current record. For type 0 on a span, "UULLUL" leaves type, span and
// q1 open. Without a span the type itself is locked.
TEST_F(LoadAndCombinationGridInfoTest, SingleLoadsLockByTypeAndSpan) {
  // Info columns: 0 type, 1 span, 2 x1, 3 x2, 4 q1, 5 q2.
  CLastKBRec* loadCase = AddCase("Nyttelast");
  AddUniform(loadCase, 0, 10.0);
  CEnkLastKBInfo info;
  info.SetLoadCase(loadCase);
  CVnRecord* load = loadCase->GetLoads()->GetRecordAt(0);
  struct Case {
    int type;
    bool span;
    const char* locks;
  };
  const Case cases[] = {{0, true, "UULLUL"},  {1, true, "UUULUL"},  {2, true, "UUULUL"}, {3, true, "UUUUUU"},
                        {0, false, "LULLLL"}, {1, false, "LUULLL"}, {3, false, "LUUULU"}};
  for (const Case& c : cases) {
    load->SetInt(c.type, CEnkLastVnRec::kColType);
    load->SetPointer(c.span ? Span(0) : nullptr, CEnkLastVnRec::kColSpan);
    EXPECT_EQ(Locks(info, 0, 6), c.locks) << "type " << c.type << (c.span ? " on a span" : " without a span");
  }
  // Row 1 lies just past the only load, which makes it the input row.
  EXPECT_EQ(Locks(info, 1, 6), "LULLLL") << "the input row: only the span is open";
}

TEST_F(LoadAndCombinationGridInfoTest, CombinationRowsLockByCriterionAndCalculationType) {
  // Info columns: 0 load case, 1 max, 2 criterion, 3 min, 4 psi, 5 share,
  // 6 cracking coefficient.
  CLastKBRec* loadCase = AddCase("Nyttelast");
  CKombKBRec* combination = AddCombination(ToInt(CombinationKind::kUltimate), "K1");
  AddRow(combination, loadCase, 1.5, CEnkKombVnRec::kPermanent, 1.0);
  CEnkKombKBInfo info;
  info.SetCombination(&m_document, combination, FALSE);
  CVnRecord* row = combination->GetRows()->GetRecordAt(0);
  struct Case {
    int criterion;
    int type;
    const char* locks;
  };
  // Criterion 0 locks psi, share and coefficient for all four types. Criteria 1 and 2 open psi,
  // and the last two columns open only for types 1, 7 and 8; with type 0 they stay locked.
  const Case cases[] = {
      {0, 0, "UUUULLL"}, {0, 1, "UUUULLL"}, {0, 7, "UUUULLL"}, {0, 8, "UUUULLL"},
      {1, 0, "UUUUULL"}, {1, 1, "UUUUUUU"}, {1, 7, "UUUUUUU"}, {1, 8, "UUUUUUU"},
      {2, 0, "UUUUULL"}, {2, 1, "UUUUUUU"}, {2, 7, "UUUUUUU"}, {2, 8, "UUUUUUU"},
  };
  for (const Case& c : cases) {
    row->SetInt(c.criterion, CEnkKombVnRec::kColCriterion);
    combination->SetInt(c.type, CKombVnRec::kColType);
    EXPECT_EQ(Locks(info, 0, 7), c.locks) << "criterion " << c.criterion << ", type " << c.type;
  }
  EXPECT_EQ(Locks(info, 1, 7), "ULLLLLL") << "the input row: only the load case is open";
}

TEST_F(LoadAndCombinationGridInfoTest, LoadCaseNamesTypedIntoACombinationRow) {
  CLastKBRec* dead = AddCase("Egenlast");
  CLastKBRec* live = AddCase("Nyttelast");
  CKombKBRec* combination = AddCombination(ToInt(CombinationKind::kUltimate), "K1");
  AddRow(combination, dead, 1.2, CEnkKombVnRec::kPermanent, 1.0);
  CEnkKombKBInfo info;
  info.SetCombination(&m_document, combination, FALSE);
  std::string text;
  ASSERT_TRUE(info.GetCellString(text, 0, 0));
  EXPECT_EQ(text, "Egenlast");
  BOOL stored = FALSE;
  // The typed name is looked up among the load cases and the row stores a pointer to the one
  // found, which is why the check compares pointers.
  Act([&] { stored = info.SetCellString("Nyttelast", VNCF_USER_TYPED, nullptr, 0, 0); });
  EXPECT_TRUE(stored);
  EXPECT_EQ(combination->GetRows()->GetRecordAt(0)->GetPointer(CEnkKombVnRec::kColLoadCase), live);
  Undo().Undo();
  EXPECT_EQ(combination->GetRows()->GetRecordAt(0)->GetPointer(CEnkKombVnRec::kColLoadCase), dead);
  // An unknown name is refused with a message and changes nothing.
  m_sink.m_texts.clear();
  // The flag is still TRUE from the first edit, so FALSE can only come from this call. The row
  // points to the first load case again because of the undo above.
  Act([&] { stored = info.SetCellString("Snølast", VNCF_USER_TYPED, nullptr, 0, 0); });
  EXPECT_FALSE(stored);
  EXPECT_EQ(combination->GetRows()->GetRecordAt(0)->GetPointer(CEnkKombVnRec::kColLoadCase), dead);
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Lasttilfellet \"Snølast\" finnes ikke.");
}

}  // namespace
