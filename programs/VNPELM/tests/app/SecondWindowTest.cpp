// "Nytt vindu" in VNPELM: a second window on the same cross-section
// document ("navn:1" and "navn:2"); a load case typed into one window's grid
// shows at once in the other's; closing one window keeps the document
// without a question, closing the last asks to save.

#include <gtest/gtest.h>

#include <string>

#include "framework/data/VnRecordList.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoGridView.h"

namespace {

using SecondWindowTest = PelmoAppTest;

// The load-case grid the window shows in its upper pane.
CSpreadControl* LoadCaseGrid(CMDIChildWnd* window) {
  auto* frame = dynamic_cast<CPelmo3WaySplitter*>(window);
  if (!frame) return nullptr;
  frame->SendMessage(WM_COMMAND, CPelmo3WaySplitter::kShowLoadCases, 0);
  ProcessPendingEvents();
  auto* view = dynamic_cast<CPelmoGridView*>(frame->GetTopView());
  return view ? view->GetGrid() : nullptr;
}

}  // namespace

TEST_F(SecondWindowTest, NyttVinduShowsTheSameDocumentInASecondWindow) {
  CVnPelmoDoc* document = NewDocument();
  ASSERT_NE(document, nullptr);
  CMainFrame* main = m_app->Frame();
  CMDIChildWnd* first = main->MDIGetActive();
  ASSERT_NE(first, nullptr);
  main->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
  ProcessPendingEvents();
  CMDIChildWnd* second = main->MDIGetActive();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->GetActiveDocument(), static_cast<CDocument*>(document));
  const std::string title = document->GetTitle();
  EXPECT_EQ(first->GetWindowText().rfind(title + ":1", 0), 0u) << first->GetWindowText();
  EXPECT_EQ(second->GetWindowText().rfind(title + ":2", 0), 0u) << second->GetWindowText();

  // A load case typed in the second window.
  CSpreadControl* firstGrid = LoadCaseGrid(first);
  main->MDIActivate(second);
  ProcessPendingEvents();
  CSpreadControl* secondGrid = LoadCaseGrid(second);
  ASSERT_NE(firstGrid, nullptr);
  ASSERT_NE(secondGrid, nullptr);
  ASSERT_NE(firstGrid, secondGrid);
  secondGrid->SetFocus();
  secondGrid->GoToCell(1, 1);
  ProcessPendingEvents();
  SimulateText("-20");
  SimulateKey(VK_TAB);
  ProcessPendingEvents();
  ASSERT_EQ(document->GetPelmoRoot()->GetLoadCaseList()->GetRecordCount(), 1);
  EXPECT_EQ(secondGrid->GetCellText(1, 1), firstGrid->GetCellText(1, 1));
  EXPECT_NE(firstGrid->GetCellText(1, 1).find("20"), std::string::npos) << firstGrid->GetCellText(1, 1);
  EXPECT_TRUE(document->IsModified());

  // Closing the second window: no question, the document stays.
  second->SendMessage(WM_CLOSE, 0, 0);
  ProcessPendingEvents();
  EXPECT_TRUE(m_app->messages.empty());
  EXPECT_EQ(first->GetActiveDocument(), static_cast<CDocument*>(document));
  EXPECT_EQ(first->GetWindowText().find(":1"), std::string::npos) << first->GetWindowText();

  // Closing the last asks to save; Avbryt in the file dialog keeps it.
  bool fileDialog = false;
  CFileDialog::SetResponder([&fileDialog](CFileDialog&) {
    fileDialog = true;
    return IDCANCEL;
  });
  first->SendMessage(WM_CLOSE, 0, 0);
  ProcessPendingEvents();
  CFileDialog::SetResponder(nullptr);
  ASSERT_EQ(m_app->messages.size(), 1u);
  EXPECT_NE(m_app->messages[0].find(title), std::string::npos) << m_app->messages[0];
  EXPECT_TRUE(fileDialog);
  EXPECT_EQ(main->MDIGetActive(), first);
  EXPECT_EQ(first->GetActiveDocument(), static_cast<CDocument*>(document));
}
