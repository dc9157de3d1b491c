// The views of a table's window: a profile chosen in the tree is shown in
// its item view (form 426) over its drawing, a table in its list view
// (form 425); which fields may be edited follows the table's kind and
// whether editing is allowed, and so do new and delete in the navigation
// bar.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/data/VnDataCell.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/ui/NodeListControlStatic.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/tests/ViewShots.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/profiles/ProLibGeomVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/tests/TableWindowTestSupport.h"
#include "timber/ui/views/ProLibBibGrafView.h"
#include "timber/ui/views/ProLibGrafView.h"
#include "timber/ui/views/Profil_Rekt_Tre_ListView.h"
#include "timber/ui/views/Profil_Rekt_Tre_View.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

// Whether the target enables the command now.
BOOL IsEnabled(CCmdTarget* target, UINT id) {
  struct Probe : CCmdUI {
    BOOL enabled = TRUE;
    void Enable(BOOL bOn) override {
      enabled = bOn;
      m_bEnableChanged = TRUE;
    }
  } ui;
  ui.m_nID = id;
  ui.DoUpdate(target, TRUE);
  return ui.enabled;
}

BOOL IsEditable(CWnd* view, int id) {
  auto* edit = dynamic_cast<CEdit*>(view->GetDlgItem(id));
  EXPECT_NE(edit, nullptr) << id;
  return edit && !edit->IsReadOnly();
}

// The fields of form 426: the dimensions (name, h, b) and the constants.
constexpr int kDimensionFields[] = {21732, 21700, 21704};
constexpr int kConstantFields[] = {21712, 21708, 21716, 21720, 21724, 21728};

class ProfilViewsTest : public TableWindowTest {
 protected:
  // The table: the standard table, or a new user table with one profile;
  // its window shown and active.
  CVnTreProfilDoc* OpenTable(bool standard) {
    m_app->SetTablesHidden(FALSE);
    CVnTreProfilDoc* table = nullptr;
    if (standard) {
      table = dynamic_cast<CVnTreProfilDoc*>(m_app->OpenProfilTable(QV_STANDARD_TABLE));
    } else {
      table = dynamic_cast<CVnTreProfilDoc*>(m_app->GetTableManager().OnNewTable());
      if (table) AddProfil(table, "48x198", 0.198f, 0.048f);
    }
    if (table) m_app->ActivateTable(table);
    ProcessPendingEvents();
    return table;
  }
  // The tree shows the source (a profile or a table's holder).
  static CView* Show(CVnTreProfilDoc* table, CVnDataSource* source) {
    CProLibProfil3WaySplitter* frame = FrameOf(table);
    EXPECT_NE(frame, nullptr);
    if (!frame) return nullptr;
    EXPECT_TRUE(frame->ShowSource(source, 0));
    ProcessPendingEvents();
    return frame->GetTopView();
  }
};

}  // namespace

