// The graphics dialogs as a user meets them: the options of a draw view
// (909), opened with a double click on the ruler, with its limits, its
// hidden crosshair box and its refusal of a bad number; and the colours of
// the graphics (910), whose entries open the colour dialog, and whose OK
// saves the colours and repaints the views of every open document.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/graphics/GrafikkFargerDialog.h"
#include "framework/ui/graphics/GrafikkOpsjonerDialog.h"
#include "framework/ui/tests/graphics/GraphicTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/ColorDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"

namespace {

// A view that notes the repaint requests of the colours.
class CColourProbeView : public CView {
 public:
  void OnDraw(CDC*) override {}
  int repaints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == VNM_COLORSCHANGED) ++repaints;
    return CView::WindowProc(message, wParam, lParam);
  }
};

class GraphicsDialogsTest : public GraphicWindowTest {
 protected:
  // The hook and the responder are static and outlive a test, while the lambdas set here capture
  // the test's local variables by reference. They are cleared before the base class closes the
  // windows, so that no later dialog can call into a finished test.
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CColorDialog::SetResponder(nullptr);
    GraphicWindowTest::TearDown();
  }
  // Shows the dialog the hook got and makes it the active window.
  static void ShowAndActivate(CDialog& d) {
    // PressKey names no window, so the dialog must be shown and active before a test sends it
    // keys.
    d.ShowWindow(SW_SHOW);
    ActivateWindow(&d);
  }
};

}  // namespace

