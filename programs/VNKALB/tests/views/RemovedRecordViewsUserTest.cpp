// The windows of a design document after the records they show went by
// undo, redo or a deletion: the drawing of the graphic input no longer
// shows a load case that undo took away and the next edit let go, and paints
// without it.

#include <gtest/gtest.h>

#include <string>

#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

class RemovedRecordViewsUserTest : public DesignWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    if (HasFatalFailure()) return;
    m_doc = NewDesignDocument();
    ASSERT_NE(m_doc, nullptr);
    m_model.SetDocument(m_doc);
    m_frame = FrameOf(m_doc);
    ASSERT_NE(m_frame, nullptr);
  }
  static CTreeItemRef FindItem(const CTreeItemRef& from, const std::string& text) {
    for (CTreeItemRef item = from; !item.IsNull(); item = item.GetNextSibling()) {
      if (item.GetText() == text) return item;
      CTreeItemRef found = FindItem(item.GetChild(), text);
      if (!found.IsNull()) return found;
    }
    return CTreeItemRef();
  }
  void ClickTreeItem(const std::string& text) {
    CLodvieTreeControlView* tree = TreeViewOf(m_doc);
    ASSERT_NE(tree, nullptr);
    CTreeItemRef item = FindItem(CTreeItemRef(tree->GetTreeCtrl().GetRootItem(), &tree->GetTreeCtrl()), text);
    ASSERT_FALSE(item.IsNull()) << text;
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect rect;
    ASSERT_TRUE(tree->GetItemRect(item.GetHandle(), &rect, TRUE));
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
  }
  void MenuCommand(UINT id) {
    m_app->Frame()->SendMessage(WM_COMMAND, id, 0);
    ProcessPendingEvents();
  }

  CVnKalbroDoc* m_doc = nullptr;
  CLodvi3WaySplitter* m_frame = nullptr;
  CKalbroModelBuilder m_model;
};

// A load case made with the list's "+" shows in the drawing below its form;
// Angre takes it away, and an edit after it lets it go for good: the
// drawing paints without it.
TEST_F(RemovedRecordViewsUserTest, TheDrawingPaintsWithoutALoadCaseThatUndoTookAway) {
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  m_model.MakeBeam({6000.0, 4000.0}, m_model.AddSection(30, Glulam()));
  ProcessPendingEvents();
  ClickTreeItem("Lasttilfelle");
  ASSERT_NE(m_frame->GetTopView(), nullptr);
  m_frame->GetTopView()->SendMessage(WM_COMMAND, CListOrItemView::kNavNew, 0);
  ProcessPendingEvents();
  SimulateKey(VK_ESCAPE);
  ProcessPendingEvents();
  CVnRecordList* cases = m_model.Root()->GetLoadCases();
  ASSERT_EQ(cases->GetRecordCount(), 1);
  auto* drawing = dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  ASSERT_EQ(drawing->GetLoadFigure()->GetLoadCase(), cases->GetRecordAt(0))
      << "the drawing shows the new case";

  MenuCommand(ID_EDIT_UNDO);
  ASSERT_EQ(cases->GetRecordCount(), 0);
  // The next edit drops the redo, and with it the case.
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 5, 0, 1.25f);
  ProcessPendingEvents();
  EXPECT_EQ(m_doc->GetUndoList()->GetRedoCount(), 0);
  drawing = dynamic_cast<CKnuteOpplKBGrafView*>(m_frame->GetBottomView());
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->GetLoadFigure()->GetLoadCase(), nullptr);
  drawing->RedrawWindow();
  ProcessPendingEvents();
  EXPECT_EQ(drawing->GetLoadFigure()->GetLoadCase(), nullptr);
}

}  // namespace
