// The navigation tree as a user drives it: the walk over grouping items,
// the item images, list items that follow their records, renaming, the
// context menu, and data groups cut, copied, pasted and dragged between
// documents, each undone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/binding/ZebListNode.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/DocumentWindowTestSupport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/Menu.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"
#include "platform/gui/PointerSimulation.h"

namespace {

class NavigationTreeTest : public DocumentWindowTest {
 protected:
  void OpenWithBars(std::initializer_list<const char*> names) {
    Open();
    for (const char* name : names) m_doc->AddBar(name);
    ProcessPendingEvents();
  }
  // A command as the menu gives it: to the main window, which routes it.
  void Command(UINT id) {
    m_app->Main()->SendMessage(WM_COMMAND, id);
    ProcessPendingEvents();
  }
  // The command's state as the menu would show it.
  BOOL Enabled(UINT id) {
    struct Probe : CCmdUI {
      BOOL enabled = FALSE;
      void Enable(BOOL on) override {
        enabled = on;
        m_bEnableChanged = TRUE;
      }
    } probe;
    probe.m_nID = id;
    probe.DoUpdate(m_app->Main(), TRUE);
    return probe.enabled;
  }
  std::vector<std::string> Children(const std::string& parent) {
    std::vector<std::string> texts;
    for (CTreeItemRef item = m_tree->ItemNamed(parent).GetChild(); !item.IsNull();
         item = item.GetNextSibling())
      texts.push_back(item.GetText());
    return texts;
  }
  std::vector<int> Rows(const std::string& parent) {
    std::vector<int> rows;
    for (CTreeItemRef item = m_tree->ItemNamed(parent).GetChild(); !item.IsNull();
         item = item.GetNextSibling())
      rows.push_back(item.GetNode() ? item.GetNode()->GetRow() : -1);
    return rows;
  }
  // The links of the bars list's children, in chain order, by name.
  std::vector<std::string> ChainNames() {
    std::vector<std::string> names;
    CVnChangeView* list = m_doc->Bars()->GetChangeView(0, TRUE);
    for (CVnChangeView* link = list ? list->GetFirstChild() : nullptr; link; link = link->GetNext())
      names.push_back(static_cast<CWindowTestBar*>(link->GetSource())->m_name);
    return names;
  }
  void Undo() { Command(ID_EDIT_UNDO); }
};

TEST_F(NavigationTreeTest, TheWalkPassesOverGroupingItemsInTheKeysDirection) {
  OpenWithBars({"S1", "S2"});
  m_tree->SetFocus();
  struct Case {
    const char* start;
    UINT key;
    const char* landing;
    bool posted;  // the landing item is chosen after a refused grouping item
  };
  const Case cases[] = {
      {"Geometri", VK_DOWN, "S1", true},          // Staver is a group: its first bar
      {"S1", VK_UP, "Geometri", true},            // Staver's candidate is where it came from
      {"S1", VK_DOWN, "S2", false},               // an ordinary step
      {"S2", VK_DOWN, "Resultater", true},        // the empty group is passed over
      {"Resultater", VK_UP, "S1", true},          // up over the empty group into Staver's candidate
      {"S1", VK_LEFT, "Geometri", true},          // to the parent, a group: on to the left
      {"S2", VK_BACK, "Geometri", true},          // Backspace as Left
      {"Geometri", VK_RIGHT, "Geometri", false},  // nothing to open
      {"Resultater", VK_HOME, "Geometri", true},  // the root: its first item
      {"Geometri", VK_END, "Resultater", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " key " + std::to_string(c.key));
    ASSERT_TRUE(m_tree->ItemNamed(c.start).Select());
    ProcessPendingEvents();
    ASSERT_EQ(Selected(), c.start);
    SimulateKey(c.key);
    if (c.posted) {
      EXPECT_EQ(Selected(), c.start) << "the grouping item is refused; the choice is posted";
    }
    ProcessPendingEvents();
    EXPECT_EQ(Selected(), c.landing);
    EXPECT_NE(Selected(), "Bjelke") << "the root is never where a walk lands";
  }
  // A click on a group selects its candidate; on the empty group, the walk
  // goes down to the next item.
  Click("Staver");
  EXPECT_EQ(Selected(), "S1");
  Click("Tom gruppe");
  EXPECT_EQ(Selected(), "Resultater");
}

TEST_F(NavigationTreeTest, ImagesFollowTheLinkAndTheCalculationState) {
  OpenWithBars({"S1"});
  CTreeItemRef bar = m_tree->ItemNamed("S1");
  int image = 0, selected = 0;
  ASSERT_TRUE(bar.GetImages(image, selected));
  EXPECT_EQ(image, 7);
  EXPECT_EQ(selected, 8);
  // Calculation flags make the normal image n-2.
  m_doc->SetCalcFlags(2);
  m_tree->SendMessage(VNM_TREEITEMCHANGED, 1, 0);
  ASSERT_TRUE(bar.GetImages(image, selected));
  EXPECT_EQ(image, 6);
  EXPECT_EQ(selected, 8);
  // Inside an update bracket the images wait for its end.
  m_tree->SendMessage(VNM_BEGINUPDATE, 0, 0);
  m_doc->SetCalcFlags(0);
  ASSERT_TRUE(bar.GetImages(image, selected));
  EXPECT_EQ(image, 6);
  m_tree->SendMessage(VNM_ENDUPDATE, 0, 0);
  ASSERT_TRUE(bar.GetImages(image, selected));
  EXPECT_EQ(image, 7);
  // A link's new image reaches its item.
  m_doc->Bars()->GetRecordAt(0)->GetChangeView(0, TRUE)->SetImage(10);
  ASSERT_TRUE(bar.GetImages(image, selected));
  EXPECT_EQ(image, 9);
  EXPECT_EQ(selected, 10);
}

TEST_F(NavigationTreeTest, ListItemsFollowRemovedRecordsAndTheSelectedOneHandsOverToTheList) {
  OpenWithBars({"S1", "S2", "S3", "S4", "S5"});
  EXPECT_EQ(Rows("Staver"), std::vector<int>({0, 1, 2, 3, 4}));
  EXPECT_EQ(ChainNames(), std::vector<std::string>({"S1", "S2", "S3", "S4", "S5"}));
  Click("S3");
  ASSERT_EQ(Selected(), "S3");
  // Records 2 and 3 (counted from 0) go.
  m_doc->Bars()->RemoveRecordsAt(2, 2, 0, nullptr);
  ProcessPendingEvents();
  EXPECT_EQ(Children("Staver"), std::vector<std::string>({"S1", "S2", "S5"}));
  EXPECT_EQ(Rows("Staver"), std::vector<int>({0, 1, 2})) << "the last from row 4 to row 2";
  EXPECT_EQ(Selected(), "S1") << "the list took the selection (and passed it to its first bar)";
  // The text of a bar follows its name.
  m_doc->Bars()->GetRecordAt(2)->EditString("S5b", VNCF_USER_EDIT, nullptr, kBarName);
  EXPECT_EQ(Children("Staver").back(), "S5b");
  std::string text;
  m_tree->ItemNamed("S5b").GetNode()->GetItemText(text);
  EXPECT_EQ(text, "Staver: S5b") << "a list item names its list";
}

TEST_F(NavigationTreeTest, InsertedRecordsTakeTheirPlaceAmongTheItemsAndInTheLinkChain) {
  OpenWithBars({"A", "B", "C"});
  CWindowTestBarList* bars = m_doc->Bars();
  auto named = [&](POSITION position, const char* name) {
    bars->GetAt(position)->EditString(name, VNCF_USER_EDIT, nullptr, kBarName);
  };
  named(bars->AddHead(nullptr, 0, nullptr), "first");                          // mode 0
  named(bars->InsertBeforeIndex(2, nullptr, 0, nullptr), "before B");          // mode 2
  named(bars->InsertAfterIndex(3, nullptr, 0, nullptr), "after B");            // mode 3
  named(bars->InsertAfter(bars->GetPosition(5), nullptr, 0, nullptr), "end");  // mode 3 at the end
  named(bars->AddTail(nullptr, 0, nullptr), "last");                           // mode 1
  ProcessPendingEvents();
  const std::vector<std::string> expected = {"first", "A", "before B", "B", "after B", "C", "end", "last"};
  EXPECT_EQ(m_doc->BarNames(), expected);
  EXPECT_EQ(Children("Staver"), expected);
  EXPECT_EQ(Rows("Staver"), std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ChainNames(), expected);
}

TEST_F(NavigationTreeTest, F2RenamesAsOneUndoStepAndEscCancels) {
  OpenWithBars({"S1"});
  Click("S1");
  m_tree->SetFocus();
  Key(VK_F2);
  CEdit* edit = m_tree->GetEditControl();
  ASSERT_NE(edit, nullptr);
  edit->SetWindowText("");
  SimulateText("Stav A");
  SimulateKey(VK_RETURN);
  ProcessPendingEvents();
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"Stav A"}));
  EXPECT_EQ(Children("Staver"), std::vector<std::string>({"Stav A"}));
  EXPECT_NE(m_frame->GetWindowText().find(" - Staver: Stav A"), std::string::npos) << "the title follows";
  CVnUndoList* undo = m_doc->GetUndoList();
  EXPECT_EQ(undo->GetUndoCount(), 1) << "the rename, one step";
  EXPECT_EQ(undo->GetUndoNameId(), 27446u);
  Undo();
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"S1"}));
  EXPECT_EQ(Children("Staver"), std::vector<std::string>({"S1"}));

  // Esc leaves the name; an empty text is no name.
  m_tree->SetFocus();
  Key(VK_F2);
  ASSERT_NE(m_tree->GetEditControl(), nullptr);
  SimulateText("x");
  SimulateKey(VK_ESCAPE);
  Key(VK_F2);
  ASSERT_NE(m_tree->GetEditControl(), nullptr);
  m_tree->GetEditControl()->SetWindowText("");
  SimulateKey(VK_RETURN);
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"S1"}));
  // The grouping items cannot be renamed.
  EXPECT_EQ(m_tree->EditLabel(m_tree->ItemNamed("Geometri").GetHandle()), nullptr);
}

