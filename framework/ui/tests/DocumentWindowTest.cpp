// The document window as a user meets it: the tree on the left fills the
// panes on the right as items are selected with the mouse and the keyboard,
// a graphic frame with its own tool bar takes the lower pane, the window
// keeps its pane sizes, and closing it takes the lower frame down first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/output/VnPaneHost.h"
#include "framework/ui/VnPaneFrame.h"
#include "framework/ui/tests/DocumentWindowTestSupport.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/HelpViewer.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/ViewShots.h"

namespace {

using DocumentWindowUseTest = DocumentWindowTest;

TEST_F(DocumentWindowUseTest, TheWindowOpensWithTheFirstItemsViews) {
  Open();
  EXPECT_EQ(Selected(), "Geometri");
  EXPECT_EQ(UpperName(), "geometry view");
  EXPECT_EQ(LowerName(), "sketch view");
  EXPECT_EQ(m_frame->GetTreeDocument(), m_doc);
  EXPECT_EQ(m_app->GetActiveDocument(), m_doc);
  const std::string title = m_frame->GetWindowText();
  EXPECT_EQ(title, m_doc->GetTitle() + " - Geometri");
  EXPECT_FALSE(m_doc->GetTitle().empty());
}

TEST_F(DocumentWindowUseTest, SelectingAnItemReplacesTheUpperViewUnlessItIsOfTheSameClass) {
  Open();
  for (const char* name : {"S1", "S2"}) m_doc->AddBar(name);
  ProcessPendingEvents();
  Click("S1");
  EXPECT_EQ(Selected(), "S1");
  EXPECT_EQ(UpperName(), "bar view");
  EXPECT_NE(m_frame->GetWindowText().find(" - Staver: S1"), std::string::npos) << m_frame->GetWindowText();
  CView* barView = m_frame->GetTopView();
  WindowLog().clear();
  Click("S2");
  EXPECT_EQ(Selected(), "S2");
  EXPECT_EQ(m_frame->GetTopView(), barView) << "same class: the view stays";
  EXPECT_TRUE(WindowLog().empty());
  EXPECT_NE(m_frame->GetWindowText().find(" - Staver: S2"), std::string::npos) << "only the title follows";
  // Forced, the view is made again.
  EXPECT_TRUE(m_frame->ReplaceTopView(RUNTIME_CLASS(CWindowTestBarView), TRUE));
  EXPECT_NE(m_frame->GetTopView(), barView);
  EXPECT_EQ(WindowLog(), std::vector<std::string>({"+bar view", "-bar view"}));
  Click("Resultater");
  EXPECT_EQ(UpperName(), "result view");
  EXPECT_EQ(LowerName(), "sketch view");
}

TEST_F(DocumentWindowUseTest, AGraphicFrameWithItsOwnToolBarTakesTheLowerPaneAndGetsItsCommands) {
  Open();
  m_doc->AddBar("S1");
  ProcessPendingEvents();
  WindowLog().clear();
  Click("S1");
  ASSERT_NE(m_frame->GetBottomFrame(), nullptr);
  auto* graphic = dynamic_cast<CWindowTestGraphicFrame*>(m_frame->GetBottomFrame());
  ASSERT_NE(graphic, nullptr);
  auto* drawing = dynamic_cast<CWindowTestDrawView*>(m_frame->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  EXPECT_NE(graphic->GetControlBar(AFX_IDW_TOOLBAR), nullptr);
  // The drawing view was told it is in the pane, with the frame flags of the
  // link, and shows the selected bar's link.
  EXPECT_EQ(drawing->m_nPlaced, 1);
  EXPECT_EQ(drawing->GetLinkFlags(), 0x20);
  CVnChangeView* barLink = m_doc->Bars()->GetRecordAt(0)->GetChangeView(0, TRUE);
  EXPECT_EQ(drawing->m_updates, std::vector<CObject*>({barLink}));
  EXPECT_EQ(m_frame->GetInnerSplitter().GetPane(1, 0), graphic);
  EXPECT_EQ(WindowLog(), std::vector<std::string>({"+bar view", "-geometry view", "+draw view",
                                                   "+graphic frame", "-sketch view"}));
  // The drawing, inside the graphic frame, finds the document window as the
  // host of its panes: what it sends reaches the tree, never itself.
  CVnPaneHost* host = FindPaneHost(drawing);
  ASSERT_EQ(host, static_cast<CVnPaneHost*>(m_frame));
  EXPECT_EQ(host->SendToPanes(VNM_BEGINCHANGE, 0, 0, drawing), 0);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 1);
  host->SendToPanes(VNM_ENDCHANGE, 0, 0, drawing);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 0);
  EXPECT_EQ(drawing->m_updates.size(), 1u);

