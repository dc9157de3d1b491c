// The framework's own dialogs (the calculation window 917, document
// information 913, company data 920 and the about box 900) are forms: their
// edits are typed framework edits and their buttons framework buttons, made
// when the dialog opens and gone when it closes.

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/AboutDialog.h"
#include "framework/ui/DocumentInfoDialog.h"
#include "framework/ui/FirmaDataDialog.h"
#include "framework/ui/VnCalcDialog.h"
#include "framework/ui/controls/PushButton.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/forms/VnDialog.h"
#include "framework/ui/tests/ShellTestSupport.h"

namespace {

class ShellDialogFormsTest : public ShellTest {};

// What the form of an open dialog holds: for each child, whether it became
// the framework control of its kind; the number of framework controls.
struct FormContents {
  int edits = 0, buttons = 0, controls = 0;
  std::vector<int> plainEditsOrButtons;
};

FormContents ContentsOf(CVnDialog& dialog) {
  FormContents contents;
  CVnFormData& form = dialog.GetFormData();
  contents.controls = form.GetControlCount();
  for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    const std::string kind = child->GetClassName();
    const int id = child->GetDlgCtrlID();
    if (kind == "Edit") {
      if (dynamic_cast<CVnEdit*>(child) && form.FindControl(id) == child)
        ++contents.edits;
      else
        contents.plainEditsOrButtons.push_back(id);
    } else if (kind == "Button") {
      if (dynamic_cast<CPushButton*>(child) && form.FindControl(id) == child)
        ++contents.buttons;
      else
        contents.plainEditsOrButtons.push_back(id);
    }
  }
  return contents;
}

// Opens the dialog modally, notes its form and cancels it.
FormContents ModalContents(CVnDialog& dialog) {
  FormContents contents;
  CDialog::SetModalHook([&](CDialog& d) {
    contents = ContentsOf(static_cast<CVnDialog&>(d));
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
  });
  dialog.DoModal();
  CDialog::SetModalHook(nullptr);
  return contents;
}

}  // namespace

TEST_F(ShellDialogFormsTest, TheFrameworksDialogsAreFormsOfFrameworkControls) {
  CShellTestApp app;
  CShellTestDocument document;
  document.m_bAutoDelete = FALSE;
  ASSERT_TRUE(document.OnNewDocument());
  struct Case {
    const char* what;
    std::function<std::unique_ptr<CVnDialog>()> make;
    int edits, buttons;
  } cases[] = {
      {"document information 913", [&] { return std::make_unique<CDocumentInfoDialog>(&document); }, 1, 2},
      {"company data 920", [] { return std::make_unique<CFirmaDataDialog>(); }, 5, 2},
      {"about box 900", [] { return std::make_unique<CAboutDialog>(); }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<CVnDialog> dialog = c.make();
    const FormContents contents = ModalContents(*dialog);
    EXPECT_EQ(contents.edits, c.edits);
    EXPECT_EQ(contents.buttons, c.buttons);
    EXPECT_EQ(contents.controls, c.edits + c.buttons);
    EXPECT_TRUE(contents.plainEditsOrButtons.empty());
    EXPECT_EQ(dialog->GetFormData().GetControlCount(), 0) << "gone with the window";
  }
  // The calculation window is modeless, with or without its Cancel button.
  std::unique_ptr<CVnCalcDialog> calc = CVnCalcDialog::CreateForMode(2);
  ASSERT_NE(calc, nullptr);
  const FormContents contents = ContentsOf(*calc);
  EXPECT_EQ(contents.buttons, 1);
  EXPECT_EQ(contents.controls, 1);
  EXPECT_TRUE(contents.plainEditsOrButtons.empty());
  calc->DestroyWindow();
  EXPECT_EQ(calc->GetFormData().GetControlCount(), 0);
}
