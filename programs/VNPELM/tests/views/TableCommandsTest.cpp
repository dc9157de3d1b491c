// The geometry form's commands on the profile tables, given from the menu
// of its tree as a user gives them (a right press in the tree): a new user
// section, a new section in the selected table, the selected section edited
// and removed. Each acts on the table document as one undo step there, and
// a section made or edited becomes the geometry's while the table windows
// are hidden. On the standard table the three are disabled. The geometry
// takes the type of its profile's table; the tree's images follow the
// tables' state and the tree follows the section changed by undo.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmGeomRec.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "timber/ui/tests/TableAcceptanceSupport.h"

namespace {

using table_acceptance::ClickOn;
using table_acceptance::ShowDialog;
using table_acceptance::TypeIntoField;

// A menu item as the user sees it.
struct Seen {
  std::string text;
  bool enabled = false;
};

// A section as the user types it into dialog 428 (metres).
struct Typed {
  std::string name, h, b;
};

// A profile of a table: name, h, b (metres).
struct Row {
  std::string name;
  float h, b;
  bool operator==(const Row& o) const { return name == o.name && h == o.h && b == o.b; }
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name << " " << r.h << "x" << r.b; }

class TableCommandsTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    // The user's own table file goes into a data folder of this test.
    ::setenv("XDG_DATA_HOME", (Root() + "/data").c_str(), 1);
  }
  void TearDown() override {
    PelmoAppTest::TearDown();
    ::unsetenv("XDG_DATA_HOME");
  }

  // A new document with the standard table open, showing its geometry.
  CTreGeometriView* OpenGeometry() {
    m_standard = m_app->OpenProfilTable(QV_STANDARD_TABLE);
    EXPECT_NE(m_standard, nullptr);
    m_app->ActivateTable(m_standard);
    m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
    m_document = NewDocument();
    if (!m_document) return nullptr;
    FrameOf(m_document)->MDIMaximize();
    Command(m_document, CPelmo3WaySplitter::kShowGeometry);
    return dynamic_cast<CTreGeometriView*>(FrameOf(m_document)->GetTopView());
  }
  CTreGeometriView* View() const {
    return dynamic_cast<CTreGeometriView*>(FrameOf(m_document)->GetTopView());
  }
  CTreGeomVnRec* Geometry() const { return m_document->GetPelmoRoot()->GetGeometry(); }

  // A click on the item with the text.
  void ClickItem(const std::string& text) {
    CTreGeomValgTreeCtrl* tree = View()->GetTree();
    HTREEITEM item = FindTreeItem(tree, tree->GetRootItem(), text);
    ASSERT_NE(item, nullptr) << text;
    tree->EnsureVisible(item);
    ProcessPendingEvents();
    CRect rect;
    ASSERT_TRUE(tree->GetItemRect(item, &rect, TRUE));
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
    ASSERT_EQ(tree->GetSelectedItem(), item) << text;
  }
  // A right press in the tree (which has the focus after a click): the
  // menu "Profilvalg" as it shows, brought up to date as on the screen, and
  // the command chosen from it (nothing happens when it is disabled).
  std::map<UINT, Seen> ChooseFromTreeMenu(UINT command) {
    std::map<UINT, Seen> seen;
    CTreGeomValgTreeCtrl* tree = View()->GetTree();
    CScopedHook popup(&CMenu::SetPopupResponder, [&](const CMenu& menu, CPoint) -> UINT {
      CMenu& shown = const_cast<CMenu&>(menu);
      FrameOf(m_document)->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&shown), 0);
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const UINT id = menu.GetMenuItemID(i);
        if (id == 0) continue;
        seen[id] = {menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION),
                    !(menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED)};
      }
      return command;
    });
    CRect inside;
    tree->GetClientRect(&inside);
    SimulateRightClick(tree, CPoint(inside.Width() / 2, 4));
    ProcessPendingEvents();
    return seen;
  }
  // Answers dialog 428 by typing the section and OK; 429 (the kind of a new
  // user table) with OK. The template ids of the dialogs shown.
  std::vector<UINT> AnswerDialogs(const Typed& typed, const std::function<void()>& act) {
    std::vector<UINT> shown;
    CScopedHook hook(&CDialog::SetModalHook, [&](CDialog& d) {
      shown.push_back(d.GetTemplateId());
      ShowDialog(d);
      if (d.GetTemplateId() == 428) {
        TypeIntoField(&d, 21732, typed.name, false);
        TypeIntoField(&d, 21700, typed.h, true);
        TypeIntoField(&d, 21704, typed.b, true);
      }
      ClickOn(d.GetDlgItem(IDOK));
    });
    act();
    return shown;
  }
  static std::vector<Row> Rows(CProLibProfilTabell* list) {
    std::vector<Row> rows;
    for (int i = 0; list && i < list->GetRecordCount(); ++i) {
      if (auto* p = dynamic_cast<C_Rekt_Tre_Profil*>(list->GetRecordAt(i)))
        rows.push_back({p->GetName(), p->GetHeight(), p->GetWidth()});
    }
    return rows;
  }
  CVnProLibProfilDoc* UserTable() const {
    for (CVnProLibProfilDoc* table : m_app->GetTableDocuments()) {
      if (table->GetTableRoot() && table->GetTableRoot()->IsUserTable()) return table;
    }
    return nullptr;
  }
  CProLibProfilTabell* UserList() const {
    CVnProLibProfilDoc* table = UserTable();
    return table ? table->GetTableRoot()->FindTableList(5) : nullptr;
  }

  CVnProLibProfilDoc* m_standard = nullptr;
  CVnPelmoDoc* m_document = nullptr;
};

}  // namespace

