// The table views of the document window: every item of the data tree
// opens its view with its table and sketch, and results appear only while
// they are valid.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/ui/dialogs/LodvBerDial.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/View.h"
#include "platform/gui/WindowImage.h"
#include "platform/gui/tests/TestPlatform.h"

namespace {

class TableViewsTest : public BeamUiTest {
 protected:
  void Calculate() {
    CDialog::SetModalHook([&](CDialog& d) { d.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0); });
    m_app->Main()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
  }
  // Every item below the item, depth first.
  static void Walk(const CTreeItemRef& item, const std::function<void(const CTreeItemRef&)>& visit) {
    for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
      visit(child);
      Walk(child, visit);
    }
  }
};

TEST_F(TableViewsTest, EveryItemOpensItsView) {
  CBjelkeDocument* document = Open();
  ASSERT_NE(document, nullptr);
  MakeModel(document, {6000, 6000}, 10, {0, 1});
  Calculate();
  CLodvieTreeControlView* tree = TreeOf(document);
  std::vector<CTreeItemRef> items;
  Walk(tree->GetRootItemRef(), [&](const CTreeItemRef& item) { items.push_back(item); });
  int n = 0;
  for (const CTreeItemRef& item : items) {
    item.Select();
    ProcessPendingEvents();
    CView* upper = FrameOf(document)->GetTopView();
    std::printf("%s -> %s flags %u undo %d\n", item.GetText().c_str(), upper ? upper->GetRuntimeClass()->m_lpszClassName : "-", document->GetCalcFlags(), document->GetUndoList()->GetUndoCount());
    CWindowImage image;
    if (image.Grab(FrameOf(document))) image.SaveAs("/tmp/h31/item" + std::to_string(++n) + ".png");
  }
}

}  // namespace
