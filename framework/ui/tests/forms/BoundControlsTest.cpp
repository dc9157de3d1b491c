// Framework controls bound to a record through the form data, driven as a
// user drives them (keys, clicks, the focus moving on): what they write, as
// which undo step, how they show the record, how they refuse bad input and
// values outside the limits.

#include <gtest/gtest.h>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnMessages.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "framework/ui/VnWinApp.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/ui/controls/ComboEdit.h"
#include "framework/ui/controls/DropComboBox.h"
#include "framework/ui/controls/ListComboBox.h"
#include "framework/ui/controls/RadioButton.h"
#include "framework/ui/controls/VnEdit.h"
#include "framework/ui/controls/VnListBox.h"
#include "framework/ui/controls/VnStringMap.h"
#include "framework/ui/forms/EndreGrenserDialog.h"
#include "framework/ui/tests/forms/FormTestSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/UserInput.h"

namespace {

class BoundControlsTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    ASSERT_TRUE(m_dialog.Open());
  }
  void TearDown() override {
    m_dialog.DestroyWindow();
    FormFixture::TearDown();
  }
  CVnFormData& Form() { return m_dialog.GetFormData(); }
  template <class T>
  T* Control(int id) {
    return dynamic_cast<T*>(Form().FindControl(id));
  }
  void Bind(int id, int column) {
    ASSERT_TRUE(Form().BindSpreadInfo(id, &m_info, column));
    Form().RefreshControls();
  }
  CVnUndoList& Undo() { return *m_document.GetUndoList(); }
  // Types into the control after giving it the focus, then moves the focus
  // on to the text edit (104) or, for that one, to the int edit (101).
  void TypeInto(int id, const std::string& text, bool leave = true) {
    CWnd* control = m_dialog.GetDlgItem(id);
    control->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
    TypeText(text);
    if (leave) m_dialog.GetDlgItem(id == 104 ? 101 : 104)->SetFocus();
  }
  // The column's edit flags as the record saw them, both passes together.
  DWORD EditFlags(int column) const {
    DWORD flags = 0;
    for (auto& [c, f] : m_document.Record()->m_edits)
      if (c == column) flags |= f;
    return flags;
  }

  CFormDocument m_document;
  CFormSpreadInfo m_info{m_document};
  CEveryControlDialog m_dialog;
};

}  // namespace

TEST_F(BoundControlsTest, AnEditWritesWhenTheFocusLeavesAsOneUndoStep) {
  Bind(101, kFcInt);
  CVnEdit* edit = Control<CVnEdit>(101);
  EXPECT_EQ(edit->GetEditData().GetValueType(), CVnEditData::kInt) << "from the bound int column";
  EXPECT_EQ(edit->GetWindowText(), "0");
  m_dialog.GetDlgItem(101)->SetFocus();
  PressKey(VK_END);
  PressKey(VK_BACK);
  TypeText("7");
  EXPECT_EQ(m_document.Record()->m_int, 0) << "nothing is written while the focus stays";
  EXPECT_TRUE(edit->IsChanged());
  m_dialog.GetDlgItem(104)->SetFocus();
  EXPECT_EQ(m_document.Record()->m_int, 7);
  EXPECT_FALSE(edit->IsChanged());
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(Undo().GetUndoNameId(), 27446u) << "Skrive data";
  EXPECT_EQ(LoadString(Undo().GetUndoNameId()), "Skrive data");
  EXPECT_EQ(EditFlags(kFcInt), 0x13800u) << "validated, typed into a display, from an edit";
  // The other views hear that a control stored.
  ASSERT_FALSE(m_document.m_hints.empty());
  EXPECT_EQ(m_document.m_hints.back(), static_cast<LPARAM>(VNM_CONTROLSTORED));
  // Undo puts the record back and the edit follows it.
  Undo().Undo();
  EXPECT_EQ(m_document.Record()->m_int, 0);
  EXPECT_EQ(edit->GetWindowText(), "0");
  // A focus change without typing writes nothing.
  m_dialog.GetDlgItem(101)->SetFocus();
  m_dialog.GetDlgItem(104)->SetFocus();
  EXPECT_EQ(Undo().GetUndoCount(), 0);
}

