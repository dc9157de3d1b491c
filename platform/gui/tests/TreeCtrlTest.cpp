// The tree control: items and their walk, the notifications of selection,
// keys, mouse, expanding, deleting and renaming, image lists and check
// boxes, and a tree view that hears its own notifications back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ImageList.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/TreeCtrl.h"
#include "platform/gui/TreeView.h"
#include "platform/gui/tests/GuiTestSupport.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

// A parent that records the notifications of its tree and answers as told.
class NotifyParent : public CWnd {
 public:
  // Filled in order of arrival. Tests clear it after their setup steps, so that a comparison
  // covers just the notifications of the step under test.
  std::vector<std::string> log;
  // The answer to TVN_SELCHANGING: nonzero refuses the change, 0 lets it go on.
  LRESULT vetoSelection = 0;
  LRESULT vetoLabel = 0;
  // The answer to TVN_ENDLABELEDIT: nonzero lets the typed text become the item's label, 0 keeps
  // the old one.
  LRESULT acceptLabel = 1;
  // The answer to TVN_SINGLEEXPAND: 0 leaves the opening and closing of branches to the control,
  // TVNRET_SKIPOLD keeps the old branch open.
  LRESULT singleExpandAnswer = 0;
  // Not owned. It must point to the tree before a notification that names an item arrives, because
  // the log looks the item's text up through it.
  CTreeCtrlBase* tree = nullptr;
  // Starts as "-", so that a test can tell "no edit has ended" from a cancelled edit and from an
  // empty label.
  std::string lastLabel = "-";

 protected:
  // Every code returns TRUE as handled, the unlogged ones too, and the result stays 0 unless a
  // case below puts one of the answers in it.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
    auto name = [&](HTREEITEM h) { return h ? tree->GetItemText(h) : std::string("none"); };
    *pResult = 0;
    switch (hdr->code) {
      case TVN_SELCHANGING:
        // Reads as old>new and then who caused the change: 0 for a call from code, 1 for the
        // mouse, 2 for the keyboard. "changing b>c 2" is a key press that moves from b to c.
        log.push_back("changing " + name(nm->itemOld.hItem) + ">" + name(nm->itemNew.hItem) + " " +
                      std::to_string(nm->action));
        *pResult = vetoSelection;
        break;
      case TVN_SELCHANGED:
        log.push_back("changed " + name(nm->itemNew.hItem));
        break;
      case TVN_KEYDOWN:
        log.push_back("key " + std::to_string(reinterpret_cast<NMTVKEYDOWN*>(hdr)->wVKey));
        break;
      case TVN_DELETEITEM:
        // Logs the number given at insertion, which travels in the notification itself, so the
        // text of an item on its way out need not be looked up.
        log.push_back("delete " + std::to_string(nm->itemOld.lParam));
        break;
      case TVN_ITEMEXPANDING:
        // Any action other than TVE_EXPAND is logged as collapsing.
        log.push_back(std::string(nm->action == TVE_EXPAND ? "expanding " : "collapsing ") +
                      name(nm->itemNew.hItem));
        break;
      case TVN_BEGINDRAG:
        log.push_back("drag " + name(nm->itemNew.hItem));
        break;
      case TVN_SINGLEEXPAND:
        *pResult = singleExpandAnswer;
        break;
      case TVN_BEGINLABELEDIT:
        log.push_back("begin edit");
        *pResult = vetoLabel;
        break;
      case TVN_ENDLABELEDIT: {
        auto* info = reinterpret_cast<NMTVDISPINFO*>(hdr);
        // A null text means that the edit was cancelled; a text that was emptied still comes as a
        // string.
        lastLabel = info->item.pszText ? info->item.pszText : "(cancelled)";
        log.push_back("end edit " + lastLabel);
        *pResult = acceptLabel;
        break;
      }
      default:
        break;
    }
    return TRUE;
  }
};

