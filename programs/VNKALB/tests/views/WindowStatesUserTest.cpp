// VNKALB's windows as a new user meets them: the first document window
// opens maximised and so do the next ones; closing the active one leaves
// the one before it active and maximised; not maximised, the others stay
// where they were. A form pane lower than its form scrolls to every control
// ("Generer kombinasjoner" below the combinations). The calculation dialog
// shows its boxes with every text whole and no marks beside them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/ui/dialogs/KombGenererDial.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KombinasjonerKBListView.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

class WindowStatesUserTest : public DesignWindowTest {
 protected:
  // "Modell → Statikk": a new statics document in its window; the window.
  CMDIChildWnd* NewStatics() {
    m_app->Frame()->SendMessage(WM_COMMAND, 32784, 0);
    ProcessPendingEvents();
    return m_app->Frame()->MDIGetActive();
  }
  static bool Maximized(CMDIChildWnd* child) {
    WINDOWPLACEMENT p;
    return child->GetWindowPlacement(&p) && p.showCmd == static_cast<UINT>(SW_SHOWMAXIMIZED);
  }
  static CRect Place(CMDIChildWnd* child) {
    CRect r;
    child->GetWindowRect(&r);
    return r;
  }
  // "Fil → Lukk" in the active window (its document unchanged).
  void CloseActive() {
    m_app->Frame()->SendMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
    ProcessPendingEvents();
  }

  CKalbroModelBuilder m_model;
};

}  // namespace

TEST_F(WindowStatesUserTest, ClosingAWindowKeepsTheOthersAsTheyWere) {
  CMainFrame* main = m_app->Frame();
  CMDIChildWnd* first = NewStatics();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Maximized(first)) << "the first window opens maximised";
  CMDIChildWnd* second = NewStatics();
  CMDIChildWnd* third = NewStatics();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(third, nullptr);
  BOOL maximized = FALSE;
  EXPECT_EQ(main->MDIGetActive(&maximized), third);
  EXPECT_TRUE(maximized) << "opened maximised as the active one was";
  CWindowImage picture;
  ASSERT_TRUE(picture.Grab(main));
  CViewShots().Save(picture, "VNKALB-three-windows.png");

  CloseActive();
  EXPECT_EQ(main->GetChildFrames().size(), 3u) << "two documents and the hidden table";
  EXPECT_EQ(main->MDIGetActive(&maximized), second) << "the one active before";
  EXPECT_TRUE(maximized) << "still maximised";
  CloseActive();
  EXPECT_EQ(main->MDIGetActive(&maximized), first);
  EXPECT_TRUE(maximized);

  // Not maximised: the windows keep their places when one closes.
  first->MDIRestore();
  ProcessPendingEvents();
  CMDIChildWnd* fourth = NewStatics();
  ASSERT_NE(fourth, nullptr);
  EXPECT_FALSE(Maximized(fourth)) << "the active one was not maximised";
  const CRect firstPlace = Place(first);
  CloseActive();
  EXPECT_EQ(main->MDIGetActive(&maximized), first);
  EXPECT_FALSE(maximized);
  EXPECT_EQ(Place(first), firstPlace);
  EXPECT_TRUE(m_app->messages.empty());
}

