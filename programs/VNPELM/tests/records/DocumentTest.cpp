// A new cross-section document: its five lists with their default records,
// the member carrying the geometry with one section point, the material's
// defaults, and the input checks of the calculation.

#include <gtest/gtest.h>

#include "framework/data/VnRecordList.h"
#include "programs/VNPELM/records/PelmGeomRec.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "programs/VNPELM/records/PelmoUtsRec.h"
#include "programs/VNPELM/tests/PelmoTestSupport.h"
#include "timber/checks/Pelmora.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

using DocumentTest = PelmoDocTest;
using M = CTreMaterVnRec;

}  // namespace

TEST_F(DocumentTest, ANewDocumentHasItsFiveListsAndAMemberWithOneSectionPoint) {
  CPelmoAnalVnRec* root = Root();
  ASSERT_NE(root, nullptr);
  // Each child list is found by its id and must hold exactly one record of the given class.
  // IsKindOf also accepts a derived class.
  const struct {
    int id;
    const CRuntimeClass* recordClass;
  } lists[] = {{1011, RUNTIME_CLASS(CPelmoBerRec)},
               {1012, RUNTIME_CLASS(CPelmoUtsRec)},
               {114, RUNTIME_CLASS(CTreMaterVnRec)},
               {112, RUNTIME_CLASS(CPelmGeomRec)},
               {111, RUNTIME_CLASS(CPelmStavElem)}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.id);
    CVnRecordList* list = root->GetChildList(l.id);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRecordCount(), 1);
    EXPECT_TRUE(list->GetRecordAt(0)->IsKindOf(l.recordClass));
  }
  EXPECT_EQ(root->GetGeometry()->GetInt(CTGeomVnRec::kColKind), 28);
  CPelmStavElem* member = Member();
  ASSERT_NE(member, nullptr);
  // The pointers are compared, not the values: the member must refer to the root's own geometry
  // and material records, so that an edit of either reaches the member.
  EXPECT_EQ(member->GetTreGeometry(), root->GetGeometry());
  EXPECT_EQ(member->GetTreMaterial(), root->GetMaterial());
  CVnRecordList* points = member->GetChildList(CStavVnElem::kSections);
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->GetRecordCount(), 1);
  EXPECT_TRUE(points->GetRecordAt(0)->IsKindOf(RUNTIME_CLASS(CPelmora)));
  ASSERT_NE(root->GetLoadCaseList(), nullptr);
  // Load cases and capacities start empty, unlike the five lists above. A calculation therefore
  // has no forces until the user adds a case.
  EXPECT_EQ(root->GetLoadCaseList()->GetRecordCount(), 0);
  EXPECT_EQ(root->GetCapacityList()->GetRecordCount(), 0);
  // The member's lengths are 0 with its three checks on.
  for (int column : {CStavVnElem::kColLength, CTreStavVnElem::kColLengthY, CTreStavVnElem::kColLengthZ,
                     CTreStavVnElem::kColLengthLt})
    EXPECT_EQ(member->GetFloat(column), 0.0f) << column;
  EXPECT_TRUE(member->IsCheckedY() && member->IsCheckedZ() && member->IsCheckedLt());
}

TEST_F(DocumentTest, ANewMaterialIsSawnC14InClimateClassTwoWithItsValues) {
  CTreMaterVnRec* material = Root()->GetMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetInt(M::kColTimberType), 0);
  // Strength class is an index into the table of the timber type, so 0 is the first sawn class,
  // C14, and not a missing choice.
  EXPECT_EQ(material->GetInt(M::kColStrengthClass), 0);
  EXPECT_EQ(material->GetInt(M::kColClimateClass), 2);
  EXPECT_FLOAT_EQ(material->GetFloat(M::kColGammaM), 1.3f);
  EXPECT_FLOAT_EQ(material->GetFloat(M::kColGamma2), 1.0f);
  // The C14 row of the sawn timber table.
  const float c14[] = {14, 8, 0.3f, 16, 4.3f, 1.7f, 4700, 7000, 230, 440, 290};
  // The loop relies on eleven consecutive columns from kColFmk in the order of the array: 14 is
  // read at kColFmk and 290 at kColFmk + 10. Moving or inserting a column among them breaks the
  // comparison.
  for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(material->GetFloat(M::kColFmk + i), c14[i]) << i;
  EXPECT_FLOAT_EQ(material->GetFloat(M::kColRhoMean), 350.0f);
}

TEST_F(DocumentTest, ACalculationAtOnceNamesTheMissingSectionAndForcesBeforeTheDialog) {
  // Nothing is filled in beforehand, so both the section and the forces are missing. The input
  // checks have to stop the run before the dialog opens.
  Calculate();
  EXPECT_EQ(dialogsShown, 0);
  // Both faults are told in the same run instead of stopping at the first. Exactly two texts also
  // means that the member's zero lengths are not reported at this stage.
  ASSERT_EQ(m_sink->texts.size(), 2u);
  EXPECT_EQ(m_sink->Count(1650), 1);
  EXPECT_EQ(m_sink->Count(1651), 1);
  // A refused run leaves no calculation flag set, so nothing can take the document for a
  // calculated one.
  EXPECT_EQ(m_doc->GetCalcFlags(), 0u);
}
