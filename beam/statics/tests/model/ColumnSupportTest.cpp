// Columns below and above supports: their spring stiffness and moment shares,
// the inertia of each column type and the type rule of the generic beam,
// unique names, the question when a used column is deleted, and the column
// data groups on the clipboard.

#include <gtest/gtest.h>

#include <cmath>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/model/DeletionQuestionScope.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/tests/ClipboardTestSupport.h"

namespace {

class ColumnSupportTest : public BeamFixture {
 protected:
  void SetUp() override {
    m_grid.Init(Root());
    for (float length : {5000.0f, 4000.0f, 3000.0f}) {
      const int rows = Root()->GetNodes()->GetRecordCount();
      Act([&] { m_grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
      Act([&] { m_grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1); });
    }
  }

  CSoyleGeomKBList* Columns() { return Root()->GetColumnList(); }
  CSoylOpplVnElem* AddColumn(const char* name) {
    CSoylOpplVnElem* column = nullptr;
    Act(
        [&] {
          POSITION position = Columns()->AddTail(nullptr, 0, nullptr);
          column = static_cast<CSoylOpplVnElem*>(Columns()->GetAt(position));
        },
        27440);
    if (name) column->EditString(name, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColName);
    return column;
  }
  CKnuteOpplKBElem* Node(int i) { return static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(i)); }
  void UseColumns(int row, int type, CVnRecord* below, CVnRecord* above) {
    Act([&] {
      Node(row)->EditIntOrBool(type, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColType);
      if (below) m_grid.SetCellPointer(below, VNCF_USER_TYPED, nullptr, 12, row);
      if (above) m_grid.SetCellPointer(above, VNCF_USER_TYPED, nullptr, 13, row);
    });
  }
  // The user's deletion of a column: asked, then removed, as one action.
  void DeleteColumn(int index) {
    Act(
        [&] {
          CDeletionQuestionScope scope;
          if (Columns()->CanEditRecord(Columns()->GetRecordAt(index)))
            Columns()->DeleteRecordAt(index, 0, nullptr);
        },
        27441);
  }