// Each test starts with the same seven items under three collapsed roots, nothing selected, the
// focus in the tree and the parent answering yes to everything.
class TreeCtrlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(
        parent.Create(nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0));
    // TVS_EDITLABELS is what lets the rename tests open an edit. Single expand and check boxes are
    // left out here; the tests that need them add them with ModifyStyle.
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS,
                            CRect(0, 0, 300, 400), &parent, 100));
    parent.tree = &tree;
    // a (1) with a1 (11), a2 (12 with a21 (121)); b (2); c (3) with c1 (31)
    a = Add("a", 1, TVI_ROOT);
    a1 = Add("a1", 11, a);
    a2 = Add("a2", 12, a);
    a21 = Add("a21", 121, a2);
    b = Add("b", 2, TVI_ROOT);
    c = Add("c", 3, TVI_ROOT);
    c1 = Add("c1", 31, c);
    // Simulated keys take no window argument and go to the focus, so the tree must have it before
    // a test types.
    tree.SetFocus();
    ProcessPendingEvents();
  }
  // The data doubles as the item's name in the "delete" entries of the log, so it should differ
  // from item to item.
  HTREEITEM Add(const char* text, LPARAM data, HTREEITEM under, HTREEITEM after = TVI_LAST) {
    // The mask says that text and data are given; the four zeros are image, selected image, state
    // and state mask.
    return tree.InsertItem(TVIF_TEXT | TVIF_PARAM, text, 0, 0, 0, 0, data, under, after);
  }
  std::string Selected() {
    return tree.GetSelectedItem() ? tree.GetItemText(tree.GetSelectedItem()) : "none";
  }
  // A point 3 pixels inside the left edge of the item's text, halfway down. TRUE asks for the
  // rectangle of the text instead of the whole row: left 40, top 16 and bottom 32 would give (43,
  // 24). The item must be showing, or there is no rectangle and the expectation fails.
  CPoint LabelPoint(HTREEITEM item) {
    CRect r;
    EXPECT_TRUE(tree.GetItemRect(item, &r, TRUE));
    return CPoint(r.left + 3, (r.top + r.bottom) / 2);
  }

  NotifyParent parent;
  CTreeCtrl tree;
  // Declared after the parent and the tree, so it is destroyed before them, while both objects are
  // still whole.
  CWindowEnd end{&parent};
  HTREEITEM a = nullptr, a1 = nullptr, a2 = nullptr, a21 = nullptr, b = nullptr, c = nullptr, c1 = nullptr;
};

TEST_F(TreeCtrlTest, ItemsAreInsertedFirstLastOrAfterAndWalked) {
  HTREEITEM first = Add("first", 100, TVI_ROOT, TVI_FIRST);
  HTREEITEM afterA1 = Add("after a1", 110, a, a1);
  EXPECT_EQ(tree.GetRootItem(), first);
  EXPECT_EQ(tree.GetNextSiblingItem(first), a);
  EXPECT_EQ(tree.GetChildItem(a), a1);
  EXPECT_EQ(tree.GetNextSiblingItem(a1), afterA1);
  EXPECT_EQ(tree.GetNextSiblingItem(afterA1), a2);
  EXPECT_EQ(tree.GetPrevSiblingItem(a2), afterA1);
  // Both ends of the walk are null: the first child has no previous sibling, and a top-level item
  // has null as its parent, not TVI_ROOT.
  EXPECT_EQ(tree.GetPrevSiblingItem(a1), nullptr);
  EXPECT_EQ(tree.GetParentItem(a21), a2);
  EXPECT_EQ(tree.GetParentItem(a), nullptr);
  EXPECT_EQ(tree.GetChildItem(b), nullptr);
  EXPECT_EQ(tree.GetItemData(a21), 121);
  EXPECT_TRUE(tree.IsDescendantItem(a21, a));
  EXPECT_FALSE(tree.IsDescendantItem(a, a21));
  // Seven items from the fixture and the two added here; items inside collapsed branches count as
  // well.
  EXPECT_EQ(tree.GetCount(), 9u);
  EXPECT_TRUE(tree.ItemHasChildren(a2));
  EXPECT_FALSE(tree.ItemHasChildren(b));
  tree.SetItemText(b, "bee");
  EXPECT_EQ(tree.GetItemText(b), "bee");
}