TEST_F(TableCommandsTest, NewEditedAndRemovedSectionsActOnTheTableAsOneUndoStepEach) {
  ASSERT_NE(OpenGeometry(), nullptr);
  ASSERT_TRUE(m_app->GetTableManager().IsHidden()) << "the table windows are hidden at the start";
  // "Nytt vilkårlig tverrsnitt": a user table of sawn timber (dialog 429),
  // the section typed in dialog 428; it becomes the geometry's section.
  ClickItem("48x198");
  std::vector<UINT> dialogs = AnswerDialogs({"48x250", "0.25", "0.048"},
                                            [&] { ChooseFromTreeMenu(CTreGeometriView::kNewUserProfil); });
  EXPECT_EQ(dialogs, (std::vector<UINT>{429, 428}));
  ASSERT_NE(UserList(), nullptr);
  ASSERT_EQ(Rows(UserList()), (std::vector<Row>{{"48x250", 0.25f, 0.048f}}));
  ASSERT_TRUE(Geometry()->HasProfil());
  EXPECT_EQ(Geometry()->GetProfil()->GetName(), "48x250");
  EXPECT_EQ(View()->GetDlgItem(CTreGeometriView::kName)->GetWindowText(), "48x250");
  CVnUndoList* tableUndo = UserTable()->GetUndoList();
  CVnUndoList* documentUndo = m_document->GetUndoList();

  const std::string userTable = LoadString(21626);  // "Egendefinert konstruksjonsvirke"
  struct Case {
    const char* what;
    std::string item;  // selected in the tree
    UINT command;
    std::string menuText;
    Typed typed;  // in dialog 428 (none for the removal)
    std::vector<Row> after;
    std::string section;  // the geometry's section afterwards
    int documentSteps;    // undo steps of the cross-section document
  };
  const Case cases[] = {
      {"new section in the selected table",
       userTable,
       CTreGeometriView::kNewInTable,
       "Nytt tverrsnit i " + userTable,
       {"48x300", "0.3", "0.048"},
       {{"48x250", 0.25f, 0.048f}, {"48x300", 0.3f, 0.048f}},
       "48x300",
       1},
      {"the selected section edited",
       "48x250",
       CTreGeometriView::kEditInTable,
       "Editer tverrsnitt 48x250",
       {"48x250", "0.275", "0.048"},
       {{"48x250", 0.275f, 0.048f}, {"48x300", 0.3f, 0.048f}},
       "48x250",
       1},
      {"the selected section removed",
       "48x300",
       CTreGeometriView::kDeleteFromTable,
       "Fjern tverrsnitt 48x300",
       {},
       {{"48x250", 0.275f, 0.048f}},
       "48x250",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickItem(c.item);
    const std::vector<Row> before = Rows(UserList());
    const int tableSteps = tableUndo->GetUndoCount(), documentSteps = documentUndo->GetUndoCount();
    std::map<UINT, Seen> menu;
    dialogs = AnswerDialogs(c.typed, [&] { menu = ChooseFromTreeMenu(c.command); });
    EXPECT_EQ(menu[c.command].text, c.menuText);
    EXPECT_TRUE(menu[c.command].enabled);
    EXPECT_EQ(dialogs, c.typed.name.empty() ? std::vector<UINT>{} : std::vector<UINT>{428});
    EXPECT_EQ(Rows(UserList()), c.after);
    EXPECT_EQ(Geometry()->GetProfil()->GetName(), c.section);
    EXPECT_EQ(documentUndo->GetUndoCount(), documentSteps + c.documentSteps);
    // The tree shows the table as it is now.
    for (const Row& row : c.after)
      EXPECT_NE(FindTreeItem(View()->GetTree(), View()->GetTree()->GetRootItem(), row.name), nullptr)
          << row.name;
    // The table document's undo takes it back (the insertion or removal is
    // one step, the dialog stores each field it changed as one more), and
    // redo does it again.
    const int steps = tableUndo->GetUndoCount() - tableSteps;
    EXPECT_GE(steps, 1);
    for (int i = 0; i < steps; ++i) tableUndo->Undo();
    EXPECT_EQ(Rows(UserList()), before);
    for (int i = 0; i < steps; ++i) tableUndo->Redo();
    EXPECT_EQ(Rows(UserList()), c.after);
  }
  // The edited section is the geometry's with its new height.
  EXPECT_FLOAT_EQ(Geometry()->GetProfilHeight(), 0.275f);
  Grab(m_app->Frame(), "table-commands");
}

TEST_F(TableCommandsTest, OnTheStandardTableTheTableCommandsAreDisabled) {
  ASSERT_NE(OpenGeometry(), nullptr);
  for (const char* item : {"Tverrsnitt av skurlast", "48x198"}) {
    SCOPED_TRACE(item);
    ClickItem(item);
    const size_t rows = Rows(m_standard->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW")).size();
    std::map<UINT, Seen> menu = ChooseFromTreeMenu(CTreGeometriView::kDeleteFromTable);
    for (UINT id :
         {CTreGeometriView::kNewInTable, CTreGeometriView::kEditInTable, CTreGeometriView::kDeleteFromTable})
      EXPECT_FALSE(menu[id].enabled) << id;
    EXPECT_EQ(menu[CTreGeometriView::kNewInTable].text, "Nytt tverrsnit i Tverrsnitt av skurlast");
    EXPECT_TRUE(menu[CTreGeometriView::kNewUserProfil].enabled);
    EXPECT_EQ(menu[CTreGeometriView::kUseProfil].enabled, std::string(item) == "48x198");
    EXPECT_EQ(Rows(m_standard->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW")).size(), rows)
        << "a disabled command does nothing";
  }
}

TEST_F(TableCommandsTest, TheGeometryTakesTheTypeOfItsProfilesTable) {
  ASSERT_NE(OpenGeometry(), nullptr);
  CVnPelmoTreeCView* tree = TreeOf(m_document);
  ASSERT_NE(tree, nullptr);
  // The data tree's item "Geometri" shows images i - 1 and i, i = type x 3 - 70.
  auto geometryImages = [&] {
    CTreeItemRef item = tree->GetRootItemRef().GetChild().GetNextSibling();
    EXPECT_EQ(item.GetText(), "Geometri");
    int image = -1, selected = -1;
    tree->GetTreeCtrl().GetItemImage(item.GetHandle(), image, selected);
    return std::make_pair(image, selected);
  };
  EXPECT_EQ(geometryImages(), std::make_pair(13, 14)) << "type 28";
  const struct {
    const char* table;
    const char* section;
    int type;
  } cases[] = {
      {"//STD/NOR/TIM/R/KSAW", "48x198", 29},  // sawn timber
      {"//STD/NOR/TIM/R/GLUE", nullptr, 30},   // glulam: its first section
      {"//STD/NOR/TIM/R/KSAW", "48x223", 29},
  };
  const std::string path = Root() + "/limtre.vne";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    CProLibProfilTabell* list = m_standard->GetTableRoot()->FindTableListByPath(c.table);
    ASSERT_NE(list, nullptr);
    auto* profile = dynamic_cast<CProLibProfil*>(list->GetRecordAt(0));
    std::string name = c.section ? c.section : profile->GetName();
    const int steps = m_document->GetUndoList()->GetUndoCount();
    // A double click on the section in the form's tree.
    CTreGeomValgTreeCtrl* choice = View()->GetTree();
    HTREEITEM item = FindTreeItem(choice, choice->GetRootItem(), name);
    ASSERT_NE(item, nullptr) << name;
    choice->EnsureVisible(item);
    ProcessPendingEvents();
    CRect rect;
    ASSERT_TRUE(choice->GetItemRect(item, &rect, TRUE));
    SimulateDoubleClick(choice, rect.CenterPoint());
    ProcessPendingEvents();
    ASSERT_TRUE(Geometry()->HasProfil());
    EXPECT_EQ(Geometry()->GetProfil()->GetName(), name);
    EXPECT_EQ(Geometry()->GetInt(CTGeomVnRec::kColKind), c.type);
    EXPECT_EQ(geometryImages(), std::make_pair(c.type * 3 - 71, c.type * 3 - 70));
    EXPECT_EQ(m_document->GetUndoList()->GetUndoCount(), steps + 1) << "type and section in one step";
    if (c.type == 30) Grab(FrameOf(m_document), "geometry-glulam");
  }
  // Undo gives back the glulam type with its section, then the sawn one.
  m_document->GetUndoList()->Undo();
  EXPECT_EQ(Geometry()->GetInt(CTGeomVnRec::kColKind), 30);
  m_document->GetUndoList()->Undo();
  EXPECT_EQ(Geometry()->GetInt(CTGeomVnRec::kColKind), 29);
  EXPECT_EQ(Geometry()->GetProfil()->GetName(), "48x198");
  // Saved with a glulam section and opened again, the type stays.
  m_document->GetUndoList()->Redo();
  ASSERT_EQ(Geometry()->GetInt(CTGeomVnRec::kColKind), 30);
  ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
  m_document->OnFileClose();
  ProcessPendingEvents();
  auto* reopened = dynamic_cast<CVnPelmoDoc*>(m_app->OpenDocumentFile(path.c_str()));
  ProcessPendingEvents();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetPelmoRoot()->GetGeometry()->GetInt(CTGeomVnRec::kColKind), 30);
  EXPECT_TRUE(reopened->GetPelmoRoot()->GetGeometry()->HasProfil());
}

TEST_F(TableCommandsTest, TheTreeFollowsTheSectionAndTheTablesState) {
  CTreGeometriView* view = OpenGeometry();
  ASSERT_NE(view, nullptr);
  CTreGeomValgTreeCtrl* tree = view->GetTree();
  auto images = [&](const std::string& text) {
    int image = -1, selected = -1;
    tree->GetItemImage(FindTreeItem(tree, tree->GetRootItem(), text), image, selected);
    return std::make_pair(image, selected);
  };
  // Images by the tables' kind (sawn timber 11, glulam 20, a table 3 less,
  // the root 1 and 2); data that holds something shows n - 2, else n - 1.
  EXPECT_EQ(images("Tilgjenglige tverrsnittsdimensjoner"), std::make_pair(1, 2));
  EXPECT_EQ(images("Tverrsnitt av skurlast"), std::make_pair(6, 8));
  EXPECT_EQ(images("48x198"), std::make_pair(9, 11));
  EXPECT_EQ(images("Standard tverrsnitt av limtre"), std::make_pair(15, 17));
  // The glulam table is emptied elsewhere (as its own window would): the
  // images follow on 0x802D, but not between the begin- and end-update
  // messages.
  CProLibProfilTabell* glulam = m_standard->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/GLUE");
  ASSERT_NE(glulam, nullptr);
  while (glulam->GetRecordCount() > 0) glulam->RemoveRecordAt(0, 0, nullptr);
  view->SendMessage(VNM_BEGINUPDATE, 0, 0);
  m_document->SendMessageToViews(VNM_TREEITEMCHANGED, 1, 0);
  EXPECT_EQ(images("Standard tverrsnitt av limtre"), std::make_pair(15, 17)) << "not while an update is open";
  view->SendMessage(VNM_ENDUPDATE, 0, 0);
  m_document->SendMessageToViews(VNM_TREEITEMCHANGED, 1, 0);
  EXPECT_EQ(images("Standard tverrsnitt av limtre"), std::make_pair(16, 17));
  EXPECT_EQ(images("Tverrsnitt av skurlast"), std::make_pair(6, 8)) << "the others stay";

  // Two sections chosen one after the other; undo (Ctrl+Z in the form)
  // gives back the first, and the tree selects it.
  for (const char* name : {"48x198", "48x223"}) {
    HTREEITEM item = FindTreeItem(tree, tree->GetRootItem(), name);
    tree->SelectItem(item);
    view->SendMessage(WM_COMMAND, CTreGeometriView::kUseProfil, 0);
    ProcessPendingEvents();
  }
  EXPECT_EQ(tree->GetItemText(tree->GetSelectedItem()), "48x223");
  view->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
  ProcessPendingEvents();
  EXPECT_EQ(Geometry()->GetProfil()->GetName(), "48x198");
  EXPECT_EQ(view->GetDlgItem(CTreGeometriView::kName)->GetWindowText(), "48x198");
  EXPECT_EQ(tree->GetItemText(tree->GetSelectedItem()), "48x198") << "the tree follows the section";
  // The user's own selection stays through an edit of something else.
  HTREEITEM table = FindTreeItem(tree, tree->GetRootItem(), "Tverrsnitt av skurlast");
  tree->SelectItem(table);
  m_document->GetPelmoRoot()->GetMember()->EditFloat(2500, VNCF_USER_EDIT, nullptr, CStavVnElem::kColLength);
  ProcessPendingEvents();
  EXPECT_EQ(tree->GetSelectedItem(), table);
  Grab(m_app->Frame(), "geometry-tree");
}

// A profile's name typed into the geometry's tree selects it in its table
// (collapsed until then) and makes it the current profile, which the
// tree's "Velg dette tverrsnitt" gives to the geometry.
TEST_F(TableCommandsTest, AProfilesNameTypedIntoTheTreeSelectsIt) {
  ASSERT_NE(OpenGeometry(), nullptr);
  ClickItem(LoadString(21670));  // the standard table's item
  CTreGeomValgTreeCtrl* tree = View()->GetTree();
  SimulateText("165x450");
  ProcessPendingEvents();
  HTREEITEM item = tree->GetSelectedItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(tree->GetItemText(item), "165x450");
  EXPECT_EQ(tree->GetItemText(tree->GetParentItem(item)), "Standard tverrsnitt av limtre");
  ChooseFromTreeMenu(CTreGeometriView::kUseProfil);
  ASSERT_TRUE(Geometry()->HasProfil());
  EXPECT_EQ(Geometry()->GetProfil()->GetName(), "165x450");
}
