// Automatic sizing over the standard table: from its first sawn-timber row
// the section moves to the first row whose utilisation, worked out here by
// hand for every row, is at most 1. With no table open the run says what
// it could not do, and no more.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/dialogs/PelmoBerDial.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/tests/records/HandCalculation.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using StandardTableSizingTest = PelmoAppTest;

}  // namespace

TEST_F(StandardTableSizingTest, TheSectionMovesToTheFirstRowOfTheStandardTableThatHolds) {
  CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
  ASSERT_NE(table, nullptr);
  CProLibProfilTabell* sawn = table->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW");
  ASSERT_NE(sawn, nullptr);
  ASSERT_GT(sawn->GetRecordCount(), 2);
  // The first row that holds N -20, My 3, Vz 5 (C24, climate class 2,
  // class B, Lky 3000, Lkz 1000, Llt 3000), by hand.
  std::string expected;
  for (int i = 0; i < sawn->GetRecordCount() && expected.empty(); ++i) {
    auto* row = dynamic_cast<C_Rekt_Tre_Profil*>(sawn->GetRecordAt(i));
    ASSERT_NE(row, nullptr);
    const double h = row->GetFloat(C_Rekt_Tre_Profil::kColHeight) * 1000.0;
    const double b = row->GetFloat(C_Rekt_Tre_Profil::kColWidth) * 1000.0;
    // A section that is no higher than wide has no lateral-torsional check
    // about y (a square one none at all; a wide one's rows come later).
    if (h < b) continue;
    const pelmo_hand::Hand r = pelmo_hand::ByHand(b, h, 0.9, -20, 3, 5, 3000, 1000, h > b ? 3000 : 0);
    if (std::max({r.utntm, 0.8333333 * r.utntm2, r.utncm, r.utnv}) <= 1.0) expected = row->GetName();
  }
  ASSERT_FALSE(expected.empty());

  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CPelmoAnalVnRec* root = document->GetPelmoRoot();
  MakeC24InClimateClass2(root);
  // The first rectangular row of the table that is higher than wide.
  CProLibProfil* first = FirstSawnSection(table, HigherThanWide);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->GetName(), expected);
  ASSERT_TRUE(root->GetGeometry()->SelectProfil(first));
  SetLengths(root->GetMember());
  AddLoadCase(root, {-20, 0, 3, 5, 0, 2});
  root->GetCalculationList()->GetRecordAt(0)->SetBool(TRUE, CPelmoBerRec::kColAutoSizing);
  {
    CScopedHook hook(&CDialog::SetModalHook,
                     [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDOK, 0); });
    Command(document, 26080);
  }
  EXPECT_EQ(root->GetGeometry()->GetProfil()->GetName(), expected);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
}

// Sizing with no table open: a 48x198 section that does not hold, its
// table closed from Tverrsnitt -> Lukk, calculated from Data -> Beregning
// with "Øke tverrsnittet ved behov" ticked. The run checks the section it
// has and says that no table was open to search for another, and not that
// no section of a table holds; the status bar then says the same of the
// run: neither "Beregning ferdig!" (the sizing was not done) nor that the
// sizing found no section that holds (no table was searched).
TEST_F(StandardTableSizingTest, WithNoTableOpenTheRunSaysNoTableWasOpen) {
  CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
  ASSERT_NE(table, nullptr);
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CPelmoAnalVnRec* root = document->GetPelmoRoot();
  MakeC24InClimateClass2(root);
  CProLibProfil* small = FirstSawnSection(table, [](CVnRecord* row) {
    return row->GetFloat(C_Rekt_Tre_Profil::kColHeight) == 0.198f &&
           row->GetFloat(C_Rekt_Tre_Profil::kColWidth) == 0.048f;
  });
  ASSERT_NE(small, nullptr) << "48x198";
  ASSERT_TRUE(root->GetGeometry()->SelectProfil(small));
  SetLengths(root->GetMember());
  // My 30 kNm: far more than 48x198 takes.
  ASSERT_NE(AddLoadCase(root, {-20, 0, 30, 5, 0, 2}), nullptr);

  CMainFrame* main = m_app->Frame();
  ClickMenuCommand(main, "Tverrsnitt", "Lukk");
  ASSERT_TRUE(m_app->GetTableDocuments().empty()) << "the table closed";
  bool asked = false;
  {
    CScopedHook hook(&CDialog::SetModalHook, [&](CDialog& dialog) {
      asked = true;
      SimulateClick(dialog.GetDlgItem(CPelmoBerDial::kAutoSizingBox), CPoint(3, 4));
      ProcessPendingEvents();
      ASSERT_TRUE(dialog.IsDlgButtonChecked(CPelmoBerDial::kAutoSizingBox));
      SimulateClick(dialog.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    m_app->messages.clear();
    ClickMenuCommand(main, "Data", "Beregning");
  }
  ASSERT_TRUE(asked) << "the calculation dialog";
  EXPECT_EQ(
      m_app->messages,
      (std::vector<std::string>{
          "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan ikke søke etter andre dimensjoner."}));
  EXPECT_EQ(root->GetGeometry()->GetProfil()->GetName(), "48x198") << "no other section to take";
  ASSERT_TRUE(document->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid) << "the section's check";
  m_app->OnIdle(0);
  ProcessPendingEvents();
  EXPECT_EQ(StatusBarText(main),
            "Ingen tverrsnittstabell med valgt dimensjon er åpen. Kan ikke søke etter andre dimensjoner.");
}
