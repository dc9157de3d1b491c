// Automatic sizing with the user's own glulam table open beside the standard
// table, both holding 90 x 180: a section chosen from the user's table by a
// double click is sized through that table and lands in it. Saving drops
// the copies of the sections sizing passed by; the document opened again
// keeps its results, and its section, whose table is no longer known, is
// sized through the first open table that holds it (the standard table).
//
// By hand: bending only (no buckling or lateral-torsional check), load
// class P (kmod 0,6), GL28c (fmk 28) and GammaM 1,3: fmd = 28 * 0,6 / 1,3 =
// 12,9 MPa, times a height factor of at most 1,1. With My = 20 kNm 90 x 180
// (W = 4,86e-4 m3) carries at most 6,9 kNm, 90 x 450 (W = 3,04e-3 m3) at
// least 39 kNm; with My = 60 kNm 90 x 450 carries at most 43 kNm and
// 90 x 720 (W = 7,78e-3 m3) at least 100 kNm.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/dialogs/PelmoBerDial.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using M = CTreMaterVnRec;
constexpr char kUserTable[] = "//OPS/NOR/TIM/R/EGENL";  // the user's glulam, table 6
constexpr int kUserTableIndex = 6;
constexpr int kStandardGlulamIndex = 3;

class UserTableSizingTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    CVnProLibProfilDoc* standard = m_app->OpenProfilTable(QV_STANDARD_TABLE);
    ASSERT_NE(standard, nullptr);
    m_app->ActivateTable(standard);
    m_standard = standard->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/GLUE");
    ASSERT_NE(m_standard, nullptr);
    // Tverrsnitt -> Tverrsnittstabeller, Ny: the user's table, given copies
    // of three of the standard table's sections.
    m_app->Frame()->SendMessage(WM_COMMAND, 26208, 0);
    m_app->Frame()->SendMessage(WM_COMMAND, 26200, 0);
    ProcessPendingEvents();
    ASSERT_EQ(m_app->GetTableDocuments().size(), 2u);
    CVnProLibProfilDoc* user = m_app->GetTableDocuments().back();
    m_user = user->GetTableRoot()->FindTableListByPath(kUserTable);
    ASSERT_NE(m_user, nullptr);
    for (const char* name : {"90x180", "90x450", "90x720"}) {
      CProLibProfil* row = Standard(name);
      ASSERT_NE(row, nullptr) << name;
      auto* copy = static_cast<CProLibProfil*>(m_user->GetAt(m_user->AddTail(nullptr, 0, nullptr)));
      copy->CopyValuesFrom(row);
      ASSERT_TRUE(copy->IsEqualProfil(row));
    }
  }

  CProLibProfil* Row(CProLibProfilTabell* table, const std::string& name) {
    for (int i = 0; i < table->GetRecordCount(); ++i)
      if (table->GetRecordAt(i)->GetString(CProLibProfil::kColName) == name)
        return static_cast<CProLibProfil*>(table->GetRecordAt(i));
    return nullptr;
  }
  CProLibProfil* Standard(const std::string& name) { return Row(m_standard, name); }
  CProLibProfil* User(const std::string& name) { return Row(m_user, name); }

  // Glulam, 3000 mm without buckling checks, one load case My (kNm).
  static void Enter(CPelmoAnalVnRec* root, float my) {
    root->GetMaterial()->EditIntOrBool(M::kGlulam, VNCF_USER_EDIT, nullptr, M::kColTimberType);
    CPelmStavElem* member = root->GetMember();
    member->EditFloat(3000, VNCF_USER_EDIT, nullptr, CStavVnElem::kColLength);
    for (int check : {CTreStavVnElem::kColCheckY, CTreStavVnElem::kColCheckZ, CTreStavVnElem::kColCheckLt})
      member->EditIntOrBool(FALSE, VNCF_USER_EDIT, nullptr, check);
    CVnRecordList* cases = root->GetLoadCaseList();
    if (cases->GetRecordCount() == 0) cases->AddTail(nullptr, 0, nullptr);
    static_cast<CTreKapTverrRec*>(cases->GetRecordAt(0))->SetForces(0, 0, my, 0, 0);
  }
  // Beregning with "Øke tverrsnittet ved behov" ticked (by a click where it
  // is not), then OK.
  void CalculateWithSizing(CVnPelmoDoc* document) {
    CScopedHook hook(&CDialog::SetModalHook, [](CDialog& dialog) {
      ASSERT_EQ(dialog.GetTemplateId(), 131u);
      dialog.ShowWindow(SW_SHOW);
      ProcessPendingEvents();
      if (!dialog.IsDlgButtonChecked(CPelmoBerDial::kAutoSizingBox)) {
        SimulateClick(dialog.GetDlgItem(CPelmoBerDial::kAutoSizingBox), CPoint(3, 4));
        ProcessPendingEvents();
      }
      EXPECT_EQ(dialog.IsDlgButtonChecked(CPelmoBerDial::kAutoSizingBox), 1u);
      dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(document, 26080);
  }

  CProLibProfilTabell* m_standard = nullptr;
  CProLibProfilTabell* m_user = nullptr;
};

}  // namespace

