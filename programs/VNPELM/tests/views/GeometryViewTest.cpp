// The geometry form in a document's window: the sections of the open
// standard table in the tree, a section chosen by a double click, the
// lengths enabled by their checks (a length kept while its check is off),
// and a table that closes leaving the tree.

#include <gtest/gtest.h>

#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "timber/library/ProLibProfil.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

// The tests work the geometry form through simulated clicks, commands and direct record edits,
// then read the outcome from the controls, the document's records, its undo list or a picture of
// the tree. Each test starts with OpenGeometry, which opens and activates the standard table
// before making the document, so that the tree has sections to find. The table stays in the
// fixture so that a test can close it while the form is open.
class GeometryViewTest : public PelmoAppTest {
 protected:
  // Hands the document back through the reference and returns the form, or null when no document
  // was made or the top view is of another class. A fatal assertion can't stand in a function that
  // returns a value, so callers must check the result with ASSERT_NE.
  CTreGeometriView* OpenGeometry(CVnPelmoDoc*& document) {
    m_table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
    EXPECT_NE(m_table, nullptr);
    m_app->ActivateTable(m_table);
    document = NewDocument();
    if (!document) return nullptr;
    Command(document, CPelmo3WaySplitter::kShowGeometry);
    return dynamic_cast<CTreGeometriView*>(FrameOf(document)->GetTopView());
  }
  CVnProLibProfilDoc* m_table = nullptr;
};

}  // namespace

TEST_F(GeometryViewTest, ADoubleClickOnASectionOfTheTableChoosesIt) {
  CVnPelmoDoc* document = nullptr;
  CTreGeometriView* view = OpenGeometry(document);
  ASSERT_NE(view, nullptr);
  CTreGeomValgTreeCtrl* tree = view->GetTree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Tilgjenglige tverrsnittsdimensjoner");
  HTREEITEM item = FindTreeItem(tree, tree->GetRootItem(), "48x198");
  ASSERT_NE(item, nullptr);
  // Opens collapsed parents and scrolls; a hidden item has no rectangle to click in.
  tree->EnsureVisible(item);
  ProcessPendingEvents();
  CRect rect;
  // TRUE limits the rectangle to the text, so its centre falls on the label and not on the empty
  // rest of the row.
  ASSERT_TRUE(tree->GetItemRect(item, &rect, TRUE));
  SimulateDoubleClick(tree, rect.CenterPoint());
  ProcessPendingEvents();
  CTreGeomVnRec* geometry = document->GetPelmoRoot()->GetGeometry();
  ASSERT_TRUE(geometry->HasProfil());
  EXPECT_EQ(geometry->GetProfil()->GetName(), "48x198");
  EXPECT_EQ(view->GetDlgItem(CTreGeometriView::kName)->GetWindowText(), "48x198");
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), 1) << "one undo step";
  Grab(FrameOf(document), "geometry-chosen");
  // The form's tool bar: "Bruk objekt" takes the profile selected in the
  // tree.
  CToolBar& bar = view->GetToolBar();
  ASSERT_EQ(bar.GetCount(), 3);
  HTREEITEM other = FindTreeItem(tree, tree->GetRootItem(), "48x223");
  ASSERT_NE(other, nullptr);
  // Selecting alone doesn't change the member's section; the command sent below does.
  tree->SelectItem(other);
  // Lets idle processing refresh the tool bar, so that the enabled state read next belongs to the
  // new selection.
  m_app->OnIdle(0);
  EXPECT_TRUE(bar.IsButtonEnabled(1));
  view->SendMessage(WM_COMMAND, CTreGeometriView::kUseProfil, 0);
  EXPECT_EQ(geometry->GetProfil()->GetName(), "48x223");
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), 2);
}

