// The document window's commands that belong to other panes: the graphic
// tool bar's commands and status panes wait for the graphic input frame
// (disabled while the results' graphic frame takes its place), and the
// navigation bar's commands are the upper view's.

#include <gtest/gtest.h>

#include <string>

#include "beam/statics/LodviVnRec.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"

namespace {

class CForwardingCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    enabled = on != FALSE;
    m_bEnableChanged = TRUE;
  }
  bool enabled = true;
};

class FrameCommandForwardingTest : public BeamUiTest {
 protected:
  bool Enabled(UINT id) {
    CForwardingCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(m_app->Main(), TRUE);
    return ui.enabled && ui.m_bEnableChanged;
  }
};

TEST_F(FrameCommandForwardingTest, GraphicCommandsAreDisabledWithoutTheGraphicFrame) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0});
  // The calculation opens the span forces over the results' graphic frame.
  CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0); });
  m_app->Main()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  ASSERT_NE(FrameOf(document)->GetBottomFrame(), nullptr);
  ASSERT_EQ(FrameOf(document)->GetBottomFrame()->GetRuntimeClass()->m_lpszClassName,
            std::string("CTKombKBSnittGrafFrame"));
  const int steps = document->GetUndoList()->GetUndoCount();
  for (UINT id = 2016; id <= 2031; ++id) {
    if (id >= 2024 && id <= 2027) continue;
    EXPECT_FALSE(Enabled(id)) << id;
    // Sent anyway, it changes nothing.
    m_app->Main()->SendMessage(WM_COMMAND, id, 0);
  }
  for (UINT id = 5136; id <= 5141; ++id) EXPECT_FALSE(Enabled(id)) << id;
  ProcessPendingEvents();
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps);
  EXPECT_EQ(document->GetBeamRoot()->GetBars()->GetRecordCount(), 2);
}

TEST_F(FrameCommandForwardingTest, NavigationCommandsAreTheUpperViewsOwn) {
  CBjelkeDocument* document = Open();
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  CLodviVnRec* root = document->GetBeamRoot();
  struct Case {
    CVnDataSource* source;
    bool previous, overview, next, use;
  };
  // The first and the last combination, and the combination list at its
  // first row.
  const Case cases[] = {{root->GetCombinations()->GetRecordAt(0), false, true, true, false},
                        {root->GetCombinations()->GetRecordAt(1), true, true, false, false},
                        {root->GetCombinations(), false, false, true, false}};
  for (const Case& c : cases) {
    ASSERT_TRUE(FrameOf(document)->ShowSource(c.source, 0));
    ProcessPendingEvents();
    EXPECT_EQ(Enabled(CListOrItemView::kNavPrevious), c.previous);
    EXPECT_EQ(Enabled(CListOrItemView::kNavOverview), c.overview);
    EXPECT_EQ(Enabled(CListOrItemView::kNavNext), c.next);
    EXPECT_EQ(Enabled(CListOrItemView::kNavUse), c.use);
  }
  // "Neste" on the view's bar shows the second combination.
  ASSERT_TRUE(FrameOf(document)->ShowSource(root->GetCombinations()->GetRecordAt(0), 0));
  ProcessPendingEvents();
  FrameOf(document)->GetTopView()->SendMessage(WM_COMMAND, CListOrItemView::kNavNext, 0);
  ProcessPendingEvents();
  EXPECT_EQ(TreeOf(document)->GetSelectedItemRef().GetObject(),
            root->GetCombinations()->GetRecordAt(1)->GetChangeView(0, TRUE));
}

}  // namespace
