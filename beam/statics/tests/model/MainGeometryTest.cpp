// The main geometry built as a user builds it in the support grid: supports
// appended and inserted, span lengths typed, support types chosen, supports
// deleted; the spans follow, the nodes stand where the lengths put them, and
// every change undoes as one action.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/grids/StavKBInfo.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"

namespace {

class MainGeometryTest : public BeamFixture {
 protected:
  void SetUp() override { m_grid.Init(Root()); }

  CVnRecordList* Nodes() { return Root()->GetNodes(); }
  CVnRecordList* Spans() { return Root()->GetBars(); }
  CKnuteOpplKBElem* Node(int i) { return static_cast<CKnuteOpplKBElem*>(Nodes()->GetRecordAt(i)); }
  CStavVnElem* Span(int i) { return static_cast<CStavVnElem*>(Spans()->GetRecordAt(i)); }

  // A new last support, and the length of the span that reaches it, as one
  // user action each.
  void AppendSpan(float length) {
    const int rows = Nodes()->GetRecordCount();
    Act([&] { m_grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
    Act([&] { m_grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1); });
  }
  void SetType(int row, int type) {
    Act([&] { Node(row)->EditIntOrBool(type, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColType); });
  }

  // The chain as text: per support "x type" and the span to its right by
  // index, per span "start-end L".
  std::string Chain() {
    std::string text;
    for (int i = 0; i < Nodes()->GetRecordCount(); ++i) {
      CKnuteOpplKBElem* node = Node(i);
      CVnRecord* right = node->GetPointer(CKnuteOpplKBElem::kColRightSpan);
      text += "N" + std::to_string(i) + "(" + std::to_string(static_cast<int>(node->GetX())) + " t" +
              std::to_string(node->GetType()) + " >" +
              (right ? std::to_string(Spans()->IndexOf(right)) : "-") + ") ";
    }
    for (int i = 0; i < Spans()->GetRecordCount(); ++i) {
      CStavVnElem* span = Span(i);
      text += "S" + std::to_string(i) + "(" +
              std::to_string(Nodes()->IndexOf(span->GetPointer(CStavVnElem::kColStartNode))) + "-" +
              std::to_string(Nodes()->IndexOf(span->GetPointer(CStavVnElem::kColEndNode))) + " " +
              std::to_string(static_cast<int>(span->GetLength())) + ") ";
    }
    return text;
  }

  CKnuteOpplKBInfo m_grid;
};

TEST_F(MainGeometryTest, AppendedSupportsMakeSpansAndLengthsPlaceTheSupports) {
  EXPECT_EQ(Chain(), "N0(0 t1 >-) ");
  AppendSpan(5000);
  AppendSpan(4000);
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >1) N2(9000 t1 >-) S0(0-1 5000) S1(1-2 4000) ");

  // A longer first span moves every support to its right.
  Act([&] { m_grid.SetCellFloat(6000, VNCF_USER_TYPED, nullptr, 0, 0); });
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(6000 t1 >1) N2(10000 t1 >-) S0(0-1 6000) S1(1-2 4000) ");

  m_document.OnEditUndo();
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >1) N2(9000 t1 >-) S0(0-1 5000) S1(1-2 4000) ");
  m_document.OnEditUndo();  // the length of the second span
  m_document.OnEditUndo();  // the third support with its span
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >-) S0(0-1 5000) ");
  m_document.OnEditRedo();
  m_document.OnEditRedo();
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >1) N2(9000 t1 >-) S0(0-1 5000) S1(1-2 4000) ");
}

TEST_F(MainGeometryTest, AnInsertedSupportGetsTheSpanOnItsLeft) {
  AppendSpan(5000);
  AppendSpan(4000);
  // Between the supports of index 1 and 2: the new support becomes index 2.
  ASSERT_TRUE(m_grid.CanInsertRow(2));
  EXPECT_FALSE(m_grid.CanInsertRow(0));
  Act([&] { m_grid.InsertRecord(1, 2, 0, nullptr); }, 27440);
  EXPECT_EQ(Chain(),
            "N0(0 t1 >0) N1(5000 t1 >1) N2(5000 t1 >2) N3(9000 t1 >-) S0(0-1 5000) S1(1-2 0) S2(2-3 4000) ");
  Act([&] { m_grid.SetCellFloat(1500, VNCF_USER_TYPED, nullptr, 0, 1); });
  EXPECT_EQ(Chain(),
            "N0(0 t1 >0) N1(5000 t1 >1) N2(6500 t1 >2) N3(10500 t1 >-) S0(0-1 5000) S1(1-2 1500) "
            "S2(2-3 4000) ");
  m_document.OnEditUndo();
  m_document.OnEditUndo();
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >1) N2(9000 t1 >-) S0(0-1 5000) S1(1-2 4000) ");
}

