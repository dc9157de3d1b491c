/*
 * Puts a timber beam document into the program's real window and gives view tests a way to its
 * grids, lists and forms. OpenDesignWindow comes first: it sets the document, binds the model
 * builder to it and finds the window, and the other openers call it before they build a beam.
 * ShowGrid then clicks an item of the data tree and GridIn looks for the grid in the view on top.
 * The items clicked are the names the openers give to load case and combination, so these texts
 * have to stay the same in both places.
 */
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/statics/loads/LasterKBList.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/LasterKBListView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/tests/DesktopTestSupport.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/views/KombKalbrAlfaView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "timber/material/TreMaterVnRec.h"

void DesignDocumentWindowTest::TearDown() {
  // Clearing the flag has to come before the base TearDown, which ends the program and would
  // otherwise meet a changed document. The pointer is null when a test stopped before its document
  // opened.
  if (m_document) m_document->SetModifiedFlag(FALSE);
  DesignWindowTest::TearDown();
}

// A failed ASSERT returns from this method alone, so the openers below wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void DesignDocumentWindowTest::OpenDesignWindow() {
  m_document = NewDesignDocument();
  ASSERT_NE(m_document, nullptr);
  // The builder needs its document before anything is built, so this precedes the calls on m_model
  // in the other openers.
  m_model.SetDocument(m_document);
  m_frame = FrameOf(m_document);
  ASSERT_NE(m_frame, nullptr);
}

void DesignDocumentWindowTest::OpenSnowBeamWindow(double q) {
  ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
  m_snow = BuildSnowBeam(m_model, q);
  // BuildSnowBeam gives null when its second section could not be made; the beam is then
  // incomplete and the test stops here.
  ASSERT_NE(m_snow, nullptr);
}

void DesignDocumentWindowTest::OpenThreeSpanWindow(double q) {
  ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  m_model.MakeBeam({6000.0, 6000.0, 6000.0}, m_model.AddSection(30, Glulam()));
  m_snow = m_model.AddUniformCase(3, q);
  m_uls = m_model.AddCombination(0, m_snow, 1.5, 1.0);
  ASSERT_NE(m_uls, nullptr);
  // Both records exist by now, and both are named in one Act. ShowGrid finds them in the data tree
  // by exactly these names.
  m_model.Act([&] {
    m_snow->EditString("Snø", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName);
    m_uls->EditString("Brudd 1", VNCF_USER_EDIT, nullptr, CKombVnRec::kColName);
  });
}

// The number of spans must not be negative, since the cast to size_t would turn it into a huge
// count. With loadCases 3 the loop makes loads of 2, 3 and 4 kN/m and six combinations, two to a
// load case.
void DesignDocumentWindowTest::OpenLongBeamWindow(int spans, int loadCases) {
  ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
  m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  m_model.MakeBeam(std::vector<double>(static_cast<size_t>(spans), 6000.0), m_model.AddSection(30, Glulam()));
  for (int i = 0; i < loadCases; ++i) {
    CLastKBRec* loadCase = m_model.AddUniformCase(3, 2.0 + i);
    m_model.AddCombination(0, loadCase, 1.5, 1.0);
    m_model.AddCombination(1, loadCase, 1.0, 1.0);
  }
  m_model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
  m_app->SetCalcCancelMode(2);
}

// The new window is found through the document's views: a view whose parent frame is a beam window
// other than m_frame belongs to it. If several such windows are open, the last one in the view
// list is taken.
CLodvi3WaySplitter* DesignDocumentWindowTest::OpenSecondWindow(const std::string& item) {
  m_app->Frame()->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
  ProcessPendingEvents();
  // Reset first, so that a window from an earlier call is not taken for the new one when the
  // command opens none.
  m_second = nullptr;
  for (CView* view : m_document->GetViews())
    if (auto* frame = dynamic_cast<CLodvi3WaySplitter*>(view->GetParentFrame()); frame && frame != m_frame)
      m_second = frame;
  // An empty item skips the click. When the item is not found the result is null, but m_second
  // keeps the window and the first window is not activated again.
  if (!m_second || (!item.empty() && !desktop_test::ClickTreeItem(m_second, item))) return nullptr;
  Activate(m_frame);
  return m_second;
}

void DesignDocumentWindowTest::Activate(CLodvi3WaySplitter* frame) {
  frame->MDIActivate();
  // The messages that follow the activation are handled here, before the caller sends its next
  // input.
  ProcessPendingEvents();
}

void DesignDocumentWindowTest::ClickTreeItem(const std::string& text) {
  ASSERT_TRUE(desktop_test::ClickTreeItem(m_frame, text)) << text;
}