TEST_F(BoundControlsTest, TwoControlsOfOneCellFollowEachOther) {
  Bind(101, kFcFree);
  Bind(104, kFcFree);
  m_dialog.GetDlgItem(101)->SetFocus();
  PressKey(VK_BACK);
  TypeText("42");
  m_dialog.GetDlgItem(103)->SetFocus();
  EXPECT_EQ(m_document.Record()->m_free, 42);
  EXPECT_EQ(m_dialog.GetDlgItemText(104), "42");
  EXPECT_EQ(m_dialog.SendMessage(VNM_ISMODIFIED), 1) << "the other control's update marks the form modified";
}

TEST_F(BoundControlsTest, ADeferredStoreFormWritesOnlyOnCommitReformatted) {
  Form().ModifyFlags(0, CVnFormData::kDeferredStore);
  Bind(103, kFcFloat);
  Bind(108, kFcBool);
  Bind(109, kFcChoice);
  m_dialog.GetDlgItem(103)->SetFocus();
  PressKey(VK_END);
  PressKey(VK_BACK, 0);
  PressKey(VK_BACK, 0);
  PressKey(VK_BACK, 0);
  PressKey(VK_BACK, 0);
  TypeText("12,5");
  m_dialog.GetDlgItem(104)->SetFocus();
  Control<CCheckBox>(108)->Click();
  Control<CRadioButton>(111)->Click();
  EXPECT_EQ(m_document.Record()->m_float, 0.0f);
  EXPECT_FALSE(m_document.Record()->m_bool);
  EXPECT_EQ(m_document.Record()->m_choice, 0);
  EXPECT_EQ(m_dialog.GetDlgItemText(103), "12,50") << "checked and shown in its form, not stored";
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  EXPECT_TRUE(Form().CommitControls());
  EXPECT_EQ(m_document.Record()->m_float, 12.5f);
  EXPECT_EQ(m_dialog.GetDlgItemText(103), "12,50");
  EXPECT_TRUE(m_document.Record()->m_bool);
  EXPECT_EQ(m_document.Record()->m_choice, 2) << "the index of the checked radio button";
  // A second commit finds nothing pending.
  const int undoCount = Undo().GetUndoCount();
  EXPECT_TRUE(Form().CommitControls());
  EXPECT_EQ(Undo().GetUndoCount(), undoCount);
}

// A value typed with more decimals than its field shows ("%.2f"), in a form
// that holds its values back or in one that writes at once, is written as
// typed: left as typed when the check rewrites the text in its form, and
// written so by the commit (which a command gives first) or the focus
// leaving.
TEST_F(BoundControlsTest, AValueWithMoreDecimalsThanShownIsWrittenAsTyped) {
  const struct {
    const char* name;
    bool deferred;
    bool leave;  // the focus leaves the field before the commit
  } cases[] = {
      {"held back, the focus left, then the commit", true, true},
      {"held back, the commit with the focus in the field", true, false},
      {"written at once, the commit with the focus in the field", false, false},
  };
  Bind(103, kFcFloat);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form().ModifyFlags(CVnFormData::kDeferredStore, c.deferred ? CVnFormData::kDeferredStore : 0);
    m_document.Record()->m_float = 0.0f;
    Form().RefreshControls();
    TypeInto(103, "12,345", c.leave);
    if (c.leave) {
      EXPECT_EQ(m_dialog.GetDlgItemText(103), "12,345") << "left as typed";
    }
    EXPECT_TRUE(Form().CommitControls());
    EXPECT_EQ(m_document.Record()->m_float, 12.345f);
  }
}

// A value the form holds back stays pending while the user tabs away and
// back through the field; the commit then writes it.
TEST_F(BoundControlsTest, AHeldBackValueSurvivesTabbingAwayAndBack) {
  Form().ModifyFlags(0, CVnFormData::kDeferredStore);
  Bind(103, kFcFloat);
  Bind(104, kFcText);
  CVnEdit* edit = Control<CVnEdit>(103);
  TypeInto(103, "7,25", false);
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocusWindow(), m_dialog.GetDlgItem(104));
  PressKey(VK_TAB, KEY_SHIFT);
  ASSERT_EQ(GetFocusWindow(), edit) << "back in the field typed into";
  EXPECT_TRUE(edit->IsChanged()) << "coming back does not forget the edit";
  PressKey(VK_TAB);
  EXPECT_EQ(m_document.Record()->m_float, 0.0f) << "held back until the commit";
  EXPECT_TRUE(Form().CommitControls());
  EXPECT_EQ(m_document.Record()->m_float, 7.25f);
  EXPECT_EQ(m_document.Record()->m_text, "") << "the untouched text field writes nothing";
  EXPECT_FALSE(edit->IsChanged());
  // Entering and leaving the written field again leaves nothing pending.
  const int steps = Undo().GetUndoCount();
  PressKey(VK_TAB, KEY_SHIFT);
  PressKey(VK_TAB);
  EXPECT_TRUE(Form().CommitControls());
  EXPECT_EQ(Undo().GetUndoCount(), steps);
}

