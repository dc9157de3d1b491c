// The run record of a beam document: its lists and factories, its column
// defaults, and the stored-form rules of the records whose columns came in
// later format versions.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomKBRec.h"
#include "beam/statics/results/ForskyFeltKBRec.h"
#include "beam/statics/results/TExtrKBSnittRec.h"
#include "beam/statics/results/TKombKBSnittRec.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/binding/VnChangeView.h"

namespace {

// Root() is the run record of the document the fixture holds as m_document; each test gets a
// fixture object of its own, so changes do not carry over.
class RunRecordTest : public BeamFixture {};

TEST_F(RunRecordTest, ANewBeamDocument) {
  struct Case {
    int dataId;
    int count;
  };
  const Case cases[] = {
      {CLodviVnRec::kCalculation, 1},   {CLodviVnRec::kPrintout, 1},        {CLodviVnRec::kMaterial, 1},
      {CLodviVnRec::kNodes, 1},         {CLodviVnRec::kSpans, 0},           {CLodviVnRec::kGeometries, 0},
      {CLodviVnRec::kColumns, 0},       {CLodviVnRec::kLoadCases, 0},       {CLodviVnRec::kCombinations, 0},
      {CLodviVnRec::kWorkLoadCases, 0}, {CLodviVnRec::kWorkCombinations, 0}};
  for (const Case& c : cases) {
    CVnRecordList* list = Root()->GetChildList(c.dataId);
    ASSERT_NE(list, nullptr) << c.dataId;
    EXPECT_EQ(list->GetRecordCount(), c.count) << c.dataId;
    // The id lookup has to be the inverse of GetChildList; the places in a result dump are built
    // from it.
    EXPECT_EQ(Root()->GetChildListId(list), c.dataId);
  }
  EXPECT_EQ(Root()->GetReliabilityClass(), 3);
  EXPECT_EQ(Root()->GetBeamKind(), CLodviVnRec::kGeneralBeam);
  EXPECT_FALSE(Root()->IsDesignModel());
  EXPECT_FALSE(Root()->HasCrackingChecks());
  // An unknown id: no new list, and the always-empty list as child.
  EXPECT_EQ(Root()->CreateList(4711), nullptr);
  CVnRecordList* none = Root()->GetChildList(4711);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetRecordCount(), 0);
  // The reliability class stays between 1 and 4.
  EXPECT_FALSE(Root()->GetColInfo(CLodviVnRec::kColReliabilityClass)->IsIntValid(5));
  EXPECT_TRUE(Root()->GetColInfo(CLodviVnRec::kColReliabilityClass)->IsIntValid(1));
}

TEST_F(RunRecordTest, ViewLinksOfTheRunRecord) {
  for (int index = 0; index <= 4; ++index) {
    CVnChangeView* link = Root()->GetChangeView(index, FALSE);
    ASSERT_NE(link, nullptr) << index;
    EXPECT_EQ(link->GetViewFlags(), 2u);
    EXPECT_EQ(link->GetFrameFlags(), 63u);
  }
  // Indices 0 to 4 have a link, so 5 is the first past the end.
  EXPECT_EQ(Root()->GetChangeView(5, FALSE), nullptr);
  Root()->CloseAllChangeViews(TRUE);  // the views own their links
}

// A record of the class attached to the document, for the stored-form
// questions.
struct FormCase {
  const char* name;
  // A function, so the record is looked up when its case runs.
  std::function<CVnDataSource*(CLodviVnRec*)> record;
  int lastVersionWithout;  // the columns are absent up to this version
  std::vector<int> newColumns;
  int oldColumn;  // a column every version stores
};

TEST_F(RunRecordTest, ColumnsOfOlderFormatVersions) {
  // Given a null record, AddTail has the list make one itself, which GetRecordAt(0) then finds.
  Root()->GetLoadCases()->AddTail(nullptr, 0, nullptr);
  Root()->GetCombinations()->AddTail(nullptr, 0, nullptr);
  CVnRecordList* geometries = Root()->GetGeometries();
  geometries->AddTail(nullptr, 0, nullptr);
  // A new document has one node and no span; this second node is what brings the span read on the
  // next line.
  Root()->GetNodes()->AddTail(nullptr, 0, nullptr);
  auto* span = static_cast<CStavVnElem*>(Root()->GetBars()->GetRecordAt(0));
  // The load case, the combination and the length are in place before the sections are generated,
  // since the cases read records below the first section and in the span's displacement list.
  span->EditFloat(3000, VNCF_USER_TYPED, nullptr, CStavVnElem::kColLength);
  span->GenerateSections(0.0);
  auto* section = span->GetSectionList()->GetRecordAt(0);
  CVnRecord* combination = Root()->GetCombinations()->GetRecordAt(0);

  // The lambdas hold geometries, section and span by reference, so the table must not outlive
  // these locals.
  const FormCase cases[] = {
      {"run record",
       [](CLodviVnRec* root) { return root; },
       616,
       {CLodviVnRec::kColReliabilityClass},
       CLodviVnRec::kColBeamKind},
      {"geometry",
       [&](CLodviVnRec*) { return geometries->GetRecordAt(0); },
       601,
       {CTGeomVnRec::kColStandard},
       CTGeomVnRec::kColArea},
      {"section forces",
       [&](CLodviVnRec*) { return section->GetChildList(134)->GetRecordAt(0); },
       606,
       {15, 16, 17, 18},
       14},
      {"section extremes",
       [&](CLodviVnRec*) { return section->GetChildList(141)->GetRecordAt(0); },
       606,
       {13, 14, 15, 16},
       12},
      {"span displacements",
       [&](CLodviVnRec*) { return span->GetDisplacementList()->GetRecordAt(0); },
       610,
       {0},
       1},
  };
  ASSERT_NE(combination, nullptr);
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    CVnDataSource* record = c.record(Root());
    ASSERT_NE(record, nullptr);
    // Both sides of the step are tried, then the current version and one beyond it: for the run
    // record 616 and 617 come first.
    for (int version : {c.lastVersionWithout, c.lastVersionWithout + 1, CVnDocument::kCurrentFormatVersion,
                        CVnDocument::kCurrentFormatVersion + 1}) {
      SCOPED_TRACE(version);
      // The record answers for the version its document carries, so that is set before each round
      // of questions.
      m_document.SetFormatVersion(version);
      DWORD flags = 0;
      const BOOL newer = version > CVnDocument::kCurrentFormatVersion;
      // A version above the current one has to be refused, and the column questions are then
      // skipped.
      EXPECT_EQ(record->GetLoadFlags(flags), !newer);
      if (newer) continue;
      const bool old = version <= c.lastVersionWithout;
      // Bit 0x02 has to be set exactly when the new columns are absent: for the geometry at 601
      // but not at 602.
      EXPECT_EQ((flags & 0x02) != 0, old);
      for (int column : c.newColumns) EXPECT_EQ(record->IsColumnInFile(column) != 0, !old) << column;
      EXPECT_TRUE(record->IsColumnInFile(c.oldColumn));
    }
  }
  // The last round leaves the version one above the current one, so it is put back here.
  m_document.SetCurrentFormatVersion();
}

}  // namespace
