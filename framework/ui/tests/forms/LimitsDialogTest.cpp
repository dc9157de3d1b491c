// The change-limits dialog (908): what it shows, the five consistency checks
// in their order, what OK stores in the column information and the per-user
// settings, and how it looks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecordInfo.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/ui/SpreadControlColData.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/forms/EndreGrenserDialog.h"
#include "framework/ui/tests/forms/FormTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

using Ids = CEndreGrenserDialog;

// Tests the change-limits dialog from the outside. Run starts the modal dialog on one column, and
// a hook plays the user's steps inside it. When Run has returned, the tests look at the answer,
// the column information behind m_document's record and the messages noted in m_sink. What must be
// seen while the dialog is open, such as the focus, is read inside the steps.
class LimitsDialogTest : public FormFixture {
 protected:
  // Tests take this pointer before Run and read the stored limits through it afterwards, so they
  // count on the dialog changing this same object.
  CVnColInfo* Column(int id) { return m_document.Record()->GetColInfo(id); }
  // Runs the dialog on the column with the user's steps; the steps end it
  // (OK that stands, or Cancel). The dialog's answer: TRUE after OK.
  BOOL Run(int column, const std::function<void(CDialog&)>& steps) {
    // The hook acts as the user once the dialog is up. The dialog is shown and activated before
    // the steps run, because several tests ask which control has the focus.
    CDialog::SetModalHook([&](CDialog& d) {
      d.ShowWindow(SW_SHOW);
      ActivateWindow(&d);
      steps(d);
      // An OK that is refused leaves the dialog open. Cancelling it here lets Run return, and is
      // why a refused OK comes back as FALSE.
      if (!d.IsDialogEnded()) d.EndDialog(IDCANCEL);
    });
    BOOL ok = CVnEditData::EditLimits(CVnDataCell(m_document.Record(), column));
    // The hook is static and holds references to this call's arguments, so it must be gone before
    // Run returns.
    CDialog::SetModalHook(nullptr);
    return ok;
  }
  static void Ok(CDialog& d) { dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click(); }
  // A click flips the box and does not set it, so the result depends on the state the column gave
  // it.
  static void Toggle(CDialog& d, int box) { dynamic_cast<CButton*>(d.GetDlgItem(box))->Click(); }

  CFormDocument m_document;
};

}  // namespace

