// The load cases of a cross-section document: each case has its capacity
// record (791), its member result (793) and its section result (792) at its
// own index, also when a case is inserted between two others, deleted, and
// brought back or taken away again by undo and redo.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/TPelmoKapSnittRec.h"
#include "programs/VNPELM/tests/PelmoTestSupport.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/checks/TreKapTverrResult.h"

namespace {

class LoadCaseTest : public PelmoDocTest {
 protected:
  // Every list holds one record per case, at the case's index, linked both
  // ways; the cases' N are the values given, in order.
  void ExpectAligned(const std::vector<float>& n) {
    CVnRecordList* cases = Root()->GetLoadCaseList();
    CVnRecordList* capacities = Root()->GetCapacityList();
    CVnRecordList* results = Root()->GetResultList();
    CVnRecordList* sectionResults = Root()->GetSectionResultList();
    const int count = static_cast<int>(n.size());
    ASSERT_EQ(cases->GetRecordCount(), count);
    ASSERT_EQ(capacities->GetRecordCount(), count);
    ASSERT_EQ(results->GetRecordCount(), count);
    ASSERT_EQ(sectionResults->GetRecordCount(), count);
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      auto* c = dynamic_cast<CTPelmoKapSnittRec*>(cases->GetRecordAt(i));
      ASSERT_NE(c, nullptr);
      EXPECT_FLOAT_EQ(c->GetN(), n[static_cast<size_t>(i)]);
      EXPECT_EQ(c->GetPointer(CTreKapTverrRec::kColMemberCapacity), capacities->GetRecordAt(i));
      EXPECT_EQ(c->GetPointer(CTreKapTverrRec::kColResult), sectionResults->GetRecordAt(i));
      EXPECT_EQ(sectionResults->GetRecordAt(i)->GetPointer(CTreKapTverrResult::kColForces), c);
      EXPECT_EQ(capacities->GetRecordAt(i)->GetPointer(CTreKapStavRec::kColResult), results->GetRecordAt(i));
      EXPECT_EQ(results->GetRecordAt(i)->GetPointer(CTreKapStavResult::kColCapacity),
                capacities->GetRecordAt(i));
    }
  }
  void InAction(const std::function<void()>& edit) {
    ASSERT_TRUE(m_doc->GetUndoList()->BeginAction(27446));
    edit();
    m_doc->GetUndoList()->EndAction();
  }
};

}  // namespace

TEST_F(LoadCaseTest, InsertDeleteUndoAndRedoKeepTheFourListsAligned) {
  InAction([this] {
    AddCase(-10, 1, 0, 1);
    AddCase(-30, 3, 0, 3);
  });
  ExpectAligned({-10, -30});
  // The capacity record of each case carries its own load-duration class.
  EXPECT_EQ(Root()->GetCapacityList()->GetRecordAt(1)->GetInt(CTreKapStavRec::kColLoadClass), 3);
  InAction([this] { AddCase(-20, 2, 0, 2, 1); });
  ExpectAligned({-10, -20, -30});
  EXPECT_EQ(Root()->GetCapacityList()->GetRecordAt(1)->GetInt(CTreKapStavRec::kColLoadClass), 2);
  InAction([this] { Root()->GetLoadCaseList()->RemoveRecordAt(0, 0, nullptr); });
  ExpectAligned({-20, -30});
  CVnUndoList* undo = m_doc->GetUndoList();
  undo->Undo();
  ExpectAligned({-10, -20, -30});
  EXPECT_EQ(Root()->GetCapacityList()->GetRecordAt(0)->GetInt(CTreKapStavRec::kColLoadClass), 1);
  undo->Undo();
  ExpectAligned({-10, -30});
  undo->Redo();
  ExpectAligned({-10, -20, -30});
  undo->Redo();
  ExpectAligned({-20, -30});
}

TEST_F(LoadCaseTest, TheListChecksSayWhatIsMissing) {
  EXPECT_FALSE(Root()->CheckInput(CPelmoAnalVnRec::kCheckLoadCases));
  EXPECT_FALSE(Root()->CheckInput(CPelmoAnalVnRec::kCheckGeometry));
  EXPECT_FALSE(Root()->CheckInput(CPelmoAnalVnRec::kCheckResults));
  EXPECT_TRUE(Root()->CheckInput(CPelmoAnalVnRec::kCheckMaterial));
  EXPECT_TRUE(Root()->CheckInput(CPelmoAnalVnRec::kCheckRun));
  EXPECT_TRUE(m_sink->texts.empty()) << "only mode 0 shows its messages";
  AddCase(-10, 1, 0, 1);
  SetSection(198, 48);
  EXPECT_TRUE(Root()->CheckInput(CPelmoAnalVnRec::kCheckLoadCases));
  EXPECT_TRUE(Root()->CheckInput(CPelmoAnalVnRec::kCheckGeometry));
}
