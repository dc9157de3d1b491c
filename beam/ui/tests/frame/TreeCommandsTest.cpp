// The beam's data tree and its document window: the commands that show data
// groups and make or delete them, in-place renaming, undo and redo, the span
// items' texts, and a load case carried from one document to another.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/frame/ZebFeltNode.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Edit.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/OleDataObject.h"

namespace {

// The state an update gives a command.
struct UiState {
  bool enabled = false;
  int check = 0;
};

class CRecordingCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    state.enabled = on != FALSE;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int check) override { state.check = check; }
  UiState state;
};

class TreeCommandsTest : public BeamUiTest {
 protected:
  UiState Update(UINT id) {
    CRecordingCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(m_app->Main(), TRUE);
    return ui.state;
  }
  void Command(UINT id) {
    m_app->Main()->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }
  std::string Selected(CBjelkeDocument* document) { return TreeOf(document)->GetSelectedItemRef().GetText(); }
  void Select(CBjelkeDocument* document, const std::string& text) {
    CTreeItemRef item = Find(TreeOf(document)->GetRootItemRef(), text);
    ASSERT_FALSE(item.IsNull()) << text;
    item.Select();
    ProcessPendingEvents();
  }
};

}  // namespace

TEST_F(TreeCommandsTest, DataCommandsAreEnabledAsTheModelAllows) {
  CBjelkeDocument* document = Open();
  ASSERT_NE(document, nullptr);
  // A new model: no span, no load case.
  struct Row {
    UINT id;
    bool enabled;
  };
  const Row empty[] = {{32800, true},  {32801, true},  {32802, true},  {32803, true},
                       {32805, false}, {32806, false}, {32811, false}, {32824, false},
                       {32828, false}, {32829, false}, {32830, false}, {32804, false},
                       {32793, true},  {32794, true},  {32795, true},  {32796, true}};
  for (const Row& r : empty) EXPECT_EQ(Update(r.id).enabled, r.enabled) << r.id;
  // Spans and a load case.
  MakeModel(document, {4000, 5000}, 10, {0});
  const Row model[] = {{32805, true}, {32806, true}, {32811, true}};
  for (const Row& r : model) EXPECT_EQ(Update(r.id).enabled, r.enabled) << r.id;
  EXPECT_EQ(Update(32811).check, 0);
  // A show command is checked while its item is the selected one.
  Command(32802);
  EXPECT_EQ(Selected(document), "Tverrsnittsgeometrier");
  EXPECT_EQ(Update(32802).check, 1);
  EXPECT_EQ(Update(32800).check, 0);
  Command(32806);
  EXPECT_EQ(Selected(document), "Lastkombinasjon");
  // Results before a calculation: no item to show, the commands are
  // disabled; after it they show their items.
  EXPECT_FALSE(Update(32824).enabled);
  EXPECT_FALSE(Update(32830).enabled);
  document->SetCalcFlags(2);
  for (UINT id : {32824u, 32829u, 32830u}) EXPECT_TRUE(Update(id).enabled) << id;
  Command(32824);
  EXPECT_EQ(Selected(document), "Snittkrefter");
  EXPECT_EQ(Update(32824).check, 1);
  Command(32830);
  EXPECT_EQ(Selected(document), "Feltnummer: 1");
}

TEST_F(TreeCommandsTest, DeletingADataGroupIsOfferedForCrossSectionsColumnsAndLoadCasesOnly) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {4000, 5000}, 10, {0});
  Command(32794);  // a column
  CLodviVnRec* root = document->GetBeamRoot();
  struct Row {
    CVnDataSource* source;
    bool enabled;
  };
  const Row rows[] = {
      {root->GetGeometries()->GetRecordAt(0), true},
      {root->GetColumns()->GetRecordAt(0), true},
      {root->GetLoadCases()->GetRecordAt(0), true},
      {root->GetCombinations()->GetRecordAt(0), false},
      {root->GetLoadCases(), false},
      {root->GetNodes(), false},
      {root->GetMaterialList()->GetRecordAt(0), false},
  };
  for (const Row& r : rows) {
    CTreeItemRef item = TreeOf(document)->FindItemByObject(r.source->GetChangeView(0, TRUE));
    ASSERT_FALSE(item.IsNull());
    item.Select();
    SCOPED_TRACE(item.GetText());
    EXPECT_EQ(Update(32797).enabled, r.enabled);
  }
  // The load case goes as one undo step, and comes back with undo.
  TreeOf(document)->FindItemByObject(root->GetLoadCases()->GetRecordAt(0)->GetChangeView(0, TRUE)).Select();
  const int cases = root->GetLoadCases()->GetRecordCount();
  Command(32797);
  EXPECT_EQ(root->GetLoadCases()->GetRecordCount(), cases - 1);
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(root->GetLoadCases()->GetRecordCount(), cases);
}

