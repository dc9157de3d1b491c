// The window of a profile table in a timber program: its tree (the table's
// kind, its groups, tables and profiles) beside two empty panes, the
// question when the window is closed, and the choice of a new user table's
// kind.

#include <gtest/gtest.h>

#include "platform/gui/tests/ViewShots.h"
#include "timber/ui/tests/TableWindowTestSupport.h"

TEST_F(TableWindowTest, TheTableWindowListsTheKindGroupsTablesAndProfiles) {
  m_app->SetTablesHidden(FALSE);
  auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->OpenProfilTable(QV_STANDARD_TABLE));
  ASSERT_NE(table, nullptr);
  m_app->ActivateTable(table);
  CProLibProfil3WaySplitter* frame = FrameOf(table);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_EQ(frame->GetWindowNumber(), 2);
  CTreeViewEx* tree = frame->GetTreeView();
  ASSERT_NE(tree, nullptr);

  CTreeItemRef root = tree->GetRootItemRef();
  EXPECT_EQ(root.GetText(), "Tverrsnittsdimensjoner etter Norsk Standard") << "a standard table";
  EXPECT_TRUE(root.GetNextSibling().IsNull()) << "one root";
  EXPECT_EQ(ChildTexts(root), std::vector<std::string>{"Rektangulært virke"});
  CTreeItemRef group = root.GetChild();
  EXPECT_EQ(ChildTexts(group), (std::vector<std::string>{"Tverrsnitt av skurlast", "Tverrsnitt av høvellast",
                                                         "Standard tverrsnitt av limtre"}));
  // Each table lists its profiles by name, in the table's order.
  int t = 0;
  for (CTreeItemRef item = group.GetChild(); !item.IsNull(); item = item.GetNextSibling(), ++t) {
    CProLibProfilTabell* list = table->GetTableRoot()->FindTableListByPath(t == 0   ? "//STD/NOR/TIM/R/KSAW"
                                                                           : t == 1 ? "//STD/NOR/TIM/R/KPLANE"
                                                                                    : "//STD/NOR/TIM/R/GLUE");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < list->GetRecordCount(); ++i)
      names.push_back(static_cast<CProLibProfil*>(list->GetRecordAt(i))->GetName());
    EXPECT_EQ(ChildTexts(item), names) << item.GetText();
  }
  EXPECT_EQ(t, 3);
  // Both right-hand panes start empty.
  EXPECT_NE(dynamic_cast<CEmptyView*>(frame->GetTopView()), nullptr);
  EXPECT_NE(dynamic_cast<CEmptyView*>(frame->GetBottomView()), nullptr);
  CWindowImage picture;
  ASSERT_TRUE(picture.Grab(m_app->Main()));
  CViewShots().Save(picture, "qvint-table-window.png");
  EXPECT_TRUE(m_app->messages.empty());
}

TEST_F(TableWindowTest, AHiddenTableIsNoActiveWindowAndNamesNoTitle) {
  m_app->SetTablesHidden(TRUE);
  auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->OpenProfilTable(QV_STANDARD_TABLE));
  ASSERT_NE(table, nullptr);
  m_app->ActivateTable(table);
  CProLibProfil3WaySplitter* frame = FrameOf(table);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->IsWindowVisible());
  EXPECT_FALSE(frame->IsWindowEnabled());
  EXPECT_EQ(m_app->Main()->MDIGetActive(), nullptr) << "its commands do not reach the main window";
  EXPECT_EQ(m_app->Main()->GetWindowText().find("pelmora"), std::string::npos)
      << m_app->Main()->GetWindowText();
  // "Tverrsnittstabeller" shows it again.
  m_app->Main()->SendMessage(WM_COMMAND, 26208, 0);
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_TRUE(frame->IsWindowEnabled());
}

