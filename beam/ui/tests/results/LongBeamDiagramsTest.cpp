// A calculation of a beam of 50 spans from the menu: the document window's
// result pane shows the new diagrams when the run ends, with no click, and
// nothing is repainted from inside a paint.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/ui/tests/results/ResultsTestSupport.h"
#include "framework/data/ZebDocument.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/ToolkitMessages.h"
#include "platform/gui/WindowImage.h"

TEST_F(ResultsTest, FiftySpansCalculatedFromTheMenuShowTheirDiagramsWithoutAClick) {
  CBjelkeDocument* document = Open();
  ASSERT_NE(document, nullptr);
  MakeModel(document, std::vector<double>(50, 3000.0), 10, {0, 1});
  ProcessPendingEvents();
  CToolkitMessages toolkit;
  CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
  m_app->Main()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  ASSERT_EQ(document->GetCalcFlags(), 6u);
  EXPECT_EQ(toolkit.Find("Recursive repaint"), std::vector<std::string>{});
  EXPECT_EQ(toolkit.Find("QPainter"), std::vector<std::string>{});
  EXPECT_EQ(toolkit.Find("paintEngine"), std::vector<std::string>{});

  // The run opened the section-force summary over its diagrams in the
  // lower pane; the screen shows them as the last paint left them.
  auto* frame = dynamic_cast<CTKombKBSnittGrafFrame*>(FrameOf(document)->GetBottomFrame());
  ASSERT_NE(frame, nullptr);
  CTKombKBSnittGrafView* view = ViewOf(frame);
  ASSERT_NE(view, nullptr);
  ASSERT_GT(view->GetFigureCount(), 0);
  CWindowImage shown;
  ASSERT_TRUE(shown.GrabShown(view));
  // The moment diagram's curves, in the colours of the largest and the
  // smallest values, lie in the view.
  int curves = 0;
  const COLORREF max = CBjelkeFigure::GetColor(CMinMaxFigure::kColorMax);
  const COLORREF min = CBjelkeFigure::GetColor(CMinMaxFigure::kColorMin);
  for (int y = 0; y < shown.GetHeight(); ++y) {
    for (int x = 0; x < shown.GetWidth(); ++x) {
      const COLORREF c = shown.GetPixel(x, y);
      if (c == max || c == min) ++curves;
    }
  }
  EXPECT_GT(curves, 200) << "the diagrams are on the screen";
  // What the screen shows is what the view draws now.
  CWindowImage drawn;
  ASSERT_TRUE(drawn.Grab(view));
  EXPECT_EQ(drawn.CountDifferences(shown, 0), 0);
}