  // The zoom command of the graphic frame reaches it while its view is
  // active, through the main window's routing.
  CWindowTestGraphicFrame::s_nZooms = 0;
  SimulateClick(m_frame->GetBottomView(), CPoint(20, 20));
  ASSERT_EQ(m_frame->GetActiveView(), m_frame->GetBottomView());
  m_app->Main()->SendMessage(WM_COMMAND, kZoomCommand);
  EXPECT_EQ(CWindowTestGraphicFrame::s_nZooms, 1);
  // While the upper view is active the graphic frame is not asked.
  SimulateClick(m_frame->GetTopView(), CPoint(200, 100));
  ASSERT_EQ(m_frame->GetActiveView(), m_frame->GetTopView());
  m_app->Main()->SendMessage(WM_COMMAND, kZoomCommand);
  EXPECT_EQ(CWindowTestGraphicFrame::s_nZooms, 1);
  EXPECT_EQ(m_frame->GetWindowText(), m_doc->GetTitle() + " - Staver: S1")
      << "the frame in the pane is no window of the document of its own";

  // Another bar keeps the frame; the geometry takes it away.
  Click("Geometri");
  EXPECT_EQ(m_frame->GetBottomFrame(), nullptr);
  EXPECT_EQ(LowerName(), "sketch view");
}

TEST_F(DocumentWindowUseTest, ClosingTheWindowTakesTheLowerFrameDownFirst) {
  Open();
  m_doc->AddBar("S1");
  ProcessPendingEvents();
  Click("S1");
  ASSERT_NE(m_frame->GetBottomFrame(), nullptr);
  m_doc->SetModifiedFlag(FALSE);
  WindowLog().clear();
  m_frame->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  auto position = [](const char* entry) {
    auto& log = WindowLog();
    return std::find(log.begin(), log.end(), entry) - log.begin();
  };
  ASSERT_LT(position("-graphic frame"), static_cast<long>(WindowLog().size()));
  EXPECT_LT(position("-graphic frame"), position("-document frame"));
  EXPECT_EQ(m_app->GetOpenDocumentCount(), 0) << "the document went with its window";
}

TEST_F(DocumentWindowUseTest, TheWindowKeepsItsPaneSizesForTheNextWindow) {
  CAppUserFile().WriteString(MakeSetupSectionName(0), "Deling", "150,500,200,180");
  Open();
  int width = 0, minimum = 0;
  m_frame->GetOuterSplitter().GetColumnInfo(0, width, minimum);
  EXPECT_EQ(width, 150);
  m_frame->GetOuterSplitter().SetColumnInfo(0, 222, 10);
  m_frame->GetOuterSplitter().RecalcLayout();
  m_frame->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  std::string stored;
  CAppUserFile().ReadString(MakeSetupSectionName(0), "Deling", "", stored);
  EXPECT_EQ(stored.substr(0, 4), "222,");
  std::string placement;
  CAppUserFile().ReadString(MakeSetupSectionName(0), MakeWindowKeyName(0), "", placement);
  EXPECT_FALSE(placement.empty());
}

// Without stored sizes the tree's pane widens to show its items whole (up
// to 0.4 of the window) when it first shows and when the panes change, and
// never narrows; once the user sets the split, the pane keeps it.
TEST_F(DocumentWindowUseTest, TheTreesPaneFitsItsItemsUntilTheUserSetsIt) {
  Open();
  auto treeWidth = [&] {
    int width = 0, minimum = 0;
    m_frame->GetOuterSplitter().GetColumnInfo(0, width, minimum);
    return width;
  };
  CRect window;
  m_frame->GetOuterSplitter().GetClientRect(&window);
  const int first = treeWidth();
  EXPECT_GE(first, static_cast<int>(0.2 * window.Width()) - 1);
  const std::string name = "En stav med et navn som trenger plass";
  m_doc->AddBar(name.c_str());
  Click(name);
  ProcessPendingEvents();
  const int fitted = treeWidth();
  EXPECT_GT(fitted, first);
  EXPECT_LE(fitted, static_cast<int>(0.4 * window.Width()));
  for (const std::string& text : GetClippedTexts(m_frame)) EXPECT_EQ(text.find(name), std::string::npos) << text;
  // The user's split stays.
  m_frame->GetOuterSplitter().SetColumnInfo(0, fitted - 40, 10);
  m_frame->GetOuterSplitter().RecalcLayout();
  m_doc->AddBar("En stav med et enda lengre navn som trenger enda mer plass");
  Click("Geometri");
  Click("En stav med et enda lengre navn som trenger enda mer plass");
  ProcessPendingEvents();
  EXPECT_EQ(treeWidth(), fitted - 40);
}