// A walk over the siblings after items were put in before them or taken
// out finds them where they stand now, forwards and backwards.
TEST_F(TreeCtrlTest, SiblingsAreWalkedWhereTheyStandAfterChanges) {
  std::vector<HTREEITEM> items;
  for (int i = 0; i < 6; ++i) items.push_back(Add(("x" + std::to_string(i)).c_str(), 200 + i, b));
  auto forward = [&](HTREEITEM under) {
    std::vector<std::string> texts;
    for (HTREEITEM i = tree.GetChildItem(under); i; i = tree.GetNextSiblingItem(i))
      texts.push_back(tree.GetItemText(i));
    return texts;
  };
  // Finds the last sibling by walking forwards, then steps back and puts each text in front. The
  // result is in forward order and can be compared directly with the other walk.
  auto backward = [&](HTREEITEM under) {
    std::vector<std::string> texts;
    HTREEITEM last = nullptr;
    for (HTREEITEM i = tree.GetChildItem(under); i; i = tree.GetNextSiblingItem(i)) last = i;
    for (HTREEITEM i = last; i; i = tree.GetPrevSiblingItem(i))
      texts.insert(texts.begin(), tree.GetItemText(i));
    return texts;
  };
  using Texts = std::vector<std::string>;
  // This walk comes before the changes, so the later ones also show that nothing remembered from
  // it is used once the siblings have moved.
  ASSERT_EQ(forward(b), (Texts{"x0", "x1", "x2", "x3", "x4", "x5"}));
  Add("new", 300, b, TVI_FIRST);
  // The vector keeps the order of insertion, not of the tree: items[3] is still x3 after x2 is
  // gone, and its neighbours are then x4 and x1.
  tree.DeleteItem(items[2]);
  EXPECT_EQ(forward(b), (Texts{"new", "x0", "x1", "x3", "x4", "x5"}));
  EXPECT_EQ(backward(b), forward(b));
  EXPECT_EQ(tree.GetNextSiblingItem(items[3]), items[4]);
  EXPECT_EQ(tree.GetPrevSiblingItem(items[3]), items[1]);
  // Now both ends go: x0, which stands behind "new", and x5, the last, so x4 must become the end
  // of the walk.
  tree.DeleteItem(items[0]);
  tree.DeleteItem(items[5]);
  EXPECT_EQ(forward(b), (Texts{"new", "x1", "x3", "x4"}));
  EXPECT_EQ(backward(b), forward(b));
  EXPECT_EQ(tree.GetNextSiblingItem(items[4]), nullptr);
}

TEST_F(TreeCtrlTest, DeletingABranchTellsTheParentOfEveryItemChildrenFirst) {
  // The selection is put two levels down in the branch, so that deleting the branch has to move
  // it. Its own notifications are cleared from the log before the deletion.
  ASSERT_TRUE(tree.SelectItem(a21));
  parent.log.clear();
  EXPECT_TRUE(tree.DeleteItem(a));
  // The selection left the branch first (to the next sibling).
  std::vector<std::string> expected = {"changing a21>b 0", "changed b", "delete 11",
                                       "delete 121",       "delete 12", "delete 1"};
  EXPECT_EQ(parent.log, expected);
  EXPECT_FALSE(tree.ItemExists(a21));
  EXPECT_EQ(tree.GetItemText(a21), "") << "a dead handle answers nothing";
  EXPECT_EQ(tree.GetRootItem(), b);
  parent.log.clear();
  tree.DestroyWindow();
  // b has no children and goes first, then c1 before its parent c. The selection stood on b, yet
  // no "changing" entry comes while the window is destroyed.
  EXPECT_EQ(parent.log, std::vector<std::string>({"delete 2", "delete 31", "delete 3"}))
      << "the items go with the window";
}

