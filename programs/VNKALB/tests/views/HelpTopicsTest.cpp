// The context help of VNKALB has a topic for every place a user can click
// with the help pointer: each command of the menu bar (without a document,
// with a document, in a table's window) and of the tool bars (the program's
// two, and those of the forms), and each window of a document window (the
// tree, every form, table and drawing the tree opens, in a statics document
// and in a computed design document) and of a table's window, and the help
// pane.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/tests/HelpTopicsSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

class HelpTopicsTest : public DesignWindowTest {
 protected:
  // Every item of the window's tree selected in turn (of a long list, its
  // first few): the views it shows and the tool bars in the window.
  void AddDocumentWindow(C3WaySplitterFrame* frame, const std::string& kind, int listed = 1000) {
    ASSERT_NE(frame, nullptr);
    CTreeViewEx* tree = frame->GetTreeView();
    ASSERT_NE(tree, nullptr);
    AddWindowHelp(tree, kind + ": the tree", m_places);
    std::vector<CTreeItemRef> items;
    std::function<void(const CTreeItemRef&)> walk = [&](const CTreeItemRef& item) {
      int n = 0;
      for (CTreeItemRef child = item.GetChild(); !child.IsNull() && n++ < listed;
           child = child.GetNextSibling()) {
        items.push_back(child);
        walk(child);
      }
    };
    walk(tree->GetRootItemRef());
    for (const CTreeItemRef& item : items) {
      item.Select();
      ProcessPendingEvents();
      const std::string where = kind + ": " + item.GetText();
      if (CView* top = frame->GetTopView())
        AddWindowHelp(top, where + " (" + top->GetRuntimeClass()->m_lpszClassName + ")", m_places);
      if (CView* bottom = frame->GetBottomView())
        AddWindowHelp(bottom, where + " below (" + bottom->GetRuntimeClass()->m_lpszClassName + ")",
                      m_places);
      AddToolBarCommands(frame, where, m_places);
    }
  }

  CKalbroModelBuilder m_model;
  HelpPlaces m_places;
};

}  // namespace

TEST_F(HelpTopicsTest, EveryPlaceTheHelpPointerReachesHasATopic) {
  CMainFrame* main = m_app->Frame();
  AddMenuCommands(main->GetMenu(), "menu without a document", m_places);
  AddToolBarCommands(main, "main window", m_places);
  ASSERT_NE(main->GetHelpWindow(), nullptr);
  for (int pane = 0; pane < 3; ++pane)
    AddWindowHelp(main->GetHelpWindow()->GetPane(pane), "help pane " + std::to_string(pane), m_places);
  // The lists of a menu that grow as files, tables and windows come: each
  // of their items.
  for (UINT id : {57616u, 57617u, 57618u, 57619u, 26217u, 26218u, 26219u, 26220u})
    m_places.emplace(kCommandHelpBase + id, "recent list " + std::to_string(id));
  for (UINT i = 0; i < 9; ++i)
    m_places.emplace(kCommandHelpBase + 0xFF00 + i, "Vindu, window " + std::to_string(i));

  // A statics document.
  main->SendMessage(WM_COMMAND, 32784, 0);
  ProcessPendingEvents();
  CMDIChildWnd* statics = main->MDIGetActive();
  ASSERT_NE(statics, nullptr);
  AddDocumentWindow(dynamic_cast<C3WaySplitterFrame*>(statics), "statics");
  AddMenuCommands(main->GetMenu(), "menu of a statics document", m_places);

  // A design document, computed with the design.
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  m_model.SetDocument(document);
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, Glulam()));
  CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
  m_model.AddCombination(0, snow, 1.0, 1.0);
  m_model.AddCombination(1, snow, 1.0, 1.0);
  CDialog::SetModalHook([](CDialog& d) {
    if (!dynamic_cast<CKalbrBerDial*>(&d)) return;
    if (!d.IsDlgButtonChecked(3172)) SimulateClick(d.GetDlgItem(3172), CPoint(3, 4));
    SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
    ProcessPendingEvents();
  });
  main->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  ASSERT_EQ(document->GetCalcFlags() & CKalbrBerRec::kDesignDone, CKalbrBerRec::kDesignDone);
  AddDocumentWindow(FrameOf(document), "design");
  AddMenuCommands(main->GetMenu(), "menu of a design document", m_places);

  // The standard table's window, shown.
  main->SendMessage(WM_COMMAND, 26208, 0);
  ProcessPendingEvents();
  C3WaySplitterFrame* table = nullptr;
  for (CMDIChildWnd* child : main->GetChildFrames()) {
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(child);
    if (frame && frame->GetWindowNumber() == 2 && frame->IsWindowVisible()) table = frame;
  }
  ASSERT_NE(table, nullptr);
  main->MDIActivate(table);
  ProcessPendingEvents();
  AddMenuCommands(main->GetMenu(), "menu of a table's window", m_places);
  AddDocumentWindow(table, "table", 3);

  EXPECT_GT(m_places.size(), 100u) << "the places were found";
  ExpectATopicForEveryPlace("VNKALB", m_places);
}