  CKnuteOpplKBInfo m_grid;
};

TEST_F(ColumnSupportTest, SpringStiffnessOfAColumn) {
  // k = 12 / (4 - ks) x Es x Is / Ls.
  struct Case {
    float ks, es, is, ls;
    double expected;
  };
  const Case cases[] = {{0.0f, 20000.0f, 6.75e8f, 2500.0f, 1.62e10},  // far end pinned: 3 E I / L
                        {1.0f, 20000.0f, 6.75e8f, 2500.0f, 2.16e10},  // far end fixed: 4 E I / L
                        {0.5f, 10000.0f, 1.0e9f, 4000.0f, 12.0 / 3.5 * 1.0e13 / 4000.0}};
  CSoylOpplVnElem* column = AddColumn("S1");
  for (const Case& c : cases) {
    column->EditFloat(c.ks, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColRestraint);
    column->EditFloat(c.es, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColEModulus);
    column->EditFloat(c.is, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColInertia);
    column->EditFloat(c.ls, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColLength);
    EXPECT_NEAR(column->GetSpringStiffness(), c.expected, c.expected * 1e-6) << c.ks;
  }
}

TEST_F(ColumnSupportTest, NewColumnDefaultsAndTheTypeRuleOfTheGenericBeam) {
  CSoylOpplVnElem* column = AddColumn(nullptr);
  EXPECT_EQ(column->GetName(), "Navn på søyledata");
  EXPECT_EQ(column->GetInt(CSoylOpplVnElem::kColType), CSoylOpplVnElem::kGeneral);
  EXPECT_EQ(column->GetFloat(CSoylOpplVnElem::kColInertia), 6.75e8f);  // 300 x 300^3 / 12
  EXPECT_NEAR(column->GetSpringStiffness(), 1.62e10, 1e4);

  // "Rektangulær" computes Is from b and h, and the type returns to
  // "Generell"; "Generell" again leaves Is alone.
  column->EditFloat(200, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColWidth);
  column->EditFloat(400, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColDepth);
  column->EditIntOrBool(CSoylOpplVnElem::kRectangular, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColType);
  EXPECT_EQ(column->GetInt(CSoylOpplVnElem::kColType), CSoylOpplVnElem::kGeneral);
  EXPECT_NEAR(column->GetFloat(CSoylOpplVnElem::kColInertia), 200.0 * 400 * 400 * 400 / 12, 200.0);
  column->EditIntOrBool(CSoylOpplVnElem::kGeneral, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColType);
  EXPECT_NEAR(column->GetFloat(CSoylOpplVnElem::kColInertia), 200.0 * 400 * 400 * 400 / 12, 200.0);

  // A circular column dy = 300, di = 100: (dy^4 - di^4) pi / 64; a wall of
  // thickness h = 250: h^3 x 1000 / 12 per metre.
  column->EditFloat(100, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColInnerDiameter);
  column->EditIntOrBool(CSoylOpplVnElem::kCircular, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColType);
  EXPECT_NEAR(column->GetFloat(CSoylOpplVnElem::kColInertia),
              (std::pow(300.0, 4) - std::pow(100.0, 4)) * M_PI / 64, 50.0);
  column->EditFloat(250, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColDepth);
  column->EditIntOrBool(CSoylOpplVnElem::kWall, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColType);
  EXPECT_NEAR(column->GetFloat(CSoylOpplVnElem::kColInertia), 250.0 * 250 * 250 * 1000 / 12, 200.0);

  // The rule of the other beam kinds.
  EXPECT_EQ(CSoylOpplVnElem::ApplyTypeRule(1, CSoylOpplVnElem::kWall), CSoylOpplVnElem::kRectangular);
  EXPECT_EQ(CSoylOpplVnElem::ApplyTypeRule(1, CSoylOpplVnElem::kCircular), CSoylOpplVnElem::kCircular);
  EXPECT_EQ(CSoylOpplVnElem::ApplyTypeRule(2, CSoylOpplVnElem::kCircular), CSoylOpplVnElem::kWall);
  EXPECT_EQ(CSoylOpplVnElem::ApplyTypeRule(4, CSoylOpplVnElem::kCircular), CSoylOpplVnElem::kCircular);
}

TEST_F(ColumnSupportTest, ATypedColumnNameInUseIsRefused) {
  AddColumn("S1");
  CSoylOpplVnElem* second = AddColumn("S2");
  m_sink.m_texts.clear();
  EXPECT_FALSE(second->EditString("S1", VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColName));
  EXPECT_EQ(second->GetName(), "S2");
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Dette navnet er allerede i bruk");
}

TEST_F(ColumnSupportTest, SupportStiffnessAndMomentShares) {
  CSoylOpplVnElem* below = AddColumn("U");  // 1.62e10
  CSoylOpplVnElem* above = AddColumn("O");
  above->EditFloat(1.0f, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColRestraint);  // 2.16e10
  Act([&] { Node(1)->EditFloat(0.6e10f, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColSpring); });

  struct Case {
    int type;
    double stiffness, spring, below, above;
  };
  const double a = 0.6e10, c = 1.62e10, d = 2.16e10;
  const Case cases[] = {
      {CKnuteOpplKBElem::kSimple, a, 1.0, 0.0, 0.0},
      {CKnuteOpplKBElem::kColumnBelow, a + c, a / (a + c), c / (a + c), 0.0},
      {CKnuteOpplKBElem::kColumnAbove, a + d, a / (a + d), 0.0, d / (a + d)},
      {CKnuteOpplKBElem::kColumnsBoth, a + c + d, a / (a + c + d), c / (a + c + d), d / (a + c + d)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    UseColumns(1, k.type, below, above);
    EXPECT_NEAR(Node(1)->GetRotationalStiffness(), k.stiffness, k.stiffness * 1e-6);
    double spring = 0, b = 0, o = 0;
    EXPECT_NEAR(Node(1)->GetMomentShares(spring, b, o), k.stiffness, k.stiffness * 1e-6);
    EXPECT_NEAR(spring, k.spring, 1e-6);
    EXPECT_NEAR(b, k.below, 1e-6);
    EXPECT_NEAR(o, k.above, 1e-6);
  }
  // No stiffness at all: the whole moment goes to the column below.
  double spring = 0, b = 0, o = 0;
  EXPECT_EQ(Node(2)->GetMomentShares(spring, b, o), 0.0);
  EXPECT_EQ(spring, 0.0);
  EXPECT_EQ(b, 1.0);
  EXPECT_EQ(o, 0.0);
}

TEST_F(ColumnSupportTest, DeletingAColumnInUseAsksOnce) {
  CSoylOpplVnElem* used = AddColumn("S1");
  AddColumn("S2");
  UseColumns(1, CKnuteOpplKBElem::kColumnBelow, used, nullptr);
  UseColumns(2, CKnuteOpplKBElem::kColumnAbove, nullptr, used);

  // Cancel keeps everything.
  m_sink.m_texts.clear();
  m_sink.m_answers = {IDCANCEL};
  DeleteColumn(0);
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Denne søylegeomtri er i bruk. Skal disse oppleggene endres til Fri?");
  EXPECT_EQ(Columns()->GetRecordCount(), 2);
  EXPECT_EQ(Node(1)->GetColumnBelow(), used);

  // Yes: one question, both supports "Fri", the references gone with the
  // column.
  m_sink.m_texts.clear();
  m_sink.m_answers = {IDYES};
  DeleteColumn(0);
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(Columns()->GetRecordCount(), 1);
  EXPECT_EQ(Node(1)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(2)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(1)->GetColumnBelow(), nullptr);
  EXPECT_EQ(Node(2)->GetColumnAbove(), nullptr);
  m_document.OnEditUndo();
  EXPECT_EQ(Columns()->GetRecordCount(), 2);
  EXPECT_EQ(Node(1)->GetColumnBelow(), Columns()->GetRecordAt(0));
  EXPECT_EQ(Node(1)->GetType(), CKnuteOpplKBElem::kColumnBelow);

  // No: the supports keep their types and lose the references.
  m_sink.m_texts.clear();
  m_sink.m_answers = {IDNO};
  DeleteColumn(0);
  EXPECT_EQ(Node(1)->GetType(), CKnuteOpplKBElem::kColumnBelow);
  EXPECT_EQ(Node(1)->CheckData(), 1809u);

  // An unused column goes without a question.
  m_sink.m_texts.clear();
  DeleteColumn(0);
  EXPECT_TRUE(m_sink.m_texts.empty());
  EXPECT_EQ(Columns()->GetRecordCount(), 0);
}

TEST_F(ColumnSupportTest, OneAnswerServesAWholeUserAction) {
  CSoylOpplVnElem* first = AddColumn("S1");
  CSoylOpplVnElem* second = AddColumn("S2");
  UseColumns(1, CKnuteOpplKBElem::kColumnBelow, first, nullptr);
  UseColumns(2, CKnuteOpplKBElem::kColumnBelow, second, nullptr);
  m_sink.m_texts.clear();
  m_sink.m_answers = {IDYES};
  Act(
      [&] {
        CDeletionQuestionScope scope;  // the view deletes both selected rows
        for (int i = 1; i >= 0; --i) {
          if (Columns()->CanEditRecord(Columns()->GetRecordAt(i))) Columns()->DeleteRecordAt(i, 0, nullptr);
        }
      },
      27441);
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(Columns()->GetRecordCount(), 0);
  EXPECT_EQ(Node(1)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(2)->GetType(), CKnuteOpplKBElem::kSimple);
}

// The column beyond the pasted two goes as a deleted column goes: the
// user is asked whether its support becomes a simple one; with No it is
// left to be reconnected.
TEST_F(ColumnSupportTest, PastingAllColumnsReplacesThemAndLeavesSupportsToBeReconnected) {
  CSoylOpplVnElem* a = AddColumn("A");
  AddColumn("B");
  a->EditFloat(3000, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColLength);
  Columns()->CreateCopyData();
  const std::vector<BYTE> all = *m_clipboard.Find(kClipAllColumns);
  AddColumn("C");
  UseColumns(1, CKnuteOpplKBElem::kColumnBelow, Columns()->GetRecordAt(2), nullptr);

  m_sink.m_texts.clear();
  m_sink.m_answers = {IDNO};
  Columns()->PasteData(EmptyClipboardData());
  EXPECT_EQ(m_sink.m_texts,
            std::vector<std::string>{"Denne søylegeomtri er i bruk. Skal disse oppleggene endres til Fri?"});
  ASSERT_EQ(Columns()->GetRecordCount(), 2);
  EXPECT_EQ(static_cast<CSoylOpplVnElem*>(Columns()->GetRecordAt(0))->GetName(), "A");
  EXPECT_EQ(Columns()->GetRecordAt(0)->GetFloat(CSoylOpplVnElem::kColLength), 3000.0f);
  EXPECT_EQ(Node(1)->GetColumnBelow(), nullptr);
  EXPECT_EQ(Node(1)->CheckData(), 1809u);

  // One column appends; a cut stream changes nothing.
  Columns()->GetRecordAt(1)->CreateCopyData();
  Columns()->PasteData(EmptyClipboardData());
  EXPECT_EQ(Columns()->GetRecordCount(), 3);
  std::vector<BYTE> cut(all.begin(), all.end() - 2);
  m_sink.m_texts.clear();
  EXPECT_FALSE(Columns()->PasteStream(cut, TRUE));
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(Columns()->GetRecordCount(), 3);
}

}  // namespace