TEST_F(MainGeometryTest, ASupportBeforeTheFirstStartsTheBeam) {
  AppendSpan(5000);
  // Not offered by the grid, but by other editors: a new first support with
  // an empty first span.
  Act([&] { Nodes()->InsertBeforeIndex(0, nullptr, 0, nullptr); }, 27440);
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(0 t1 >1) N2(5000 t1 >-) S0(0-1 0) S1(1-2 5000) ");
  Act([&] { m_grid.SetCellFloat(2000, VNCF_USER_TYPED, nullptr, 0, 0); });
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(2000 t1 >1) N2(7000 t1 >-) S0(0-1 2000) S1(1-2 5000) ");
  m_document.OnEditUndo();
  m_document.OnEditUndo();
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >-) S0(0-1 5000) ");
}

TEST_F(MainGeometryTest, DeletedSupportsTakeTheirSpansAlong) {
  AppendSpan(5000);
  AppendSpan(4000);
  AppendSpan(3000);
  const std::string full =
      "N0(0 t1 >0) N1(5000 t1 >1) N2(9000 t1 >2) N3(12000 t1 >-) S0(0-1 5000) S1(1-2 4000) S2(2-3 3000) ";
  ASSERT_EQ(Chain(), full);
  EXPECT_FALSE(m_grid.CanDeleteRow(3)) << "the grid keeps the last support";

  // An interior support: the span on its left goes, the span on its right
  // reaches back to the previous support.
  Act([&] { Nodes()->DeleteRecordAt(2, 0, nullptr); }, 27441);
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >1) N2(12000 t1 >-) S0(0-1 5000) S1(1-2 7000) ");
  m_document.OnEditUndo();
  EXPECT_EQ(Chain(), full);

  // The first support: its span goes and the beam starts at the second.
  Act([&] { Nodes()->DeleteRecordAt(0, 0, nullptr); }, 27441);
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(4000 t1 >1) N2(7000 t1 >-) S0(0-1 4000) S1(1-2 3000) ");
  m_document.OnEditUndo();
  EXPECT_EQ(Chain(), full);

  // The last support (not through the grid): the last span goes.
  Act([&] { Nodes()->DeleteRecordAt(3, 0, nullptr); }, 27441);
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >1) N2(9000 t1 >-) S0(0-1 5000) S1(1-2 4000) ");
  m_document.OnEditUndo();
  EXPECT_EQ(Chain(), full);

  // The last one standing: the grid gives the list a new support.
  Act([&] { Nodes()->RemoveAll(0, nullptr); }, 27441);
  EXPECT_EQ(Spans()->GetRecordCount(), 0);
  EXPECT_EQ(Nodes()->GetRecordCount(), 1);
}

// Spans removed in one pass (the pasted main geometry removes them all):
// each takes its end support along, and the supports behind them stand
// where the lengths left put them.
TEST_F(MainGeometryTest, SpansRemovedInOnePassLeaveTheSupportsWhereTheLengthsPutThem) {
  for (float length : {1000.0f, 2000.0f, 3000.0f, 4000.0f, 5000.0f, 6000.0f}) AppendSpan(length);
  const std::string full = Chain();
  struct Case {
    int first, count;
    const char* chain;
  };
  const Case cases[] = {
      {0, 2,
       "N0(0 t1 >0) N1(3000 t1 >1) N2(7000 t1 >2) N3(12000 t1 >3) N4(18000 t1 >-) S0(0-1 3000) S1(1-2 4000) "
       "S2(2-3 5000) S3(3-4 6000) "},
      {2, 3,
       "N0(0 t1 >0) N1(1000 t1 >1) N2(3000 t1 >2) N3(9000 t1 >-) S0(0-1 1000) S1(1-2 2000) S2(2-3 6000) "},
      {4, 2,
       "N0(0 t1 >0) N1(1000 t1 >1) N2(3000 t1 >2) N3(6000 t1 >3) N4(10000 t1 >-) S0(0-1 1000) S1(1-2 2000) "
       "S2(2-3 3000) S3(3-4 4000) "},
      {0, 6, "N0(0 t1 >-) "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.count));
    Act([&] { Spans()->DeleteRecordsAt(c.first, c.count, 0, nullptr); });
    EXPECT_EQ(Chain(), c.chain);
    m_document.OnEditUndo();
    EXPECT_EQ(Chain(), full);
  }
}