// Where the form writes at once, a field entered again after its write has
// nothing to write.
TEST_F(BoundControlsTest, AWrittenFieldEnteredAgainWritesNothingMore) {
  Bind(101, kFcInt);
  CVnEdit* edit = Control<CVnEdit>(101);
  TypeInto(101, "4", false);
  PressKey(VK_TAB);
  EXPECT_EQ(m_document.Record()->m_int, 4);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  edit->SetFocus();
  EXPECT_FALSE(edit->IsChanged());
  PressKey(VK_TAB);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
}

TEST_F(BoundControlsTest, AValueModeListComboShowsAndWritesMapValues) {
  CListComboBox* combo = Control<CListComboBox>(105);
  combo->AddItem(10, "ti");
  combo->AddItem(20, "tjue");
  combo->AddItem(30, "tretti");
  combo->SetOptionBit8(TRUE);
  combo->FillList();
  m_document.Record()->SetInt(20, kFcChoice);
  Bind(105, kFcChoice);
  EXPECT_EQ(combo->GetCurSel(), 1) << "20 is the second item";
  EXPECT_EQ(combo->GetSelectedValue(), 20);
  combo->SetFocus();
  PressKey(VK_DOWN);
  EXPECT_EQ(combo->GetCurSel(), 2);
  EXPECT_EQ(m_document.Record()->m_choice, 30);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
  EXPECT_EQ(EditFlags(kFcChoice), 0x23800u);
  // The value of another type's column is written by that type: a long.
  Form().UnbindControl(105);
  combo->AddItem(10, "ti");
  combo->AddItem(20, "tjue");
  combo->AddItem(30, "tretti");
  combo->FillList();
  Bind(105, kFcLong);
  EXPECT_EQ(combo->GetCurSel(), -1) << "0 is no value of the map";
  combo->SetFocus();
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_EQ(m_document.Record()->m_long, 30);
  // A bool column takes 0 or 1.
  Form().UnbindControl(105);
  combo->ClearItems();
  combo->ResetContent();
  combo->AddString("Nei");
  combo->AddString("Ja");
  combo->AddString("Kanskje");
  combo->SetOptionBit8(TRUE);
  Bind(105, kFcBool);
  EXPECT_EQ(combo->GetCurSel(), 0);
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_TRUE(m_document.Record()->m_bool);
  EXPECT_EQ(m_document.Record()->GetInt(kFcBool), 1);
}

