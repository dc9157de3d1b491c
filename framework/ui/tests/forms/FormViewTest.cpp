// Form views: the edit commands go to the focused control first (Ctrl+Z
// undoes an edit's own change, else the document's last step), controls
// stretch with the view, document hints become the framework's messages,
// F1 asks for the view's help; and a dialog of every control kind is used
// with the keyboard alone.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ComboEdit.h"
#include "framework/ui/controls/DropComboBox.h"
#include "framework/ui/controls/ListComboBox.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/controls/VnListBox.h"
#include "framework/ui/forms/VnFormGrid.h"
#include "framework/ui/forms/ZebAlfaFormView.h"
#include "framework/ui/tests/forms/FormTestSupport.h"
#include "platform/gui/Button.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/CreateContext.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WinApp.h"

namespace {

// The data-group view of the every-control form: the int edit shows the
// record's free int column.
class CTestAlfaView : public CZebAlfaFormView {
  DECLARE_DYNCREATE(CTestAlfaView)

 public:
  CTestAlfaView() : CZebAlfaFormView(kEveryControlForm) {}
  static CFormSpreadInfo* s_pInfo;
  int bound = 0;
  void BindControls() override {
    ++bound;
    m_formData.BindSpreadInfo(101, s_pInfo, kFcFree);
  }
  // (form id, control id, sub id) of every help request.
  std::vector<std::tuple<int, int, int>> helpShown;
  void ShowHelpInfo(CTegneInfo*, int nFormId, int, int nControlId, int nSubId) override {
    helpShown.emplace_back(nFormId, nControlId, nSubId);
  }
};

IMPLEMENT_DYNCREATE(CTestAlfaView, CZebAlfaFormView)
CFormSpreadInfo* CTestAlfaView::s_pInfo = nullptr;

constexpr const char* kEditMenu = R"(
MENU 1
  POPUP "&Rediger"
    ITEM 57643 "&Angre\tCtrl+Z"
    ITEM 57635 "Klipp &ut\tCtrl+X"
    ITEM 57634 "&Kopier\tCtrl+C"
    ITEM 57637 "&Lim inn\tCtrl+V"
    ITEM 26018 "&Endre grenser...\tCtrl+F1"
  END
END
)";

class FormViewTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    CTestAlfaView::s_pInfo = &m_info;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTestAlfaView);
    context.m_pCurrentDoc = &m_document;
    ASSERT_TRUE(
        m_frame.Create(nullptr, "Skjema", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500), nullptr, 0, &context));
    ASSERT_TRUE(ParseMenuResource(kEditMenu, 1, m_menu));
    m_frame.SetMenu(&m_menu);
    m_frame.InitialUpdateFrame(&m_document, TRUE);
    m_view = dynamic_cast<CTestAlfaView*>(m_frame.GetActiveView());
    ASSERT_NE(m_view, nullptr);
    ActivateWindow(&m_frame);
  }
  void TearDown() override {
    m_frame.DestroyWindow();
    FormFixture::TearDown();
  }
  CVnEdit* Edit(int id) { return dynamic_cast<CVnEdit*>(m_view->GetFormData().FindControl(id)); }
  // The menu's commands take their state, as at idle time; then the keys.
  void Press(UINT vk, UINT modifiers) {
    m_frame.SendMessage(WM_IDLEUPDATECMDUI);
    PressKey(vk, modifiers);
  }
  // Whether a command is enabled for the view's frame now.
  BOOL IsEnabled(UINT id) {
    struct Probe : CCmdUI {
      BOOL enabled = TRUE;
      void Enable(BOOL bOn) override {
        enabled = bOn;
        m_bEnableChanged = TRUE;
      }
    } ui;
    ui.m_nID = id;
    ui.DoUpdate(&m_frame, TRUE);
    return ui.enabled;
  }

  CFormDocument m_document;
  CFormSpreadInfo m_info{m_document};
  CFrameWnd m_frame;
  CMenu m_menu;
  CTestAlfaView* m_view = nullptr;
};

}  // namespace