// A long beam's spans removed in one pass move each support behind them
// once, not once for every span removed before it.
TEST_F(MainGeometryTest, ALongBeamsSpansRemovedInOnePassMoveEachSupportOnce) {
  constexpr int kSpans = 200;
  Act([&] {
    for (int i = 0; i < kSpans; ++i) {
      m_grid.InsertRecord(0, i, 0, nullptr);
      m_grid.SetCellFloat(1000.0f, VNCF_USER_TYPED, nullptr, 0, i);
    }
  });
  ASSERT_EQ(Spans()->GetRecordCount(), kSpans);
  size_t items = 0;
  Act([&] {
    Spans()->DeleteRecordsAt(0, kSpans - 1, 0, nullptr);
    items = m_document.GetUndoList()->GetCurrentAction()->GetItems().size();
  });
  EXPECT_EQ(Chain(), "N0(0 t1 >0) N1(1000 t1 >-) S0(0-1 1000) ");
  // Every span and its end support go with a few items each; moving the
  // supports behind after each span would take 20,000 more.
  EXPECT_LT(items, static_cast<size_t>(20 * kSpans));
}

TEST_F(MainGeometryTest, AnAppendedSupportMakesTheOldEndInterior) {
  AppendSpan(5000);
  AppendSpan(4000);
  Act([&] { Node(2)->EditFloat(150, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColDeviation); });
  SetType(2, CKnuteOpplKBElem::kFixed);
  AppendSpan(2000);
  EXPECT_EQ(Node(2)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(3)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(2)->GetFloat(CKnuteOpplKBElem::kColDeviation), 0.0f);
  EXPECT_EQ(Node(3)->GetFloat(CKnuteOpplKBElem::kColDeviation), 150.0f);
  EXPECT_EQ(Node(3)->GetX(), 11000.0f);
}

TEST_F(MainGeometryTest, AnAppendedSpanCarriesTheEndTypeToTheNewEnd) {
  CStavKBInfo spans;
  spans.Init(Root());
  auto appendSpan = [&](float length) {
    const int rows = Spans()->GetRecordCount();
    Act([&] { spans.InsertRecord(0, rows, 0, nullptr); }, 27440);
    Act([&] { spans.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows); });
  };
  appendSpan(5000);
  appendSpan(4000);
  ASSERT_EQ(Chain(), "N0(0 t1 >0) N1(5000 t1 >1) N2(9000 t1 >-) S0(0-1 5000) S1(1-2 4000) ");

  Act([&] { Node(2)->EditFloat(150, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColDeviation); });
  SetType(2, CKnuteOpplKBElem::kFixed);
  appendSpan(2000);
  EXPECT_EQ(Node(2)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(3)->GetType(), CKnuteOpplKBElem::kFixed);
  EXPECT_EQ(Node(2)->GetFloat(CKnuteOpplKBElem::kColDeviation), 0.0f);
  EXPECT_EQ(Node(3)->GetFloat(CKnuteOpplKBElem::kColDeviation), 150.0f);

  // A cantilever end moves with no width; the old end gets the default
  // width back.
  SetType(3, CKnuteOpplKBElem::kCantilever);
  EXPECT_EQ(Node(3)->GetFloat(CKnuteOpplKBElem::kColWidth), 0.0f);
  appendSpan(1000);
  EXPECT_EQ(Node(3)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(3)->GetFloat(CKnuteOpplKBElem::kColWidth), 300.0f);
  EXPECT_EQ(Node(4)->GetType(), CKnuteOpplKBElem::kCantilever);
  EXPECT_EQ(Node(4)->GetFloat(CKnuteOpplKBElem::kColWidth), 0.0f);
  EXPECT_EQ(Node(4)->GetX(), 12000.0f);
}

