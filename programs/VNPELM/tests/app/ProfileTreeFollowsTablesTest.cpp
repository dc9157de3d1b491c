// The tree of available sections in the geometry form of every open
// cross-section document follows the user's own table as it changes in the
// table's window: a new section appears at once under that table, shows its
// name as soon as it is typed and every later one, and goes when it is cut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/TreeViewEx.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/ui/ProLibProfil3WaySplitter.h"
#include "timber/ui/ProLibTableWindows.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "timber/ui/views/Profil_Rekt_Tre_ListView.h"
#include "timber/ui/views/Profil_Rekt_Tre_View.h"

namespace {

constexpr char kUserGlulam[] = "//OPS/NOR/TIM/R/EGENL";
constexpr char kUserGlulamText[] = "Egendefinert limtre";
constexpr char kUserTablesText[] = "Egendefinerte tverrsnittsdimensjoner";
constexpr UINT kCut = 57635;       // "Klipp ut"
constexpr int kNameField = 21732;  // "Navn" in a profile's form

class ProfileTreeFollowsTablesTest : public PelmoAppTest {
 protected:
  // The tree of a table's window.
  static CTreeViewEx* TableTree(CVnProLibProfilDoc* table) {
    for (CView* view : table->GetViews())
      if (auto* tree = dynamic_cast<CTreeViewEx*>(view)) return tree;
    return nullptr;
  }
  // A click on the item of the text in a table window's tree.
  static void ClickItem(CTreeViewEx* view, const std::string& text) {
    CTreeCtrlBase& tree = view->GetTreeCtrl();
    HTREEITEM item = FindTreeItem(&tree, tree.GetRootItem(), text);
    ASSERT_NE(item, nullptr) << text;
    tree.EnsureVisible(item);
    ProcessPendingEvents();
    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(item, &rect, TRUE));
    SimulateClick(view, rect.CenterPoint());
    ProcessPendingEvents();
    ASSERT_EQ(tree.GetSelectedItem(), item) << text;
  }
  // The texts of the items under the user's glulam in a geometry form's
  // tree.
  static std::vector<std::string> UserGlulamItems(CTreGeometriView* view) {
    CTreGeomValgTreeCtrl* tree = view->GetTree();
    HTREEITEM user = FindTreeItem(tree, tree->GetRootItem(), kUserTablesText);
    HTREEITEM table = user ? FindTreeItem(tree, tree->GetChildItem(user), kUserGlulamText) : nullptr;
    if (!table) return {"(no table)"};
    std::vector<std::string> texts;
    for (HTREEITEM item = tree->GetChildItem(table); item; item = tree->GetNextSiblingItem(item))
      texts.push_back(tree->GetItemText(item));
    return texts;
  }
  // The names the table's records hold.
  static std::vector<std::string> Names(CProLibProfilTabell* table) {
    std::vector<std::string> names;
    for (int i = 0; i < table->GetRecordCount(); ++i)
      names.push_back(table->GetRecordAt(i)->GetString(CProLibProfil::kColName));
    return names;
  }
};

}  // namespace

TEST_F(ProfileTreeFollowsTablesTest, EveryGeometryFormShowsTheUsersTableAsItsWindowChangesIt) {
  CVnProLibProfilDoc* standard = m_app->OpenProfilTable(QV_STANDARD_TABLE);
  ASSERT_NE(standard, nullptr);
  m_app->ActivateTable(standard);
  // Tverrsnitt -> Tverrsnittstabeller (shown), Ny: the user's empty table.
  m_app->Frame()->SendMessage(WM_COMMAND, 26208, 0);
  m_app->Frame()->SendMessage(WM_COMMAND, 26200, 0);
  ProcessPendingEvents();
  ASSERT_EQ(m_app->GetTableDocuments().size(), 2u);
  CVnProLibProfilDoc* user = m_app->GetTableDocuments().back();
  CProLibProfilTabell* glulam = user->GetTableRoot()->FindTableListByPath(kUserGlulam);
  ASSERT_NE(glulam, nullptr);
  ASSERT_EQ(glulam->GetRecordCount(), 0);

  // Two documents, each with its geometry form.
  std::vector<CTreGeometriView*> views;
  for (int n = 0; n < 2; ++n) {
    CVnPelmoDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    Command(document, CPelmo3WaySplitter::kShowGeometry);
    auto* view = dynamic_cast<CTreGeometriView*>(FrameOf(document)->GetTopView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UserGlulamItems(view), std::vector<std::string>{});
    views.push_back(view);
  }

  // In the user's table's window: a click on its glulam, the navigation
  // bar's "Ny" (a profile without a name yet, opened in its form), and the
  // name typed into the form's field.
  CTreeViewEx* userTree = TableTree(user);
  ASSERT_NE(userTree, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickItem(userTree, kUserGlulamText));
  std::vector<CMDIChildWnd*> windows = CProLibTableWindows::GetDocumentWindows(user);
  ASSERT_FALSE(windows.empty());
  auto* frame = dynamic_cast<CProLibProfil3WaySplitter*>(windows.front());
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(dynamic_cast<CProfil_Rekt_Tre_ListView*>(frame->GetTopView()), nullptr) << "the table's list";
  frame->SendMessage(WM_COMMAND, CListOrItemView::kNavNew, 0);
  ProcessPendingEvents();
  ASSERT_EQ(Names(glulam), std::vector<std::string>{""});
  for (CTreGeometriView* view : views) EXPECT_EQ(UserGlulamItems(view), Names(glulam)) << "new";
  // A third document opened now lists the profile still without a name.
  {
    CVnPelmoDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    Command(document, CPelmo3WaySplitter::kShowGeometry);
    auto* view = dynamic_cast<CTreGeometriView*>(FrameOf(document)->GetTopView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UserGlulamItems(view), Names(glulam));
    views.push_back(view);
  }
  // Back to the table's window, whose form shows the new profile.
  if (auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd())) main->MDIActivate(frame);
  ProcessPendingEvents();
  auto* form = dynamic_cast<CProfil_Rekt_Tre_View*>(frame->GetTopView());
  ASSERT_NE(form, nullptr) << "the new profile's form";
  CWnd* name = form->GetDlgItem(kNameField);
  ASSERT_NE(name, nullptr);
  TypeOverField(name, "90x180");
  ASSERT_EQ(Names(glulam), std::vector<std::string>{"90x180"});
  for (CTreGeometriView* view : views) EXPECT_EQ(UserGlulamItems(view), Names(glulam)) << "named";

  // Renamed, the section shows its new name; the standard table's 90 x 180
  // keeps its own.
  TypeOverField(name, "90x180 egen");
  ASSERT_EQ(Names(glulam), std::vector<std::string>{"90x180 egen"});
  for (CTreGeometriView* view : views) {
    EXPECT_EQ(UserGlulamItems(view), Names(glulam)) << "renamed";
    EXPECT_NE(FindTreeItem(view->GetTree(), view->GetTree()->GetRootItem(), "90x180"), nullptr);
  }

  // Cut in the user's table's tree, it goes from every form.
  ASSERT_NO_FATAL_FAILURE(ClickItem(userTree, "90x180 egen"));
  userTree->SendMessage(WM_COMMAND, kCut, 0);
  ProcessPendingEvents();
  ASSERT_EQ(glulam->GetRecordCount(), 0);
  for (CTreGeometriView* view : views) EXPECT_EQ(UserGlulamItems(view), std::vector<std::string>{}) << "cut";
}