TEST_F(TreeCtrlTest, ASelectionChangeCanBeRefused) {
  EXPECT_TRUE(tree.SelectItem(b));
  // The log was not cleared before this, so it also shows that filling and focusing the tree
  // selected nothing.
  EXPECT_EQ(parent.log, std::vector<std::string>({"changing none>b 0", "changed b"}));
  parent.vetoSelection = 1;
  parent.log.clear();
  EXPECT_FALSE(tree.SelectItem(c));
  EXPECT_EQ(Selected(), "b");
  // A refused change stops after the question: there is no "changed" entry, and SelectItem returns
  // FALSE.
  EXPECT_EQ(parent.log, std::vector<std::string>({"changing b>c 0"}));
}

TEST_F(TreeCtrlTest, KeysWalkTheVisibleItemsAsTheWindowsControlDoes) {
  struct Case {
    UINT key;
    const char* selected;
  };
  // Starting at the root: a is collapsed.
  const Case cases[] = {
      {VK_DOWN, "a"},   {VK_DOWN, "b"},  {VK_UP, "a"},   {VK_RIGHT, "a"},  // expands a
      {VK_RIGHT, "a1"}, {VK_DOWN, "a2"}, {VK_ADD, "a2"}, {VK_DOWN, "a21"},   {VK_BACK, "a2"},
      {VK_LEFT, "a2"},  // collapses a2
      {VK_LEFT, "a"},   {VK_END, "c"},   {VK_HOME, "a"}, {VK_SUBTRACT, "a"}, {VK_DOWN, "b"},
  };
  // Each key acts on the state the one before left, so the order of the table matters. Right first
  // opens a and stays, then steps to a1; Left on a2 first closes it, then goes up to a.
  for (const Case& test : cases) {
    SimulateKey(test.key);
    EXPECT_EQ(Selected(), test.selected) << "key " << test.key;
  }
  // Every key was told first, and the keyboard chose.
  parent.log.clear();
  // The table ended on b with a collapsed, so Down goes to c.
  SimulateKey(VK_DOWN);
  EXPECT_EQ(parent.log, std::vector<std::string>({"key 40", "changing b>c 2", "changed c"}));
  parent.log.clear();
  // Right on the collapsed c opens it without moving the selection, so no "changing" entry
  // follows.
  SimulateKey(VK_RIGHT);
  EXPECT_EQ(parent.log, std::vector<std::string>({"key 39", "expanding c"}));
}

TEST_F(TreeCtrlTest, CollapsingTheBranchOfTheSelectionSelectsTheBranch) {
  tree.Expand(a, TVE_EXPAND);
  tree.Expand(a2, TVE_EXPAND);
  ASSERT_TRUE(tree.SelectItem(a21));
  // A click on a's button.
  CRect r;
  ASSERT_TRUE(tree.GetItemRect(a, &r, TRUE));
  UINT flags = 0;
  // Searches from 24 pixels left of the label towards it until the hit test reports the button, so
  // the test does not depend on the button's exact place.
  CPoint button(r.left - 24, (r.top + r.bottom) / 2);
  HTREEITEM hit = nullptr;
  for (; button.x < r.left; ++button.x) {
    hit = tree.HitTest(button, &flags);
    if (flags & TVHT_ONITEMBUTTON) break;
  }
  ASSERT_EQ(hit, a);
  ASSERT_TRUE(flags & TVHT_ONITEMBUTTON);
  parent.log.clear();
  SimulateClick(&tree, button);
  EXPECT_EQ(Selected(), "a");
  EXPECT_FALSE(tree.GetItemState(a, TVIS_EXPANDED));
  ASSERT_GE(parent.log.size(), 3u);
  EXPECT_EQ(parent.log[0], "collapsing a");
  // The action is 0 although the mouse was clicked: the collapse moved the selection, not a choice
  // of the item. The order shows that the parent hears of the collapse first.
  EXPECT_EQ(parent.log[1], "changing a21>a 0");
}