// Item view and list view by the table's kind and the editing switch: a
// standard table shows everything read-only; a user table lets the user
// change name, h and b and the table's name, but not the computed
// constants; once editing is allowed (the table becomes kind 2) the
// constants may be changed too. "Tabellkode" is never editable in a table
// of kind 1 or 2.
TEST_F(ProfilViewsTest, WhichFieldsMayBeEditedFollowsTheKindAndTheEditingSwitch) {
  struct Case {
    const char* name;
    bool standard;
    int switchAnswer;  // 0: editing not switched; else the answer to 22410
    bool dimensions, constants, code, tableName;
  };
  const Case cases[] = {
      {"standard table", true, 0, false, false, false, false},
      {"user table", false, 0, true, false, false, true},
      {"user table, editing allowed", false, IDOK, true, true, false, true},
      {"user table, editing refused", false, IDCANCEL, true, false, false, true},
      {"standard table, editing allowed", true, IDOK, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVnTreProfilDoc* table = OpenTable(c.standard);
    ASSERT_NE(table, nullptr);
    CProLibProfil* profile = table->GetTableRoot()->GetFirstProfil(0);
    ASSERT_NE(profile, nullptr);
    CProLibProfil3WaySplitter* frame = FrameOf(table);
    ASSERT_NE(frame, nullptr);
    if (c.switchAnswer) {
      m_app->answers = {c.switchAnswer};
      frame->SendMessage(WM_COMMAND, 26210, 0);
      EXPECT_EQ(m_app->messages.size(), 1u) << "the question 22410";
      m_app->messages.clear();
    }

    auto* item = dynamic_cast<CProfil_Rekt_Tre_View*>(Show(table, profile));
    ASSERT_NE(item, nullptr) << "a profile opens its item view";
    EXPECT_EQ(item->GetDlgItem(21732)->GetWindowText(), profile->GetName());
    for (int id : kDimensionFields) EXPECT_EQ(IsEditable(item, id) != FALSE, c.dimensions) << id;
    for (int id : kConstantFields) EXPECT_EQ(IsEditable(item, id) != FALSE, c.constants) << id;
    auto* drawing = dynamic_cast<CProLibBibGrafView*>(frame->GetBottomView());
    ASSERT_NE(drawing, nullptr) << "drawn below";
    EXPECT_EQ(drawing->GetProfil(), profile);
    EXPECT_EQ(IsEnabled(item, CListOrItemView::kNavNew) != FALSE, c.dimensions) << "new";

    CProLibProfilTabellHolder* holder = profile->GetTable()->GetHolder();
    auto* list = dynamic_cast<CProfil_Rekt_Tre_ListView*>(Show(table, holder));
    ASSERT_NE(list, nullptr) << "a table opens its list view";
    EXPECT_EQ(list->GetDlgItem(21756)->GetWindowText(), holder->GetDescription());
    EXPECT_EQ(list->GetDlgItem(21752)->GetWindowText(), holder->GetTablePath());
    EXPECT_EQ(IsEditable(list, 21752) != FALSE, c.code) << "Tabellkode";
    EXPECT_EQ(IsEditable(list, 21756) != FALSE, c.tableName) << "Navn";
    EXPECT_EQ(IsEnabled(list, CListOrItemView::kNavNew) != FALSE, c.dimensions) << "new";
    EXPECT_EQ(IsEnabled(list, CListOrItemView::kNavDelete) != FALSE, c.dimensions) << "delete";
    EXPECT_TRUE(m_app->messages.empty()) << ::testing::PrintToString(m_app->messages);
    table->SetModifiedFlag(FALSE);
    table->OnCloseDocument();
  }
}

// Switching editing on while the item view is shown makes the constants
// editable at once (hint 26210), and off again read-only.
TEST_F(ProfilViewsTest, TheItemViewFollowsTheEditingSwitchAtOnce) {
  CVnTreProfilDoc* table = OpenTable(false);
  ASSERT_NE(table, nullptr);
  CProLibProfil* profile = table->GetTableRoot()->GetFirstProfil(0);
  auto* item = dynamic_cast<CProfil_Rekt_Tre_View*>(Show(table, profile));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(IsEditable(item, 21724));
  m_app->answers = {IDOK};
  FrameOf(table)->SendMessage(WM_COMMAND, 26210, 0);
  EXPECT_TRUE(IsEditable(item, 21724));
  EXPECT_TRUE(IsEditable(item, 21700));
  FrameOf(table)->SendMessage(WM_COMMAND, 26210, 0);
  EXPECT_FALSE(IsEditable(item, 21724)) << "switched off again";
  EXPECT_TRUE(IsEditable(item, 21700)) << "the table stays a user's";
  table->SetModifiedFlag(FALSE);
}

// The list view of a table lists its profiles by name, h and b under the
// headers "Navn", "h" and "b"; the item view of a profile and the drawing
// below it follow a typed height.
TEST_F(ProfilViewsTest, TheListShowsTheProfilesAndTheDrawingFollowsATypedHeight) {
  CVnTreProfilDoc* table = OpenTable(false);
  ASSERT_NE(table, nullptr);
  // A second profile named as the user names it.
  CProLibProfilTabell* user = table->GetTableRoot()->CreateTable(0, 5, TRUE);
  CVnRecord* second = user->GetAt(user->AddTail(nullptr, 0, nullptr));
  ASSERT_NE(second, nullptr);
  second->EditString("36x98", VNCF_USER_EDIT, nullptr, CProLibProfil::kColName);
  second->EditFloat(0.098f, VNCF_USER_EDIT, nullptr, C_Rekt_Tre_Profil::kColHeight);
  second->EditFloat(0.036f, VNCF_USER_EDIT, nullptr, C_Rekt_Tre_Profil::kColWidth);
  ProcessPendingEvents();
  CProLibProfil* profile = table->GetTableRoot()->GetFirstProfil(0);
  // The tree names the group, the table and the profiles made after it.
  CTreeItemRef group = FrameOf(table)->GetTreeView()->GetRootItemRef().GetChild();
  EXPECT_EQ(group.GetText(), "Rektangulært virke");
  EXPECT_EQ(group.GetChild().GetText(), "Egendefinert konstruksjonsvirke");
  EXPECT_EQ(group.GetChild().GetChild().GetNextSibling().GetText(), "36x98");
  auto* list = dynamic_cast<CProfil_Rekt_Tre_ListView*>(Show(table, profile->GetTable()->GetHolder()));
  ASSERT_NE(list, nullptr);
  CNodeListControlStatic* grid = list->GetGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellText(1, 0), "Navn");
  EXPECT_EQ(grid->GetCellText(2, 0), "h");
  EXPECT_EQ(grid->GetCellText(3, 0), "b");
  EXPECT_EQ(grid->GetCellText(1, 1), "48x198");
  EXPECT_EQ(grid->GetCellText(1, 2), "36x98");
  CViewShots shots;
  CWindowImage listPicture;
  ASSERT_TRUE(listPicture.Grab(m_app->Main()));
  shots.Save(listPicture, "table-list-view.png");
  // The table's name typed in its list: the tree's item follows.
  auto* name = dynamic_cast<CEdit*>(list->GetDlgItem(21756));
  ASSERT_NE(name, nullptr);
  name->SetFocus();
  name->SetSel(0, -1);
  SimulateTextInto(name, "Mine planker");
  list->GetDlgItem(21752)->SetFocus();
  ProcessPendingEvents();
  EXPECT_EQ(profile->GetTable()->GetHolder()->GetDescription(), "Mine planker");
  EXPECT_EQ(group.GetChild().GetText(), "Mine planker");

  auto* item = dynamic_cast<CProfil_Rekt_Tre_View*>(Show(table, profile));
  ASSERT_NE(item, nullptr);
  CProLibProfil3WaySplitter* frame = FrameOf(table);
  auto* drawing = dynamic_cast<CProLibBibGrafView*>(frame->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  ProcessPendingEvents();
  CWindowImage before;
  ASSERT_TRUE(before.Grab(drawing));
  CRect inside;
  drawing->GetClientRect(&inside);
  EXPECT_GT(before.CountColours(inside), 2) << "the section is drawn";
  CWindowImage window;
  ASSERT_TRUE(window.Grab(m_app->Main()));
  shots.Save(window, "table-item-view.png");

  // A height typed into the item view: the profile takes it (one undo
  // action) and the drawing shows the new section.
  auto* edit = dynamic_cast<CEdit*>(item->GetDlgItem(21700));
  ASSERT_NE(edit, nullptr);
  std::string text = "0.298";
  CVnCountrySettings::Instance().LocalizeDecimalPoint(text);
  edit->SetFocus();
  edit->SetSel(0, -1);
  SimulateTextInto(edit, text);
  item->GetDlgItem(21704)->SetFocus();
  ProcessPendingEvents();
  EXPECT_FLOAT_EQ(static_cast<C_Rekt_Tre_Profil*>(profile)->GetHeight(), 0.298f);
  ASSERT_EQ(item->GetDlgItem(21700), edit) << "the field stays after it stored its value";
  EXPECT_TRUE(edit->IsWindowVisible());
  EXPECT_EQ(edit->GetWindowText().substr(0, 5), text);
  EXPECT_NEAR(profile->GetFloat(C_Rekt_Tre_Profil::kColWy), 0.048 * 0.298 * 0.298 / 6, 1e-9);
  CWindowImage after;
  ASSERT_TRUE(after.Grab(drawing));
  EXPECT_GT(after.CountDifferences(before, 0), 0) << "the drawing follows";
  EXPECT_TRUE(m_app->messages.empty()) << ::testing::PrintToString(m_app->messages);
  table->SetModifiedFlag(FALSE);
}

// The drawing below a profile's view repaints when the document is marked
// modified (answer 0), when the colours change (1) and when a value of its
// profile changes (0, as every output view); a profile drawing elsewhere
// takes the profile a geometry now refers to (column 9). No link, no
// profile.
TEST_F(ProfilViewsTest, TheDrawingsFollowTheirProfileAndAGeometrysReference) {
  CVnTreProfilDoc* table = OpenTable(false);
  ASSERT_NE(table, nullptr);
  AddProfil(table, "36x98", 0.098f, 0.036f);
  CProLibProfilTabell* list = table->GetTableRoot()->FindTableList(5);
  ASSERT_NE(list, nullptr);
  auto* first = static_cast<CProLibProfil*>(list->GetRecordAt(0));
  auto* second = static_cast<CProLibProfil*>(list->GetRecordAt(1));
  ASSERT_NE(dynamic_cast<CProfil_Rekt_Tre_View*>(Show(table, first)), nullptr);
  auto* drawing = dynamic_cast<CProLibBibGrafView*>(FrameOf(table)->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  ASSERT_EQ(drawing->GetProfil(), first);
  EXPECT_EQ(drawing->SendMessage(VNM_SETMODIFIED, 1, 0), 0);
  EXPECT_EQ(drawing->SendMessage(VNM_COLORSCHANGED, 0, 0), 1);

  CTreGeomVnRec geometry;
  geometry.SetPointer(second, CProLibGeomVnRec::kColProfil);
  CVnUpdateData change(CVnDataCell(&geometry, CProLibGeomVnRec::kColProfil, 0), nullptr);
  EXPECT_EQ(drawing->SendMessage(VNM_RECORDUPDATED, 0, reinterpret_cast<LPARAM>(&change)), 0);
  EXPECT_EQ(drawing->GetProfil(), first) << "the table's drawing keeps its profile";

  CProLibGrafView plain;
  CWindowEnd plainEnd{&plain};
  ASSERT_TRUE(
      plain.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 200), m_app->Main(), 0x7F00, nullptr));
  EXPECT_TRUE(plain.SetProfil(first));
  EXPECT_EQ(plain.SendMessage(VNM_RECORDUPDATED, 0, reinterpret_cast<LPARAM>(&change)), 1);
  EXPECT_EQ(plain.GetProfil(), second);
  // Another column leaves the profile.
  CVnUpdateData other(CVnDataCell(&geometry, CProLibGeomVnRec::kColSectionNumber, 0), nullptr);
  EXPECT_EQ(plain.SendMessage(VNM_RECORDUPDATED, 0, reinterpret_cast<LPARAM>(&other)), 1);
  EXPECT_EQ(plain.GetProfil(), second);
  geometry.SetPointer(nullptr, CProLibGeomVnRec::kColProfil);
  EXPECT_EQ(plain.SendMessage(VNM_RECORDUPDATED, 0, reinterpret_cast<LPARAM>(&change)), 0) << "no profile";
  EXPECT_EQ(plain.GetProfil(), nullptr);
  EXPECT_FALSE(plain.SetProfil(&geometry));

  EXPECT_FALSE(drawing->OnUpdateObject(nullptr));
  EXPECT_EQ(drawing->GetProfil(), nullptr);
  table->SetModifiedFlag(FALSE);
}