// The five answers of the closing question on a saved user table with one
// change since: whether the table is closed, saved, and its window hidden.
TEST_F(TableWindowTest, TheClosingQuestionClosesSavesOrHides) {
  struct Case {
    int answer;
    bool closed;
    bool saved;
    bool hidden;
  };
  const Case cases[] = {
      {21532, true, false, false},  // "Lukk tabellen." (and No to saving)
      {21533, true, true, false},   // "Lagre og lukk tabellen."
      {21534, false, false, true},  // "Skjul tabellen."
      {21535, false, true, true},   // "Skjul og lagre tabellen."
      {IDCANCEL, false, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    m_app->SetTablesHidden(FALSE);
    const std::string path = Root() + "/Egendef" + std::to_string(++n) + ".tpr";
    {
      CVnTreProfilDoc* table = dynamic_cast<CVnTreProfilDoc*>(m_app->GetTableManager().OnNewTable());
      ASSERT_NE(table, nullptr);
      AddProfil(table, "48x198", 0.198f, 0.048f);
      ASSERT_TRUE(table->DoSave(path.c_str(), TRUE));
      AddProfil(table, "36x98", 0.098f, 0.036f);
      ASSERT_TRUE(table->IsModified());
    }
    auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->GetTableDocuments().back());
    CProLibProfil3WaySplitter* frame = FrameOf(table);
    ASSERT_NE(frame, nullptr);
    bool saveOffered = false;
    CDialog::SetModalHook([&](CDialog& d) {
      EXPECT_EQ(d.GetTemplateId(), 351u);
      saveOffered = d.GetDlgItem(21533)->IsWindowEnabled() && d.GetDlgItem(21535)->IsWindowEnabled();
      d.SendMessage(WM_COMMAND, static_cast<WPARAM>(c.answer), 0);
    });
    m_app->messages.clear();
    if (c.answer == 21532) m_app->answers.push_back(IDNO);
    frame->SendMessage(WM_CLOSE, 0, 0);
    CDialog::SetModalHook(nullptr);
    EXPECT_TRUE(saveOffered) << "a user table may be saved";
    const std::vector<CVnProLibProfilDoc*> open = m_app->GetTableDocuments();
    const bool closed = std::find(open.begin(), open.end(), table) == open.end();
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(m_app->messages.size(), c.answer == 21532 ? 1u : 0u)
        << "the framework's question only after close";
    if (!closed) {
      EXPECT_EQ(!table->IsModified(), c.saved);
      EXPECT_EQ(!frame->IsWindowVisible(), c.hidden);
      EXPECT_EQ(m_app->GetTableManager().IsHidden() != FALSE, c.hidden);
      table->SetModifiedFlag(FALSE);
      table->OnCloseDocument();
    } else {
      // The file holds both profiles when it was saved.
      auto* reread = dynamic_cast<CVnTreProfilDoc*>(m_app->OpenProfilTable(path));
      ASSERT_NE(reread, nullptr) << ::testing::PrintToString(m_app->messages);
      CProLibProfilTabell* list = reread->GetTableRoot()->FindTableListByPath("//OPS/NOR/TIM/R/EGENK0");
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->GetRecordCount(), c.saved ? 2 : 1);
      reread->OnCloseDocument();
    }
  }
}