TEST_F(DocumentWindowUseTest, AltDownInAnInputFieldMovesTheTreeSelection) {
  Open();
  for (const char* name : {"S1", "S2"}) m_doc->AddBar(name);
  ProcessPendingEvents();
  Click("S1");
  auto* view = dynamic_cast<CWindowTestBarView*>(m_frame->GetTopView());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Field(), nullptr);
  view->Field()->SetFocus();
  ProcessPendingEvents();
  ASSERT_EQ(CWnd::GetFocus(), view->Field());
  SimulateKey(VK_DOWN, kSimAlt);
  ProcessPendingEvents();
  EXPECT_EQ(Selected(), "S2");
  EXPECT_EQ(CWnd::GetFocus(), m_frame->GetTopView()->GetDlgItem(1001)) << "the focus stays in the form";
  SimulateKey(VK_UP, kSimAlt);
  ProcessPendingEvents();
  EXPECT_EQ(Selected(), "S1");
}

TEST_F(DocumentWindowUseTest, AHeldDownKeyOpensNoViewUntilItIsReleased) {
  Open();
  for (const char* name : {"S1", "S2"}) m_doc->AddBar(name);
  m_tree->SetFocus();
  ProcessPendingEvents();
  WindowLog().clear();
  // From Geometri onto the group Staver: its first bar instead.
  SimulateKeyDown(VK_DOWN);
  ProcessPendingEvents();
  EXPECT_EQ(Selected(), "S1");
  const auto made = WindowLog().size();
  EXPECT_GT(made, 0u);
  for (int i = 0; i < 3; ++i) SimulateKeyDown(VK_DOWN, 0, TRUE);
  ProcessPendingEvents();
  EXPECT_EQ(Selected(), "S1") << "repeats move nothing";
  EXPECT_EQ(WindowLog().size(), made) << "and open no view";
  SimulateKeyUp(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(Selected(), "S2") << "released, the next press moves";
}

TEST_F(DocumentWindowUseTest, ChangeBracketsForGridsOnlyLeaveTheTreeAlone) {
  Open();
  m_tree->SendMessage(VNM_BEGINCHANGE, 0, 8);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 1);
  m_tree->SendMessage(VNM_ENDCHANGE, 0, 1);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 1) << "lparam 1: grids only";
  m_tree->SendMessage(VNM_BEGINCHANGE, 0, 4);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 1) << "drawing views only";
  m_tree->SendMessage(VNM_BEGINUPDATE, 0, 0);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 2);
  m_tree->SendMessage(VNM_ENDUPDATE, 0, 0);
  m_tree->SendMessage(VNM_ENDCHANGE, 0, 0);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 0);
  m_tree->SendMessage(VNM_ENDCHANGE, 0, 0);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 0) << "never below 0";
}

TEST_F(DocumentWindowUseTest, TheWindowShowsADataSourceAndSendsToItsPanes) {
  Open();
  CWindowTestBar* bar = m_doc->AddBar("S1");
  ProcessPendingEvents();
  // The bar's link at view index 0 is shown by its item.
  EXPECT_TRUE(m_frame->ShowSource(bar, 0));
  ProcessPendingEvents();
  EXPECT_EQ(Selected(), "S1");
  EXPECT_EQ(UpperName(), "bar view");
  EXPECT_FALSE(m_frame->ShowSource(bar, 1)) << "no link at that index";
  EXPECT_EQ(CVnPaneFrame::FindFor(m_frame->GetTopView()), m_frame);

  // A command that shows a data group: enabled with a link, checked while
  // its item is the selected one.
  struct Probe : CCmdUI {
    BOOL enabled = -1;
    int check = -1;
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int n) override { check = n; }
  };
  Probe shown, other, none;
  EXPECT_TRUE(m_frame->UpdateSourceCommand(&shown, bar, 0));
  EXPECT_EQ(shown.enabled, TRUE);
  EXPECT_EQ(shown.check, 1);
  m_frame->UpdateSourceCommand(&other, m_doc->Root(), 2);
  EXPECT_EQ(other.enabled, TRUE);
  EXPECT_EQ(other.check, 0);
  EXPECT_FALSE(m_frame->UpdateSourceCommand(&none, nullptr, 0));
  EXPECT_EQ(none.enabled, FALSE);
  EXPECT_EQ(none.check, 0);

  // Sent to the panes: the tree's answer, nonzero when the tree is left out.
  EXPECT_EQ(m_frame->SendToPanes(VNM_BEGINCHANGE, 0, 8, m_frame->GetTopView()), 0);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 1);
  EXPECT_NE(m_frame->SendToPanes(VNM_ENDCHANGE, 0, 8, m_tree), 0);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 1);
  m_frame->SendToPanes(VNM_ENDCHANGE, 0, 8, nullptr);
  EXPECT_EQ(m_tree->GetUpdateNesting(), 0);
}