TEST_F(TreeCtrlTest, AClickSelectsOnReleaseAndADragBeginsADragInstead) {
  parent.log.clear();
  SimulateClick(&tree, LabelPoint(b));
  EXPECT_EQ(Selected(), "b");
  ASSERT_GE(parent.log.size(), 2u);
  EXPECT_EQ(parent.log[0], "changing none>b 1") << "the mouse chose";

  parent.log.clear();
  CPoint start = LabelPoint(c);
  SimulateMousePress(&tree, start);
  // 30 pixels sideways is far enough to count as a drag and not as an unsteady click.
  SimulateMouseMove(&tree, CPoint(start.x + 30, start.y + 2));
  SimulateMouseRelease(&tree, CPoint(start.x + 30, start.y + 2));
  EXPECT_EQ(parent.log.front(), "drag c");
  EXPECT_EQ(Selected(), "b") << "a drag selects nothing";

  // A double click toggles the branch.
  SimulateDoubleClick(&tree, LabelPoint(c));
  EXPECT_TRUE(tree.GetItemState(c, TVIS_EXPANDED));
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(LabelPoint(c), &flags), c);
  EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
  // The few rows end well above y = 390 in a tree 400 high, so this point lies on no item.
  EXPECT_EQ(tree.HitTest(CPoint(5, 390), &flags), nullptr);
  EXPECT_EQ(flags, TVHT_NOWHERE);
}

TEST_F(TreeCtrlTest, SingleExpandOpensTheNewBranchAndClosesTheOldUnlessTold) {
  tree.ModifyStyle(0, TVS_SINGLEEXPAND);
  // The first selection opens a. Moving on to c opens c and closes a, since the parent still
  // answers 0.
  ASSERT_TRUE(tree.SelectItem(a));
  EXPECT_TRUE(tree.GetItemState(a, TVIS_EXPANDED));
  ASSERT_TRUE(tree.SelectItem(c));
  EXPECT_TRUE(tree.GetItemState(c, TVIS_EXPANDED));
  EXPECT_FALSE(tree.GetItemState(a, TVIS_EXPANDED));
  parent.singleExpandAnswer = TVNRET_SKIPOLD;
  ASSERT_TRUE(tree.SelectItem(a));
  EXPECT_TRUE(tree.GetItemState(c, TVIS_EXPANDED)) << "the old branch stays open";
}

TEST_F(TreeCtrlTest, F2RenamesEnterTakesTheTextAndEscCancels) {
  ASSERT_TRUE(tree.SelectItem(b));
  SimulateKey(VK_F2);
  CEdit* edit = tree.GetEditControl();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->GetWindowText(), "b");
  EXPECT_EQ(CWnd::GetFocus(), edit);
  // The edit opened with "b" in it. The result is "bjelke" and not "bbjelke", so typing replaces
  // the old label.
  SimulateText("bjelke");
  SimulateKey(VK_RETURN);
  EXPECT_EQ(tree.GetEditControl(), nullptr);
  EXPECT_EQ(parent.lastLabel, "bjelke");
  EXPECT_EQ(tree.GetItemText(b), "bjelke") << "the parent accepted the text";
  EXPECT_EQ(CWnd::GetFocus(), &tree);

  SimulateKey(VK_F2);
  ASSERT_NE(tree.GetEditControl(), nullptr);
  SimulateText("x");
  SimulateKey(VK_ESCAPE);
  EXPECT_EQ(parent.lastLabel, "(cancelled)");
  EXPECT_EQ(tree.GetItemText(b), "bjelke");

  // A parent that keeps the label as it was, and one that refuses the edit.
  parent.acceptLabel = 0;
  // The edit is opened from code this time. The parent is told the typed "ny", but its answer of 0
  // leaves the label alone.
  ASSERT_NE(tree.EditLabel(b), nullptr);
  SimulateText("ny");
  // FALSE means that the edit is not cancelled, so it ends as Enter would end it.
  EXPECT_TRUE(tree.EndEditLabelNow(FALSE));
  EXPECT_EQ(parent.lastLabel, "ny");
  EXPECT_EQ(tree.GetItemText(b), "bjelke");
  parent.vetoLabel = 1;
  EXPECT_EQ(tree.EditLabel(b), nullptr);
}

