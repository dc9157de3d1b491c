// The document that was calculated stays the active window, in front, with
// the focus where the user left it: two documents and the standard table's
// window are open, the first document is calculated from its load-case grid
// (the dialog's OK, the progress window that disables the main window while
// the run lasts), once without and once with automatic sizing. When the
// progress window is gone the desktop gives the main window its activation
// back, and the main window gives the focus back to that document's window,
// not to the first control of another document or of the table.

#include <gtest/gtest.h>

#include "framework/data/VnRecordList.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/UserInput.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoBerRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using ActiveWindowTest = PelmoAppTest;

}  // namespace

TEST_F(ActiveWindowTest, TheCalculatedDocumentStaysActiveInFrontWithItsFocus) {
  CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
  ASSERT_NE(table, nullptr);
  m_app->ActivateTable(table);
  m_app->Frame()->SendMessage(WM_COMMAND, 26208, 0);  // the table window shown
  ProcessPendingEvents();
  CVnPelmoDoc* calculated = NewDocument();
  CVnPelmoDoc* other = NewDocument();
  ASSERT_TRUE(calculated && other);

  // 48 x 73 of the standard table, 3000 mm, N -20, My 3, Vz 5: too small.
  CPelmoAnalVnRec* root = calculated->GetPelmoRoot();
  CProLibProfilTabell* sawn = table->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW");
  ASSERT_TRUE(root->GetGeometry()->SelectProfil(static_cast<CProLibProfil*>(sawn->GetRecordAt(3))));
  SetLengths(root->GetMember());
  CVnRecordList* cases = root->GetLoadCaseList();
  static_cast<CTreKapTverrRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)))
      ->SetForces(-20, 0, 3, 5, 0);

  // The user brings the document's window to the front and clicks into its
  // load-case grid.
  ActivateWindow(m_app->Frame());
  m_app->Frame()->MDIActivate(FrameOf(calculated));
  Command(calculated, CPelmo3WaySplitter::kShowLoadCases);
  CSpreadControl* grid = TopGrid(calculated);
  ASSERT_NE(grid, nullptr);
  CRect cells;
  grid->GetClientRect(&cells);
  SimulateClick(grid, CPoint(cells.Width() / 2, 30));
  ProcessEvents(50);
  ASSERT_EQ(GetFocusWindow(), grid);

  for (const BOOL sizing : {FALSE, TRUE}) {
    SCOPED_TRACE(sizing ? "with sizing" : "without sizing");
    root->GetCalculationList()->GetRecordAt(0)->SetBool(sizing, CPelmoBerRec::kColAutoSizing);
    const std::string before = root->GetGeometry()->GetString(CTGeomVnRec::kColName);
    {
      // OK as its button gives it, once the dialog runs.
      CScopedHook ok(&CDialog::SetModalHook,
                     [](CDialog& dialog) { dialog.PostMessage(WM_COMMAND, IDOK, 0); });
      Command(calculated, 26080);
    }
    ProcessEvents(100);
    ASSERT_TRUE(calculated->GetCalcFlags() & CPelmoAnalVnRec::kResultsValid);
    EXPECT_EQ(root->GetGeometry()->GetString(CTGeomVnRec::kColName) != before, sizing != FALSE);
    // The progress window is gone: the desktop activates the main window.
    ActivateWindow(m_app->Frame());
    ProcessEvents(100);
    CMDIChildWnd* active = m_app->Frame()->MDIGetActive();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetActiveDocument(), calculated);
    EXPECT_TRUE(ShowsInFront(m_app->Frame(), FrameOf(calculated)));
    EXPECT_EQ(GetFocusWindow(), grid) << "the focus is where the user left it";
    Grab(FrameOf(calculated), sizing ? "active-after-sizing" : "active-after-calculation");
  }
}