// A new user tries the document window with the mouse and the keyboard
// alone: clicks an item and walks on with the arrow keys, renames a bar with
// F2, copies and pastes it with Ctrl+C and Ctrl+V, takes both back with
// Ctrl+Z, and asks for help with F1 in the bar's input field.
TEST_F(DocumentWindowUseTest, ANewUserNavigatesRenamesCopiesPastesUndoesAndAsksForHelp) {
  const std::string helpFile = Path("VNKALB.HLP");
  m_app->m_pszHelpFilePath = helpFile;
  {
    std::FILE* f = std::fopen(helpFile.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("TOPIC 0 Innhold\nOm Kalbro.\nTOPIC 131273 Stav\nEn stav har navn og lengde.\n", f);
    std::fclose(f);
  }
  Open();
  for (const char* name : {"S1", "S2"}) m_doc->AddBar(name);
  ProcessPendingEvents();

  Click("Geometri");
  EXPECT_EQ(UpperName(), "geometry view");
  Key(VK_DOWN);
  EXPECT_EQ(Selected(), "S1") << "the group Staver hands over to its first bar";
  EXPECT_EQ(UpperName(), "bar view");
  Key(VK_DOWN);
  EXPECT_EQ(Selected(), "S2");
  Key(VK_UP);
  EXPECT_EQ(Selected(), "S1");

  Key(VK_F2);
  ASSERT_NE(m_tree->GetEditControl(), nullptr);
  SimulateKey('A', kSimControl);
  SimulateText("Stav A");
  SimulateKey(VK_RETURN);
  ProcessPendingEvents();
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"Stav A", "S2"}));
  EXPECT_EQ(m_frame->GetWindowText(), m_doc->GetTitle() + " - Staver: Stav A");

  Key('C', kSimControl);
  Key('V', kSimControl);
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"Stav A", "S2", "Stav A"}));
  Key('Z', kSimControl);
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"Stav A", "S2"}));
  Key('Z', kSimControl);
  EXPECT_EQ(m_doc->BarNames(), std::vector<std::string>({"S1", "S2"}));

  auto* view = dynamic_cast<CWindowTestBarView*>(m_frame->GetTopView());
  ASSERT_NE(view, nullptr);
  SimulateClick(view->Field(), CPoint(4, 4));
  ProcessPendingEvents();
  ASSERT_EQ(CWnd::GetFocus(), view->Field());
  SimulateKey(VK_F1);
  const CHelpViewerState help = GetHelpViewerState();
  EXPECT_TRUE(help.visible);
  EXPECT_EQ(help.context, 0x20000u + CWindowTestBarView::kFormId);
  EXPECT_EQ(help.topicTitle, "Stav");
  EXPECT_TRUE(m_app->messages.empty());
  CloseHelpViewer();
}

TEST_F(DocumentWindowUseTest, APictureOfTheWindowWithAFilledTreeMatchesTheReference) {
  Open();
  for (const char* name : {"S1", "S2", "S3"}) m_doc->AddBar(name);
  Click("S2");
  Click("Geometri");
  ProcessPendingEvents();
  CWindowImage image;
  ASSERT_TRUE(image.Grab(m_frame));
  CViewShots shots;
  shots.Save(image, "qvint-document-tree.png");
  const std::string seen =
      "see " + shots.Path("qvint-document-tree.png") + " (kept where QV_VIEW_SHOTS names)";
  CWindowImage reference;
  ASSERT_TRUE(reference.Load(std::string(QV_TEST_DATA_DIR) + "/DocumentTree.png")) << seen;
  ASSERT_EQ(image.GetWidth(), reference.GetWidth());
  ASSERT_EQ(image.GetHeight(), reference.GetHeight());
  // A small tolerance for smoothing; a missing label or image is well over.
  EXPECT_LE(image.CountDifferences(reference, 32), 40) << seen;
}
}  // namespace