TEST_F(LimitsDialogTest, ShowsTheColumnsLimitsWithTheirBoxes) {
  CVnColInfo* column = Column(kFcFloat);
  column->SetFloatUserMax(80.0f);
  // Value and bit are separate: the 80 is the limit, and the kUserMax bit is what makes its box
  // appear checked.
  column->m_wFlags |= CVnColInfo::kUserMax;
  // These steps never press OK, so Run cancels the dialog and the column keeps its limits for
  // later reads.
  Run(kFcFloat, [&](CDialog& d) {
    EXPECT_EQ(d.GetWindowText(), "Endre grenser");
    EXPECT_EQ(d.GetDlgItemText(Ids::kFixedMinEdit), "0,00");
    EXPECT_EQ(d.GetDlgItemText(Ids::kFixedMaxEdit), "100,00") << "the column's format";
    EXPECT_EQ(d.GetDlgItemText(Ids::kUserMaxEdit), "80,00");
    EXPECT_EQ(d.IsDlgButtonChecked(Ids::kFixedMinBox), 1u);
    EXPECT_EQ(d.IsDlgButtonChecked(Ids::kFixedMaxBox), 1u);
    EXPECT_EQ(d.IsDlgButtonChecked(Ids::kUserMaxBox), 1u);
    EXPECT_EQ(d.IsDlgButtonChecked(Ids::kUserMinBox), 0u);
    EXPECT_EQ(d.IsDlgButtonChecked(Ids::kDefaultBox), 0u);
    for (int id : {Ids::kFixedMinBox, Ids::kFixedMinEdit, Ids::kFixedMaxBox, Ids::kFixedMaxEdit})
      EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id << " shows the state only";
    EXPECT_TRUE(d.GetDlgItem(Ids::kUserMaxEdit)->IsWindowEnabled());
    EXPECT_FALSE(d.GetDlgItem(Ids::kUserMinEdit)->IsWindowEnabled());
    EXPECT_FALSE(d.GetDlgItem(Ids::kDefaultEdit)->IsWindowEnabled());
    // The boxes enable their edits.
    Toggle(d, Ids::kUserMinBox);
    EXPECT_TRUE(d.GetDlgItem(Ids::kUserMinEdit)->IsWindowEnabled());
    // This box started checked, so the click clears it and its edit is disabled, the reverse of
    // the lower limit above.
    Toggle(d, Ids::kUserMaxBox);
    EXPECT_FALSE(d.GetDlgItem(Ids::kUserMaxEdit)->IsWindowEnabled());
    EXPECT_EQ(CVnFormData::ClassifyWindow(d.GetDlgItem(Ids::kUserMinBox)), CVnFormData::kCheckBox);
    EXPECT_NE(dynamic_cast<CCheckBox*>(d.GetDlgItem(Ids::kUserMinBox)), nullptr);
    auto* edit = dynamic_cast<CVnEdit*>(d.GetDlgItem(Ids::kUserMinEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetEditData().GetValueType(), CVnEditData::kFloat);
  });
  // A column without fixed limits: both fixed boxes clear and disabled, and
  // user limits in order are stored.
  EXPECT_TRUE(Run(kFcFree, [&](CDialog& d) {
    EXPECT_EQ(d.IsDlgButtonChecked(Ids::kFixedMinBox), 0u);
    EXPECT_EQ(d.IsDlgButtonChecked(Ids::kFixedMaxBox), 0u);
    EXPECT_FALSE(d.GetDlgItem(Ids::kFixedMinBox)->IsWindowEnabled());
    Toggle(d, Ids::kUserMinBox);
    Toggle(d, Ids::kUserMaxBox);
    d.SetDlgItemText(Ids::kUserMinEdit, "-100");
    d.SetDlgItemText(Ids::kUserMaxEdit, "100");
    Ok(d);
  }));
  EXPECT_EQ(Column(kFcFree)->GetIntUserMin(), -100);
  EXPECT_EQ(Column(kFcFree)->GetIntUserMax(), 100);
}

TEST_F(LimitsDialogTest, FiveConsistencyChecksInTheirOrder) {
  // One row is one attempt at OK. A null text leaves its box untouched, and a focused of 0 skips
  // the focus check. The first row breaks two rules at once, 8 over 5 and 6 over 4, yet expects
  // only 27155, which fixes the order of the checks.
  struct Case {
    const char* why;
    const char* fixedMin;
    const char* fixedMax;
    const char* userMin;  // null: box off
    const char* userMax;
    const char* def;
    UINT message;  // 0: accepted
    int focused;
  } cases[] = {
      // The fixed lower limit's edit is disabled and cannot take the focus.
      {"fixed limits the wrong way round, user ones too", "8", "5", "6", "4", nullptr, 27155, 0},
      {"user limits the wrong way round", "0", "10", "6", "4", nullptr, 27156, Ids::kUserMinEdit},
      {"user lower below the fixed lower", "0", "10", "-1", nullptr, nullptr, 27157, Ids::kUserMinEdit},
      {"user upper above the fixed upper", "0", "10", nullptr, "11", nullptr, 27158, Ids::kUserMaxEdit},
      {"default above the fixed upper", "0", "10", nullptr, nullptr, "12", 27159, Ids::kDefaultEdit},
      {"default above the user upper", "0", "10", nullptr, "5", "7", 27159, Ids::kDefaultEdit},
      {"default below the user lower", "0", "10", "3", nullptr, "2", 27159, Ids::kDefaultEdit},
      {"all in order", "0", "10", "2", "8", "5", 0, 0},
  };
  for (const Case& c : cases) {
    // Each case needs the column's starting limits, since Toggle only flips the boxes. The
    // accepted row must stay last, because the checks after the loop read what it stored.
    RestoreFormLimits();
    m_sink.texts.clear();
    int focused = 0;
    const BOOL ok = Run(kFcInt, [&](CDialog& d) {
      // The fixed edits are disabled for the user, but their text can still be set from code. That
      // is how a row gives the checks other fixed limits without touching the column.
      d.SetDlgItemText(Ids::kFixedMinEdit, c.fixedMin);
      d.SetDlgItemText(Ids::kFixedMaxEdit, c.fixedMax);
      const struct {
        const char* text;
        int box, edit;
      } user[] = {{c.userMin, Ids::kUserMinBox, Ids::kUserMinEdit},
                  {c.userMax, Ids::kUserMaxBox, Ids::kUserMaxEdit},
                  {c.def, Ids::kDefaultBox, Ids::kDefaultEdit}};
      for (const auto& u : user) {
        if (!u.text) continue;
        Toggle(d, u.box);
        d.SetDlgItemText(u.edit, u.text);
      }
      Ok(d);
      // The focus is read before the steps end, because Run then cancels a dialog that is still
      // open.
      CWnd* focus = GetFocusWindow();
      focused = focus ? focus->GetDlgCtrlID() : 0;
    });
    if (c.message == 0) {
      EXPECT_TRUE(ok) << c.why;
      EXPECT_TRUE(m_sink.texts.empty()) << c.why;
      continue;
    }
    EXPECT_FALSE(ok) << c.why << ": the dialog stays open";
    // Exactly one message: the first check that fails stops the rest.
    ASSERT_EQ(m_sink.texts.size(), 1u) << c.why;
    EXPECT_EQ(m_sink.texts[0], LoadString(c.message)) << c.why;
    EXPECT_EQ(m_sink.types[0] & MB_ICONMASK, MB_ICONERROR);
    if (c.focused) {
      EXPECT_EQ(focused, c.focused) << c.why;
    }
  }
  // The accepted case stored the user limits and the default with their bits.
  CVnColInfo* column = Column(kFcInt);
  EXPECT_EQ(column->GetIntUserMin(), 2);
  EXPECT_EQ(column->GetIntUserMax(), 8);
  EXPECT_EQ(column->GetIntDefaultValue(), 5);
  // 0x06 for the two fixed limits plus 0x19 for user lower, user upper and default. The same value
  // is the decimal 31 that opens the saved text below.
  EXPECT_EQ(column->GetFlags(), 0x1F);
  EXPECT_EQ(column->GetIntFixedMax(), 10) << "the fixed limits are not changed";
  // ... and saved them as "flags,default,user min,user max".
  CFormRecord record;
  CVnRecordInfo* info = record.EnsureRecordInfo();
  std::string saved;
  CAppUserFile store;
  // Read from the settings store and not from the column, so this shows that OK also wrote the
  // limits out.
  store.ReadStringBuffer(info->GetLimitsSection(), CVnRecordInfo::GetLimitsKey(kFcInt), "", saved, 256);
  EXPECT_EQ(saved, "31,5,2,8");
}

TEST_F(LimitsDialogTest, ATextThatDoesNotParseKeepsTheDialogOpenAtItsEdit) {
  int focused = 0;
  EXPECT_FALSE(Run(kFcInt, [&](CDialog& d) {
    Toggle(d, Ids::kUserMaxBox);
    d.SetDlgItemText(Ids::kUserMaxEdit, "ti");
    Ok(d);
    focused = GetFocusWindow() ? GetFocusWindow()->GetDlgCtrlID() : 0;
  }));
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0], "Kan ikke konvertere \"ti\" til heltall.\nUlovlig tegn.");
  EXPECT_EQ(focused, Ids::kUserMaxEdit);
}

