// The supports table of the main geometry: which cells are locked for each
// support type and row, a support inserted before another by exchanging the
// two nodes' support data, and column names typed into the column cells.

#include <gtest/gtest.h>

#include <string>

#include "beam/statics/grids/KnuteOpplVKBInfo.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/SoyleGeomKBList.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"

namespace {

// Exercises the supports grid on a beam of four nodes, reading results back both through the
// grid's cells and straight from the node records. SetUp builds the beam first and then binds
// m_info to its root, so the grid shows one row per node. Edits made inside Act become undo steps,
// which the tests then take back and repeat. The same support data is thus seen from three sides:
// the stored record, the text in the cell and the state after undo and redo.
class SupportGridInfoTest : public StaticsFixture {
 protected:
  void SetUp() override {
    MakeBeam({5000.0, 4000.0, 3000.0});
    m_info.Init(Root());
  }
  // Passing no record to AddTail lets the list make the column itself, and GetAt turns the
  // returned position into the record. The name is typed in after the action has ended, as the
  // column must be in the list by then.
  CSoylOpplVnElem* AddColumn(const char* name) {
    CSoylOpplVnElem* column = nullptr;
    Act(
        [&] {
          CVnRecordList* columns = Root()->GetColumnList();
          column = static_cast<CSoylOpplVnElem*>(columns->GetAt(columns->AddTail(nullptr, 0, nullptr)));
        },
        27440);
    column->EditString(name, VNCF_USER_TYPED, nullptr, CSoylOpplVnElem::kColName);
    return column;
  }
  int NodeCount() { return Root()->GetNodes()->GetRecordCount(); }
  // The result of GetCellString is not looked at, so a cell that yields nothing reads as an empty
  // string here.
  std::string Cell(int column, int row) {
    std::string text;
    m_info.GetCellString(text, column, row);
    return text;
  }

  CKnuteOpplVKBInfo m_info;
};

TEST_F(SupportGridInfoTest, LockedCellsByTypeAndRow) {
  // Info columns 0-5 (x, type, column below, column above, width,
  // deviation): L locked, U editable. The middle rows and the end rows
  // (first and last) differ only in the deviation.
  struct Case {
    int type;
    const char* middle;
    const char* end;
  };
  // Each letter is one info column, read by index. For type 3, "LUULUL" opens type, column below
  // and width in a middle row, and "LUULUU" opens the deviation as well at the ends. Types 0 and 2
  // have equal strings, so their deviation stays locked in the end rows too.
  const Case cases[] = {{0, "LULLLL", "LULLLL"}, {1, "LULLUL", "LULLUU"}, {2, "LULLUL", "LULLUL"},
                        {3, "LUULUL", "LUULUU"}, {4, "LULUUL", "LULUUU"}, {5, "LUUUUL", "LUUUUU"},
                        {6, "LULLUL", "LULLUU"}};
  ASSERT_EQ(NodeCount(), 4);
  for (const Case& c : cases) {
    // With four nodes, rows 0 and 3 are the two ends and row 1 stands for the middle rows.
    for (int row : {0, 1, 3}) {
      // The plain setter: a middle support may not take types 0 and 6 from
      // the user, but the rule must hold for whatever is stored.
      Node(row)->SetInt(c.type, CKnuteOpplKBElem::kColType);
      const std::string expected = row == 1 ? c.middle : c.end;
      for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(m_info.IsCellLocked(column, row) ? 'L' : 'U', expected[column])
            << "type " << c.type << ", row " << row << ", info column " << column;
      }
    }
  }
}