TEST_F(BoundControlsTest, ATextModeListShowsAMissingTextAndRefusesATextThatIsNoNumber) {
  CListComboBox* combo = Control<CListComboBox>(105);
  combo->AddString("Gran");
  combo->AddString("Bjørk");
  m_document.Record()->SetString("Furu", kFcText);
  Bind(105, kFcText);
  ASSERT_EQ(combo->GetCount(), 3) << "the missing text is added";
  EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), "Furu");
  combo->SetFocus();
  PressKey(VK_UP);
  EXPECT_EQ(m_document.Record()->m_text, "Bjørk");

  // A text that does not read as the column's number is not written.
  CVnListBox* list = Control<CVnListBox>(107);
  list->AddString("4");
  list->AddString("fire");
  m_document.Record()->SetInt(4, kFcFree);
  Bind(107, kFcFree);
  EXPECT_EQ(list->GetCurSel(), 0);
  m_sink.texts.clear();
  list->SetFocus();
  PressKey(VK_DOWN);
  EXPECT_EQ(m_document.Record()->m_free, 4);
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0], "Kan ikke konvertere \"fire\" til heltall.\nUlovlig tegn.");
  EXPECT_EQ(m_sink.types[0] & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(BoundControlsTest, ChoosingInADropDownComboWritesThroughItsEditWithTheLimits) {
  CDropComboBox* combo = Control<CDropComboBox>(106);
  combo->AddString("5");
  combo->AddString("50");
  Bind(106, kFcInt);
  EXPECT_EQ(combo->GetComboEdit()->GetEditData().GetValueType(), CVnEditData::kInt);
  EXPECT_EQ(combo->GetWindowText(), "0");
  auto choose = [&](int index) {
    combo->SetFocus();
    combo->ShowDropDown(TRUE);
    ASSERT_TRUE(ChooseDroppedItem(combo, index));
    ProcessEventsUntil([&] { return !combo->GetDroppedState(); }, 500);
    ProcessEvents(50);
  };
  choose(1);
  EXPECT_EQ(m_document.Record()->m_int, 0) << "50 lies outside 0 to 10";
  ASSERT_FALSE(m_sink.texts.empty());
  EXPECT_EQ(m_sink.texts.back(), "Grensene for gyldige verdier er 0 og 10.\nØnsker du å endre grensene?");
  choose(0);
  EXPECT_EQ(m_document.Record()->m_int, 5);
  EXPECT_EQ(Undo().GetUndoCount(), 1);
}

TEST_F(BoundControlsTest, RadioGroupWritesTheIndexAndShowsTheValue) {
  Bind(109, kFcChoice);
  EXPECT_EQ(Control<CButton>(109)->GetCheck(), BST_CHECKED) << "value 0";
  Control<CButton>(111)->Click();
  EXPECT_EQ(m_document.Record()->m_choice, 2);
  EXPECT_EQ(EditFlags(kFcChoice), 0xB800u);
  m_document.Record()->EditIntOrBool(1, 0x1800, nullptr, kFcChoice);
  EXPECT_EQ(Control<CButton>(109)->GetCheck(), BST_UNCHECKED);
  EXPECT_EQ(Control<CButton>(110)->GetCheck(), BST_CHECKED);
  EXPECT_EQ(Control<CButton>(111)->GetCheck(), BST_UNCHECKED);
  m_document.Record()->EditIntOrBool(7, 0x1800, nullptr, kFcChoice);
  for (int id : {109, 110, 111}) EXPECT_EQ(Control<CButton>(id)->GetCheck(), BST_UNCHECKED) << "no button 7";
}

TEST_F(BoundControlsTest, CheckBoxesWriteTheirStateOrOnlyShowIt) {
  CCheckBox* box = Control<CCheckBox>(108);
  Bind(108, kFcBool);
  box->Click();
  EXPECT_TRUE(m_document.Record()->m_bool);
  EXPECT_EQ(EditFlags(kFcBool), 0x7800u);
  box->SetDisplayOnly(TRUE);
  box->Click();
  EXPECT_TRUE(m_document.Record()->m_bool) << "a display-only box writes nothing";
  EXPECT_EQ(box->GetCheck(), BST_CHECKED) << "and shows the cell again";
  m_document.Record()->EditIntOrBool(FALSE, 0x1800, nullptr, kFcBool);
  EXPECT_EQ(box->GetCheck(), BST_UNCHECKED);
}

TEST_F(BoundControlsTest, PasteTakesTheFirstPieceWhateverTheLineEnds) {
  Bind(101, kFcFree);
  CVnEdit* edit = Control<CVnEdit>(101);
  for (const char* clip : {"12\t34\r\n", "12\t34\n", "12\r\n34", "12"}) {
    SetClipboardText(clip);
    edit->SetFocus();
    edit->SetSel(0, -1);
    edit->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
    EXPECT_EQ(edit->GetWindowText(), "12") << "clipboard " << clip;
    EXPECT_TRUE(edit->IsChanged());
  }
  m_dialog.GetDlgItem(104)->SetFocus();
  EXPECT_EQ(m_document.Record()->m_free, 12);
  // A paste that makes no number is taken back, with a beep.
  edit->SetFocus();
  SetClipboardText("x9");
  edit->SetSel(0, -1);
  const int beeps = m_dialog.beeps;
  edit->SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
  EXPECT_EQ(edit->GetWindowText(), "12");
  EXPECT_EQ(m_dialog.beeps, beeps + 1);
}

TEST_F(BoundControlsTest, ColumnLimitsAskWhetherToChangeThem) {
  Bind(101, kFcInt);
  m_sink.answers = {IDNO};
  TypeInto(101, "15");
  EXPECT_EQ(m_document.Record()->m_int, 0) << "refused";
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0], "Grensene for gyldige verdier er 0 og 10.\nØnsker du å endre grensene?");
  EXPECT_EQ(m_sink.types[0] & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(m_sink.types[0] & MB_DEFMASK, MB_DEFBUTTON2) << "No is the default";
  EXPECT_EQ(m_sink.types[0] & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(GetFocusWindow(), m_dialog.GetDlgItem(101)) << "the edit keeps the focus";
  EXPECT_EQ(m_dialog.GetDlgItemText(101), "15");
}

TEST_F(BoundControlsTest, YesOpensTheChangeLimitsDialogAndNewLimitsAcceptTheValue) {
  // A user upper limit of 10 on a column without fixed limits.
  CVnColInfo* column = m_document.Record()->GetColInfo(kFcFree);
  column->SetIntUserMax(10);
  column->m_wFlags |= CVnColInfo::kUserMax;
  Bind(104, kFcFree);
  m_sink.answers = {IDYES};
  int opened = 0;
  CDialog::SetModalHook([&](CDialog& d) {
    ++opened;
    EXPECT_EQ(d.GetTemplateId(), 908u);
    EXPECT_TRUE(CVnEditData::IsLimitsDialogOpen());
    EXPECT_EQ(d.GetDlgItemText(CEndreGrenserDialog::kUserMaxEdit), "10");
    d.SetDlgItemText(CEndreGrenserDialog::kUserMaxEdit, "20");
    dynamic_cast<CButton*>(d.GetDlgItem(IDOK))->Click();
    if (!d.IsDialogEnded()) d.EndDialog(IDCANCEL);
  });
  TypeInto(104, "15");
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(CVnEditData::IsLimitsDialogOpen());
  ASSERT_EQ(m_sink.texts.size(), 1u) << (m_sink.texts.empty() ? "" : m_sink.texts.back());
  EXPECT_EQ(m_sink.texts[0], "Grensene for gyldige verdier er 0 og 10.\nØnsker du å endre grensene?");
  EXPECT_EQ(column->GetIntUserMax(), 20);
  EXPECT_EQ(m_document.Record()->m_free, 15);
}

TEST_F(BoundControlsTest, APointerColumnTakesPositionsFromOne) {
  m_document.AddTarget("A");
  m_document.AddTarget("B");
  Bind(101, kFcPointer);
  CVnEdit* edit = Control<CVnEdit>(101);
  EXPECT_EQ(edit->GetEditData().GetValueType(), CVnEditData::kInt);
  EXPECT_EQ(edit->GetEditData().GetColInfo(), nullptr) << "own limits, not the column's";
  TypeInto(101, "0");
  EXPECT_EQ(m_document.Record()->GetPointer(kFcPointer), nullptr);
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0], "Grensene for gyldige verdier er 1 og 2147483647.") << "no question";
  EXPECT_EQ(m_sink.types[0] & MB_TYPEMASK, MB_OK);
  EXPECT_EQ(m_sink.types[0] & MB_ICONMASK, MB_ICONERROR);
  edit->SetFocus();
  edit->SetSel(0, -1);
  TypeText("2");
  m_dialog.GetDlgItem(104)->SetFocus();
  ASSERT_NE(m_document.Record()->GetPointer(kFcPointer), nullptr);
  EXPECT_EQ(static_cast<CFormTarget*>(m_document.Record()->GetPointer(kFcPointer))->m_name, "B");
}

