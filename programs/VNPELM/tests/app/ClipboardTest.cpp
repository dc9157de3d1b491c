// Material and section forces carried from one cross-section document into
// another through the tree's copy and paste, each paste one undo step; a
// damaged stream shows the paste failure and changes nothing.

#include <gtest/gtest.h>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/records/TPelmoKapSnittList.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TimberClipboard.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using M = CTreMaterVnRec;

// Sends copy and paste through the tree itself, so the selected item decides what is carried. The
// item is looked up by the source's change view, which ties the tree to the record list without
// relying on item texts. A failed check leaves only the helper; the test goes on and its own
// expectations then fail.
class ClipboardTest : public PelmoAppTest {
 protected:
  // Selects the source's item in the document's tree and gives the command.
  void TreeCommand(CVnPelmoDoc* document, CVnDataSource* source, UINT id) {
    CVnPelmoTreeCView* tree = TreeOf(document);
    ASSERT_NE(tree, nullptr);
    CTreeItemRef item = tree->FindItemByObject(source->GetChangeView(0, TRUE));
    ASSERT_FALSE(item.IsNull());
    item.Select();
    tree->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
};

}  // namespace

// Carries the material first and the forces second, with one undo baseline for both: the count
// must be one higher after the first paste and two higher after the second.
TEST_F(ClipboardTest, MaterialAndForcesGoIntoAnotherDocumentAsOneUndoStepEach) {
  CVnPelmoDoc* from = NewDocument();
  ASSERT_NE(from, nullptr);
  CPelmoAnalVnRec* source = from->GetPelmoRoot();
  source->GetMaterial()->EditIntOrBool(M::kGlulam, VNCF_USER_EDIT, nullptr, M::kColTimberType);
  source->GetMaterial()->EditIntOrBool(4, VNCF_USER_EDIT, nullptr, M::kColStrengthClass);
  CVnRecordList* cases = source->GetLoadCaseList();
  // The two cases differ in N, so that the check of the second pasted row also shows that the
  // order was kept.
  for (float n : {-10.0f, 20.0f}) {
    auto* c = dynamic_cast<CTreKapTverrRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    c->EditFloat(n, VNCF_USER_EDIT, nullptr, CTreKapTverrRec::kColN);
    c->GetMemberCapacity()->EditIntOrBool(3, VNCF_USER_EDIT, nullptr, CTreKapStavRec::kColLoadClass);
  }
  CVnPelmoDoc* to = NewDocument();
  ASSERT_NE(to, nullptr);
  CPelmoAnalVnRec* target = to->GetPelmoRoot();
  // Taken as a baseline because the count is compared by difference; the test does not depend on a
  // new document starting at zero.
  const int undoBefore = to->GetUndoList()->GetUndoCount();

  TreeCommand(from, source->GetMaterialList(), ID_EDIT_COPY);
  TreeCommand(to, target->GetMaterialList(), ID_EDIT_PASTE);
  ASSERT_EQ(target->GetMaterial()->GetTimberType(), M::kGlulam);
  EXPECT_EQ(target->GetMaterial()->GetInt(M::kColStrengthClass), 4);
  // The strength was never entered in the test: it belongs to the chosen glulam class, so it shows
  // that the pasted material carries its values along with the indexes.
  EXPECT_FLOAT_EQ(target->GetMaterial()->GetFloat(M::kColFmk), 32.0f);
  EXPECT_EQ(to->GetUndoList()->GetUndoCount(), undoBefore + 1);

  TreeCommand(from, cases, ID_EDIT_COPY);
  TreeCommand(to, target->GetLoadCaseList(), ID_EDIT_PASTE);
  CVnRecordList* pasted = target->GetLoadCaseList();
  ASSERT_EQ(pasted->GetRecordCount(), 2);
  // Capacities and results are lists of their own that must stay in step with the load cases: two
  // pasted cases need two rows in each.
  EXPECT_EQ(target->GetCapacityList()->GetRecordCount(), 2);
  EXPECT_EQ(target->GetResultList()->GetRecordCount(), 2);
  EXPECT_FLOAT_EQ(pasted->GetRecordAt(1)->GetFloat(CTreKapTverrRec::kColN), 20.0f);
  EXPECT_EQ(target->GetCapacityList()->GetRecordAt(1)->GetInt(CTreKapStavRec::kColLoadClass), 3);
  EXPECT_EQ(to->GetUndoList()->GetUndoCount(), undoBefore + 2);
  // One call must remove both rows together with their capacities; if each row were its own step,
  // one case would be left.
  to->GetUndoList()->Undo();
  EXPECT_EQ(pasted->GetRecordCount(), 0);
  EXPECT_EQ(target->GetCapacityList()->GetRecordCount(), 0);
}

