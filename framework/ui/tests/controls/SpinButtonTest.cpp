// The spin button: it steps its buddy's typed value within the buddy's
// limits, on the grid of its step or plainly, wrapping or refusing at a
// limit, and leaves a text alone.

#include <gtest/gtest.h>

#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/controls/SpinButton.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/tests/forms/FormTestSupport.h"
#include "platform/gui/UserInput.h"

namespace {

class SpinButtonTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    ASSERT_TRUE(m_dialog.Open());
    m_spin = dynamic_cast<CSpinButton*>(m_dialog.GetFormData().FindControl(102));
    ASSERT_NE(m_spin, nullptr);
  }
  void TearDown() override {
    m_dialog.DestroyWindow();
    FormFixture::TearDown();
  }
  CVnEdit* Edit(int id) { return dynamic_cast<CVnEdit*>(m_dialog.GetFormData().FindControl(id)); }

  CFormDocument m_document;
  CFormSpreadInfo m_info{m_document};
  CEveryControlDialog m_dialog;
  CSpinButton* m_spin = nullptr;
};

}  // namespace

TEST_F(SpinButtonTest, AnIntAtItsMaximumWrapsToItsMinimumAndIsWrittenLater) {
  m_document.Record()->SetInt(10, kFcInt);
  ASSERT_TRUE(m_dialog.GetFormData().BindSpreadInfo(101, &m_info, kFcInt));
  m_dialog.GetFormData().RefreshControls();
  EXPECT_EQ(m_spin->GetFlags(), 3) << "plain steps that wrap";
  EXPECT_EQ(m_spin->GetBuddyEdit(), Edit(101));
  m_spin->Step(TRUE);
  EXPECT_EQ(Edit(101)->GetWindowText(), "0");
  EXPECT_TRUE(Edit(101)->IsChanged());
  EXPECT_EQ(GetFocusWindow(), Edit(101)) << "the buddy takes the focus";
  EXPECT_EQ(m_document.Record()->m_int, 10) << "stored when the focus leaves";
  m_dialog.GetDlgItem(104)->SetFocus();
  EXPECT_EQ(m_document.Record()->m_int, 0);
  // Down from the minimum wraps to the maximum; the arrow keys of the
  // buddy step too (Up is up).
  Edit(101)->SetFocus();
  PressKey(VK_DOWN);
  EXPECT_EQ(Edit(101)->GetWindowText(), "10");
  PressKey(VK_UP);
  EXPECT_EQ(Edit(101)->GetWindowText(), "0");
  PressKey(VK_UP);
  EXPECT_EQ(Edit(101)->GetWindowText(), "1");
}

TEST_F(SpinButtonTest, OnTheStepGridValuesGoToTheNextPointOfTheGrid) {
  m_spin->FindBuddy(103);
  m_spin->SetFlags(0);
  m_spin->SetStepSize(0.5);
  ASSERT_TRUE(m_dialog.GetFormData().BindSpreadInfo(103, &m_info, kFcFloat));
  struct Case {
    const char* text;
    BOOL up;
    const char* result;
  } cases[] = {
      {"2,00", FALSE, "1,50"}, {"2,20", FALSE, "1,50"}, {"2,20", TRUE, "2,50"},
      {"2,50", TRUE, "3,00"},  {"0,75", FALSE, "0,00"},
  };
  for (const Case& c : cases) {
    Edit(103)->SetWindowText(c.text);
    m_spin->Step(c.up);
    EXPECT_EQ(Edit(103)->GetWindowText(), c.result) << c.text << (c.up ? " up" : " down");
  }
  // A step below the column's lower limit 0 without wrapping is refused:
  // nothing is written, the form beeps.
  Edit(103)->SetWindowText("0,00");
  const int beeps = m_dialog.beeps;
  m_spin->Step(FALSE);
  EXPECT_EQ(Edit(103)->GetWindowText(), "0,00");
  EXPECT_EQ(m_dialog.beeps, beeps + 1);
  // Off the grid below 0: -2,3 up by 1 is -2.
  m_dialog.GetFormData().UnbindControl(103);
  Edit(103)->GetEditData().SetFormat("%.1f");
  m_spin->SetStepSize(1.0);
  Edit(103)->SetWindowText("-2,3");
  m_spin->Step(TRUE);
  EXPECT_EQ(Edit(103)->GetWindowText(), "-2,0");
}

TEST_F(SpinButtonTest, StoringEachStepAndLeavingATextAlone) {
  ASSERT_TRUE(m_dialog.GetFormData().BindSpreadInfo(101, &m_info, kFcFree));
  m_dialog.GetFormData().RefreshControls();
  m_spin->SetFlags(CSpinButton::kPlainStep | CSpinButton::kStoreEachStep);
  m_spin->Step(TRUE);
  m_spin->Step(TRUE);
  EXPECT_EQ(m_document.Record()->m_free, 2) << "each step stored";
  EXPECT_EQ(m_document.GetUndoList()->GetUndoCount(), 2);
  // A text buddy is not stepped.
  m_spin->FindBuddy(104);
  m_dialog.SetDlgItemText(104, "abc");
  m_spin->Step(TRUE);
  EXPECT_EQ(m_dialog.GetDlgItemText(104), "abc");
  EXPECT_FALSE(Edit(104)->IsChanged());
}