TEST_F(FormViewTest, TheDataGroupViewBindsAndShowsItsControlsAtTheFirstUpdate) {
  EXPECT_EQ(m_view->bound, 1);
  EXPECT_EQ(m_view->GetHelpId(), static_cast<int>(kEveryControlForm) + 0x20000);
  EXPECT_EQ(Edit(101)->GetWindowText(), "0");
  EXPECT_EQ(m_view->GetFormData().GetControlCount(), 16);
  EXPECT_EQ(Edit(101)->GetFlags() & CVnEdit::kFormView, CVnEdit::kFormView);
}

TEST_F(FormViewTest, CtrlZUndoesTheEditsChangeElseTheDocumentsLastStep) {
  CVnEdit* edit = Edit(101);
  edit->SetFocus();
  edit->SetSel(0, -1);
  TypeText("5");
  EXPECT_TRUE(IsEnabled(ID_EDIT_UNDO)) << "the edit can undo";
  Press('Z', KEY_CONTROL);
  EXPECT_EQ(edit->GetWindowText(), "0") << "the edit's own change is undone";
  EXPECT_EQ(m_document.Record()->m_free, 0);
  EXPECT_EQ(m_document.GetUndoList()->GetUndoCount(), 0);
  // A value written and an edit with nothing to undo: the document undoes.
  edit->SetFocus();
  edit->SetSel(0, -1);
  TypeText("7");
  m_view->GetDlgItem(104)->SetFocus();
  EXPECT_EQ(m_document.Record()->m_free, 7);
  ASSERT_EQ(m_document.GetUndoList()->GetUndoCount(), 1);
  edit->SetFocus();
  EXPECT_FALSE(edit->SendMessage(VNM_CANUNDO));
  EXPECT_TRUE(IsEnabled(ID_EDIT_UNDO)) << "the document has a step";
  Press('Z', KEY_CONTROL);
  EXPECT_EQ(m_document.Record()->m_free, 0);
  EXPECT_EQ(edit->GetWindowText(), "0");
  EXPECT_EQ(m_document.GetUndoList()->GetUndoCount(), 0);
}

TEST_F(FormViewTest, EditCommandsFollowTheFocusedControl) {
  CVnEdit* edit = Edit(101);
  edit->SetFocus();
  edit->SetSel(0, -1);
  EXPECT_TRUE(IsEnabled(ID_EDIT_COPY)) << "text is selected";
  EXPECT_TRUE(IsEnabled(ID_EDIT_CUT));
  EXPECT_TRUE(IsEnabled(CVnFormView::kEditLimitsCommand)) << "an int column";
  EXPECT_FALSE(IsEnabled(CVnFormView::kInsertLineCommand)) << "no grid";
  edit->SetSel(0, 0);
  EXPECT_FALSE(IsEnabled(ID_EDIT_COPY));
  m_view->GetDlgItem(104)->SetFocus();
  EXPECT_FALSE(IsEnabled(CVnFormView::kEditLimitsCommand)) << "an unbound edit";
  // The list combo copies; it cannot change limits.
  m_view->GetDlgItem(105)->SetFocus();
  EXPECT_TRUE(IsEnabled(ID_EDIT_COPY));
  EXPECT_FALSE(IsEnabled(CVnFormView::kEditLimitsCommand));
  // Paste through the menu's key takes the first piece into the edit.
  SetClipboardText("9\t8\r\n");
  edit->SetFocus();
  edit->SetSel(0, -1);
  Press('V', KEY_CONTROL);
  EXPECT_EQ(edit->GetWindowText(), "9");
  m_view->GetDlgItem(104)->SetFocus();
  EXPECT_EQ(m_document.Record()->m_free, 9);
}