TEST_F(TableWindowTest, AStandardTableIsNotOfferedForSavingWhenItsWindowCloses) {
  m_app->SetTablesHidden(FALSE);
  auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->OpenProfilTable(QV_STANDARD_TABLE));
  ASSERT_NE(table, nullptr);
  m_app->ActivateTable(table);
  bool closeOffered = false;
  bool saveOffered = true;
  CDialog::SetModalHook([&](CDialog& d) {
    closeOffered = d.GetDlgItem(21532)->IsWindowEnabled() && d.GetDlgItem(21534)->IsWindowEnabled();
    saveOffered = d.GetDlgItem(21533)->IsWindowEnabled() || d.GetDlgItem(21535)->IsWindowEnabled();
    // A press on a disabled button does nothing; Cancel keeps the table.
    d.SendMessage(WM_COMMAND, 21533, 0);
    EXPECT_FALSE(d.IsDialogEnded());
    d.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  FrameOf(table)->SendMessage(WM_CLOSE, 0, 0);
  EXPECT_TRUE(closeOffered);
  EXPECT_FALSE(saveOffered);
  EXPECT_EQ(m_app->GetTableDocuments().size(), 1u);
}

// A new user table of the kind chosen in dialog 429; Cancel makes none and
// leaves the undo list as it was.
TEST_F(TableWindowTest, TheKindOfANewUserTableIsChosenInItsDialog) {
  struct Case {
    int radio;
    int button;
    const char* path;
  };
  const Case cases[] = {
      {21800, IDOK, "//OPS/NOR/TIM/R/EGENK0"},
      {21801, IDOK, "//OPS/NOR/TIM/R/EGENL0"},
      {21801, IDCANCEL, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    SCOPED_TRACE(c.button);
    auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->GetTableManager().OnNewTable());
    ASSERT_NE(table, nullptr);
    const int actions = table->GetUndoList()->GetUndoCount();
    int preset = 0;
    CDialog::SetModalHook([&](CDialog& d) {
      EXPECT_EQ(d.GetTemplateId(), 429u);
      preset = d.GetCheckedRadioButton(21800, 21801);
      d.CheckRadioButton(21800, 21801, c.radio);
      d.SendMessage(WM_COMMAND, static_cast<WPARAM>(c.button), 0);
    });
    CProLibProfilTabell* list = table->NewTableList(TRUE);
    CDialog::SetModalHook(nullptr);
    EXPECT_EQ(preset, 21800) << "\"Konstruksjonsvirke\" preselected";
    if (!c.path) {
      EXPECT_EQ(list, nullptr);
      EXPECT_EQ(table->GetUndoList()->GetUndoCount(), actions);
    } else {
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->GetTablePath(), c.path);
      EXPECT_EQ(table->GetUndoList()->GetUndoCount(), actions + 1) << "one action \"Sett inn\"";
    }
    table->SetModifiedFlag(FALSE);
    table->OnCloseDocument();
  }
}

namespace {

// Types the text over the whole text of the dialog's edit, as a user does
// (numbers with the decimal sign of the country settings).
void TypeInto(CDialog& dialog, int id, std::string text) {
  auto* edit = dynamic_cast<CEdit*>(dialog.GetDlgItem(id));
  ASSERT_NE(edit, nullptr) << id;
  if (id != 21732) CVnCountrySettings::Instance().LocalizeDecimalPoint(text);
  edit->SetFocus();
  edit->SetSel(0, -1);
  SimulateTextInto(edit, text);
}

}  // namespace

// With the tables hidden a new profile is edited in dialog 428: OK with a
// height the profile refuses keeps the dialog open; the values reach the
// profile only when OK is accepted.
TEST_F(TableWindowTest, TheDimensionDialogKeepsARefusedHeightAndWritesOnOk) {
  m_app->SetTablesHidden(TRUE);
  auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->GetTableManager().OnNewTable());
  ASSERT_NE(table, nullptr);
  std::vector<std::string> steps;
  CDialog::SetModalHook([&](CDialog& d) {
    if (d.GetTemplateId() == 429) {
      steps.push_back("429");
      d.SendMessage(WM_COMMAND, IDOK, 0);
      return;
    }
    ASSERT_EQ(d.GetTemplateId(), 428u);
    steps.push_back("428");
    // The user sees the dialog.
    d.ShowWindow(SW_SHOW);
    ProcessPendingEvents();
    TypeInto(d, 21732, "48x198");
    TypeInto(d, 21700, "0");
    TypeInto(d, 21704, "0.048");
    const size_t messages = m_app->messages.size();
    d.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(d.IsDialogEnded()) << "a height of 0 is refused";
    EXPECT_GT(m_app->messages.size(), messages) << "and the user is told";
    TypeInto(d, 21700, "0.198");
    // Leaving the field, the sketch shows the typed section.
    d.GetDlgItem(21704)->SetFocus();
    ProcessPendingEvents();
    auto* input = dynamic_cast<CTre_Rekt_InputDialog*>(&d);
    ASSERT_NE(input, nullptr);
    EXPECT_FLOAT_EQ(input->GetTypedHeight(), 0.198f);
    EXPECT_FLOAT_EQ(input->GetTypedWidth(), 0.048f);
    CWindowImage picture;
    ASSERT_TRUE(picture.Grab(&d));
    CViewShots().Save(picture, "qvint-dialog-428.png");
    ASSERT_NE(input->GetSketchWindow(), nullptr);
    CRect sketch;
    input->GetSketchWindow()->GetWindowRect(&sketch);
    d.ScreenToClient(&sketch);
    sketch.DeflateRect(2, 2);
    EXPECT_GT(picture.CountColours(sketch), 2) << "the section is drawn in the frame";
    d.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(d.IsDialogEnded());
  });
  CProLibProfil* profile = table->NewProfil();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(steps, (std::vector<std::string>{"429", "428"}));
  auto* rectangle = dynamic_cast<C_Rekt_Tre_Profil*>(profile);
  ASSERT_NE(rectangle, nullptr);
  EXPECT_EQ(rectangle->GetName(), "48x198");
  EXPECT_FLOAT_EQ(rectangle->GetHeight(), 0.198f);
  EXPECT_FLOAT_EQ(rectangle->GetWidth(), 0.048f);
  EXPECT_NEAR(rectangle->GetFloat(C_Rekt_Tre_Profil::kColWy), 0.048 * 0.198 * 0.198 / 6, 1e-9);
  EXPECT_EQ(rectangle->GetTable()->GetTablePath(), "//OPS/NOR/TIM/R/EGENK0");
  table->SetModifiedFlag(FALSE);
}