TEST_F(UserTableSizingTest, SizingStaysInTheUsersTableAndTheSavedDocumentKeepsOnlyTheSectionsCopy) {
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CPelmoAnalVnRec* root = document->GetPelmoRoot();
  Enter(root, 20.0f);

  // 90 x 180 of the user's table, by a double click in the geometry view.
  Command(document, CPelmo3WaySplitter::kShowGeometry);
  auto* view = dynamic_cast<CTreGeometriView*>(FrameOf(document)->GetTopView());
  ASSERT_NE(view, nullptr);
  HTREEITEM item = view->GetChoice().FindProfilItem(User("90x180"));
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item, view->GetChoice().FindProfilItem(Standard("90x180")));
  view->GetTree()->EnsureVisible(item);
  ProcessPendingEvents();
  CRect rect;
  ASSERT_TRUE(view->GetTree()->GetItemRect(item, &rect, TRUE));
  SimulateDoubleClick(view->GetTree(), rect.CenterPoint());
  ProcessPendingEvents();
  CTreGeomVnRec* geometry = root->GetGeometry();
  ASSERT_TRUE(geometry->HasProfil());
  ASSERT_TRUE(geometry->GetProfil()->IsEqualProfil(Standard("90x180")));
  EXPECT_EQ(geometry->GetProfilTableIndex(), kUserTableIndex);

  CalculateWithSizing(document);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  geometry = root->GetGeometry();
  EXPECT_EQ(geometry->GetString(CTGeomVnRec::kColName), "90x450");
  EXPECT_EQ(geometry->FindTableProfil(), User("90x450"));
  EXPECT_EQ(geometry->GetProfilTableIndex(), kUserTableIndex);
  EXPECT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  // The tree shows the row of the user's table.
  EXPECT_EQ(view->GetTree()->GetSelectedItem(), view->GetChoice().FindProfilItem(User("90x450")));
  // The copies: the one chosen and the one sizing moved to.
  EXPECT_EQ(root->GetUsedProfiles()->GetRecordCount(), 2);

  // Lagre som: only the section's copy is written; the results stay.
  const std::string path = Root() + "/brukertabell.vne";
  {
    CScopedHook saveAs(&CFileDialog::SetResponder, [&path](CFileDialog& dialog) {
      dialog.SetPathName(path);
      return IDOK;
    });
    document->OnFileSaveAs();
  }
  ASSERT_TRUE(std::filesystem::exists(path));
  ASSERT_EQ(root->GetUsedProfiles()->GetRecordCount(), 1);
  EXPECT_EQ(root->GetUsedProfiles()->GetRecordAt(0), geometry->GetProfil());
  EXPECT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
  EXPECT_FALSE(document->IsModified());
  document->OnFileClose();
  ProcessPendingEvents();

  auto* reopened = dynamic_cast<CVnPelmoDoc*>(m_app->OpenDocumentFile(path.c_str()));
  ProcessPendingEvents();
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  root = reopened->GetPelmoRoot();
  ASSERT_EQ(root->GetUsedProfiles()->GetRecordCount(), 1);
  geometry = root->GetGeometry();
  EXPECT_EQ(root->GetUsedProfiles()->GetRecordAt(0), geometry->GetProfil());
  EXPECT_EQ(geometry->GetString(CTGeomVnRec::kColName), "90x450");
  EXPECT_TRUE(reopened->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);

  // Read from the file, the section's table is not known: the standard
  // table, opened first, counts. A load 90 x 450 does not carry moves it on
  // in the standard table, not to the user's 90 x 720.
  EXPECT_EQ(geometry->GetProfilTableIndex(), kStandardGlulamIndex);
  Enter(root, 60.0f);
  CalculateWithSizing(reopened);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  geometry = root->GetGeometry();
  const std::string sized = geometry->GetString(CTGeomVnRec::kColName);
  EXPECT_NE(sized, "90x450");
  EXPECT_NE(sized, "90x720");
  EXPECT_EQ(geometry->FindTableProfil(), Standard(sized));
  EXPECT_TRUE(reopened->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
}
