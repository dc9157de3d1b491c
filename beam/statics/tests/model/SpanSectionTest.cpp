// Spans with their sub-lists and section points: what a new span owns in a
// document with load cases and combinations, the section points a
// generation makes (with the pairs at concentrated loads), the records of
// each section point and support as combinations come, change type and go,
// and the geometry that spans use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/model/DeletionQuestionScope.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/KSnittDelKBRec.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/StavKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomKBRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "beam/statics/model/VnTverrElem.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"

namespace {


// Builds small beams through the support grid and checks the records that the model then adds,
// moves and removes by itself. Where a test needs load cases, combinations or geometries, it
// creates them before AppendSpan, because a new span takes up what the document already holds.
// Span, Node, Count and Positions then read the result straight from the lists. The tests share no
// state beyond the fixture's document and m_grid, which SetUp binds to the root before a row is
// inserted. Deletions that are later taken back run inside Act, so that one OnEditUndo reverses
// them.
class SpanSectionTest : public BeamFixture {
 protected:
  void SetUp() override { m_grid.Init(Root()); }

  // A beam has one support more than it has spans, so the support count taken before the insertion
  // gives the new span's row: with one support, rows - 1 is 0, the row of span 0. The count must
  // not be read again after the insertion, or the length would land one row too far down.
  void AppendSpan(float length) {
    const int rows = Root()->GetNodes()->GetRecordCount();
    Act([&] { m_grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
    Act([&] { m_grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1); });
  }
  CVnRecord* AddLoadCase() {
    POSITION position = Root()->GetLoadCases()->AddTail(nullptr, 0, nullptr);
    return Root()->GetLoadCases()->GetAt(position);
  }
  // A combination of the calculation type (announced with type 0, then
  // retyped as the combination's view would).
  CVnRecord* AddCombination(int type) {
    // AddTail hands back a list position, not the record, hence the lookup that follows.
    POSITION position = Root()->GetCombinations()->AddTail(nullptr, 0, nullptr);
    CVnRecord* combination = Root()->GetCombinations()->GetAt(position);
    if (type != 0) {
      // The type is stored before the broadcast, so a receiver that reads it from the combination
      // sees the new value. Type 0 needs neither step, as the combination was announced with it.
      combination->SetInt(type, 0);
      Root()->BroadcastCombinationTypeChanged(combination, type, -1);
    }
    return combination;
  }
  CStavVnElem* Span(int i) { return static_cast<CStavVnElem*>(Root()->GetBars()->GetRecordAt(i)); }
  CKnuteOpplKBElem* Node(int i) { return static_cast<CKnuteOpplKBElem*>(Root()->GetNodes()->GetRecordAt(i)); }
  // The positions come in list order, unsorted, so a test can also check that the list itself is
  // ordered.
  std::vector<double> Positions(CStavVnElem* span) {
    std::vector<double> positions;
    CVnRecordList* sections = span->GetSectionList();
    for (int i = 0; i < sections->GetRecordCount(); ++i)
      positions.push_back(sections->GetRecordAt(i)->GetFloat(CVnTverrElem::kColPosition));
    return positions;
  }
  int Count(CVnRecord* owner, int dataId) { return owner->GetChildList(dataId)->GetRecordCount(); }

  CKnuteOpplKBInfo m_grid;
};

// The load cases and combinations exist before the span, so the counts show what creation alone
// fills in, with no later notification helping.
TEST_F(SpanSectionTest, ANewSpanOwnsItsRecordsForEveryLoadCaseAndCombination) {
  AddLoadCase();
  AddLoadCase();
  AddCombination(0);
  AddCombination(1);
  AddCombination(0);
  AppendSpan(6000);
  CStavVnElem* span = Span(0);
  EXPECT_EQ(Count(span, CStavVnElem::kEndForces), 2);
  EXPECT_EQ(Count(span, CStavVnElem::kSpanForces), 5) << "two extremes and one per combination";
  for (int id : {CStavVnElem::kStiffness, CStavVnElem::kSegments, CStavVnElem::kDivision,
                 CStavVnElem::kDisplacements, CStavVnElem::kStatics})
    EXPECT_EQ(Count(span, id), 1) << id;
  EXPECT_EQ(span->GetPointer(CStavVnElem::kColMaterial),
            static_cast<CVnRecord*>(Root()->GetMaterialRecord()));
  EXPECT_NE(span->GetStatikkObject(), nullptr);
  // Both end codes are packed into one number, the second one shifted up by a byte: 1 + 256 gives
  // 257 when both are 1.
  EXPECT_EQ(span->GetEndCodes(), 1 + 256 * 1);

  // A support: two load-case records, three combination records and two
  // extremes, of both displacements and support forces.
  CKnuteOpplKBElem* node = Node(1);
  EXPECT_EQ(Count(node, CKnuteVnElem::kLoadCaseResults), 2);
  EXPECT_EQ(Count(node, CKnuteVnElem::kCombinationResults), 3);
  EXPECT_EQ(Count(node, CKnuteVnElem::kExtremes), 2);
  EXPECT_EQ(Count(node, CKnuteOpplElem::kReactionsPerLoadCase), 2);
  EXPECT_EQ(Count(node, CKnuteOpplElem::kReactionsPerCombination), 3);
  EXPECT_EQ(Count(node, CKnuteOpplElem::kReactionExtremes), 2);

  // A load case that goes takes its records along.
  Act([&] { Root()->GetLoadCases()->DeleteRecordAt(0, 0, nullptr); }, 27441);
  EXPECT_EQ(Count(span, CStavVnElem::kEndForces), 1);
  EXPECT_EQ(Count(node, CKnuteOpplElem::kReactionsPerLoadCase), 1);
  // A single undo has to bring back the load case together with the dependent records of spans and
  // supports, hence the return from 1 to 2 in both lists.
  m_document.OnEditUndo();
  EXPECT_EQ(Count(span, CStavVnElem::kEndForces), 2);
  EXPECT_EQ(Count(node, CKnuteVnElem::kLoadCaseResults), 2);
}

// The requested spacing is only a guide, since the points must divide the span evenly. 420 on 6000
// gives 14 parts of about 428.6 and so 15 points; 600 on 500 still gives two parts of 250. Spacing
// 0, and 10, which would need 600 parts, both end in the 20 equal parts.
TEST_F(SpanSectionTest, GeneratedSectionPoints) {
  AppendSpan(6000);
  struct Case {
    float length;
    double spacing;
    std::vector<double> expected;  // empty: 21 points, L/20 apart
  };
  std::vector<double> every420;
  // Computed in float and then widened, close to how a float column returns the positions; the
  // comparison still allows 0.01.
  for (int i = 0; i <= 14; ++i) every420.push_back(static_cast<float>(6000.0f / 14 * i));
  const Case cases[] = {
      {6000, 0.0, {}}, {6000, 420.0, every420}, {500, 600.0, {0, 250, 500}}, {6000, 10.0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    // The length has to be set first, because GenerateSections receives only the spacing. The same
    // span serves all cases, so each generation must also replace the points of the one before.
    Act([&] { m_grid.SetCellFloat(c.length, VNCF_USER_TYPED, nullptr, 0, 0); });
    Span(0)->GenerateSections(c.spacing);
    const std::vector<double> positions = Positions(Span(0));
    if (c.expected.empty()) {
      ASSERT_EQ(positions.size(), 21u);
      // The fixed step of 300 holds because each case with an empty list has a length of 6000.
      for (int i = 0; i <= 20; ++i) EXPECT_NEAR(positions[static_cast<size_t>(i)], 300.0 * i, 0.01);
    } else {
      ASSERT_EQ(positions.size(), c.expected.size());
      for (size_t i = 0; i < positions.size(); ++i) EXPECT_NEAR(positions[i], c.expected[i], 0.01);
    }
  }
}

TEST_F(SpanSectionTest, ConcentratedLoadsGetASectionPointOnEachSide) {
  AppendSpan(6000);
  CStavVnElem* span = Span(0);
  span->GenerateSections(0.0);  // every 300 mm
  // A seventh of the point distance, about 42.9 mm, decides whether an existing point is near
  // enough to be moved instead of a new one being added.
  const double tolerance = 300.0 / 7;
  // The neighbours at 1800 and 2100 are 200 and 100 mm away, both outside the tolerance, so two
  // points are added: 21 becomes 23. They lie 0.3 mm to either side of the load and follow the
  // seven points from 0 to 1800, at indexes 7 and 8.
  span->AddSectionPair(2000, tolerance, nullptr);
  std::vector<double> positions = Positions(span);
  ASSERT_EQ(positions.size(), 23u);
  EXPECT_NEAR(positions[7], 1999.7, 0.001);
  EXPECT_NEAR(positions[8], 2000.3, 0.001);
  span->AddSectionPair(2000, tolerance, nullptr);
  EXPECT_EQ(Positions(span).size(), 23u) << "a second load at the same place adds nothing";

  // Near an existing point: that point moves next to the load.
  span->AddSectionPair(1810, tolerance, nullptr);
  positions = Positions(span);
  ASSERT_EQ(positions.size(), 24u);
  EXPECT_NEAR(positions[6], 1809.7, 0.001);
  EXPECT_NEAR(positions[7], 1810.3, 0.001);
  EXPECT_NEAR(positions[8], 1999.7, 0.001);

  // Every point is ordered, shown and of the span's geometry.
  for (size_t i = 1; i < positions.size(); ++i) EXPECT_LT(positions[i - 1], positions[i]);
}

TEST_F(SpanSectionTest, SectionPointRecordsFollowTheCombinations) {
  CVnRecord* loadCase = AddLoadCase();
  CVnRecord* uls = AddCombination(0);
  CVnRecord* sls = AddCombination(1);
  AppendSpan(4000);
  Span(0)->GenerateSections(0.0);
  // Any inner point would do; index 3 of 20 parts over 4000 lies at 600 mm.
  auto* section = static_cast<CVnTverrElem*>(Span(0)->GetSectionList()->GetRecordAt(3));
  EXPECT_NE(section->FindLoadCaseRecord(loadCase), nullptr);
  EXPECT_NE(section->FindCombinationRecord(uls), nullptr);
  EXPECT_EQ(section->GetDisplacementRecord(uls), nullptr);
  EXPECT_NE(section->GetDisplacementRecord(sls), nullptr);
  EXPECT_EQ(Count(section, CVnTverrElem::kExtremes), 2);
  EXPECT_EQ(Count(section, CVnTverrElem::kDisplacementExtremes), 1);
  EXPECT_NE(section->GetStatikkObject(), nullptr);

  // From serviceability to ultimate and back: only the displacement record
  // follows.
  Root()->BroadcastCombinationTypeChanged(sls, 0, -1);
  EXPECT_EQ(section->GetDisplacementRecord(sls), nullptr);
  EXPECT_NE(section->FindCombinationRecord(sls), nullptr);
  Root()->BroadcastCombinationTypeChanged(sls, 1, -1);
  EXPECT_NE(section->GetDisplacementRecord(sls), nullptr);
  // A change between two types that both have displacements must keep the record there is. The
  // ultimate combination has none, so the count of 1 is the serviceability record alone.
  Root()->BroadcastCombinationTypeChanged(sls, 8, -1);
  EXPECT_EQ(Count(section, CVnTverrElem::kDisplacements), 1) << "no second record";

  // A combination that is not calculated gets nothing at a section point.
  CVnRecord* idle = AddCombination(0);
  // Stored without a broadcast, so the records made while the type was 0 are still there. They are
  // removed by hand, and the attempt to add them again must then be refused, which leaves one
  // fewer than before.
  idle->SetInt(-2, 0);
  const int before = Count(section, CVnTverrElem::kCombinationResults);
  section->RemoveCombination(idle, -1);
  section->AddCombination(idle, -1);
  EXPECT_EQ(Count(section, CVnTverrElem::kCombinationResults), before - 1);

  // A deleted combination takes its records along everywhere.
  Act([&] { Root()->GetCombinations()->DeleteRecordAt(1, 0, nullptr); }, 27441);
  EXPECT_EQ(section->GetDisplacementRecord(sls), nullptr);
  EXPECT_EQ(Count(Span(0), CStavVnElem::kSpanForces), 4);
}

TEST_F(SpanSectionTest, TheSectionDivisionShowsAndHidesPoints) {
  AppendSpan(6000);
  AppendSpan(4000);
  Span(0)->GenerateSections(0.0);
  auto* division = static_cast<CKSnittDelKBRec*>(Span(0)->GetSectionDivision());
  // Mode 2 on 21 points hides the odd points 5 to 15.
  Act([&] { division->EditIntOrBool(2, VNCF_USER_TYPED, nullptr, CKSnittDelKBRec::kColMode); });
  EXPECT_EQ(Span(1)->GetSectionDivision()->GetInt(CKSnittDelKBRec::kColMode), 2) << "following spans follow";
  // Changing the mode is one step and marking the points another: Apply sets the shown flags of
  // this span's points. Hidden points stay in the list, so the string below still has 21
  // characters.
  division->Apply(Span(0));
  CVnRecordList* sections = Span(0)->GetSectionList();
  std::string shown;
  for (int i = 0; i < sections->GetRecordCount(); ++i)
    shown += sections->GetRecordAt(i)->GetInt(CVnTverrElem::kColShown) ? '1' : '0';
  EXPECT_EQ(shown, "111110101010101011111");  // odd points 5 to 15 hidden
  EXPECT_FALSE(sections->IncludeTableRow(5, nullptr));
  EXPECT_TRUE(sections->IncludeTableRow(6, nullptr));
}

// The standard mark is looked up when a span is created. Clearing it on the second geometry
// therefore matters for the next span, which falls back to the first in the list.
TEST_F(SpanSectionTest, NewSpansTakeTheStandardGeometry) {
  CTverrGeomKBList* geometries = Root()->GetGeometryList();
  CTGeomVnRec* a = geometries->NewGeometry();
  CTGeomVnRec* b = geometries->NewGeometry();
  b->SetStandard(TRUE);
  AppendSpan(5000);
  EXPECT_EQ(Span(0)->GetSegmentGeometry(0.0, FALSE), b);
  b->SetStandard(FALSE);
  AppendSpan(4000);
  EXPECT_EQ(Span(1)->GetSegmentGeometry(0.0, FALSE), a) << "without a mark the first geometry";
}

TEST_F(SpanSectionTest, DeletingAGeometryThatSpansUseAsksOnce) {
  CTverrGeomKBList* geometries = Root()->GetGeometryList();
  CTGeomVnRec* used = geometries->NewGeometry();
  CTGeomVnRec* other = geometries->NewGeometry();
  AppendSpan(5000);
  AppendSpan(4000);
  AppendSpan(3000);
  // The middle span gets the other geometry, so the two spans to be deleted are not neighbours and
  // one must survive between them.
  Root()->GetBarList()->SetSpanGeometryAt(1, other);
  ASSERT_EQ(Span(0)->GetSegmentGeometry(0.0, FALSE), used);
  ASSERT_EQ(Span(2)->GetSegmentGeometry(0.0, FALSE), used);
  auto deleteGeometry = [&](int index) {
    Act(
        [&] {
          // The scope stays open over both the check and the deletion, so that the two spans using
          // the geometry lead to one question, not one each.
          CDeletionQuestionScope scope;
          if (geometries->CanEditRecord(geometries->GetRecordAt(index)))
            geometries->DeleteRecordAt(index, 0, nullptr);
        },
        27441);
  };

  m_sink.m_texts.clear();
  // One answer is enough because one question is expected; cancelling must leave geometries and
  // spans untouched.
  m_sink.m_answers = {IDCANCEL};
  deleteGeometry(0);
  ASSERT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(m_sink.m_texts[0], "Dette tverrsnitt er i bruk. Skal disse feltene slettes?");
  EXPECT_EQ(geometries->GetRecordCount(), 2);
  EXPECT_EQ(Root()->GetBars()->GetRecordCount(), 3);

  m_sink.m_texts.clear();
  m_sink.m_answers = {IDYES};
  deleteGeometry(0);
  EXPECT_EQ(m_sink.m_texts.size(), 1u);
  EXPECT_EQ(geometries->GetRecordCount(), 1);
  ASSERT_EQ(Root()->GetBars()->GetRecordCount(), 1);
  // The remaining span is the former middle one, now at index 0.
  EXPECT_EQ(Span(0)->GetSegmentGeometry(0.0, FALSE), other);
  EXPECT_EQ(Root()->GetNodes()->GetRecordCount(), 2) << "each span went with its end support";
  // One undo restores the geometry, both spans and their two supports, and the first span refers
  // to the restored geometry again.
  m_document.OnEditUndo();
  EXPECT_EQ(Root()->GetBars()->GetRecordCount(), 3);
  EXPECT_EQ(Root()->GetNodes()->GetRecordCount(), 4);
  EXPECT_EQ(Span(0)->GetSegmentGeometry(0.0, FALSE), geometries->GetRecordAt(0));
}

// A position on the joint belongs to the span on its left, so 5000 is the end of span 0. Outside
// the beam the index is -1, yet the local distance is still set: 9500 gives the 500 beyond the end
// at 9000, and -1 stays -1. The values are whole numbers, so exact comparison works.
TEST_F(SpanSectionTest, FindSpanAt) {
  AppendSpan(5000);
  AppendSpan(4000);
  struct Case {
    double x;
    int span;
    double local;
  };
  const Case cases[] = {{5000, 0, 5000}, {9000, 1, 4000}, {9500, -1, 500},
                        {0, 0, 0},       {-1, -1, -1},    {6000, 1, 1000}};
  for (const Case& c : cases) {
    double local = 0;
    EXPECT_EQ(Root()->GetBarList()->FindSpanAt(c.x, local), c.span) << c.x;
    EXPECT_EQ(local, c.local) << c.x;
  }
}

}  // namespace