TEST_F(FormViewTest, DocumentHintsBecomeTheFrameworksMessages) {
  // The record changes without telling anyone: hint 32771 with the edit
  // refreshes that control only.
  m_document.Record()->m_free = 4;
  m_view->OnUpdate(nullptr, 0, nullptr);
  EXPECT_EQ(Edit(101)->GetWindowText(), "0") << "other hints leave the view alone";
  m_view->OnUpdate(nullptr, VNM_REFRESH, Edit(101));
  EXPECT_EQ(Edit(101)->GetWindowText(), "4");
  // 32785 sets the modified mark.
  EXPECT_EQ(m_view->SendMessage(VNM_ISMODIFIED), 0);
  m_view->OnUpdate(nullptr, VNM_SETMODIFIED, nullptr);
  EXPECT_EQ(m_view->SendMessage(VNM_ISMODIFIED), 1);
  // F1 asks the application's help for the view's context.
  struct CHelpNotingApp : CWinApp {
    CHelpNotingApp() : CWinApp("Skjematest") {}
    std::vector<std::pair<std::uintptr_t, UINT>> asked;
    BOOL WinHelp(std::uintptr_t dwData, UINT nCmd) override {
      asked.emplace_back(dwData, nCmd);
      return TRUE;
    }
  } app;
  EXPECT_EQ(m_view->SendMessage(WM_HELPHITTEST), static_cast<LRESULT>(kEveryControlForm) + 0x20000);
  EXPECT_EQ(m_view->SendMessage(WM_COMMANDHELP), TRUE);
  using Request = std::pair<std::uintptr_t, UINT>;
  EXPECT_EQ(app.asked, (std::vector<Request>{{kEveryControlForm + 0x20000u, HELP_CONTEXT}}));
}

// A control that takes the focus shows its help: the view's form and the
// control's id; the edit of a combo box counts as its combo box.
TEST_F(FormViewTest, TheFocusedControlsHelpIsShown) {
  m_view->SetHelpSource(std::make_shared<CTegneInfo>());
  m_view->GetDlgItem(104)->SetFocus();
  m_view->helpShown.clear();
  for (int id : {101, 106, 105, 109, 114}) m_view->GetDlgItem(id)->SetFocus();
  using Shown = std::tuple<int, int, int>;
  const int form = static_cast<int>(kEveryControlForm);
  EXPECT_EQ(m_view->helpShown,
            (std::vector<Shown>{
                {form, 101, 101}, {form, 106, 106}, {form, 105, 105}, {form, 109, 109}, {form, 114, 114}}));
  m_view->SetHelpSource(nullptr);
}

namespace {

// A grid standing in for the kind-19 control: it notes what the form tells it.
class CStandInGrid : public CWnd, public CVnFormGrid {
 public:
  void SetSingleGridView() override { single = TRUE; }
  BOOL single = FALSE;
  std::vector<std::pair<WPARAM, LPARAM>> sizes;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == VNM_PARENTSIZE) {
      sizes.emplace_back(wParam, lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class CStretchView : public CVnFormView {
 public:
  explicit CStretchView(UINT id) : CVnFormView(id) {}
};

class StretchTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    m_saved = CVnFormData::GetControlFactory(CVnFormData::kSpreadSheet);
    CVnFormData::RegisterControlFactory(CVnFormData::kSpreadSheet, [this](CVnFormData&, CWnd* child, int) {
      auto grid = std::make_unique<CStandInGrid>();
      if (!grid->SubclassWindow(child->m_hWnd)) return std::unique_ptr<CWnd>();
      m_grid = grid.get();
      return std::unique_ptr<CWnd>(std::move(grid));
    });
    ASSERT_TRUE(
        m_parent.Create(nullptr, "Foreldre", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
  }
  void TearDown() override {
    m_parent.DestroyWindow();
    CVnFormData::RegisterControlFactory(CVnFormData::kSpreadSheet, m_saved);
    FormFixture::TearDown();
  }
  CStandInGrid* m_grid = nullptr;
  CWnd m_parent;
  CVnFormData::ControlFactory m_saved;
};

}  // namespace

TEST_F(StretchTest, ControlsStretchWithTheViewByTheFormsBits) {
  CStretchView view(kStretchForm);
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &m_parent, 1));
  view.SendMessage(WM_INITIALUPDATE);
  ASSERT_NE(m_grid, nullptr);
  EXPECT_FALSE(view.GetFormData().HasFlag(CVnFormData::kSingleGrid)) << "an edit besides the grid";
  // No stretching: the grid hears nothing.
  view.MoveWindow(0, 0, 300, 200);
  EXPECT_TRUE(m_grid->sizes.empty());
  // Width only: the client width, 0 for the height.
  view.GetFormData().ModifyFlags(0, CVnFormData::kStretchWidth);
  view.MoveWindow(0, 0, 600, 200);
  ASSERT_FALSE(m_grid->sizes.empty());
  CRect client;
  view.GetClientRect(&client);
  EXPECT_EQ(m_grid->sizes.back().first, SIZE_RESTORED);
  EXPECT_EQ(LOWORD(m_grid->sizes.back().second), client.Width());
  EXPECT_EQ(HIWORD(m_grid->sizes.back().second), 0);
  EXPECT_FALSE(view.HasScrollBar(SB_HORZ)) << "the width is the view's";
  // Both: the view scales to fit, without bars, and passes its size.
  view.GetFormData().ModifyFlags(0, CVnFormData::kStretchHeight);
  view.MoveWindow(0, 0, 500, 400);
  EXPECT_EQ(view.GetMapMode(), MM_SCALETOFIT);
  EXPECT_FALSE(view.HasScrollBar(SB_VERT));
  EXPECT_EQ(LOWORD(m_grid->sizes.back().second), 500);
  EXPECT_EQ(HIWORD(m_grid->sizes.back().second), 400);
  view.DestroyWindow();
}

