// The utilisation graphic of the design run's beam (see ResultViewsTest for
// the hand values): Utncm 0,49 at the middle support (45 kNm with kLT
// 0,904), Utnv 0,36 there (37,5 kN) and 0,21 at the ends (22,5 kN).

#include <gtest/gtest.h>

#include <string>

#include "beam/statics/BeamCalcFlags.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/VnTverrElem.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "platform/gui/DocManager.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/results/KalbrResultGrafFrame.h"
#include "programs/VNKALB/results/KalbrResultGrafView.h"
#include "programs/VNKALB/results/MaxSkjaerFigure.h"
#include "programs/VNKALB/results/MaxTrykkBoyningFigure.h"
#include "programs/VNKALB/tests/results/ResultsTestSupport.h"

namespace {

class UtilisationGraphicTest : public DesignResultsTest {
 protected:
  CKalbrResultGrafView* Graphic() { return dynamic_cast<CKalbrResultGrafView*>(Frame()->GetBottomView()); }
  // Whether the figure has a label with the text at the beam x.
  static bool HasLabel(CMinMaxFigure* figure, float x, const std::string& text) {
    for (const CMinMaxPoint& label : figure->GetFirstLabels()) {
      if (label.GetX() == x && CMinMaxFigure::FormatValue(label.GetValue(), figure->GetValueFormat()) == text)
        return true;
    }
    return false;
  }
};

TEST_F(UtilisationGraphicTest, TheMaximaShowFourDiagramsWithTheHandValues) {
  Select(FindItem("Utnyttelser"));
  CKalbrResultGrafView* view = Graphic();
  ASSERT_NE(view, nullptr) << (Frame()->GetBottomView()
                                   ? Frame()->GetBottomView()->GetRuntimeClass()->m_lpszClassName
                                   : "none");
  ASSERT_EQ(view->GetFigureCount(), 4);
  view->RedrawWindow();
  ProcessPendingEvents();
  Grab(m_app->Frame(), "utnyttelsesgrafikk.png");
  auto* bending = dynamic_cast<CMaxTrykkBoyningFigure*>(view->GetFigure(2));
  auto* shear = dynamic_cast<CMaxSkjaerFigure*>(view->GetFigure(3));
  ASSERT_NE(bending, nullptr);
  ASSERT_NE(shear, nullptr);
  EXPECT_TRUE(HasLabel(bending, 6000.0f, "0,49"));
  EXPECT_TRUE(HasLabel(shear, 6000.0f, "0,36"));
  EXPECT_TRUE(HasLabel(shear, 0.0f, "0,21"));
  EXPECT_TRUE(HasLabel(shear, 12000.0f, "0,21"));

  // Template 28 opens the same graphic in a window of its own.
  CDocTemplate* utilisation = nullptr;
  for (CDocTemplate* t : m_app->m_pDocManager->GetTemplates())
    if (t->GetResourceId() == 28) utilisation = t;
  ASSERT_NE(utilisation, nullptr);
  CFrameWnd* frame = utilisation->CreateNewFrame(m_document, nullptr);
  ASSERT_NE(dynamic_cast<CKalbrResultGrafFrame*>(frame), nullptr);
  utilisation->InitialUpdateFrame(frame, m_document, TRUE);
  ProcessPendingEvents();
  auto* own = dynamic_cast<CKalbrResultGrafView*>(static_cast<CKalbrResultGrafFrame*>(frame)->GetDrawView());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetFigureCount(), 4) << "the maxima";
  frame->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
}

TEST_F(UtilisationGraphicTest, ACombinationShowsItselfAServiceabilityOneNothingAndTheDesignFlagDecides) {
  Select(FindItem("Utnyttelser"));
  CKalbrResultGrafView* view = Graphic();
  ASSERT_NE(view, nullptr);
  view->OnUpdateObject(m_combination);
  ASSERT_EQ(view->GetFigureCount(), 4);
  view->RedrawWindow();
  auto* shear = dynamic_cast<CMinMaxFigure*>(view->GetFigure(3));
  EXPECT_EQ(shear->GetListId(), 792);
  EXPECT_TRUE(HasLabel(shear, 6000.0f, "0,36"));
  // A serviceability combination has no design results.
  CKombKalbrRec* service = nullptr;
  Edit([&] { service = AddCombination(1, m_case, 1.0, 1.0); });
  Calculate();
  Select(FindItem("Utnyttelser"));
  view = Graphic();
  ASSERT_NE(view, nullptr);
  view->OnUpdateObject(service);
  EXPECT_EQ(view->GetFigureCount(), 0);
  // The run record shows the maxima again.
  view->OnUpdateObject(m_document->GetRunRecord());
  ASSERT_EQ(view->GetFigureCount(), 4);
  EXPECT_EQ(dynamic_cast<CMinMaxFigure*>(view->GetFigure(3))->GetListId(), 1314);

  // A run that clears the design flag empties the graphic; the next design
  // run fills it.
  Select(FindItem("Utnyttelser"));
  view = Graphic();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetFigureCount(), 4);
  m_document->SetCalcFlags(BeamCalcFlags::kStaticsDone);
  ProcessPendingEvents();
  // "Utnyttelser" leaves the tree with the design results, and the lower
  // pane follows the item selected then; a utilisation graphic still there
  // shows no diagrams.
  view = Graphic();
  if (view) {
    EXPECT_EQ(view->GetFigureCount(), 0);
    EXPECT_EQ(view->GetShownFlag(), 0);
  }
  // The next design run fills it again.
  Calculate();
  Select(FindItem("Utnyttelser"));
  view = Graphic();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetShownFlag(), 1);
  EXPECT_EQ(view->GetFigureCount(), 4);
}

}  // namespace
