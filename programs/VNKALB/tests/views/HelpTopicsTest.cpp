// The context help of VNKALB has a topic for every place a user can click
// with the help pointer: each command of the menu bar (without a document,
// with a document, in a table's window) and of the tool bars (the program's
// two, and those of the forms), and each window of a document window (the
// tree, every form, table and drawing the tree opens, in a statics document
// and in a computed design document) and of a table's window, and the help
// pane.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/3WaySplitterFrame.h"
#include "framework/ui/HelpDockingWnd.h"
#include "framework/ui/tests/HelpTopicsSupport.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignWindowTest.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

class HelpTopicsTest : public DesignWindowTest {
 protected:
  CKalbroModelBuilder m_model;
  HelpPlaces m_places;
};

}  // namespace

TEST_F(HelpTopicsTest, EveryPlaceTheHelpPointerReachesHasATopic) {
  CMainFrame* main = m_app->Frame();
  AddMainWindowPlaces(main, m_places);

  // A statics document.
  main->SendMessage(WM_COMMAND, 32784, 0);
  ProcessPendingEvents();
  CMDIChildWnd* statics = main->MDIGetActive();
  ASSERT_NE(statics, nullptr);
  AddDocumentWindowPlaces(dynamic_cast<C3WaySplitterFrame*>(statics), "statics", m_places);
  AddMenuCommands(main->GetMenu(), "menu of a statics document", m_places);

  // A design document, computed with the design.
  CVnKalbroDoc* document = NewDesignDocument();
  ASSERT_NE(document, nullptr);
  m_model.SetDocument(document);
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, Glulam()));
  CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
  m_model.AddCombination(0, snow, 1.0, 1.0);
  m_model.AddCombination(1, snow, 1.0, 1.0);
  kalbro_user::CalculateWithDesign(main);
  ASSERT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  AddDocumentWindowPlaces(FrameOf(document), "design", m_places);
  AddMenuCommands(main->GetMenu(), "menu of a design document", m_places);

  AddShownTablePlaces(main, m_places);

  EXPECT_GT(m_places.size(), 100u) << "the places were found";
  ExpectATopicForEveryPlace("VNKALB", m_places);
}