TEST_F(LimitsDialogTest, UncheckingKeepsTheValueButClearsTheBitAndOtherBitsStay) {
  CVnColInfo* column = Column(kFcInt);
  column->SetIntUserMin(2);
  column->m_wFlags |= CVnColInfo::kUserMin;
  EXPECT_TRUE(Run(kFcInt, [&](CDialog& d) {
    EXPECT_EQ(d.GetDlgItemText(Ids::kUserMinEdit), "2");
    Toggle(d, Ids::kUserMinBox);
    EXPECT_FALSE(d.GetDlgItem(Ids::kUserMinEdit)->IsWindowEnabled());
    Ok(d);
  }));
  EXPECT_EQ(column->GetIntUserMin(), 2) << "the edit's unchanged value is stored";
  // The value 2 outlives its bit, so checking the box again later can bring it back.
  EXPECT_EQ(column->GetFlags() & CVnColInfo::kUserMin, 0);
  EXPECT_EQ(column->GetFlags() & (CVnColInfo::kFixedMin | CVnColInfo::kFixedMax), 0x06);

  // A utilisation column keeps its marking.
  EXPECT_TRUE(Run(kFcUtil, [&](CDialog& d) {
    Toggle(d, Ids::kUserMaxBox);
    d.SetDlgItemText(Ids::kUserMaxEdit, "1,5");
    Ok(d);
  }));
  // The whole flag word is compared, so a lost marking or a stray extra bit fails here.
  EXPECT_EQ(Column(kFcUtil)->GetFlags(), CVnColInfo::kUtilisation | CVnColInfo::kUserMax);
  EXPECT_EQ(Column(kFcUtil)->GetFloatUserMax(), 1.5f);

  // Cancel changes nothing.
  EXPECT_FALSE(Run(kFcUtil, [&](CDialog& d) {
    // The run before left the upper limit on, so this click turns it off, and Cancel must throw
    // that away.
    Toggle(d, Ids::kUserMaxBox);
    dynamic_cast<CButton*>(d.GetDlgItem(IDCANCEL))->Click();
  }));
  EXPECT_EQ(Column(kFcUtil)->GetFlags(), CVnColInfo::kUtilisation | CVnColInfo::kUserMax);
}