// Cancel in dialog 428 removes the new profile again: the insertion and
// the removal are two undo actions, and the table is as it was.
TEST_F(TableWindowTest, CancellingTheDimensionDialogLeavesTheTableAsItWas) {
  m_app->SetTablesHidden(TRUE);
  auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->GetTableManager().OnNewTable());
  ASSERT_NE(table, nullptr);
  AddProfil(table, "36x98", 0.098f, 0.036f);
  CProLibProfilTabell* list = table->GetTableRoot()->CreateTable(0, 5, TRUE);
  const int actions = table->GetUndoList()->GetUndoCount();
  CDialog::SetModalHook([&](CDialog& d) {
    if (d.GetTemplateId() == 428) TypeInto(d, 21700, "0.3");
    d.SendMessage(WM_COMMAND, d.GetTemplateId() == 429 ? IDOK : IDCANCEL, 0);
  });
  EXPECT_EQ(table->NewProfil(), nullptr);
  CDialog::SetModalHook(nullptr);
  ASSERT_EQ(list->GetRecordCount(), 1);
  EXPECT_EQ(static_cast<CProLibProfil*>(list->GetRecordAt(0))->GetName(), "36x98");
  EXPECT_EQ(table->GetUndoList()->GetUndoCount(), actions + 2);
  table->SetModifiedFlag(FALSE);
}

// A changed table whose window is hidden is still offered for saving when
// the program ends: Cancel keeps the program running, Yes saves it.
TEST_F(TableWindowTest, AHiddenChangedTableIsOfferedForSavingAtTheEnd) {
  m_app->SetTablesHidden(TRUE);
  auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->GetTableManager().OnNewTable());
  ASSERT_NE(table, nullptr);
  const std::string path = Root() + "/Egendef1.tpr";
  AddProfil(table, "48x198", 0.198f, 0.048f);
  ASSERT_TRUE(table->DoSave(path.c_str(), TRUE));
  AddProfil(table, "36x98", 0.098f, 0.036f);
  ASSERT_FALSE(FrameOf(table)->IsWindowVisible());

  m_app->answers = {IDCANCEL};
  EXPECT_FALSE(m_app->SaveAllModified()) << "the end is cancelled";
  ASSERT_EQ(m_app->messages.size(), 1u);
  EXPECT_NE(m_app->messages[0].find("Egendef1"), std::string::npos) << m_app->messages[0];
  EXPECT_TRUE(table->IsModified());

  m_app->answers = {IDYES};
  EXPECT_TRUE(m_app->SaveAllModified());
  EXPECT_FALSE(table->IsModified());
  table->OnCloseDocument();
  auto* reread = dynamic_cast<CVnTreProfilDoc*>(m_app->OpenProfilTable(path));
  ASSERT_NE(reread, nullptr);
  CProLibProfilTabell* list = reread->GetTableRoot()->FindTableListByPath("//OPS/NOR/TIM/R/EGENK0");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetRecordCount(), 2);
}