TEST_F(BoundControlsTest, BadInputIsRefusedAndNothingIsWritten) {
  Bind(101, kFcInt);
  CVnEdit* edit = Control<CVnEdit>(101);
  edit->SetFocus();
  PressKey(VK_END);
  TypeText("a");
  EXPECT_EQ(m_dialog.beeps, 1) << "a refused keystroke beeps through the form";
  EXPECT_EQ(edit->GetWindowText(), "0");
  EXPECT_FALSE(edit->IsChanged());
  // A text that does not parse keeps the focus and writes nothing.
  edit->SetWindowText("1-2");
  edit->SetChangedMark();
  m_dialog.GetDlgItem(104)->SetFocus();
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0],
            "Feltet «Heltall» tar ikke imot «1-2».\nKan ikke konvertere \"1-2\" til heltall.\nUlovlig tegn.");
  EXPECT_EQ(GetFocusWindow(), edit);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  // The commit of a form with an invalid edit fails.
  EXPECT_FALSE(Form().CommitControls());
  edit->SetWindowText("3");
  EXPECT_TRUE(Form().CommitControls());
  EXPECT_EQ(m_document.Record()->m_int, 3);
  // A read-only edit takes no typing.
  Bind(113, kFcFree);
  m_dialog.GetDlgItem(113)->SetFocus();
  TypeText("5");
  EXPECT_EQ(m_dialog.beeps, 2);
}