// The navigation bar of the views: the overview of a profile shows its
// table's list; "new" in the table's window (26042, sent on to the list)
// appends a profile in one undo action and opens it in its item view.
TEST_F(ProfilViewsTest, TheNavigationBarGoesFromAProfileToItsTableAndAddsProfiles) {
  CVnTreProfilDoc* table = OpenTable(false);
  ASSERT_NE(table, nullptr);
  CProLibProfilTabell* list = table->GetTableRoot()->FindTableList(5);
  ASSERT_NE(list, nullptr);
  auto* profile = static_cast<CProLibProfil*>(list->GetRecordAt(0));
  CProLibProfil3WaySplitter* frame = FrameOf(table);
  auto* item = dynamic_cast<CProfil_Rekt_Tre_View*>(Show(table, profile));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(IsEnabled(item, CListOrItemView::kNavOverview));
  item->SendMessage(WM_COMMAND, CListOrItemView::kNavOverview, 0);
  ProcessPendingEvents();
  auto* listView = dynamic_cast<CProfil_Rekt_Tre_ListView*>(frame->GetTopView());
  ASSERT_NE(listView, nullptr) << "the overview shows the table";
  EXPECT_EQ(listView->GetSpreadInfo()->GetSource(), list);

  const int actions = table->GetUndoList()->GetUndoCount();
  ASSERT_TRUE(IsEnabled(frame, CListOrItemView::kNavNew));
  frame->SendMessage(WM_COMMAND, CListOrItemView::kNavNew, 0);
  ProcessPendingEvents();
  ASSERT_EQ(list->GetRecordCount(), 2);
  EXPECT_EQ(table->GetUndoList()->GetUndoCount(), actions + 1) << "one action \"Sett inn\"";
  auto* made = dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetTopView());
  ASSERT_NE(made, nullptr) << "the new profile is opened";
  EXPECT_EQ(made->GetSpreadInfo()->GetSource(), list->GetRecordAt(1));
  table->SetModifiedFlag(FALSE);
}
