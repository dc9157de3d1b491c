// The form data: the kinds of windows, the framework controls a template's
// children become, the factories of the kinds other parts supply, binding
// through the form data, and the answers of the forms.

#include <gtest/gtest.h>

#include "framework/data/VnMessages.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ComboEdit.h"
#include "framework/ui/controls/DropComboBox.h"
#include "framework/ui/controls/ListComboBox.h"
#include "framework/ui/controls/PushButton.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/SimpleComboBox.h"
#include "framework/ui/controls/SpinButton.h"
#include "framework/ui/controls/VnBitmapButton.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/controls/VnListBox.h"
#include "framework/ui/forms/VnDialog.h"
#include "framework/ui/forms/VnFormData.h"
#include "framework/ui/forms/VnFormGrid.h"
#include "framework/ui/tests/forms/FormTestSupport.h"
#include "platform/base/StringTable.h"

namespace {

class FormDataTest : public FormFixture {};

}  // namespace

// Makes a real window for each row, because the kind is read from the window and not from a class
// name passed in. The rows pin how far style bits count: a button of 0x1009 is kind 4 just as 9
// is, so the high bit is ignored there. For statics 0x1000 still gives 14, but 0x2000 and 0x12
// give 0.
TEST_F(FormDataTest, ClassifyWindowByClassNameInAnyCaseAndStyle) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "Former", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
  struct Case {
    const char* className;
    DWORD style;
    int kind;
  } cases[] = {
      {"Button", 0, 1},
      {"BUTTON", 1, 1},
      {"button", 11, 2},
      {"Button", 2, 3},
      {"Button", 3, 3},
      {"Button", 5, 3},
      {"Button", 6, 3},
      {"Button", 4, 4},
      {"Button", 9, 4},
      {"Button", 7, 5},
      {"Button", 8, 6},
      {"Button", 10, 0},
      {"Button", 12, 0},
      {"Button", 15, 0},
      {"bUtToN", 0x1009, 4},
      {"Edit", 0x0800, 8},
      {"EDIT", 0, 8},
      {"ComboBox", 1, 9},
      {"combobox", 2, 10},
      {"COMBOBOX", 3, 11},
      {"ComboBox", 0, 0},
      {"ComboBox", 0x103, 11},
      {"ComboLBox", 0, 12},
      {"ListBox", 0, 13},
      {"Static", 0, 14},
      {"Static", 1, 14},
      {"Static", 2, 14},
      {"Static", 11, 14},
      {"Static", 12, 14},
      {"STATIC", 3, 15},
      {"Static", 14, 16},
      {"Static", 4, 17},
      {"Static", 5, 17},
      {"Static", 6, 17},
      {"Static", 7, 18},
      {"Static", 8, 18},
      {"Static", 9, 18},
      {"Static", 0x12, 0},
      {"Static", 0x2000, 0},
      {"Static", 0x1000, 14},
      {"SPR32X30_SpreadSheet", 0, 19},
      {"spr32x30_spreadsheet", 0, 19},
      {"msctls_updown32", 0, 20},
      {"MSCTLS_UPDOWN32", 0x24, 20},
      {"SysTreeView32", 0, 21},
      {"Scrollbar", 0, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    CWnd child;
    ASSERT_TRUE(child.Create(c.className, "", WS_CHILD | c.style, CRect(0, 0, 10, 10), &parent, 5));
    EXPECT_EQ(CVnFormData::ClassifyWindow(&child), c.kind) << c.className << " " << c.style;
    // The next pass uses the same parent and the same id 5, so this child goes before that one is
    // made.
    child.DestroyWindow();
  }
  EXPECT_EQ(CVnFormData::ClassifyWindow(nullptr), 0);
  parent.DestroyWindow();
}

