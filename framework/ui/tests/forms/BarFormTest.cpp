// The tool bar and the dialog bar as forms: their children become framework
// controls that write to bound records, they answer the controls' form
// messages from their form data (never deferring a store), a focused
// control's status text shows in the status bar, and their controls go
// with their windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/data/VnMessages.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/VnDialogBar.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/VnToolBar.h"
#include "framework/ui/VnWinApp.h"
#include "framework/ui/controls/ListComboBox.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/tests/forms/FormTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/UserInput.h"

namespace {

constexpr UINT kBarForm = 31004;
constexpr const char* kBarTemplate = R"(
DIALOG 31004 "Linje"
  FONT 8 "MS Sans Serif"
  RECT 0 0 200 20
  CONTROL Static -1 "&Verdi:" 4 5 30 8
  CONTROL Edit 401 "" 40 3 50 12 BORDER TABSTOP
  CONTROL Edit 403 "" 100 3 50 12 BORDER TABSTOP
END

DIALOG 31005 "Verktøy"
  FONT 8 "MS Sans Serif"
  RECT 0 0 200 14
  CONTROL ComboBox 402 "" 120 1 60 60 DROPDOWNLIST TABSTOP
END
)";

class BarFormTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    ASSERT_TRUE(CDialogTemplate::AddTemplates(kBarTemplate));
    // The status texts of focused controls are on (option 4).
    m_app = std::make_unique<CVnWinApp>(15, 1, CVnWinApp::kOptionStatusPrompt);
    auto frame = std::make_unique<CVnMDIFrameWnd>();
    ASSERT_TRUE(frame->Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 400)));
    m_frame = frame.get();
    m_app->SetMainFrame(std::move(frame));
    ASSERT_TRUE(m_frame->m_wndStatusBar.Create(m_frame));
    const UINT panes[] = {ID_SEPARATOR};
    ASSERT_TRUE(m_frame->m_wndStatusBar.SetIndicators(panes, 1));
    ASSERT_TRUE(m_frame->m_wndToolBar.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(m_dialogBar.Create(m_frame, kBarForm, CBRS_TOP, 0xE805));
    m_frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(ActivateWindow(m_frame));
  }
  void TearDown() override {
    if (m_dialogBar.m_hWnd) m_dialogBar.DestroyWindow();
    m_frame->DestroyWindow();
    m_app.reset();
    FormFixture::TearDown();
  }
  std::string Status() { return m_frame->m_wndStatusBar.GetPaneText(0); }

  CFormDocument m_document;
  CFormSpreadInfo m_info{m_document};
  std::unique_ptr<CVnWinApp> m_app;
  CVnMDIFrameWnd* m_frame = nullptr;
  CVnDialogBar m_dialogBar;
};

}  // namespace

TEST_F(BarFormTest, TheDialogBarsEditsAreTypedBoundAndWriteWhenTheFocusLeaves) {
  CVnFormData& form = m_dialogBar.GetFormData();
  auto* edit = dynamic_cast<CVnEdit*>(form.FindControl(401));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetFlags() & CVnEdit::kFormDialogBar, CVnEdit::kFormDialogBar);
  ASSERT_TRUE(form.BindSpreadInfo(401, &m_info, kFcInt));
  form.RefreshControls();
  EXPECT_EQ(edit->GetWindowText(), "0");
  edit->SetFocus();
  edit->SetSel(0, -1);
  TypeText("7x");
  EXPECT_EQ(edit->GetWindowText(), "7") << "the letter is refused";
  m_dialogBar.GetDlgItem(403)->SetFocus();
  EXPECT_EQ(m_document.Record()->m_int, 7);
  EXPECT_EQ(m_document.GetUndoList()->GetUndoCount(), 1);
  // A bar never defers a store, whatever its flags say.
  form.ModifyFlags(0, CVnFormData::kDeferredStore);
  edit->SetFocus();
  edit->SetSel(0, -1);
  TypeText("9");
  m_dialogBar.GetDlgItem(403)->SetFocus();
  EXPECT_EQ(m_document.Record()->m_int, 9);
  // Its controls go with its window.
  m_dialogBar.DestroyWindow();
  EXPECT_EQ(form.GetControlCount(), 0);
  EXPECT_TRUE(form.HasFlag(CVnFormData::kAttachPending));
}