TEST_F(TreeCtrlTest, ImagesComeFromTheImageListsAndCheckBoxesToggle) {
  CBitmap strip;
  ASSERT_TRUE(strip.CreateBitmap(48, 16));  // three black images
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_MASK, 0, 4));
  // Add returns the index of the first new image. The strip is 48 wide and is cut into pieces of
  // 16, giving images 0, 1 and 2.
  EXPECT_EQ(images.Add(&strip, CLR_NONE), 0);
  EXPECT_EQ(images.GetImageCount(), 3);
  // Returns the list that was set before, and there was none.
  EXPECT_EQ(tree.SetImageList(&images, TVSIL_NORMAL), nullptr);
  EXPECT_TRUE(tree.SetItemImage(b, 1, 2));
  int image = 0, selected = 0;
  EXPECT_TRUE(tree.GetItemImage(b, image, selected));
  EXPECT_EQ(image, 1);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), &images);
  CImageList missing;
  EXPECT_FALSE(missing.Create(987654u, 16, 0, CLR_NONE)) << "no such bitmap resource";

  tree.ModifyStyle(0, TVS_CHECKBOXES);
  // The items were inserted before the style was there. After this call they have a state image:
  // number 1 is the unchecked box.
  tree.ApplyTreeStyle();
  EXPECT_FALSE(tree.GetCheck(b));
  EXPECT_EQ(tree.GetItemState(b, TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
  ASSERT_TRUE(tree.SelectItem(b));
  SimulateKey(VK_SPACE);
  EXPECT_TRUE(tree.GetCheck(b));
  // A click on the check box toggles it back.
  CRect row;
  // FALSE gives the whole row. Just its height is used, since the box lies outside the label and
  // its x is searched for below.
  ASSERT_TRUE(tree.GetItemRect(b, &row, FALSE));
  CPoint box;
  UINT flags = 0;
  for (box = CPoint(0, (row.top + row.bottom) / 2); box.x < 120; ++box.x) {
    if (tree.HitTest(box, &flags) == b && (flags & TVHT_ONITEMSTATEICON)) break;
  }
  ASSERT_TRUE(flags & TVHT_ONITEMSTATEICON);
  SimulateClick(&tree, box);
  EXPECT_FALSE(tree.GetCheck(b));
}

// A tree view in a parent window: its notifications come back to itself.
class RecordingTreeView : public CTreeView {
 public:
  std::vector<std::string> log;

 protected:
  void OnSelChanged(NMHDR* hdr, LRESULT*) {
    auto* nm = reinterpret_cast<NMTREEVIEW*>(hdr);
    log.push_back("view changed " + GetItemText(nm->itemNew.hItem));
  }
  DECLARE_MESSAGE_MAP()
};

// The reflecting entry hands the notification back to the view that sent it. As the view handles
// it, the frame's log gets "changing" but no "changed".
BEGIN_MESSAGE_MAP(RecordingTreeView, CTreeView)
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
END_MESSAGE_MAP()

TEST_F(TreeCtrlTest, ATreeViewHearsItsOwnNotificationsBackFromItsParent) {
  NotifyParent frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  RecordingTreeView view;
  // Declared after the view, so it is destroyed before the view and the frame.
  CWindowEnd viewEnd{&frame};
  frame.tree = &view;
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &frame, 1));
  HTREEITEM item = view.GetTreeCtrl().InsertItem("x");
  EXPECT_TRUE(view.SelectItem(item));
  EXPECT_EQ(view.log, std::vector<std::string>({"view changed x"}));
  EXPECT_EQ(frame.log, std::vector<std::string>({"changing none>x 0"})) << "what the view does not handle";
}