namespace {

// A grid standing in for the grid control of kind 19.
class CFakeGrid : public CWnd, public CVnFormGrid {
 public:
  void SetSingleGridView() override { single = TRUE; }
  BOOL single = FALSE;
  int parentSizes = 0;
  LPARAM lastSize = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == VNM_PARENTSIZE) {
      ++parentSizes;
      lastSize = lParam;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

// Creates the dialog from template 31001 and compares the control objects made with the table, row
// by row. Then checks the links between them: combo box to its edit, radio button to its group,
// spin button to the edit before it. Ends by destroying the window, which must undo the
// attachment.
TEST_F(FormDataTest, EveryChildBecomesTheControlOfItsKind) {
  CEveryControlDialog dialog;
  ASSERT_TRUE(dialog.Create(kEveryControlForm));
  CVnFormData& form = dialog.GetFormData();
  EXPECT_FALSE(form.HasFlag(CVnFormData::kAttachPending));
  struct Case {
    int id;
    const CRuntimeClass* kind;
  } cases[] = {
      {101, RUNTIME_CLASS(CVnEdit)},         {102, RUNTIME_CLASS(CSpinButton)},
      {103, RUNTIME_CLASS(CVnEdit)},         {104, RUNTIME_CLASS(CVnEdit)},
      {105, RUNTIME_CLASS(CListComboBox)},   {106, RUNTIME_CLASS(CDropComboBox)},
      {107, RUNTIME_CLASS(CVnListBox)},      {108, RUNTIME_CLASS(CCheckBox)},
      {109, RUNTIME_CLASS(CRadioButton)},    {110, RUNTIME_CLASS(CRadioButton)},
      {111, RUNTIME_CLASS(CRadioButton)},    {113, RUNTIME_CLASS(CVnEdit)},
      {114, RUNTIME_CLASS(CSimpleComboBox)}, {112, RUNTIME_CLASS(CVnBitmapButton)},
      {IDOK, RUNTIME_CLASS(CPushButton)},    {IDCANCEL, RUNTIME_CLASS(CPushButton)},
  };
  for (const Case& c : cases) {
    CWnd* control = form.FindControl(c.id);
    ASSERT_NE(control, nullptr) << c.id;
    EXPECT_TRUE(control->IsKindOf(c.kind)) << c.id << " is " << control->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(dialog.GetDlgItem(c.id), control) << "the control stands for the template's window";
  }
  // Ties the table to the template: 16 rows for 16 controls. Another control in template 31001
  // that becomes a framework control needs a row here, or this count fails.
  EXPECT_EQ(form.GetControlCount(), static_cast<int>(std::size(cases)))
      << "the group box and statics stay plain";
  EXPECT_NE(dialog.GetDlgItem(115), nullptr);
  // The edit inside an editable combo box is its combo box's, never found by id.
  auto* drop = static_cast<CDropComboBox*>(form.FindControl(106));
  ASSERT_NE(drop->GetComboEdit(), nullptr);
  EXPECT_EQ(drop->GetComboEdit()->GetForm(), &dialog) << "the combo's edit talks to the form";
  EXPECT_EQ(drop->GetComboEdit()->GetStatusId(), 106);
  EXPECT_EQ(form.FindControl(kComboEditId), nullptr);
  // Radio buttons know their group.
  auto* third = static_cast<CRadioButton*>(form.FindControl(111));
  // The template's GROUP mark on 109 starts the group, so 109, 110 and 111 have the indexes 0, 1
  // and 2.
  EXPECT_EQ(third->GetIndex(), 2);
  EXPECT_EQ(third->GetFirstButton(), form.FindControl(109));
  // A static text with an id takes the string of that id.
  EXPECT_EQ(dialog.GetDlgItemText(27138), LoadString(27138));
  // The spin button found the edit before it.
  EXPECT_EQ(static_cast<CSpinButton*>(form.FindControl(102))->GetBuddyEdit(), form.FindControl(101));
  // Every edit starts as a text edit taking every character, unchanged.
  auto* edit = static_cast<CVnEdit*>(form.FindControl(101));
  EXPECT_EQ(edit->GetEditData().GetValueType(), CVnEditData::kText);
  EXPECT_EQ(edit->GetEditData().GetCharMask(), 7);
  EXPECT_FALSE(edit->IsChanged());
  EXPECT_EQ(edit->GetFlags() & CVnEdit::kFormDialog, CVnEdit::kFormDialog);

  dialog.DestroyWindow();
  // The form data outlives the window as part of the dialog object, so the reference is still good
  // here. The flag that was clear after Create is set again.
  EXPECT_TRUE(form.HasFlag(CVnFormData::kAttachPending)) << "detached with the window";
  EXPECT_EQ(form.GetControlCount(), 0);
  EXPECT_TRUE(form.IsDetached());
}

// Registers a factory for the spreadsheet kind, opens a dialog that uses it, then removes it and
// opens the same template again to see the framework's own grid come back. The first dialog also
// passes TRUE for the grid option, which the factory reads back from the form.
TEST_F(FormDataTest, KindsOtherPartsSupplyComeFromTheirFactory) {
  CFakeGrid* made = nullptr;
  BOOL gridOption = FALSE;
  // The registration is static, so it outlasts the dialog and reaches later ones. The lambda holds
  // made and gridOption by reference, so it has to be unregistered before they go out of scope.
  CVnFormData::RegisterControlFactory(CVnFormData::kSpreadSheet, [&](CVnFormData& form, CWnd* child, int id) {
    auto grid = std::make_unique<CFakeGrid>();
    gridOption = form.HasFlag(CVnFormData::kGridOption);
    // Takes over the window the template made instead of creating another. On failure an empty
    // pointer goes back, and made stays null for the assertion below to catch.
    if (!grid->SubclassWindow(child->m_hWnd)) return std::unique_ptr<CWnd>();
    EXPECT_EQ(id, 202);
    made = grid.get();
    return std::unique_ptr<CWnd>(std::move(grid));
  });
  {
    CVnDialog dialog(kStretchForm, TRUE);
    ASSERT_TRUE(dialog.Create(kStretchForm));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dialog.GetFormData().GetSpreadControl(202), made) << "grids go to the grid map";
    EXPECT_EQ(dialog.GetFormData().FindControl(202), nullptr);
    EXPECT_TRUE(gridOption) << "the grid option of the dialog";
    EXPECT_FALSE(made->single) << "a dialog with a grid does not size it";
    dialog.DestroyWindow();
  }
  // Null removes the factory. Without this line the second dialog, and later tests in the same
  // process, would still call the lambda.
  CVnFormData::RegisterControlFactory(CVnFormData::kSpreadSheet, nullptr);
  CVnDialog dialog(kStretchForm);
  ASSERT_TRUE(dialog.Create(kStretchForm));
  EXPECT_EQ(dialog.GetFormData().GetGridCount(), 1) << "without a factory the framework's grid";
  EXPECT_NE(dynamic_cast<CSpreadControl*>(dialog.GetFormData().GetSpreadControl(202)), nullptr);
  dialog.DestroyWindow();
}

TEST_F(FormDataTest, BindingAMissingControlFailsWithoutSending) {
  // Locals are destroyed in reverse order, so the dialog goes first, then the info, and last the
  // document with the record the info points to; keep the declarations in this order.
  CFormDocument document;
  CFormSpreadInfo info(document);
  CEveryControlDialog dialog;
  ASSERT_TRUE(dialog.Create(kEveryControlForm));
  CVnFormData& form = dialog.GetFormData();
  // No control has the id 999. The call must fail before it touches the info, which the null
  // window on the next line shows.
  EXPECT_FALSE(form.BindSpreadInfo(999, &info, kFcInt));
  EXPECT_EQ(info.GetWindow(), nullptr) << "nothing was bound";
  EXPECT_FALSE(form.UnbindControl(999));
  EXPECT_TRUE(form.BindSpreadInfo(101, &info, kFcInt));
  EXPECT_EQ(info.GetWindow(), static_cast<CMessageTarget*>(&dialog)) << "the form is the bound window";
  EXPECT_NE(static_cast<CVnEdit*>(form.FindControl(101))->GetControlSource(), nullptr);
  EXPECT_TRUE(form.UnbindControl(101));
  EXPECT_EQ(static_cast<CVnEdit*>(form.FindControl(101))->GetControlSource(), nullptr);
  dialog.DestroyWindow();
}

// Talks to the form by VNM messages to the dialog window and reads the effect from the answers or
// from the form data.
TEST_F(FormDataTest, TheFormAnswersItsControlsFromItsFlags) {
  CEveryControlDialog dialog;
  ASSERT_TRUE(dialog.Create(kEveryControlForm));
  CVnFormData& form = dialog.GetFormData();
  EXPECT_EQ(dialog.SendMessage(VNM_ISMODIFIED), 0);
  dialog.SendMessage(VNM_SETMODIFIED, 1, 0);
  EXPECT_EQ(dialog.SendMessage(VNM_ISMODIFIED), 1);
  dialog.SendMessage(VNM_SETMODIFIED, 0, 0);
  EXPECT_EQ(dialog.SendMessage(VNM_ISMODIFIED), 0);
  EXPECT_EQ(dialog.SendMessage(VNM_ISSTOREDEFERRED), 0);
  // The first argument holds the bits to clear and the second the bits to set; the kValidating
  // pair further down uses it both ways.
  form.ModifyFlags(0, CVnFormData::kDeferredStore);
  EXPECT_EQ(dialog.SendMessage(VNM_ISSTOREDEFERRED), 1);
  EXPECT_EQ(dialog.SendMessage(VNM_ADDCALCFLAGS, 0x12), 0);
  EXPECT_EQ(form.GetCalcFlags(), 0x12u);
  EXPECT_EQ(dialog.SendMessage(VNM_REPLACESOURCE), 0);
  // A validation while one runs is answered 1 without asking the control.
  form.ModifyFlags(0, CVnFormData::kValidating);
  EXPECT_EQ(dialog.SendMessage(VNM_ISVALIDATING), 1);
  EXPECT_EQ(form.ValidateControl(form.FindControl(101)), 1);
  form.ModifyFlags(CVnFormData::kValidating, 0);
  // Tool tips: the string with the control's id.
  TOOLTIPTEXT tip;
  // idFrom carries a window handle here, not a control id, so the form has to get the id from the
  // window. For the OK button that is 1, for the static below 27138.
  tip.hdr.idFrom = reinterpret_cast<std::uintptr_t>(dialog.GetDlgItem(IDOK)->m_hWnd);
  tip.hdr.code = TTN_NEEDTEXT;
  tip.hdr.hwndFrom = dialog.m_hWnd;
  EXPECT_FALSE(form.GetToolTipText(&tip)) << "id 1 has no string";
  tip.hdr.idFrom = reinterpret_cast<std::uintptr_t>(dialog.GetDlgItem(27138)->m_hWnd);
  dialog.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  EXPECT_EQ(tip.szText, LoadString(27138));
  dialog.DestroyWindow();
}