TEST_F(BarFormTest, AListComboOnTheToolBarWritesTheChosenText) {
  // The program places its windows on the bar, then the bar makes them
  // framework controls.
  CVnToolBar& bar = m_frame->m_wndToolBar;
  CDialogTemplate tools;
  ASSERT_TRUE(tools.Load(31005));
  const auto placed = BuildDialogControls(&bar, tools);
  bar.AttachControls();
  auto* choice = dynamic_cast<CListComboBox*>(bar.GetFormData().FindControl(402));
  ASSERT_NE(choice, nullptr);
  for (const char* text : {"C24", "C30"}) choice->AddString(text);
  ASSERT_TRUE(bar.GetFormData().BindSpreadInfo(402, &m_info, kFcText));
  choice->SetFocus();
  PressKey(VK_DOWN);
  EXPECT_EQ(m_document.Record()->m_text, "C24");
  PressKey(VK_DOWN);
  EXPECT_EQ(m_document.Record()->m_text, "C30");
  EXPECT_EQ(m_document.GetUndoList()->GetUndoCount(), 2);
  bar.DestroyWindow();
  EXPECT_EQ(bar.GetFormData().GetControlCount(), 0) << "detached with the bar";
}

// Both bars answer the form messages from their form data; the focus
// report only shows the status text: an id's own string, for the standard
// buttons 1-7 the strings from 27062, else "Trykk F1 for hjelp".
TEST_F(BarFormTest, BothBarsAnswerTheFormMessagesFromTheirFormData) {
  struct Bar {
    CWnd* window;
    CVnFormData* form;
  } bars[] = {{&m_frame->m_wndToolBar, &m_frame->m_wndToolBar.GetFormData()},
              {&m_dialogBar, &m_dialogBar.GetFormData()}};
  for (const Bar& b : bars) {
    SCOPED_TRACE(b.window == &m_dialogBar ? "dialog bar" : "tool bar");
    EXPECT_EQ(b.window->SendMessage(VNM_ISMODIFIED), 0);
    EXPECT_EQ(b.window->SendMessage(VNM_SETMODIFIED, 1, 0), 0);
    EXPECT_EQ(b.window->SendMessage(VNM_ISMODIFIED), 1);
    b.window->SendMessage(VNM_SETMODIFIED, 0, 0);
    EXPECT_EQ(b.window->SendMessage(VNM_ISMODIFIED), 0);
    EXPECT_EQ(b.window->SendMessage(VNM_INPUTREJECTED), 1) << "a beep";
    EXPECT_EQ(b.window->SendMessage(VNM_ISVALIDATING), 0);
    b.form->ModifyFlags(0, CVnFormData::kValidating);
    EXPECT_EQ(b.window->SendMessage(VNM_ISVALIDATING), 1);
    EXPECT_EQ(b.window->SendMessage(VNM_VALIDATE, 0, 0), 1) << "a validation while one runs";
    b.form->ModifyFlags(CVnFormData::kValidating, 0);
    b.form->ModifyFlags(0, CVnFormData::kDeferredStore | CVnFormData::kQuietCommit);
    EXPECT_EQ(b.window->SendMessage(VNM_ISSTOREDEFERRED), 0);
    EXPECT_EQ(b.window->SendMessage(VNM_ISQUIETCOMMIT), 0);
    b.form->ModifyFlags(CVnFormData::kDeferredStore | CVnFormData::kQuietCommit, 0);
    b.window->SendMessage(VNM_ADDCALCFLAGS, 0x24);
    EXPECT_EQ(b.form->GetCalcFlags(), 0x24u);
    EXPECT_EQ(b.window->SendMessage(VNM_REPLACESOURCE), 0);
    EXPECT_EQ(b.window->SendMessage(VNM_DISCONNECTSOURCE), 0);
    // The status texts.
    b.window->SendMessage(VNM_CONTROLFOCUS, IDOK, 1);
    EXPECT_EQ(Status(), LoadString(27062));
    b.window->SendMessage(VNM_CONTROLFOCUS, IDNO, 1);
    EXPECT_EQ(Status(), "Svar nei på spørsmålet");
    b.window->SendMessage(VNM_CONTROLFOCUS, 27138, 1);
    EXPECT_EQ(Status(), LoadString(27138));
    const std::string own = "Verdien på linjen";
    b.window->SendMessage(VNM_CONTROLFOCUS, 0, reinterpret_cast<LPARAM>(own.c_str()));
    EXPECT_EQ(Status(), own);
    b.window->SendMessage(VNM_CONTROLFOCUS, 401, 1);
    EXPECT_EQ(Status(), "Trykk F1 for hjelp");
  }
  // A control that takes the focus reports it.
  m_frame->SetMessageText(0, reinterpret_cast<LPARAM>("annet"), FALSE);
  m_dialogBar.GetDlgItem(401)->SetFocus();
  EXPECT_EQ(Status(), "Trykk F1 for hjelp");
}