// Tries three streams in turn: material, forces and geometry. After each the record must hold its
// old value, the undo count must be unchanged and exactly one message must have been shown.
TEST_F(ClipboardTest, ADamagedStreamChangesNothing) {
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CPelmoAnalVnRec* root = document->GetPelmoRoot();
  // A material stream that ends after its type: glulam.
  CTimberClipboard* clipboard = GetTimberClipboard();
  ASSERT_NE(clipboard, nullptr);
  std::vector<BYTE> bytes = {2, 0, 0, 0, 5, 0};
  // The bytes are registered under the program's own material format, so the paste command accepts
  // them as material and gets as far as reading them.
  CVnClipDataPtr data = clipboard->CreateDataSource(GetPelmoClipFormat(kPelmoClipMaterial), bytes);
  ASSERT_NE(data, nullptr);
  data->SetClipboard();
  // Cleared before each paste, since the comparison below is with the whole list and an earlier
  // message would upset it.
  m_app->messages.clear();
  const int undoBefore = document->GetUndoList()->GetUndoCount();
  TreeCommand(document, root->GetMaterialList(), ID_EDIT_PASTE);
  // The type in the stream is readable, yet the document stays sawn timber: nothing may be applied
  // before the rest has been read.
  EXPECT_EQ(root->GetMaterial()->GetTimberType(), M::kSawnTimber);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), undoBefore);
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Dette gikk til @&* @@£$!"});
  // Forces: one row announced, one value in it.
  CVnRecordList* cases = root->GetLoadCaseList();
  cases->AddTail(nullptr, 0, nullptr);
  cases->GetRecordAt(0)->EditFloat(-7.0f, VNCF_USER_EDIT, nullptr, CTreKapTverrRec::kColN);
  // A new baseline, because the row and its force were added since the last one. It serves the
  // geometry paste below too, as the failed paste between them may add no step.
  const int undoForces = document->GetUndoList()->GetUndoCount();
  bytes = {1, 0, 0, 0, 0, 0, 0x80, 0x3F};
  data = clipboard->CreateDataSource(GetPelmoClipFormat(kPelmoClipForces), bytes);
  ASSERT_NE(data, nullptr);
  data->SetClipboard();
  m_app->messages.clear();
  TreeCommand(document, cases, ID_EDIT_PASTE);
  ASSERT_EQ(cases->GetRecordCount(), 1);
  // The existing row guards against a paste that empties or extends the list before it finds the
  // stream too short.
  EXPECT_FLOAT_EQ(cases->GetRecordAt(0)->GetFloat(CTreKapTverrRec::kColN), -7.0f);
  EXPECT_EQ(root->GetCapacityList()->GetRecordCount(), 1);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), undoForces);
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Dette gikk til @&* @@£$!"});
  // A geometry of another type than the timber ones.
  bytes = {99, 0, 0, 0, 1, 0, 0, 0};
  data = clipboard->CreateDataSource(GetPelmoClipFormat(kPelmoClipGeometry), bytes);
  ASSERT_NE(data, nullptr);
  data->SetClipboard();
  m_app->messages.clear();
  TreeCommand(document, root->GetGeometryList(), ID_EDIT_PASTE);
  // The geometry was not touched before the paste, so its kind must still be that of a new
  // document.
  EXPECT_EQ(root->GetGeometry()->GetInt(CTGeomVnRec::kColKind), 28);
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), undoForces);
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Dette gikk til @&* @@£$!"});
}

// Copies the geometry item alone and expects the member's span, buckling length and check setting
// to come with the section.
TEST_F(ClipboardTest, TheSectionAndLengthsGoIntoAnotherDocumentAsOneUndoStep) {
  CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
  ASSERT_NE(table, nullptr);
  CProLibProfilTabell* sawn = table->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW");
  ASSERT_NE(sawn, nullptr);
  auto* profile = dynamic_cast<CProLibProfil*>(sawn->GetRecordAt(3));
  ASSERT_NE(profile, nullptr);
  CVnPelmoDoc* from = NewDocument();
  ASSERT_NE(from, nullptr);
  CPelmoAnalVnRec* source = from->GetPelmoRoot();
  ASSERT_TRUE(source->GetGeometry()->SelectProfil(profile));
  source->GetMember()->EditFloat(2500, VNCF_USER_EDIT, nullptr, CStavVnElem::kColLength);
  source->GetMember()->EditFloat(1200, VNCF_USER_EDIT, nullptr, CTreStavVnElem::kColLengthZ);
  source->GetMember()->EditIntOrBool(FALSE, VNCF_USER_EDIT, nullptr, CTreStavVnElem::kColCheckLt);
  CVnPelmoDoc* to = NewDocument();
  ASSERT_NE(to, nullptr);
  CPelmoAnalVnRec* target = to->GetPelmoRoot();
  const int undoBefore = to->GetUndoList()->GetUndoCount();
  TreeCommand(from, source->GetGeometryList(), ID_EDIT_COPY);
  TreeCommand(to, target->GetGeometryList(), ID_EDIT_PASTE);
  // The message after the check is built only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  // Ends the test here when no section arrived, because the next line uses the profile.
  ASSERT_TRUE(target->GetGeometry()->HasProfil());
  EXPECT_EQ(target->GetGeometry()->GetProfil()->GetName(), profile->GetName());
  EXPECT_FLOAT_EQ(target->GetMember()->GetFloat(CStavVnElem::kColLength), 2500.0f);
  EXPECT_FLOAT_EQ(target->GetMember()->GetLengthZ(), 1200.0f);
  EXPECT_FALSE(target->GetMember()->IsCheckedLt());
  // The pasted section must also be entered once among the profiles the target document uses.
  EXPECT_EQ(target->GetUsedProfiles()->GetRecordCount(), 1);
  EXPECT_EQ(to->GetUndoList()->GetUndoCount(), undoBefore + 1);
  // Section and member values came in as one step, so one call must bring back the state of a new
  // document: no section and a span of 0.
  to->GetUndoList()->Undo();
  EXPECT_FALSE(target->GetGeometry()->HasProfil());
  EXPECT_FLOAT_EQ(target->GetMember()->GetFloat(CStavVnElem::kColLength), 0.0f);
}