TEST_F(NavigationTreeTest, TheContextMenuKeyOpensTheMenuAsARightClickDoes) {
  OpenWithBars({"S1"});
  Click("S1");
  m_tree->SetFocus();
  ProcessPendingEvents();
  std::vector<std::string> shown;
  CMenu::SetPopupResponder([&](const CMenu& menu, CPoint) {
    shown.push_back(menu.GetMenuString(ID_EDIT_COPY, MF_BYCOMMAND));
    return ID_EDIT_COPY;
  });
  SetClipboardText("tomt");
  SimulateKey(VK_APPS);
  ProcessPendingEvents();
  SimulateRightClick(m_tree, LabelPoint("S1"));
  ProcessPendingEvents();
  CMenu::SetPopupResponder(nullptr);
  EXPECT_EQ(shown, std::vector<std::string>({"&Kopier", "&Kopier"}));
  EXPECT_TRUE(IsClipboardFormatAvailable(BarClipboardFormat())) << "the chosen command copied the bar";
}

TEST_F(NavigationTreeTest, ADataGroupIsCopiedCutAndPastedBetweenDocumentsAndEachStepUndone) {
  OpenWithBars({"S1", "S2"});
  CWindowTestDocument* first = m_doc;
  CWindowTestTreeView* firstTree = m_tree;
  SetClipboardText("ingen stav");
  Click("S2");
  m_tree->SetFocus();
  EXPECT_TRUE(Enabled(ID_EDIT_COPY));
  EXPECT_TRUE(Enabled(ID_EDIT_CUT));
  EXPECT_FALSE(Enabled(ID_EDIT_PASTE)) << "no item takes text";
  SimulateKey('C', kSimControl);
  EXPECT_TRUE(Enabled(ID_EDIT_PASTE));

  OpenWithBars({"T1"});
  CWindowTestDocument* second = m_doc;
  ASSERT_NE(second, first);
  m_tree->SetFocus();
  SimulateKey('V', kSimControl);
  ProcessPendingEvents();
  EXPECT_EQ(second->BarNames(), std::vector<std::string>({"T1", "S2"}));
  EXPECT_EQ(Children("Staver"), std::vector<std::string>({"T1", "S2"}));
  EXPECT_EQ(second->GetUndoList()->GetUndoNameId(), 27455u);
  Undo();
  EXPECT_EQ(second->BarNames(), std::vector<std::string>({"T1"}));
  EXPECT_EQ(Children("Staver"), std::vector<std::string>({"T1"}));

  // Cut in the first document: the bar goes once its data is on the
  // clipboard, and comes back with the undo.
  m_frame = m_app->FrameOf(first);
  m_tree = firstTree;
  m_doc = first;
  m_frame->MDIActivate();
  Click("S1");
  m_tree->SetFocus();
  SimulateKey('X', kSimControl);
  ProcessPendingEvents();
  EXPECT_EQ(first->BarNames(), std::vector<std::string>({"S2"}));
  EXPECT_EQ(Children("Staver"), std::vector<std::string>({"S2"}));
  EXPECT_EQ(first->GetUndoList()->GetUndoNameId(), 27458u);
  Undo();
  EXPECT_EQ(first->BarNames(), std::vector<std::string>({"S1", "S2"}));
  EXPECT_EQ(Children("Staver"), std::vector<std::string>({"S1", "S2"}));

  // A damaged data group changes nothing and leaves no undo step.
  const int steps = first->GetUndoList()->GetUndoCount();
  COleDataSource damaged;
  damaged.CacheData(BarClipboardFormat(), {});
  damaged.SetClipboard();
  Command(ID_EDIT_PASTE);
  EXPECT_EQ(first->BarNames(), std::vector<std::string>({"S1", "S2"}));
  EXPECT_EQ(first->GetUndoList()->GetUndoCount(), steps);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 0) << "the bracket was closed";

  // A bar whose data group cannot be made is not cut: it stays, and what
  // the clipboard held stays there.
  first->AddBar("");
  ProcessPendingEvents();
  ASSERT_TRUE(m_tree->ItemNamed("").Select());
  ProcessPendingEvents();
  SetClipboardText("uendret");
  m_tree->SetFocus();
  SimulateKey('X', kSimControl);
  ProcessPendingEvents();
  EXPECT_EQ(first->BarNames(), std::vector<std::string>({"S1", "S2", ""}));
  EXPECT_EQ(first->GetUndoList()->GetUndoCount(), steps);
  EXPECT_EQ(GetClipboardText(), "uendret");
}