TEST_F(GeometryViewTest, ALengthIsEnabledOnlyWhileItsCheckIsOnAndKeepsItsValue) {
  CVnPelmoDoc* document = nullptr;
  CTreGeometriView* view = OpenGeometry(document);
  ASSERT_NE(view, nullptr);
  CPelmStavElem* member = document->GetPelmoRoot()->GetMember();
  // Stored straight in the record, so the value to be kept doesn't depend on typing in the form.
  member->EditFloat(3000, VNCF_USER_EDIT, nullptr, CTreStavVnElem::kColLengthY);
  ProcessPendingEvents();
  EXPECT_TRUE(view->GetDlgItem(CTreGeometriView::kLengthY)->IsWindowEnabled());
  auto* check = dynamic_cast<CButton*>(view->GetDlgItem(CTreGeometriView::kCheckY));
  ASSERT_NE(check, nullptr);
  CRect rect;
  check->GetClientRect(&rect);
  // Aims near the left edge at half height, where the check's box is: a height of 20 gives the
  // point (5, 10).
  SimulateClick(check, CPoint(5, rect.Height() / 2));
  ProcessPendingEvents();
  EXPECT_FALSE(member->IsCheckedY());
  EXPECT_FALSE(view->GetDlgItem(CTreGeometriView::kLengthY)->IsWindowEnabled());
  EXPECT_FLOAT_EQ(member->GetLengthY(), 3000.0f) << "the stored length stays";
  // The y check must leave the z length alone.
  EXPECT_TRUE(view->GetDlgItem(CTreGeometriView::kLengthZ)->IsWindowEnabled());
}

TEST_F(GeometryViewTest, ATableThatClosesLeavesTheTree) {
  CVnPelmoDoc* document = nullptr;
  CTreGeometriView* view = OpenGeometry(document);
  ASSERT_NE(view, nullptr);
  CTreGeomValgTreeCtrl* tree = view->GetTree();
  // Without this the null expected after closing would prove nothing.
  ASSERT_NE(FindTreeItem(tree, tree->GetRootItem(), "48x198"), nullptr);
  m_table->OnCloseDocument();
  ProcessPendingEvents();
  EXPECT_EQ(FindTreeItem(tree, tree->GetRootItem(), "48x198"), nullptr);
  EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "Tilgjenglige tverrsnittsdimensjoner");
}

// Every item of the tree, from the root down to a section, shows its icon
// left of its text (the image list's picture of the item's kind and state).
TEST_F(GeometryViewTest, TheTreeShowsAnIconBesideEveryItem) {
  CVnPelmoDoc* document = nullptr;
  CTreGeometriView* view = OpenGeometry(document);
  ASSERT_NE(view, nullptr);
  CTreGeomValgTreeCtrl* tree = view->GetTree();
  ASSERT_NE(tree, nullptr);
  HTREEITEM profile = FindTreeItem(tree, tree->GetRootItem(), "48x198");
  ASSERT_NE(profile, nullptr);
  tree->EnsureVisible(profile);
  ProcessPendingEvents();
  std::vector<HTREEITEM> path;
  // Climbs from the section until the root has no parent; inserting at the front puts the root
  // first.
  for (HTREEITEM item = profile; item; item = tree->GetParentItem(item)) path.insert(path.begin(), item);
  ASSERT_EQ(path.size(), 5u) << "root, table, group, table of sections, section";
  Grab(FrameOf(document), "geometry-tree-icons");
  for (HTREEITEM item : path) {
    SCOPED_TRACE(tree->GetItemText(item));
    // Showing a later item can scroll an earlier one away, so each is brought into view before its
    // picture is taken.
    tree->EnsureVisible(item);
    ProcessPendingEvents();
    CWindowImage image;
    ASSERT_TRUE(image.Grab(tree));
    CRect text;
    ASSERT_TRUE(tree->GetItemRect(item, &text, TRUE));
    // The 16 pixels left of the text hold the icon: more than the
    // background's colour.
    const CRect icon(text.left - 18, text.top, text.left - 2, text.bottom);
    // Plain background counts as one colour, so at least three are required. With the text
    // starting at 40, the strip examined runs from 22 to 38.
    EXPECT_GT(image.CountColours(icon), 2) << icon.left << "," << icon.top;
  }
}