// The constants of a chosen profile (dialog 427): titled with its name,
// each field showing its value (Wy = b h^2 / 6 of 48 x 198 mm).
TEST_F(TableWindowTest, TheConstantsDialogShowsTheChosenProfile) {
  m_app->SetTablesHidden(TRUE);
  auto* table = dynamic_cast<CVnTreProfilDoc*>(m_app->GetTableManager().OnNewTable());
  ASSERT_NE(table, nullptr);
  AddProfil(table, "48x198", 0.198f, 0.048f);
  CProLibProfil* profile = table->GetTableRoot()->GetFirstProfil(0);
  ASSERT_NE(profile, nullptr);
  CTre_Rekt_GeometriDialog dialog(table, profile);
  std::string title, wy, h;
  CDialog::SetModalHook([&](CDialog& d) {
    title = d.GetWindowText();
    wy = d.GetDlgItemText(21724);
    h = d.GetDlgItemText(21700);
    CWindowImage picture;
    if (picture.Grab(&d)) CViewShots().Save(picture, "qvint-dialog-427.png");
    d.EndDialog(IDOK);
  });
  dialog.DoModal();
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(title, "Tverrsnittskonstanter for 48x198");
  // The texts in the country's decimal sign, read back as numbers.
  auto number = [](std::string text) {
    for (char& c : text)
      if (c == ',') c = '.';
    return std::atof(text.c_str());
  };
  EXPECT_NEAR(number(wy), 0.048 * 0.198 * 0.198 / 6, 0.0005e-4) << wy;
  EXPECT_NEAR(number(h), 0.198, 1e-6) << h;
  table->SetModifiedFlag(FALSE);
}

// At the start the standard table is opened hidden before the main window
// is shown; shown later over the shown main window it takes the size a new
// window gets there (not that of the main window before it was laid out),
// its tree a fifth of it. A second table window is cascaded from it within
// the client area.
TEST_F(TableWindowTest, TableWindowsTakeTheirSizeAndPlaceInTheShownMainWindow) {
  CVnMDIFrameWnd* main = m_app->Main();
  main->ShowWindow(SW_HIDE);
  main->SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOZORDER);
  m_app->SetTablesHidden(TRUE);
  auto* standard = dynamic_cast<CVnTreProfilDoc*>(m_app->OpenProfilTable(QV_STANDARD_TABLE));
  ASSERT_NE(standard, nullptr);
  CProLibProfil3WaySplitter* frame = FrameOf(standard);
  ASSERT_NE(frame, nullptr);
  main->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
  main->ShowWindow(SW_SHOW);
  ProcessPendingEvents();
  main->SendMessage(WM_COMMAND, 26208, 0);
  ProcessPendingEvents();
  ASSERT_TRUE(frame->IsWindowVisible());
  CRect client;
  main->GetClientRect(&client);
  WINDOWPLACEMENT p;
  ASSERT_TRUE(frame->GetWindowPlacement(&p));
  const CRect first(p.rcNormalPosition);
  // Four fifths of the main window, at most 870 x 500.
  EXPECT_EQ(first.Width(), std::min(800, static_cast<int>(client.Width())));
  EXPECT_EQ(first.Height(), std::min(500, static_cast<int>(client.Height())));
  int tree = 0, minimum = 0;
  frame->GetOuterSplitter().GetColumnInfo(0, tree, minimum);
  EXPECT_NEAR(tree, first.Width() / 5, 2) << "the tree a fifth of the window";
  CWindowImage atStart;
  ASSERT_TRUE(atStart.Grab(main));
  CViewShots shots;
  shots.Save(atStart, "h3031-table-at-start.png");

  CVnProLibProfilDoc* second = m_app->GetTableManager().OnNewTable();
  ASSERT_NE(second, nullptr);
  ProcessPendingEvents();
  auto* secondFrame = FrameOf(second);
  ASSERT_NE(secondFrame, nullptr);
  ASSERT_TRUE(secondFrame->GetWindowPlacement(&p));
  const CRect next(p.rcNormalPosition);
  EXPECT_GT(next.left, first.left);
  EXPECT_EQ(next.left - first.left, next.top - first.top) << "one step right and down";
  EXPECT_LE(next.right, client.right) << "within the client area";
  EXPECT_LE(next.bottom, client.bottom);
  CWindowImage cascaded;
  ASSERT_TRUE(cascaded.Grab(main));
  shots.Save(cascaded, "h3031-table-cascaded.png");
}