TEST_F(LimitsDialogTest, OnlyNumberColumnsWithARecordAndOneDialogAtATime) {
  EXPECT_FALSE(CVnEditData::EditLimits(CVnDataCell(m_document.Record(), kFcText)));
  EXPECT_FALSE(CVnEditData::EditLimits(CVnDataCell(nullptr, kFcInt)));
  ASSERT_EQ(m_sink.texts.size(), 2u);
  EXPECT_EQ(m_sink.texts[0], "Kan ikke endre grensene for dette feltet.");
  // Cleared so that the count below covers only the refusal from inside the open dialog.
  m_sink.texts.clear();
  Run(kFcInt, [&](CDialog&) {
    EXPECT_FALSE(CVnEditData::EditLimits(CVnDataCell(m_document.Record(), kFcFloat))) << "one at a time";
  });
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0], "Kan ikke endre grensene for dette feltet.");
}

TEST_F(LimitsDialogTest, TheGridsOpenTheSameDialog) {
  int opened = 0;
  // Run always enters through CVnEditData, so this test sets its own hook to come in by the grid's
  // call. The hook must end the dialog itself, here with OK.
  CDialog::SetModalHook([&](CDialog& d) {
    ++opened;
    EXPECT_EQ(d.GetTemplateId(), Ids::IDD);
    EXPECT_TRUE(CVnEditData::IsLimitsDialogOpen()) << "one flag for the whole program";
    dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
  });
  EXPECT_TRUE(CSpreadControlColData::EditLimits(CVnDataCell(m_document.Record(), kFcInt)));
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(CVnEditData::IsLimitsDialogOpen());
}

TEST_F(LimitsDialogTest, LooksLikeItsReferencePicture) {
  const std::string reference = std::string(QV_TEST_DATA_DIR) + "/endre_grenser_908.png";
  CWindowImage shot;
  Run(kFcInt, [&](CDialog& d) {
    // With the focus on OK the picture has it in the same place each time, and the events are
    // handled before the grab.
    d.GetDlgItem(IDOK)->SetFocus();
    ProcessEvents(20);
    ASSERT_TRUE(shot.Grab(&d));
  });
  CViewShots shots;
  const std::string seen = shots.Path("EndreGrenser908.png") + " (kept where QV_VIEW_SHOTS names)";
  CWindowImage expected;
  if (!expected.Load(reference)) {
    // Without a reference there is nothing to compare, so this run's picture is saved for a person
    // to look at and the test fails.
    shots.Save(shot, "EndreGrenser908.png");
    FAIL() << "no reference picture " << reference << "; this run's is " << seen;
  }
  // A few pixels of the text's edges may differ from machine to machine.
  const int allowed = shot.GetWidth() * shot.GetHeight() / 200;
  // The allowance is half a percent of the area: a picture of 400 by 300 pixels may differ in 600
  // of its 120000.
  const int differing = shot.CountDifferences(expected, 24);
  if (differing > allowed) shots.Save(shot, "EndreGrenser908.png");
  EXPECT_LE(differing, allowed) << "this run's picture: " << seen;
}