// A form's tree as the framework takes it over: built from the template,
// then another object stands for its window and keeps its items, keys and
// notifications.
class TakenOverTree : public CTreeCtrl {
 public:
  std::vector<std::string> log;

 protected:
  void OnSelChanged(NMHDR* hdr, LRESULT*) {
    log.push_back("changed " + GetItemText(reinterpret_cast<NMTREEVIEW*>(hdr)->itemNew.hItem));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TakenOverTree, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
END_MESSAGE_MAP()

TEST_F(TreeCtrlTest, ATemplatesTreeControlKeepsItsItemsWhenAnotherObjectTakesItsPlace) {
  CDialogTemplate form;
  CDialogItemTemplate item;
  item.m_strClass = "SysTreeView32";
  // The number by which SubclassDlgItem finds the control's window further down.
  item.m_nID = 1050;
  item.m_rect = CRect(0, 0, 100, 100);
  item.m_styles = {"HASBUTTONS", "LINESATROOT", "CHECKBOXES", "BORDER"};
  form.m_items.push_back(item);
  NotifyParent dialog;
  ASSERT_TRUE(dialog.Create(nullptr, "dlg", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
  // The vector owns the built controls; the pointer taken from it below is good for as long as the
  // vector keeps the object.
  std::vector<std::unique_ptr<CWnd>> controls = BuildDialogControls(&dialog, form);
  ASSERT_EQ(controls.size(), 1u);
  auto* built = dynamic_cast<CTreeCtrl*>(controls[0].get());
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(built->GetStyle() & TVS_CHECKBOXES);
  HTREEITEM one = built->InsertItem("en");
  HTREEITEM two = built->InsertItem("to");
  EXPECT_FALSE(built->GetCheck(one)) << "a check box, unchecked";

  TakenOverTree tree;
  // From here the parent must look texts up through the new object, because the built one loses
  // its window in the next step.
  dialog.tree = &tree;
  ASSERT_TRUE(tree.SubclassDlgItem(1050, &dialog));
  EXPECT_EQ(tree.GetCount(), 2u);
  EXPECT_EQ(tree.GetItemText(two), "to");
  EXPECT_EQ(built->GetCount(), 0u) << "the old object has no window";
  tree.SetFocus();
  // Both handles were handed out by the old object and still name the same items after the
  // takeover.
  EXPECT_TRUE(tree.SelectItem(one));
  SimulateKey(VK_DOWN);
  EXPECT_EQ(tree.GetSelectedItem(), two);
  EXPECT_EQ(tree.log, std::vector<std::string>({"changed en", "changed to"}));
  // Ends the window while the tree object is still whole, instead of leaving it to the destructor.
  tree.DestroyWindow();
}

}  // namespace

namespace {

// A tree on the stack that ends with its window standing (left without
// DestroyWindow): its window goes after the tree's parts of the object, and
// what the window does on the way is no longer handed to them.
TEST(TreeCtrlEndTest, ATreeEndingWithItsWindowStandingCallsNothingOfItsGoneParts) {
  EnsureGuiPlatform();
  CWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  CWindowEnd end{&frame};
  {
    // The inner block ends the tree while its parent window still stands. The open branch, the
    // selection and the focus give the window something to undo on its way out.
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &frame, 7));
    HTREEITEM one = tree.InsertItem("en");
    tree.InsertItem("to", one);
    tree.Expand(one, TVE_EXPAND);
    EXPECT_TRUE(tree.SelectItem(one));
    tree.SetFocus();
    ProcessPendingEvents();
  }
  ProcessPendingEvents();
  // The child window with number 7 must be gone from the frame, not left behind without its
  // object.
  EXPECT_EQ(frame.GetDlgItem(7), nullptr);
}

}  // namespace
