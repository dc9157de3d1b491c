// A save changes nothing the user sees in the document's window. A design
// sized through the standard table has a copy of every section the sizing
// passed by; the save writes only the copy the section uses, and the
// results stay what they were. Saved with Fil -> Lagre som and with
// Ctrl+S, the window keeps its "Statikkresultater" branch, the result view
// in its upper pane and the tree's selection, the Resultater menu stays
// enabled, and the status bar says what it said.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/View.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "timber/library/ProLibProfil.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

// The commands of the Resultater menu.
const std::set<UINT> kResultCommands = {32824, 32828, 32829, 32830, 31003};

// What the user sees of the document in its window and the main window.
struct Shown {
  bool resultsBranch = false;
  CView* upper = nullptr;
  std::string selected;
  std::set<UINT> resultCommands;
  // Every other enabled command but Lagre, which a save greys, and the
  // recent files, which a save under a new name adds to.
  std::set<UINT> otherCommands;
  std::string status;
};

// The commands of the one set the other lacks.
std::set<UINT> Difference(const std::set<UINT>& one, const std::set<UINT>& other) {
  std::set<UINT> difference;
  std::set_difference(one.begin(), one.end(), other.begin(), other.end(),
                      std::inserter(difference, difference.end()));
  return difference;
}

class SaveKeepsWindowUserTest : public DesignDocumentWindowTest {
 protected:
  void TearDown() override {
    CFileDialog::SetResponder(nullptr);
    DesignDocumentWindowTest::TearDown();
  }

  Shown Look() {
    m_app->OnIdle(0);
    ProcessPendingEvents();
    Shown shown;
    CTreeViewEx* tree = m_frame->GetTreeView();
    shown.resultsBranch = tree && !FindTreeItem(tree->GetRootItemRef(), "Statikkresultater").IsNull();
    shown.upper = m_frame->GetTopView();
    if (tree) {
      CTreeItemRef selected = tree->GetSelectedItemRef();
      if (!selected.IsNull()) shown.selected = selected.GetText();
    }
    for (UINT id : EnabledCommands(m_app->Frame())) {
      if (kResultCommands.count(id))
        shown.resultCommands.insert(id);
      else if (id != ID_FILE_SAVE && (id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_FILE4))
        shown.otherCommands.insert(id);
    }
    shown.status = StatusBarText(m_app->Frame());
    return shown;
  }

  static void ExpectSame(const Shown& before, const Shown& after) {
    EXPECT_EQ(after.resultsBranch, before.resultsBranch) << "the tree's branch \"Statikkresultater\"";
    EXPECT_EQ(after.upper, before.upper) << "the view in the upper pane";
    EXPECT_EQ(after.selected, before.selected) << "the tree's selection";
    EXPECT_EQ(after.resultCommands, before.resultCommands) << "the Resultater menu";
    EXPECT_EQ(Difference(after.otherCommands, before.otherCommands), std::set<UINT>()) << "commands enabled";
    EXPECT_EQ(Difference(before.otherCommands, after.otherCommands), std::set<UINT>()) << "commands greyed";
    EXPECT_EQ(after.status, before.status) << "the status bar";
  }
};

}  // namespace

TEST_F(SaveKeepsWindowUserTest, SavingASizedDesignLeavesItsWindowAsItWas) {
  ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  CProLibProfil* small = StandardProfil("//STD/NOR/TIM/R/GLUE", "90x180");
  ASSERT_NE(small, nullptr);
  CTreGeomKBRec* section = m_model.AddSection(30, small);
  ASSERT_NE(section, nullptr);
  m_model.MakeBeam({6000.0, 6000.0}, section);
  m_model.AddCombination(0, m_model.AddUniformCase(3, 10.0), 1.0, 1.0);
  m_model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColSizing);
  const std::string path = Root() + "/dimensjonert.vnf";

  struct Save {
    const char* how;
    std::function<void()> give;
  };
  const std::vector<Save> saves = {
      {"Fil -> Lagre som", [&] { ClickMenuCommand(m_app->Frame(), "Fil", "Lagre som"); }},
      {"Ctrl+S", [] { kalbro_user::Key('S', kSimControl); }},
      {"Fil -> Lagre", [&] { ClickMenuCommand(m_app->Frame(), "Fil", "Lagre"); }},
  };
  CFileDialog::SetResponder([&path](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  for (const Save& save : saves) {
    SCOPED_TRACE(save.how);
    // The section back at the small profile, then sized again.
    m_model.Act([&] { ASSERT_TRUE(section->SelectProfil(small)); });
    kalbro_user::CalculateWithDesign(m_app->Frame());
    ASSERT_TRUE(m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone)
        << ::testing::PrintToString(m_app->messages);
    ASSERT_NE(section->GetString(CTGeomVnRec::kColName), "90x180") << "sized";
    CVnRecordList* used = m_document->GetKalbroRoot()->GetUsedProfiles();
    ASSERT_GT(used->GetRecordCount(), 1) << "the copies of the sections the sizing passed by";
    ClickTreeItem("Utnyttelser");
    const Shown before = Look();
    ASSERT_TRUE(before.resultsBranch);
    ASSERT_EQ(before.selected, "Utnyttelser");
    ASSERT_FALSE(before.resultCommands.empty()) << "the Resultater menu";
    const DWORD results = m_document->GetCalcFlags();

    save.give();
    ProcessPendingEvents();
    ASSERT_FALSE(m_document->IsModified()) << "saved";
    EXPECT_EQ(used->GetRecordCount(), 1) << "only the section's copy";
    EXPECT_EQ(m_document->GetCalcFlags(), results);
    ExpectSame(before, Look());
  }
}
