// VNPELM's document windows at the sizes a user gives them: three
// documents, each with a section chosen in its geometry form, as they open
// (maximised), arranged by Vindu → Side ved side on a screen of 1600 x 1000
// and of 1280 x 1024, and the active one's border then dragged shorter. In
// every window the section drawing below the form has room to draw the
// section with its name and dimensions, all of it inside the pane, and no
// empty band of the form's grey stands between the form's fields and the
// drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/tests/TreeItemSupport.h"
#include "framework/ui/tests/WindowLayoutSupport.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/views/PelmGeomGrafView.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "timber/library/ProLibProfil.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

// The least height of the section drawing, while the window is three times
// as high: the section with its dimensions readable.
constexpr int kDrawingRoom = 60;

// The most of the form's grey a window may show between the form's lowest
// field and the drawing: the form's margin and the bar between the panes.
constexpr int kMostGreyBetween = 24;

class TiledWindowsTest : public PelmoAppTest {
 protected:
  // A new document showing its geometry, the section chosen from the
  // standard table with the form's "Bruk objekt".
  CPelmo3WaySplitter* NewDocumentWithSection(const char* section) {
    CVnPelmoDoc* document = NewDocument();
    if (!document) return nullptr;
    Command(document, CPelmo3WaySplitter::kShowGeometry);
    CPelmo3WaySplitter* frame = FrameOf(document);
    auto* form = dynamic_cast<CTreGeometriView*>(frame->GetTopView());
    if (!form || !form->GetTree()) return nullptr;
    CTreGeomValgTreeCtrl* tree = form->GetTree();
    HTREEITEM item = FindTreeItem(tree, tree->GetRootItem(), section);
    if (!item) return nullptr;
    tree->SelectItem(item);
    m_app->OnIdle(0);
    form->SendMessage(WM_COMMAND, CTreGeometriView::kUseProfil, 0);
    ProcessPendingEvents();
    CTreGeomVnRec* geometry = document->GetPelmoRoot()->GetGeometry();
    EXPECT_TRUE(geometry->HasProfil() && geometry->GetProfil()->GetName() == section);
    return frame;
  }

  // The window as the user sees it, its picture kept.
  void Look(CPelmo3WaySplitter* frame, const std::string& name) {
    SCOPED_TRACE(name);
    CWindowImage picture;
    ASSERT_TRUE(picture.Grab(frame));
    EXPECT_TRUE(m_shots.Save(picture, name + ".png")) << m_shots.Path(name + ".png");
    const CPoint offset = ClientOffset(frame);
    CRect client;
    frame->GetClientRect(&client);

    // The section drawing lies in the window, as high as the window leaves
    // it room for, and draws the section (its lines and texts) with every
    // mark away from its edges: nothing of it is cut off.
    auto* drawing = dynamic_cast<CPelmGeomGrafView*>(frame->GetBottomView());
    ASSERT_NE(drawing, nullptr) << "the section drawing below the geometry";
    const CRect pane = InFrame(frame, drawing), area = ClientInFrame(frame, drawing);
    EXPECT_TRUE(Inside(pane, client)) << "the drawing " << RectText(pane) << " in " << RectText(client);
    EXPECT_GE(area.Height(), std::min<int>(kDrawingRoom, client.Height() / 3))
        << "the drawing " << RectText(area);
    CRect ink(0, 0, 0, 0);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF c = picture.GetPixel(x + offset.x, y + offset.y);
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 300) continue;
        ink = ink.IsRectEmpty() ? CRect(x, y, x + 1, y + 1)
                                : CRect(std::min<int>(ink.left, x), std::min<int>(ink.top, y),
                                        std::max<int>(ink.right, x + 1), std::max<int>(ink.bottom, y + 1));
      }
    }
    ASSERT_FALSE(ink.IsRectEmpty()) << "the section is drawn in " << RectText(area);
    CRect within = area;
    within.DeflateRect(1, 1);
    EXPECT_TRUE(Inside(ink, within)) << "the drawing's marks " << RectText(ink) << " away from its edges "
                                     << RectText(area);

    // No band of grey between the form's lowest field and the drawing.
    auto* form = dynamic_cast<CTreGeometriView*>(frame->GetTopView());
    ASSERT_NE(form, nullptr);
    const CRect upper = InFrame(frame, form);
    int fieldsEnd = upper.top;
    for (CWnd* child = form->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
      if (child->IsWindowVisible()) fieldsEnd = std::max<int>(fieldsEnd, InFrame(frame, child).bottom);
    }
    fieldsEnd = std::min<int>(fieldsEnd, upper.bottom);
    const int grey = FacePixelsDown(picture, offset, (upper.left + upper.right) / 2, fieldsEnd, pane.top);
    EXPECT_LE(grey, kMostGreyBetween)
        << "grey between the fields (to " << fieldsEnd << ") and the drawing (from " << pane.top << ")";
  }

  // Three documents opened one after another, "Side ved side", and the
  // active window's border dragged shorter.
  void Walk(const TestScreen& screen) {
    CMainFrame* main = m_app->Frame();
    FillScreen(main, screen);
    CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
    ASSERT_NE(table, nullptr);
    m_app->ActivateTable(table);

    std::vector<CPelmo3WaySplitter*> frames;
    for (const char* section : {"48x198", "36x98", "48x223"}) {
      CPelmo3WaySplitter* frame = NewDocumentWithSection(section);
      ASSERT_NE(frame, nullptr) << section;
      frames.push_back(frame);
      Look(frame, std::string(screen.name) + "-opened-" + std::to_string(frames.size()));
    }

    main->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ, 0);
    ProcessPendingEvents();
    for (size_t i = 0; i < frames.size(); ++i)
      Look(frames[i], std::string(screen.name) + "-tiled-" + std::to_string(i + 1));

    auto* active = dynamic_cast<CPelmo3WaySplitter*>(main->MDIGetActive());
    ASSERT_NE(active, nullptr);
    ASSERT_TRUE(SimulateBorderDrag(active, CSize(0, -60)));
    ProcessPendingEvents();
    Look(active, std::string(screen.name) + "-dragged-shorter");
  }
};

}  // namespace

TEST_F(TiledWindowsTest, OnAScreenOf1600x1000EveryWindowDrawsItsSectionWhole) { Walk(kTestScreens[0]); }

TEST_F(TiledWindowsTest, OnAScreenOf1280x1024EveryWindowDrawsItsSectionWhole) { Walk(kTestScreens[1]); }