TEST_F(MainGeometryTest, SupportTypeRules) {
  AppendSpan(5000);
  AppendSpan(4000);
  m_sink.m_texts.clear();

  struct Case {
    int row;
    int type;
    bool accepted;
  };
  const Case cases[] = {{1, CKnuteOpplKBElem::kFixed, false},     {1, CKnuteOpplKBElem::kCantilever, false},
                        {1, CKnuteOpplKBElem::kSpring, true},     {0, CKnuteOpplKBElem::kFixed, true},
                        {2, CKnuteOpplKBElem::kCantilever, true}, {1, CKnuteOpplKBElem::kColumnsBoth, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " to " + std::to_string(c.type));
    const int before = Node(c.row)->GetType();
    m_sink.m_texts.clear();
    EXPECT_EQ(Node(c.row)->EditIntOrBool(c.type, VNCF_USER_TYPED, nullptr, CKnuteOpplKBElem::kColType) != 0,
              c.accepted);
    EXPECT_EQ(Node(c.row)->GetType(), c.accepted ? c.type : before);
    EXPECT_EQ(m_sink.m_texts.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_EQ(m_sink.m_texts[0], "Kan ikke ha utkrager eller fast innspent her.");
    }
  }
  // The cantilever end has neither width nor deviation; back to "Fri" it has
  // the default width again.
  EXPECT_EQ(Node(2)->GetFloat(CKnuteOpplKBElem::kColWidth), 0.0f);
  SetType(2, CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(2)->GetFloat(CKnuteOpplKBElem::kColWidth), 300.0f);

  // Column references follow the type.
  Act([&] { Root()->GetColumns()->AddTail(nullptr, 0, nullptr); });
  Act([&] { Root()->GetColumns()->AddTail(nullptr, 0, nullptr); });
  CVnRecord* below = Root()->GetColumns()->GetRecordAt(0);
  CVnRecord* above = Root()->GetColumns()->GetRecordAt(1);
  Act([&] {
    m_grid.SetCellPointer(below, VNCF_USER_TYPED, nullptr, 12, 1);
    m_grid.SetCellPointer(above, VNCF_USER_TYPED, nullptr, 13, 1);
  });
  EXPECT_EQ(Node(1)->GetColumnBelow(), below);
  EXPECT_EQ(Node(1)->GetColumnAbove(), above);
  EXPECT_FALSE(m_grid.IsCellLocked(2, 1));
  SetType(1, CKnuteOpplKBElem::kColumnBelow);
  EXPECT_EQ(Node(1)->GetColumnBelow(), below);
  EXPECT_EQ(Node(1)->GetColumnAbove(), nullptr);
  EXPECT_TRUE(m_grid.IsCellLocked(3, 1));
  SetType(1, CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(1)->GetColumnBelow(), nullptr);
  m_document.OnEditUndo();
  EXPECT_EQ(Node(1)->GetColumnBelow(), below);
  EXPECT_EQ(Node(1)->GetType(), CKnuteOpplKBElem::kColumnBelow);
}

TEST_F(MainGeometryTest, SupportChecks) {
  AppendSpan(5000);
  AppendSpan(4000);
  EXPECT_EQ(Node(0)->CheckData(), 0u);
  EXPECT_EQ(Node(2)->CheckData(), 0u) << "the last support needs no span to its right";
  // Programmatic changes bypass the user rules; the check finds them.
  Node(1)->SetInt(CKnuteOpplKBElem::kFixed, CKnuteOpplKBElem::kColType);
  EXPECT_EQ(Node(1)->CheckData(), 5171u);
  EXPECT_EQ(Node(1)->FixInteriorType(FALSE), 1);
  EXPECT_EQ(Node(1)->FixInteriorType(TRUE), -1);
  EXPECT_EQ(Node(1)->GetType(), CKnuteOpplKBElem::kSimple);
  EXPECT_EQ(Node(0)->FixInteriorType(TRUE), 0);
  Node(1)->SetPointer(nullptr, CKnuteOpplKBElem::kColRightSpan);
  EXPECT_EQ(Node(1)->CheckData(), 1808u);
  Node(2)->SetInt(CKnuteOpplKBElem::kColumnsBoth, CKnuteOpplKBElem::kColType);
  EXPECT_EQ(Node(2)->CheckData(), 1809u);
  EXPECT_EQ(Node(2)->GetDofCode(), CKnuteOpplKBElem::kColumnsBoth);
}

TEST_F(MainGeometryTest, ReadOnlyCellsOfTheGrid) {
  AppendSpan(5000);
  AppendSpan(4000);
  SetType(2, CKnuteOpplKBElem::kCantilever);
  struct Case {
    int column;
    int row;
    bool readOnly;
  };
  const Case cases[] = {{0, 0, false}, {0, 3, true}, {2, 1, true}, {3, 1, true}, {4, 2, true}, {4, 1, false},
                        {5, 0, false}, {5, 1, true}, {5, 2, true}, {6, 0, true}, {9, 0, true}, {10, 0, true},
                        {7, 1, false}, {7, 2, true}, {8, 2, true}, {1, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(m_grid.IsCellLocked(c.column, c.row) != 0, c.readOnly) << c.column << ", " << c.row;
  }
}

}  // namespace