// A form stretched to its pane's height is never smaller than its
// template: in a lower pane it scrolls to the button below its grid; in a
// higher one the grid takes the room and the button moves down with the
// form's bottom, below the grid, never over it.
TEST_F(StretchTest, AStretchedFormScrollsInAPaneLowerThanItAndKeepsTheButtonBelowItsGrid) {
  CStretchView view(kListWithButtonForm);
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_parent, 1));
  view.SendMessage(WM_INITIALUPDATE);
  ASSERT_NE(m_grid, nullptr);
  view.GetFormData().ModifyFlags(0, CVnFormData::kStretchHeight);
  const CDialogTemplate* form = view.GetTemplate();
  ASSERT_NE(form, nullptr);
  const CSize least = view.GetTemplatePixelSize();
  const CRect gridPlace = DialogUnitsToPixels(*form, form->FindItem(402)->m_rect);
  const CRect buttonPlace = DialogUnitsToPixels(*form, form->FindItem(403)->m_rect);
  CWnd* button = view.GetDlgItem(403);
  ASSERT_NE(button, nullptr);
  auto buttonInView = [&] {
    CRect r;
    button->GetWindowRect(&r);
    view.ScreenToClient(&r);
    return r;
  };
  CRect client;

  // Lower than the template: a vertical bar, the form's height the
  // template's, the grid's bottom where the template has it.
  view.MoveWindow(0, 0, 400, least.cy / 2);
  EXPECT_TRUE(view.HasScrollBar(SB_VERT));
  EXPECT_EQ(view.GetTotalSize().cy, least.cy);
  ASSERT_FALSE(m_grid->sizes.empty());
  EXPECT_EQ(HIWORD(m_grid->sizes.back().second), gridPlace.bottom);
  EXPECT_EQ(buttonInView().TopLeft(), buttonPlace.TopLeft());
  view.GetClientRect(&client);
  EXPECT_GT(buttonInView().bottom, client.bottom) << "out of sight before scrolling";
  view.ScrollToPosition(CPoint(0, least.cy));
  CRect shown;
  EXPECT_TRUE(shown.IntersectRect(buttonInView(), client) && shown == buttonInView())
      << "the whole button in sight at the end";
  view.ScrollToPosition(CPoint(0, 0));

  // Higher: no bar; the grid grows by the extra height and the button
  // moves down by as much, keeping the template's gap below the grid.
  const int high = least.cy + 120;
  view.MoveWindow(0, 0, 400, high);
  EXPECT_FALSE(view.HasScrollBar(SB_VERT));
  view.GetClientRect(&client);
  const int growth = client.Height() - least.cy;
  EXPECT_EQ(HIWORD(m_grid->sizes.back().second), gridPlace.bottom + growth);
  EXPECT_EQ(buttonInView().top, buttonPlace.top + growth);
  EXPECT_GE(buttonInView().top, static_cast<int>(HIWORD(m_grid->sizes.back().second)));
  EXPECT_LE(buttonInView().bottom, client.bottom);
  view.DestroyWindow();
}

TEST_F(StretchTest, AViewWhoseOnlyControlIsAGridSizesIt) {
  CStretchView view(kGridOnlyForm);
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &m_parent, 1));
  view.SendMessage(WM_INITIALUPDATE);
  ASSERT_NE(m_grid, nullptr);
  EXPECT_TRUE(view.GetFormData().HasFlag(CVnFormData::kSingleGrid));
  EXPECT_TRUE(m_grid->single);
  view.MoveWindow(0, 0, 640, 480);
  EXPECT_FALSE(view.HasScrollBar(SB_HORZ));
  EXPECT_FALSE(view.HasScrollBar(SB_VERT));
  ASSERT_FALSE(m_grid->sizes.empty());
  EXPECT_EQ(LOWORD(m_grid->sizes.back().second), 640);
  EXPECT_EQ(HIWORD(m_grid->sizes.back().second), 480);
  view.DestroyWindow();
}