// Escape in a dialog cancels it, also with typing in a field; after a value
// the field refused, Escape first puts the stored value back into the field
// (and leaving it then says nothing more).
TEST_F(BoundControlsTest, EscapeDropsARefusedValueBeforeItCancelsTheDialog) {
  Bind(101, kFcInt);
  CVnEdit* edit = Control<CVnEdit>(101);
  m_document.Record()->SetInt(4, kFcInt);
  Form().RefreshControls();
  TypeInto(101, "11");
  ASSERT_EQ(m_sink.texts.size(), 1u);
  EXPECT_EQ(m_sink.texts[0].rfind("Grensene for gyldige verdier er 0 og 10.", 0), 0u) << m_sink.texts[0];
  ASSERT_EQ(GetFocusWindow(), edit);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(edit->GetWindowText(), "4");
  EXPECT_FALSE(edit->IsChanged());
  EXPECT_TRUE(m_dialog.IsWindowVisible()) << "not cancelled yet";
  m_dialog.GetDlgItem(104)->SetFocus();
  EXPECT_EQ(m_sink.texts.size(), 1u) << "no second message";
  EXPECT_EQ(m_document.Record()->m_int, 4);
  EXPECT_EQ(Undo().GetUndoCount(), 0);
  // Typing that was not refused: Escape is the dialog's.
  TypeInto(101, "7", false);
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(m_dialog.IsWindowVisible()) << "cancelled";
}

TEST_F(BoundControlsTest, AQuietCommitLeavesTheControlsAsTheyAre) {
  Bind(101, kFcFree);
  Bind(104, kFcFree);
  CVnEdit* first = Control<CVnEdit>(101);
  first->SetWindowText("8");
  first->SetChangedMark();
  EXPECT_TRUE(Form().CommitControls(TRUE));
  EXPECT_EQ(m_document.Record()->m_free, 8);
  EXPECT_EQ(m_dialog.GetDlgItemText(104), "0") << "the update during the quiet commit is ignored";
  EXPECT_FALSE(Form().HasFlag(CVnFormData::kQuietCommit));
}

// A read-only framework edit is drawn on the read-only field colour of the
// main window, on the marked-field colour when its value is a utilisation
// over 1; an edit that can be written keeps the standard colour.
TEST_F(BoundControlsTest, AReadOnlyEditTakesItsFieldColourAndMarksAUtilisationOverOne) {
  CVnWinApp app(15, 1, 0);
  auto frame = std::make_unique<CVnMDIFrameWnd>();
  ASSERT_TRUE(frame->Create(nullptr, "Ramme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  CVnMDIFrameWnd* main = frame.get();
  app.SetMainFrame(std::move(frame));
  auto colourOf = [&](int id) {
    return reinterpret_cast<HBRUSH>(m_dialog.SendMessage(
        WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(m_dialog.GetDlgItem(id)->m_hWnd)));
  };
  Bind(113, kFcUtil);
  m_document.Record()->m_util = 0.75f;
  EXPECT_EQ(colourOf(113), main->GetReadOnlyFieldBrush());
  m_document.Record()->m_util = 1.25f;
  EXPECT_EQ(colourOf(113), main->GetMarkedFieldBrush());
  EXPECT_NE(main->GetReadOnlyFieldBrush(), main->GetMarkedFieldBrush());
  Bind(101, kFcUtil);
  EXPECT_EQ(colourOf(101), nullptr) << "a writable edit";
  m_dialog.DestroyWindow();
}