// The combinations' form in a pane lower than the form: the pane scrolls,
// and the button below the table is reached and clicked.
TEST_F(WindowStatesUserTest, AFormPaneLowerThanItsFormScrollsToEveryControl) {
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  CLodvi3WaySplitter* frame = FrameOf(document);
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, 32806, 0);
  ProcessPendingEvents();
  auto* form = dynamic_cast<CKombinasjonerKBListView*>(frame->GetTopView());
  ASSERT_NE(form, nullptr);
  // The user drags the split up until the upper pane is low.
  frame->GetInnerSplitter().SetRowInfo(0, 120, 10);
  frame->GetInnerSplitter().RecalcLayout();
  ProcessPendingEvents();
  CRect client;
  form->GetClientRect(&client);
  ASSERT_LT(client.Height(), form->GetTemplatePixelSize().cy) << "the pane is lower than the form";
  CWnd* button = form->GetDlgItem(CKombinasjonerKBListView::kGenerateButton);
  ASSERT_NE(button, nullptr);
  auto inSight = [&](CWnd* control) {
    CRect r, shown;
    control->GetWindowRect(&r);
    form->ScreenToClient(&r);
    form->GetClientRect(&client);
    return shown.IntersectRect(r, client) && shown == r;
  };
  EXPECT_FALSE(inSight(button)) << "below the pane's edge at first";
  CWindowImage picture;
  ASSERT_TRUE(picture.Grab(frame));
  CViewShots shots;
  shots.Save(picture, "VNKALB-short-combinations-pane.png");

  // Every control comes into sight (its middle) at the top or at the end
  // of the scroll; the button comes whole at the end.
  std::vector<CWnd*> controls;
  for (CWnd* child = form->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    if (child->IsWindowVisible()) controls.push_back(child);
  }
  ASSERT_GE(controls.size(), 3u) << "the tool bar, the table and the button";
  std::vector<bool> seen(controls.size(), false);
  for (double at : {0.0, 1.0}) {
    ASSERT_TRUE(SimulateThumbDrag(form, at)) << "the form's scroll bar";
    ProcessPendingEvents();
    form->GetClientRect(&client);
    for (size_t i = 0; i < controls.size(); ++i) {
      CRect r;
      controls[i]->GetWindowRect(&r);
      form->ScreenToClient(&r);
      seen[i] = seen[i] || client.PtInRect(r.CenterPoint());
    }
  }
  for (size_t i = 0; i < controls.size(); ++i)
    EXPECT_TRUE(seen[i]) << "control " << controls[i]->GetDlgCtrlID() << " never in sight";
  ASSERT_TRUE(inSight(button)) << "at the end of the scroll";
  ASSERT_TRUE(picture.Grab(frame));
  shots.Save(picture, "VNKALB-short-combinations-pane-scrolled.png");

  UINT opened = 0;
  CDialog::SetModalHook([&opened](CDialog& d) {
    opened = d.GetTemplateId();
    d.EndDialog(IDCANCEL);
  });
  SimulateClick(button, CPoint(5, 5));
  ProcessPendingEvents();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(opened, CKombGenererDial::kDialogId) << "the click reached the button";
}

// After a calculation the dialog "Beregninger" shows its check boxes and
// nothing beside them, every text whole.
TEST_F(WindowStatesUserTest, TheCalculationDialogShowsNoMarksBesideItsBoxes) {
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  m_model.SetDocument(document);
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, Glulam()));
  CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
  m_model.AddCombination(0, snow, 1.0, 1.0);
  m_model.AddCombination(1, snow, 1.0, 1.0);
  kalbro_user::CalculateWithDesign(m_app->Frame());
  ASSERT_EQ(document->GetCalcFlags(),
            BeamCalcFlags::kStaticsDone | BeamCalcFlags::kDeflectionsDone | KalbroCalcFlags::kDesignDone);

  CWindowImage picture;
  std::vector<CRect> beside;
  std::vector<std::string> clipped = {"not shown"};
  OnNextModalWindow([&] {
    ProcessEvents(100);
    auto* dialog = dynamic_cast<CKalbrBerDial*>(CWnd::GetActiveWindow());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(picture.GrabActiveWindow());
    clipped = GetActiveWindowClippedTexts();
    for (int box : {CKalbrBerDial::kStaticsBox, CKalbrBerDial::kDeflectionsBox, CKalbrBerDial::kDesignBox}) {
      CRect r;
      dialog->GetDlgItem(box)->GetWindowRect(&r);
      dialog->ScreenToClient(&r);
      // From the label's end to just inside the group's frame.
      beside.emplace_back(r.right + 1, r.top, r.right + 30, r.bottom);
    }
    ClickActiveWindowButton("Avbryt");
  });
  m_app->Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  ProcessPendingEvents();
  CViewShots().Save(picture, "VNKALB-dialog-506-computed.png");
  EXPECT_EQ(clipped, std::vector<std::string>{});
  ASSERT_EQ(beside.size(), 3u);
  // No ink there: a mark is drawn dark.
  for (const CRect& room : beside) {
    EXPECT_EQ(DarkPixelsIn(picture, room), 0) << "a mark beside the box at " << room.left << "," << room.top;
  }
}