namespace {

class KeyboardTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    ASSERT_TRUE(m_dialog.Open());
    CVnFormData& form = m_dialog.GetFormData();
    auto* choice = dynamic_cast<CListComboBox*>(form.FindControl(105));
    for (const char* t : {"Gran", "Furu", "Bjørk"}) choice->AddString(t);
    auto* list = dynamic_cast<CVnListBox*>(form.FindControl(107));
    for (const char* t : {"C24", "C30", "GL32c"}) list->AddString(t);
    auto* drop = dynamic_cast<CDropComboBox*>(form.FindControl(106));
    for (const char* t : {"100", "250"}) drop->AddString(t);
    form.BindSpreadInfo(101, &m_info, kFcInt);
    form.BindSpreadInfo(103, &m_info, kFcFloat);
    form.BindSpreadInfo(106, &m_info, kFcLong);
    form.BindSpreadInfo(104, &m_info, kFcText);
    form.BindSpreadInfo(105, &m_info, kFcChoice);
    dynamic_cast<CListComboBox*>(form.FindControl(105))->SetOptionBit8(TRUE);
    form.BindSpreadInfo(107, &m_info, kFcText);
    form.BindSpreadInfo(108, &m_info, kFcBool);
    form.BindSpreadInfo(109, &m_info, kFcFree);
    form.RefreshControls();
  }
  void TearDown() override {
    m_dialog.DestroyWindow();
    FormFixture::TearDown();
  }
  // The id of the control with the focus (a combo box's for its edit).
  static int FocusId() {
    CWnd* focus = GetFocusWindow();
    if (!focus) return 0;
    if (focus->GetDlgCtrlID() == kComboEditId && focus->GetParent())
      return focus->GetParent()->GetDlgCtrlID();
    return focus->GetDlgCtrlID();
  }

  CFormDocument m_document;
  CFormSpreadInfo m_info{m_document};
  CEveryControlDialog m_dialog;
};

}  // namespace