TEST_F(NavigationTreeTest, ThePasteTargetIsFoundByFormatFirstFormatsThenChildrenThenFurtherFormats) {
  OpenWithBars({"S1", "S2"});
  const UINT x = RegisterClipboardFormat("CF_VN_TEST_X");
  const UINT y = RegisterClipboardFormat("CF_VN_TEST_Y");
  const UINT z = RegisterClipboardFormat("CF_VN_TEST_Z");
  const UINT q = RegisterClipboardFormat("CF_VN_TEST_Q");
  const UINT none = RegisterClipboardFormat("CF_VN_TEST_NONE");
  // Geometri [X, Y]; Staver [bar, Z]; S1 [bar, Z]; Resultater [Y]; then Q.
  auto add = [&](const char* item, std::initializer_list<UINT> formats) {
    for (UINT format : formats) m_tree->ItemNamed(item).GetObject()->AddClipboardFormat(format);
  };
  add("Geometri", {x, y});
  add("Staver", {z});
  add("S1", {z});
  add("Resultater", {y, q});
  struct Case {
    std::vector<UINT> offered;
    const char* target;  // "" for none
  };
  const Case cases[] = {
      {{BarClipboardFormat()}, "Staver"},  // an item's first format before its children's
      {{x}, "Geometri"},                   // the first format
      {{z}, "S1"},                         // the children before the item's further formats
      {{y}, "Geometri"},                   // further formats before the following siblings
      {{q}, "Resultater"},                 // a further format of a later sibling
      {{none}, ""},                        // no item takes it
  };
  for (const Case& c : cases) {
    COleDataSource source;
    for (UINT format : c.offered) source.CacheData(format, {1, 2, 3});
    source.SetClipboard();
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    CTreeItemRef found = m_tree->FindItemByFormat(&data);
    EXPECT_EQ(found.IsNull() ? std::string() : found.GetText(), c.target)
        << GetClipboardFormatName(c.offered.front());
  }
  // With nothing to take the clipboard's data, paste is disabled.
  Click("S1");
  m_tree->SetFocus();
  EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
}

