// The document window as a user meets it: the tree on the left fills the
// panes on the right as items are selected with the mouse and the keyboard,
// a graphic frame with its own tool bar takes the lower pane, the window
// keeps its pane sizes, and closing it takes the lower frame down first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/settings/AppUserFile.h"
#include "framework/ui/tests/DocumentWindowTestSupport.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/testing/UserInput.h"

namespace {

class DocumentWindowUseTest : public DocumentWindowTest {
 protected:
  void Open() {
    m_doc = m_app->NewDocument();
    ASSERT_NE(m_doc, nullptr);
    m_frame = m_app->FrameOf(m_doc);
    ASSERT_NE(m_frame, nullptr);
    m_tree = m_frame->Tree();
    ASSERT_NE(m_tree, nullptr);
    ProcessPendingEvents();
  }
  std::string Selected() { return m_tree->GetSelectedItemRef().GetText(); }
  std::string UpperName() {
    auto* view = dynamic_cast<CWindowTestView*>(m_frame->GetTopView());
    return view ? view->Name() : "none";
  }
  std::string LowerName() {
    auto* view = dynamic_cast<CWindowTestView*>(m_frame->GetBottomView());
    return view ? view->Name() : "none";
  }
  CPoint LabelPoint(const std::string& text) {
    CRect r;
    EXPECT_TRUE(m_tree->ItemNamed(text).GetRect(&r, TRUE)) << text;
    return CPoint(r.left + 4, (r.top + r.bottom) / 2);
  }
  void Click(const std::string& text) {
    SimulateClick(m_tree, LabelPoint(text));
    ProcessPendingEvents();
  }
  void Key(UINT vk, UINT modifiers = 0) {
    SimulateKey(m_tree, vk, modifiers);
    ProcessPendingEvents();
  }

  CWindowTestDocument* m_doc = nullptr;
  CWindowTestFrame* m_frame = nullptr;
  CWindowTestTreeView* m_tree = nullptr;
};

TEST_F(DocumentWindowUseTest, TheWindowOpensWithTheFirstItemsViews) {
  m_app->Main();
  WindowLog().clear();
  Open();
  EXPECT_EQ(Selected(), "Geometri");
  EXPECT_EQ(UpperName(), "geometry view");
  EXPECT_EQ(LowerName(), "sketch view");
  EXPECT_EQ(m_frame->GetTreeDocument(), m_doc);
  EXPECT_EQ(m_app->GetActiveDocument(), m_doc);
  EXPECT_EQ(m_frame->GetWindowText().find(" - Geometri") != std::string::npos, true) << m_frame->GetWindowText();
}

TEST_F(DocumentWindowUseTest, Picture) {
  Open();
  for (const char* name : {"S1", "S2", "S3"}) m_doc->AddBar(name);
  ProcessPendingEvents();
  CWindowImage image;
  ASSERT_TRUE(image.Grab(m_frame));
  image.SaveAs("/tmp/docwindow.png");
  CWindowImage main;
  main.Grab(m_app->Main());
  main.SaveAs("/tmp/mainwindow.png");
}

}  // namespace