TEST_F(KeyboardTest, EveryControlIsReachedAndUsedWithTheKeyboardAlone) {
  EXPECT_EQ(FocusId(), 101) << "the first control takes the focus";
  // The int edit: Up and Down step it (its spin button), Tab goes on in
  // template order and writes.
  PressKey(VK_UP);
  PressKey(VK_UP);
  PressKey(VK_UP);
  PressKey(VK_DOWN);
  EXPECT_EQ(m_dialog.GetDlgItemText(101), "2");
  PressKey(VK_TAB);
  EXPECT_EQ(FocusId(), 103) << "the spin button takes no focus";
  EXPECT_EQ(m_document.Record()->m_int, 2);
  // The float edit refuses a letter with a beep and takes a decimal comma.
  PressKey(VK_END);
  PressKey(VK_BACK);
  PressKey(VK_BACK);
  PressKey(VK_BACK);
  PressKey(VK_BACK);
  const int beeps = m_dialog.beeps;
  TypeText("x2,5");
  EXPECT_EQ(m_dialog.beeps, beeps + 1);
  EXPECT_EQ(m_dialog.GetDlgItemText(103), "2,5");
  PressKey(VK_TAB, KEY_SHIFT);
  EXPECT_EQ(FocusId(), 101);
  EXPECT_FLOAT_EQ(m_document.Record()->m_float, 2.5f);
  EXPECT_EQ(m_dialog.GetDlgItemText(103), "2,50") << "shown as the column formats it";
  // Alt and a label's letter reach the control after the label.
  PressKey('T', KEY_ALT);
  EXPECT_EQ(FocusId(), 104);
  TypeText("Lerk");
  PressKey('V', KEY_ALT);
  EXPECT_EQ(FocusId(), 105);
  EXPECT_EQ(m_document.Record()->m_text, "Lerk");
  PressKey(VK_DOWN);
  EXPECT_EQ(m_document.Record()->m_choice, 1) << "the second item's index";
  // The editable combo box takes typed digits and writes them when the
  // focus leaves.
  PressKey('R', KEY_ALT);
  EXPECT_EQ(FocusId(), 106);
  TypeText("120");
  PressKey(VK_TAB);
  EXPECT_EQ(m_document.Record()->m_long, 120);
  // F4 opens its list; an item chosen with Down and Enter is written
  // through the edit, and the dialog stays open.
  PressKey(VK_TAB, KEY_SHIFT);
  auto* drop = dynamic_cast<CDropComboBox*>(m_dialog.GetFormData().FindControl(106));
  PressKey(VK_F4);
  ASSERT_TRUE(ProcessEventsUntil([&] { return drop->GetDroppedState() != FALSE; }, 1000));
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  ProcessEvents(50);
  EXPECT_TRUE(ProcessEventsUntil([&] { return m_document.Record()->m_long == 250; }, 1000));
  EXPECT_FALSE(m_dialog.IsDialogEnded());
  EXPECT_EQ(FocusId(), 106);
  // Escape closes an open list and nothing else.
  PressKey(VK_DOWN, KEY_ALT);
  ASSERT_TRUE(ProcessEventsUntil([&] { return drop->GetDroppedState() != FALSE; }, 1000));
  PressKey(VK_UP);
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(drop->GetDroppedState());
  EXPECT_FALSE(m_dialog.IsDialogEnded());
  ProcessEvents(20);
  EXPECT_EQ(m_document.Record()->m_long, 250);
  // The list shows the same text column: the typed text was added to it
  // and selected; Home chooses the first item, which the edit shows too.
  PressKey('L', KEY_ALT);
  EXPECT_EQ(FocusId(), 107);
  auto* list = dynamic_cast<CVnListBox*>(m_dialog.GetFormData().FindControl(107));
  EXPECT_EQ(list->GetText(list->GetCurSel()), "Lerk");
  PressKey(VK_HOME);
  EXPECT_EQ(m_document.Record()->m_text, "C24");
  EXPECT_EQ(m_dialog.GetDlgItemText(104), "C24");
  // Alt and a button's letter press it (the button is let go a moment
  // later, as a click is).
  PressKey('K', KEY_ALT);
  EXPECT_EQ(FocusId(), 108);
  EXPECT_TRUE(ProcessEventsUntil([&] { return m_document.Record()->m_bool != FALSE; }, 1000));
  PressKey('3', KEY_ALT);
  EXPECT_TRUE(ProcessEventsUntil([&] { return m_document.Record()->m_free == 2; }, 1000))
      << "the third radio button";
  // Enter is the default button.
  PressKey(VK_RETURN);
  EXPECT_TRUE(m_dialog.IsDialogEnded());
}

// Tab stops at the controls marked TABSTOP in template order (the spin
// button, the texts, the group box and the read-only edit are passed by; a
// radio group is one stop, at its checked button); Shift+Tab goes back.
TEST_F(KeyboardTest, TabGoesThroughTheControlsInTemplateOrder) {
  const std::vector<int> forward = {103, 104, 105, 106, 107, 108, 109, 114, 112, IDOK, IDCANCEL, 101};
  std::vector<int> seen;
  for (size_t i = 0; i < forward.size(); ++i) {
    PressKey(VK_TAB);
    seen.push_back(FocusId());
  }
  EXPECT_EQ(seen, forward);
  const std::vector<int> backward = {IDCANCEL, IDOK, 112, 114, 109, 108, 107, 106, 105, 104, 103, 101};
  seen.clear();
  for (size_t i = 0; i < backward.size(); ++i) {
    PressKey(VK_TAB, KEY_SHIFT);
    seen.push_back(FocusId());
  }
  EXPECT_EQ(seen, backward);
  // The group's stop is its checked button.
  m_dialog.GetDlgItem(108)->SetFocus();
  dynamic_cast<CButton*>(m_dialog.GetDlgItem(110))->SetCheck(BST_CHECKED);
  PressKey(VK_TAB);
  EXPECT_EQ(FocusId(), 110);
  PressKey(VK_TAB);
  EXPECT_EQ(FocusId(), 114);
}

TEST_F(KeyboardTest, EscapeIsCancel) {
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(m_dialog.IsDialogEnded());
}
