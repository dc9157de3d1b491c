// The design document that was calculated stays the active window and in
// front with its results: two design documents and the standard table's
// window are open, the first one is designed with automatic sizing from its
// spans grid (the dialog's OK, the progress window that disables the main
// window while the run lasts); its window then shows the design summary in
// place of the grid (the summary of the section forces). When the progress window is gone the desktop gives
// the main window its activation back: the focus goes to that document's window, not to the first control of
// the table's window. The main window is grabbed to /tmp/h42.

#include <gtest/gtest.h>

#include <string>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/FeltKreftKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "programs/VNKALB/views/KnuteOpplKalbAlfaView.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

using ActiveWindowTest = DesignWindowTest;

}  // namespace

TEST_F(ActiveWindowTest, TheDesignedDocumentStaysActiveAndInFrontWithItsResults) {
  m_app->Frame()->SendMessage(WM_COMMAND, 26208, 0);  // the table window shown
  ProcessPendingEvents();
  CVnKalbroDoc* designed = NewDesignDocument();
  ASSERT_NE(designed, nullptr);
  CKalbroModelBuilder model;
  model.SetDocument(designed);
  ASSERT_NE(NewDesignDocument(), nullptr);
  // GL32h, 115 x 225 of the standard table on two spans of 6000 mm under
  // 10 kN/m: too small, sizing moves on.
  model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  CTreGeomKBRec* section = model.AddSection(30, StandardProfil("//STD/NOR/TIM/R/GLUE", "115x225"));
  model.MakeBeam({6000.0, 6000.0}, section);
  model.AddCombination(0, model.AddUniformCase(3, 10.0), 1.0, 1.0);
  model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
  model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColSizing);

  // The user brings the document's window to the front and clicks into its
  // spans grid.
  ActivateWindow(m_app->Frame());
  m_app->Frame()->MDIActivate(FrameOf(designed));
  FrameOf(designed)->SendMessage(WM_COMMAND, CLodvi3WaySplitter::kShowMainGeometry, 0);
  ProcessPendingEvents();
  auto* geometry = dynamic_cast<CKnuteOpplKalbAlfaView*>(FrameOf(designed)->GetTopView());
  ASSERT_NE(geometry, nullptr);
  SimulateClick(geometry->GetSpanGrid(), CPoint(60, 30));
  ProcessEvents(50);
  ASSERT_EQ(GetFocusWindow(), geometry->GetSpanGrid());

  {
    // OK as its button gives it, once the dialog runs.
    int shown = 0;
    CDialog::SetModalHook([&](CDialog& dialog) {
      ++shown;
      dialog.PostMessage(WM_COMMAND, IDOK, 0);
    });
    FrameOf(designed)->SendMessage(WM_COMMAND, 26080, 0);
    CDialog::SetModalHook(nullptr);
    ASSERT_EQ(shown, 1);
  }
  ProcessEvents(100);
  ASSERT_TRUE(designed->GetCalcFlags() & KalbroCalcFlags::kDesignDone);
  EXPECT_NE(section->GetString(CTGeomVnRec::kColName), "115x225") << "sized";
  EXPECT_NE(dynamic_cast<CFeltKreftKBAlfaView*>(FrameOf(designed)->GetTopView()), nullptr) << "the summary";

  // The progress window is gone: the desktop activates the main window.
  ActivateWindow(m_app->Frame());
  ProcessEvents(100);
  CMDIChildWnd* active = m_app->Frame()->MDIGetActive();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetActiveDocument(), designed);
  EXPECT_TRUE(ShowsInFront(m_app->Frame(), FrameOf(designed)));
  CWnd* focus = GetFocusWindow();
  EXPECT_TRUE(focus && (focus == FrameOf(designed) || FrameOf(designed)->IsChild(focus)))
      << "the focus is in the designed document's window";
  CWindowImage picture;
  if (picture.Grab(m_app->Frame())) CViewShots().Save(picture, "kalbro-active-after-sizing.png");
}