TEST_F(NavigationTreeTest, ADragCopiesIntoAnotherDocumentAndIsRefusedOnItsOwn) {
  OpenWithBars({"S1"});
  CWindowTestTreeView* source = m_tree;
  CWindowTestDocument* first = m_doc;
  const CPoint start = LabelPoint("S1");
  OpenWithBars({"T1"});
  CWindowTestTreeView* target = m_tree;
  CWindowTestDocument* second = m_doc;

  CWnd* dropOn = target;
  DWORD effect = 0;
  CDocument* sourceDuringDrag = nullptr;
  SetDragHandler([&](COleDataSource& data, DWORD allowed) {
    sourceDuringDrag = CTreeViewEx::GetDragSourceDocument();
    effect = SimulateDrop(dropOn, data, CPoint(10, 10), allowed);
    return effect;
  });
  auto drag = [&] {
    SimulateMousePress(source, start);
    SimulateMouseMove(source, CPoint(start.x + 40, start.y + 3));
    SimulateMouseRelease(source, CPoint(start.x + 40, start.y + 3));
    ProcessPendingEvents();
  };
  drag();
  EXPECT_EQ(effect, DROPEFFECT_COPY);
  EXPECT_EQ(sourceDuringDrag, first);
  EXPECT_EQ(CTreeViewEx::GetDragSourceDocument(), nullptr) << "forgotten when the drag ended";
  EXPECT_EQ(second->BarNames(), std::vector<std::string>({"T1", "S1"}));
  EXPECT_EQ(first->BarNames(), std::vector<std::string>({"S1"})) << "copied, not moved";
  EXPECT_EQ(second->GetUndoList()->GetUndoNameId(), 27455u);

  dropOn = source;
  drag();
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  EXPECT_EQ(first->BarNames(), std::vector<std::string>({"S1"})) << "refused on its own document";
  SetDragHandler(nullptr);
}

}  // namespace
