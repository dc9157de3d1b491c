// The tree control of forms: its items carry tree nodes bound to cells, it
// loads them all when its form refreshes and stores them all when the form
// commits, and the nodes go with their items.

#include <gtest/gtest.h>

#include <memory>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnTreeDestination.h"
#include "framework/data/binding/ZebTreeNode.h"
#include "framework/ui/TreeCtrlEx.h"
#include "framework/ui/forms/VnDialog.h"
#include "framework/ui/tests/DocumentWindowTestSupport.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

using TreeControlTest = DocumentWindowTest;

TEST_F(TreeControlTest, TheFormsRefreshLoadsEveryItemAndItsCommitStoresThem) {
  Open();
  CWindowTestBar* first = m_doc->AddBar("S1");
  CWindowTestBar* second = m_doc->AddBar("S2");
  CWnd form;
  ASSERT_TRUE(form.Create(nullptr, "skjema", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  CTreeCtrlEx tree;
  CWindowEnd formEnd{&form};
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &form, 1050));
  CTreeItemRef top = CTreeItemRef::InsertItem(&tree, "Staver", 0, 0, nullptr, TVI_ROOT, TVI_LAST);
  for (CWindowTestBar* bar : {first, second}) {
    CTreeItemRef item = CTreeItemRef::InsertItem(&tree, "", 0, 0, nullptr, top.GetHandle(), TVI_LAST);
    CZebTreeNode* node = item.GetNode();
    ASSERT_NE(node, nullptr);
    node->CreateSpreadInfo(m_doc->Root(), bar);
    node->SetTextColumn(kBarName, 0);
    node->GetSpreadInfo()->SetColumnDestination(0, std::make_unique<CVnTreeDestination>(node, 0, 0));
    node->BindSource(node->GetSpreadInfo(), 0, 0);
  }
  EXPECT_EQ(tree.SendMessage(VNM_REFRESH), TRUE);
  EXPECT_EQ(top.GetChild().GetText(), "S1");
  EXPECT_EQ(top.GetChild().GetNextSibling().GetText(), "S2");

  top.GetChild().SetText("Stav 1");
  EXPECT_EQ(tree.SendMessage(VNM_COMMIT), 0) << "accepted, as a form's controls answer";
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"Stav 1", "S2"}));
  // A change of the record shows in its item.
  second->EditString("Stav 2", VNCF_USER_EDIT, nullptr, kBarName);
  EXPECT_EQ(top.GetChild().GetNextSibling().GetText(), "Stav 2");
  tree.DestroyWindow();
  EXPECT_TRUE(top.IsNull()) << "the items and their nodes went with the control";
}

// A tree control of a dialog template becomes the form's tree control: the
// form's refresh and commit reach its items.
TEST_F(TreeControlTest, TheTreeOfAFormIsTheFrameworksTreeControl) {
  ASSERT_TRUE(CDialogTemplate::AddTemplates(R"(
DIALOG 31020 "Tre"
  FONT 8 "MS Sans Serif"
  RECT 0 0 150 120
  CONTROL SysTreeView32 1050 "" 0 0 150 100 HASBUTTONS HASLINES BORDER TABSTOP
END
)"));
  Open();
  CWindowTestBar* bar = m_doc->AddBar("S1");
  CVnDialog dialog(31020);
  ASSERT_TRUE(dialog.Create(31020));
  auto* tree = dynamic_cast<CTreeCtrlEx*>(dialog.GetFormData().FindControl(1050));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(dialog.GetDlgItem(1050), tree) << "it took the template's control over";
  CTreeItemRef item = CTreeItemRef::InsertItem(tree, "", 0, 0, nullptr, TVI_ROOT, TVI_LAST);
  CZebTreeNode* node = item.GetNode();
  ASSERT_NE(node, nullptr);
  node->CreateSpreadInfo(m_doc->Root(), bar);
  node->SetTextColumn(kBarName, 0);
  node->BindSource(node->GetSpreadInfo(), 0, 0);
  dialog.GetFormData().RefreshControls();
  EXPECT_EQ(item.GetText(), "S1");
  item.SetText("Stav 1");
  EXPECT_TRUE(dialog.GetFormData().CommitControls());
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"Stav 1"}));
  dialog.DestroyWindow();
}

}  // namespace
