// VNPELM's colours tried on a real desktop (an X server with a window
// manager, every click through the server): Vis -> Farger... lists a name
// for every colour, the timber colours under the beam program's names; a
// colour changed there and confirmed shows at once in the section drawing,
// is kept in the user's settings and is there again after a restart.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/data/settings/AppUserFile.h"
#include "framework/ui/graphics/GrafikkFargerDialog.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/gui/ColorDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/SplashWnd.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"

namespace {

// The timber section's fill ("Tre", colour 1): its default and the colour
// the user gives it.
constexpr COLORREF kDefaultTimberFill = RGB(255, 255, 128);
constexpr COLORREF kChosenTimberFill = RGB(0, 160, 0);

class DesktopColoursTest : public PelmoAppTest {
 protected:
  void SetUp() override {
    PelmoAppTest::SetUp();
    if (HasFatalFailure()) return;
    QV_REQUIRE_DESKTOP();
    ASSERT_NO_FATAL_FAILURE(OpenMember());
  }
  void TearDown() override {
    CColorDialog::SetResponder(nullptr);
    CancelModalWindowSteps();
    if (m_document) m_document->SetModifiedFlag(FALSE);
    PelmoAppTest::TearDown();
  }

  // A new document with a section, its window in front with the geometry
  // over the section drawing (Data -> Geometri), the splash gone.
  void OpenMember() {
    CSplashWnd::CloseAll();
    m_document = NewDocument();
    ASSERT_NE(m_document, nullptr);
    ASSERT_NO_FATAL_FAILURE(MakeSawnMember(m_document, 0));
    ActivateWindow(m_app->Frame());
    ProcessPendingEvents();
    ASSERT_NO_FATAL_FAILURE(ClickMenuCommand(m_app->Frame(), "Data", "Geometri"));
    ProcessPendingEvents();
  }
  // The section drawing as the screen shows it: how many of its pixels are
  // of the colour; the picture kept under the name.
  int PixelsOfColour(COLORREF colour, const std::string& name) {
    CView* drawing = FrameOf(m_document)->GetBottomView();
    EXPECT_NE(drawing, nullptr);
    if (!drawing) return 0;
    CWindowImage image;
    EXPECT_TRUE(image.GrabShown(drawing));
    m_shots.Save(image, name + ".png");
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x) count += image.GetPixel(x, y) == colour;
    return count;
  }
  // The point in the middle of a list entry.
  static CPoint EntryPoint(CListBox* list, int index) {
    CRect r;
    list->GetItemRect(index, &r);
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  CVnPelmoDoc* m_document = nullptr;
};

}  // namespace

TEST_F(DesktopColoursTest, EveryColourHasItsNameAndAChangedOneIsDrawnAndKept) {
  ASSERT_GT(PixelsOfColour(kDefaultTimberFill, "before"), 0) << "the section drawn in its default fill";
  std::vector<std::string> names;
  std::vector<COLORREF> offered;
  CColorDialog::SetResponder([&](CColorDialog& d) {
    offered.push_back(d.GetColor());
    d.SetCurrentColor(kChosenTimberFill);
    return IDOK;
  });
  bool shown = false;
  {
    CScopedHook dialogs(&CDialog::SetModalHook, [&](CDialog& d) {
      if (d.GetTemplateId() != 910) return;
      shown = true;
      auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(CGrafikkFargerDialog::kColourList));
      ASSERT_NE(list, nullptr);
      for (int i = 0; i < list->GetCount(); ++i) names.push_back(list->GetText(i));
      CWindowImage picture;
      if (picture.GrabShown(&d)) m_shots.Save(picture, "colours.png");
      // "Tre", then "Rediger...", then OK, clicked as a user does.
      ASSERT_GT(list->GetCount(), 1);
      SimulateClick(list, EntryPoint(list, 1));
      SimulateClick(d.GetDlgItem(CGrafikkFargerDialog::kEdit), CPoint(5, 5));
      SimulateClick(d.GetDlgItem(IDOK), CPoint(5, 5));
    });
    ClickMenuCommand(m_app->Frame(), "Vis", "Farger");
    ProcessPendingEvents();
  }
  ASSERT_TRUE(shown) << "Vis -> Farger... opens the colours dialog";
  ASSERT_EQ(names.size(), 16u);
  std::set<std::string> distinct;
  for (size_t n = 0; n < names.size(); ++n) {
    EXPECT_FALSE(names[n].empty()) << "colour " << n;
    EXPECT_TRUE(distinct.insert(names[n]).second) << "colour " << n << " named as another: " << names[n];
  }
  // The colours the section drawings use, named as in the beam program.
  const std::pair<size_t, const char*> beamNames[] = {{1, "Tre"},
                                                      {2, "Skygge"},
                                                      {5, "Omriss"},
                                                      {8, "Målelinje-streker"},
                                                      {9, "Målelinje-tekst"},
                                                      {10, "Aksekors-streker"}};
  for (const auto& [n, name] : beamNames) EXPECT_EQ(names[n], name) << "colour " << n;
  EXPECT_EQ(offered, (std::vector<COLORREF>{kDefaultTimberFill}))
      << "the colour dialog opens on Tre's colour";

  // The drawing follows at once, and the colour is kept for the user.
  EXPECT_GT(PixelsOfColour(kChosenTimberFill, "after"), 0);
  EXPECT_EQ(PixelsOfColour(kDefaultTimberFill, "after"), 0);
  EXPECT_EQ(CAppUserFile().ReadColour(1, 0), kChosenTimberFill);

  // After a restart the section is drawn in it again.
  m_document->SetModifiedFlag(FALSE);
  m_document = nullptr;
  EndPelmo();
  StartPelmo();
  ASSERT_NO_FATAL_FAILURE(OpenMember());
  EXPECT_GT(PixelsOfColour(kChosenTimberFill, "restarted"), 0);
  EXPECT_EQ(PixelsOfColour(kDefaultTimberFill, "restarted"), 0);
}