// The view's class decides: a failed cast gives null, and so does a null view. Supports and spans
// come from the same view class.
CSpreadControl* DesignDocumentWindowTest::GridIn(CView* view, InputGrid which) {
  switch (which) {
    case InputGrid::kSupports: {
      auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(view);
      return geometry ? geometry->GetSupportGrid() : nullptr;
    }
    case InputGrid::kSpans: {
      auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(view);
      return geometry ? geometry->GetSpanGrid() : nullptr;
    }
    case InputGrid::kLoads: {
      auto* loads = dynamic_cast<CLastKBAlfaView*>(view);
      return loads ? loads->GetLoadGrid() : nullptr;
    }
    case InputGrid::kCombinationRows: {
      auto* combination = dynamic_cast<CKombKBAlfaView*>(view);
      return combination ? combination->GetRowGrid() : nullptr;
    }
    case InputGrid::kBuckling: {
      // A narrower test than the case above: a view that is a CKombKBAlfaView without being a
      // CKombKalbrAlfaView gives null here.
      auto* combination = dynamic_cast<CKombKalbrAlfaView*>(view);
      return combination ? combination->GetBucklingGrid() : nullptr;
    }
  }
  return nullptr;
}

// A failed click does not end this method, because its ASSERT returns from ClickTreeItem alone.
// The test is then already marked as failed, and the lookup goes on in the view that happens to be
// on top.
CSpreadControl* DesignDocumentWindowTest::ShowGrid(InputGrid which) {
  switch (which) {
    case InputGrid::kSupports:
    case InputGrid::kSpans:
      ClickTreeItem("Hovedgeometri");
      break;
    case InputGrid::kLoads:
      ClickTreeItem("Snø");
      break;
    case InputGrid::kCombinationRows:
    case InputGrid::kBuckling:
      ClickTreeItem("Brudd 1");
      break;
  }
  return GridIn(m_frame->GetTopView(), which);
}

void DesignDocumentWindowTest::AddSelfWeightByButton() {
  ClickTreeItem("Lasttilfelle");
  auto* list = dynamic_cast<CLasterKBListView*>(m_frame->GetTopView());
  ASSERT_NE(list, nullptr);
  CWnd* button = list->GetDlgItem(CLasterKBListView::kSelfWeightButton);
  ASSERT_NE(button, nullptr);
  // The text is checked before the click, so that a changed control id cannot press another button
  // unnoticed.
  ASSERT_EQ(button->GetWindowText(), "Beregne egenvekt");
  SimulateClick(button, CPoint(4, 4));
  ProcessPendingEvents();
  ASSERT_NE(SelfWeight(), nullptr);
}

CEgenLastKBRec* DesignDocumentWindowTest::SelfWeight() {
  // The cast is unchecked and relies on the root's load cases being a CLasterKBList.
  return static_cast<CLasterKBList*>(m_model.Root()->GetLoadCases())->FindSelfWeightCase();
}

// The span counts from 0. Loads are matched by their bar record, not by their position in the
// list. Without a self-weight case the loop does not run and count stays 0; with two loads on the
// span count is 2. Both give NaN, which compares equal to nothing, so a doubled load cannot pass
// as a right value.
double DesignDocumentWindowTest::SelfWeightOn(int span) {
  CEgenLastKBRec* loadCase = SelfWeight();
  CVnRecordList* loads = loadCase ? loadCase->GetLoads() : nullptr;
  CVnRecord* bar = m_model.Root()->GetBars()->GetRecordAt(span);
  double found = NAN;
  int count = 0;
  for (int i = 0; loads && i < loads->GetRecordCount(); ++i) {
    auto* load = static_cast<CEnkLastVnRec*>(loads->GetRecordAt(i));
    if (load->GetSpan() == bar) {
      found = load->GetFloat(CEnkLastVnRec::kColIntensity1);
      ++count;
    }
  }
  return count == 1 ? found : NAN;
}

// The caller's pointer is overwritten with the record the form shows after the choice; copies of
// the old pointer held elsewhere are not updated. The section must not be null on entry, as its
// name finds the tree item.
void DesignDocumentWindowTest::ChooseProfilInForm(CTreGeomKBRec*& section, const char* table,
                                                  const char* name) {
  ClickTreeItem(section->GetName());
  auto* form = dynamic_cast<CTreGeometriKBView*>(m_frame->GetTopView());
  ASSERT_NE(form, nullptr);
  CProLibProfil* profile = StandardProfil(table, name);
  ASSERT_NE(profile, nullptr) << name;
  // A failure in the double click stops here, before the caller's pointer is changed.
  ASSERT_NO_FATAL_FAILURE(kalbro_user::DoubleClickProfil(form->GetChoice(), profile)) << name;
  section = dynamic_cast<CTreGeomKBRec*>(form->GetGeometry());
  ASSERT_NE(section, nullptr);
}