TEST_F(TreeCommandsTest, ANewDataGroupIsOneUndoStepSelectedAndOpenForItsName) {
  CBjelkeDocument* document = Open();
  CLodviVnRec* root = document->GetBeamRoot();
  struct Row {
    UINT id;
    CVnRecordList* list;
  };
  const Row rows[] = {{32793, root->GetGeometries()},
                      {32794, root->GetColumns()},
                      {32795, root->GetLoadCases()},
                      {32796, root->GetCombinations()}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const int before = r.list->GetRecordCount();
    const int steps = document->GetUndoList()->GetUndoCount();
    Command(r.id);
    ASSERT_EQ(r.list->GetRecordCount(), before + 1);
    EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps + 1);
    CVnRecord* made = r.list->GetRecordAt(before);
    CTreeItemRef selected = TreeOf(document)->GetSelectedItemRef();
    EXPECT_EQ(selected.GetObject(), made->GetChangeView(0, TRUE));
    CEdit* edit = TreeOf(document)->GetEditControl();
    ASSERT_NE(edit, nullptr) << "the label is open for a name";
    edit->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    ProcessPendingEvents();
  }
  // Undo takes them away one at a time; redo brings them back.
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(root->GetCombinations()->GetRecordCount(), 0);
  Command(ID_EDIT_REDO);
  EXPECT_EQ(root->GetCombinations()->GetRecordCount(), 1);
}

TEST_F(TreeCommandsTest, ARenameInPlaceIsOneUndoStepAndANameInUseIsRefused) {
  CBjelkeDocument* document = Open();
  CLodviVnRec* root = document->GetBeamRoot();
  auto rename = [&](const std::string& name) {
    CEdit* edit = TreeOf(document)->GetEditControl();
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText(name);
    edit->SetFocus();
    SimulateKey(VK_RETURN);
    ProcessPendingEvents();
  };
  Command(32795);
  rename("Snø");
  Command(32795);
  rename("Vind");
  CVnRecord* snow = root->GetLoadCases()->GetRecordAt(0);
  CVnRecord* wind = root->GetLoadCases()->GetRecordAt(1);
  EXPECT_EQ(snow->GetString(CLastVnRec::kColName), "Snø");
  EXPECT_EQ(wind->GetString(CLastVnRec::kColName), "Vind");
  EXPECT_EQ(TreeOf(document)->GetSelectedItemRef().GetText(), "Vind");
  // F2 on the item, and a name in use.
  m_app->messages.clear();
  TreeOf(document)->GetSelectedItemRef().EditLabel();
  rename("Snø");
  EXPECT_EQ(wind->GetString(CLastVnRec::kColName), "Vind");
  EXPECT_EQ(m_app->messages, std::vector<std::string>{"Dette navnet er allerede i bruk"});
  // The rename is one step of its own.
  Command(ID_EDIT_UNDO);
  EXPECT_NE(root->GetLoadCases()->GetRecordAt(1)->GetString(CLastVnRec::kColName), "Vind");
  Command(ID_EDIT_REDO);
  EXPECT_EQ(root->GetLoadCases()->GetRecordAt(1)->GetString(CLastVnRec::kColName), "Vind");
}
// A document window closed while a new item's name is being typed closes
// cleanly.
TEST_F(TreeCommandsTest, ClosingTheWindowWhileANameIsTypedClosesCleanly) {
  CBjelkeDocument* document = Open();
  Command(32795);
  ASSERT_NE(TreeOf(document)->GetEditControl(), nullptr);
  document->OnCloseDocument();
  ProcessPendingEvents();
  EXPECT_EQ(m_app->Main()->MDIGetActive(), nullptr);
}