// The checks on the dialog run inside the modal hook, in three attempts with Enter: "abc" and 500
// are refused, 150 is accepted. The effects on the view and the collected messages are checked
// after the dialog has closed. A failed ASSERT in the hook leaves only the lambda, so the checks
// below it still run.
TEST_F(GraphicsDialogsTest, ADoubleClickOnTheRulerOpensTheViewsOptionsWithItsLimits) {
  ASSERT_NE(OpenWindow(), nullptr);
  CRulerTestView* view = m_frame->View();
  view->SetCrosshairVisible(TRUE);
  int opened = 0;
  CDialog::SetModalHook([&](CDialog& d) {
    ++opened;
    EXPECT_EQ(d.GetTemplateId(), 909u);
    auto* zoom = dynamic_cast<CVnEdit*>(d.GetDlgItem(CGrafikkOpsjonerDialog::kZoom));
    auto* grid = dynamic_cast<CVnEdit*>(d.GetDlgItem(CGrafikkOpsjonerDialog::kGridSpacing));
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(zoom->GetEditData().GetFloatMin(), 25.0f);
    EXPECT_FLOAT_EQ(zoom->GetEditData().GetFloatMax(), 400.0f);
    EXPECT_FLOAT_EQ(grid->GetEditData().GetFloatMin(), 1.0f);
    EXPECT_FLOAT_EQ(grid->GetEditData().GetFloatMax(), 9999.0f);
    EXPECT_EQ(d.GetDlgItemText(CGrafikkOpsjonerDialog::kZoom), "100");
    // The crosshair box is hidden and carries the view's value.
    CWnd* crosshair = d.GetDlgItem(CGrafikkOpsjonerDialog::kShowCrosshair);
    ASSERT_NE(crosshair, nullptr);
    // The control's own style bit is tested because the dialog itself is not shown yet, so asking
    // whether the box is visible on screen would tell nothing about the box.
    EXPECT_FALSE(crosshair->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(d.IsDlgButtonChecked(CGrafikkOpsjonerDialog::kShowCrosshair), 1u);
    EXPECT_EQ(d.IsDlgButtonChecked(CGrafikkOpsjonerDialog::kShowRulers), 1u);
    // The view's crosshair was switched on above. Clearing the hidden box gives the dialog a
    // different value to hand back, which the last check of the test looks for.
    d.CheckDlgButton(CGrafikkOpsjonerDialog::kShowCrosshair, 0);
    ShowAndActivate(d);
    // A zoom that is not a number: the dialog stays, on that field.
    d.SetDlgItemText(CGrafikkOpsjonerDialog::kZoom, "abc");
    PressKey(VK_RETURN);

    EXPECT_FALSE(d.IsDialogEnded());
    EXPECT_EQ(GetFocusWindow(), zoom);
    // One over the limit: the same.
    d.SetDlgItemText(CGrafikkOpsjonerDialog::kZoom, "500");
    PressKey(VK_RETURN);
    EXPECT_FALSE(d.IsDialogEnded());
    EXPECT_EQ(GetFocusWindow(), zoom);
    d.SetDlgItemText(CGrafikkOpsjonerDialog::kZoom, "150");
    PressKey(VK_RETURN);
    EXPECT_TRUE(d.IsDialogEnded());
    // Reached only when the accepted value did not close the dialog; ending it here lets the test
    // finish with a failure instead of leaving the dialog open.
    if (!d.IsDialogEnded()) d.EndDialog(IDCANCEL);
  });
  CRect client;
  m_frame->GetHorzRulerBar()->GetClientRect(&client);
  SimulateMouseDoubleClick(m_frame->GetHorzRulerBar(), CPoint(40, client.Height() / 2));
  // The dialog may open only after the simulated double click has returned, so events are
  // processed until the hook has counted it.
  ProcessEventsUntil([&] { return opened > 0; });
  EXPECT_EQ(opened, 1);
  // One message for each refused entry, "abc" and then 500; the accepted 150 adds none.
  ASSERT_EQ(m_app->messages.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the message and leaves the rest of its text free.
  EXPECT_EQ(m_app->messages[0].rfind(
                "Feltet «Zoom» tar ikke imot «abc».\nKan ikke konvertere \"abc\" til flyttall.", 0),
            0u)
      << m_app->messages[0];
  EXPECT_NE(m_app->messages[1].find("25"), std::string::npos) << m_app->messages[1];
  EXPECT_NE(m_app->messages[1].find("400"), std::string::npos) << m_app->messages[1];
  // The field holds percent and the view a factor: 150 becomes 1.5.
  EXPECT_FLOAT_EQ(view->GetZoom(), 1.5f);
  EXPECT_FALSE(view->IsCrosshairVisible()) << "the hidden box's value came back";
}

// Both fields are changed before Cancel, so a dialog that applied them anyway would leave the zoom
// at 2.0 and the ruler hidden. The command goes straight to the view, without the ruler.
TEST_F(GraphicsDialogsTest, CancelInTheOptionsChangesNothing) {
  ASSERT_NE(OpenWindow(), nullptr);
  CRulerTestView* view = m_frame->View();
  CDialog::SetModalHook([&](CDialog& d) {
    d.SetDlgItemText(CGrafikkOpsjonerDialog::kZoom, "200");
    d.CheckDlgButton(CGrafikkOpsjonerDialog::kShowRulers, 0);
    dynamic_cast<CButton*>(d.GetDlgItem(IDCANCEL))->Click();
    if (!d.IsDialogEnded()) d.EndDialog(IDCANCEL);
  });
  view->SendMessage(WM_COMMAND, MAKEWPARAM(CVnDrawView::kCmdOptions, 0), 0);
  EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
  EXPECT_TRUE(m_frame->GetHorzRulerBar()->IsVisible());
}

namespace {

// Adds three colours and two documents under separate templates, so that a repaint reaching only
// the first template is noticed. The templates own the documents and m_docs only points to them;
// the views are members of the fixture.
class ColoursDialogTest : public GraphicsDialogsTest {
 protected:
  void SetUp() override {
    GraphicsDialogsTest::SetUp();
    m_app->m_nColorCount = 3;
    // The names are numbered in sequence from here, so the list entry with index 1 has the string
    // 27313.
    m_app->m_nFirstColorNameId = 27312;  // three names of the string table
    m_app->m_colors = {RGB(200, 0, 0), RGB(0, 150, 0), RGB(0, 0, 100)};
    // One open document of each of two templates, each with a view.
    for (int t = 0; t < 2; ++t) {
      auto docTemplate =
          std::make_unique<CVnMultiDocTemplate>(3 + t, RUNTIME_CLASS(CShellTestDocument),
                                                RUNTIME_CLASS(CVnMDIChildWnd), RUNTIME_CLASS(CShellTestView));
      CDocTemplate* added = docTemplate.get();
      m_app->AddDocTemplate(std::move(docTemplate));
      auto made = std::make_unique<CShellTestDocument>();
      m_docs[t] = made.get();
      added->AddDocument(std::move(made));
      ASSERT_TRUE(m_views[t].Create(nullptr, "Tegning", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 0));
      m_docs[t]->AddView(&m_views[t]);
    }
  }
  // The views are detached and destroyed before the base class frees the application, so no
  // document is left pointing to a view of this fixture. The null check covers a SetUp that
  // stopped before both documents were made.
  void TearDown() override {
    for (int t = 0; t < 2; ++t) {
      if (m_docs[t]) m_docs[t]->RemoveView(&m_views[t]);
      m_views[t].DestroyWindow();
    }
    GraphicsDialogsTest::TearDown();
  }
  // The centre of a list entry.
  static CPoint EntryPoint(CListBox* list, int index) {
    CRect r;
    EXPECT_EQ(list->GetItemRect(index, &r), 0);
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  CShellTestDocument* m_docs[2] = {};
  CColourProbeView m_views[2];
};

}  // namespace

// The responder answers in place of the user and proposes the same new colour each time, so only
// its return value decides whether the entry changes. That value is captured by reference: it is
// IDCANCEL for the double click and becomes IDOK before the edit button is clicked.
TEST_F(ColoursDialogTest, ADoubleClickedColourOpensTheColourDialogAndOkSavesAndRepaints) {
  std::vector<COLORREF> offered;
  int answer = IDCANCEL;
  CColorDialog::SetResponder([&](CColorDialog& d) {
    // The colour is noted before the next line replaces it, so the list holds what the dialog was
    // opened with.
    offered.push_back(d.GetColor());
    d.SetCurrentColor(RGB(10, 20, 30));
    return answer;
  });
  COLORREF sampleBefore = 0, sampleAfterCancel = 0, sampleAfterOk = 0;
  CDialog::SetModalHook([&](CDialog& d) {
    ASSERT_EQ(d.GetTemplateId(), 910u);
    auto& dialog = dynamic_cast<CGrafikkFargerDialog&>(d);
    auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(CGrafikkFargerDialog::kColourList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetText(1), LoadString(27313));
    EXPECT_EQ(list->GetCurSel(), 0) << "the first entry is selected";
    ShowAndActivate(d);
    CWnd* sample = d.GetDlgItem(CGrafikkFargerDialog::kSample);
    CRect s;
    sample->GetClientRect(&s);
    // Pending events are processed first so that the sample has been repainted before its picture
    // is taken. The middle pixel keeps clear of any border.
    auto sampleColour = [&] {
      ProcessPendingEvents();
      CWindowImage image;
      EXPECT_TRUE(image.Grab(sample));
      return image.GetPixel(s.Width() / 2, s.Height() / 2);
    };
    EXPECT_EQ(sampleColour(), RGB(200, 0, 0));
    // The second name, double-clicked: Cancel in the colour dialog keeps it.
    SimulateMouseDoubleClick(list, EntryPoint(list, 1));
    ProcessPendingEvents();
    EXPECT_EQ(list->GetCurSel(), 1);
    sampleBefore = sampleColour();
    EXPECT_EQ(dialog.GetColours()[1], RGB(0, 150, 0));
    sampleAfterCancel = sampleColour();
    // "Rediger..." and OK there: the entry takes the colour.
    answer = IDOK;
    dynamic_cast<CButton*>(d.GetDlgItem(CGrafikkFargerDialog::kEdit))->Click();
    EXPECT_EQ(dialog.GetColours()[1], RGB(10, 20, 30));
    sampleAfterOk = sampleColour();
    dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
    if (!d.IsDialogEnded()) d.EndDialog(IDCANCEL);
  });
  m_main->SendMessage(WM_COMMAND, MAKEWPARAM(26074, 0), 0);
  // The second opening still offers RGB(0, 150, 0), which shows that the cancelled one left the
  // entry unchanged.
  EXPECT_EQ(offered, (std::vector<COLORREF>{RGB(0, 150, 0), RGB(0, 150, 0)}));
  EXPECT_EQ(sampleBefore, RGB(0, 150, 0));
  EXPECT_EQ(sampleAfterCancel, RGB(0, 150, 0));
  EXPECT_EQ(sampleAfterOk, RGB(10, 20, 30));
  // Only the edited entry differs from the colours set in SetUp.
  EXPECT_EQ(m_app->m_colors, (std::vector<COLORREF>{RGB(200, 0, 0), RGB(10, 20, 30), RGB(0, 0, 100)}));
  EXPECT_EQ(CAppUserFile().ReadColour(1, 0), RGB(10, 20, 30)) << "saved for the user";
  EXPECT_EQ(m_views[0].repaints, 1);
  EXPECT_EQ(m_views[1].repaints, 1) << "the second template's document too";
}

// Here the colour dialog is accepted and the outer dialog cancelled, so the edit must stay in the
// dialog's own copy. No entry is picked, so the edit applies to the one selected at the start,
// index 0, and that is the colour checked afterwards.
TEST_F(ColoursDialogTest, CancelKeepsTheColoursAndRepaintsNothing) {
  CColorDialog::SetResponder([&](CColorDialog& d) {
    d.SetCurrentColor(RGB(10, 20, 30));
    return IDOK;
  });
  CDialog::SetModalHook([&](CDialog& d) {
    dynamic_cast<CButton*>(d.GetDlgItem(CGrafikkFargerDialog::kEdit))->Click();
    dynamic_cast<CButton*>(d.GetDlgItem(IDCANCEL))->Click();
    if (!d.IsDialogEnded()) d.EndDialog(IDCANCEL);
  });
  m_app->EditColors();
  EXPECT_EQ(m_app->m_colors[0], RGB(200, 0, 0));
  EXPECT_EQ(m_views[0].repaints, 0);
  EXPECT_EQ(m_views[1].repaints, 0);
}