TEST_F(SupportGridInfoTest, InsertBeforeExchangesSupportData) {
  CSoylOpplVnElem* column = AddColumn("S1");
  Act([&] {
    Node(1)->EditIntOrBool(CKnuteOpplKBElem::kColumnBelow, VNCF_USER_TYPED, nullptr,
                           CKnuteOpplKBElem::kColType);
    Node(1)->EditPointer(column, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColColumnBelow);
    Node(1)->EditFloat(200.0f, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColWidth);
  });
  const float x1 = Node(1)->GetFloat(CKnuteOpplKBElem::kColX);
  EXPECT_FLOAT_EQ(x1, 5000.0f);
  // Kept to tell the record from its data: after the insert this same record must still be row 1,
  // while its type, column and width have moved to row 2.
  CVnRecord* oldNode1 = Node(1);

  Act([&] { ASSERT_TRUE(m_info.InsertRecord(1, 1, 0, nullptr)); }, 27440);
  // Shared by the insert and the redo, so both must lead to the same state.
  auto checkInserted = [&](const char* when) {
    ASSERT_EQ(NodeCount(), 5) << when;
    // Row 1 shows a new support, row 2 what row 1 had; x stays with the row.
    EXPECT_EQ(Node(1), oldNode1) << when << ": the current node stays in its place";
    EXPECT_EQ(Node(1)->GetType(), CKnuteOpplKBElem::kSimple) << when;
    EXPECT_EQ(Node(1)->GetColumnBelow(), nullptr) << when;
    // The new support has a width of 300 and the old one was given 200, so a missed exchange shows
    // in either row.
    EXPECT_FLOAT_EQ(Node(1)->GetFloat(CKnuteOpplKBElem::kColWidth), 300.0f) << when;
    EXPECT_FLOAT_EQ(Node(1)->GetFloat(CKnuteOpplKBElem::kColX), x1) << when;
    EXPECT_EQ(Node(2)->GetType(), CKnuteOpplKBElem::kColumnBelow) << when;
    EXPECT_EQ(Node(2)->GetColumnBelow(), column) << when;
    EXPECT_FLOAT_EQ(Node(2)->GetFloat(CKnuteOpplKBElem::kColWidth), 200.0f) << when;
    EXPECT_EQ(Cell(2, 2), "S1") << when;
    EXPECT_EQ(Cell(2, 1), "") << when;
  };
  checkInserted("after the insert");
  // A single undo must remove the node and also hand type, column and width back to row 1.
  Undo().Undo();
  ASSERT_EQ(NodeCount(), 4);
  EXPECT_EQ(Node(1)->GetType(), CKnuteOpplKBElem::kColumnBelow);
  EXPECT_EQ(Node(1)->GetColumnBelow(), column);
  EXPECT_FLOAT_EQ(Node(1)->GetFloat(CKnuteOpplKBElem::kColWidth), 200.0f);
  // Node 2 lies at 5000 + 4000 = 9000 again, so the inserted node is gone.
  EXPECT_FLOAT_EQ(Node(2)->GetFloat(CKnuteOpplKBElem::kColX), 9000.0f);
  Undo().Redo();
  checkInserted("after redo");
}

TEST_F(SupportGridInfoTest, InsertAtTheLastRowAppends) {
  CVnRecord* last = Node(3);
  // The width of 120 marks the last support. It must remain on the same record, with the new node
  // following as row 4.
  Node(3)->SetFloat(120.0f, CKnuteOpplKBElem::kColWidth);
  Act([&] { ASSERT_TRUE(m_info.InsertRecord(1, 3, 0, nullptr)); }, 27440);
  ASSERT_EQ(NodeCount(), 5);
  EXPECT_EQ(Node(3), last);
  EXPECT_FLOAT_EQ(Node(3)->GetFloat(CKnuteOpplKBElem::kColWidth), 120.0f) << "no exchange at the end";
}

TEST_F(SupportGridInfoTest, ColumnNamesTypedIntoTheColumnCells) {
  CSoylOpplVnElem* s1 = AddColumn("S1");
  CSoylOpplVnElem* s2 = AddColumn("S2");
  Act([&] {
    Node(2)->EditIntOrBool(CKnuteOpplKBElem::kColumnsBoth, VNCF_USER_TYPED, nullptr,
                           CKnuteOpplKBElem::kColType);
  });
  struct Case {
    int column;
    const char* typed;
    BOOL stored;
    CVnRecord* below;
    CVnRecord* above;
  };
  // The cases build on each other, as they all type into row 2. The first sets the column below to
  // S2, the second adds S1 above and leaves S2 alone, and the two refused entries must leave that
  // pair unchanged.
  const Case cases[] = {{2, "S2", TRUE, s2, nullptr},
                        {3, "S1", TRUE, s2, s1},
                        {2, "S9", FALSE, s2, s1},  // unknown: the support keeps its column
                        {3, "", FALSE, s2, s1}};
  for (const Case& c : cases) {
    const int depth = Undo().GetUndoCount();
    BOOL stored = FALSE;
    Act([&] { stored = m_info.SetCellString(c.typed, VNCF_USER_TYPED, nullptr, c.column, 2); });
    EXPECT_EQ(stored, c.stored) << c.typed;
    EXPECT_EQ(Node(2)->GetColumnBelow(), c.below) << c.typed;
    EXPECT_EQ(Node(2)->GetColumnAbove(), c.above) << c.typed;
    if (c.stored) {
      EXPECT_EQ(Undo().GetUndoCount(), depth + 1) << "one undo step";
    }
  }
  EXPECT_EQ(Cell(2, 2), "S2");
  EXPECT_EQ(Cell(3, 2), "S1");
  int position = 0;
  ASSERT_TRUE(m_info.GetCellInt(position, 2, 2));
  EXPECT_EQ(position, 2) << "the choice column holds the 1-based place in the column list";
  // One undo takes back the S1 entry although two refused entries came after it, so those left no
  // undo step of their own.
  Undo().Undo();
  EXPECT_EQ(Node(2)->GetColumnAbove(), nullptr);
  EXPECT_EQ(Cell(3, 2), "");
  Undo().Redo();
  EXPECT_EQ(Cell(3, 2), "S1");
}

}  // namespace
