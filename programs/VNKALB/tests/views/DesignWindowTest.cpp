/*
 * Runs the program inside a test and works it through menu commands and simulated clicks. A
 * command that opens a modal dialog does not return until the dialog is closed, so the answers are
 * installed as a modal hook before the command is sent and removed after it. SetUp creates m_app,
 * which the other methods need, and TearDown ends it. Pending events are handled after the clicks
 * so that the next step sees their effect.
 */
#include "programs/VNKALB/tests/views/DesignWindowTest.h"

#include <gtest/gtest.h>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/View.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/dialogs/TreModelDlg.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

void DesignWindowTest::SetUp() {
  ProgramTest<kDesignWindowProgram>::SetUp();
  // Assigned before InitInstance is checked: when that fails, TearDown still runs and ends the
  // program through m_app.
  m_app = std::make_unique<DesignProgram>();
  ASSERT_TRUE(m_app->InitInstance());
  m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 800, SWP_NOZORDER);
}

void DesignWindowTest::TearDown() {
  // The hook goes first, so that no dialog shown while the program ends is answered by a hook left
  // over from the test, whose captured locals may be gone.
  CDialog::SetModalHook(nullptr);
  if (m_app) EndProgram(*m_app);
  m_app.reset();
  ProgramTest<kDesignWindowProgram>::TearDown();
}

CVnKalbroDoc* DesignWindowTest::NewDesignDocument() {
  CDialog::SetModalHook([](CDialog& d) {
    // Dialogs of other kinds are left unanswered by this hook.
    if (auto* model = dynamic_cast<CTreModelDlg*>(&d)) {
      SimulateClick(model->GetDlgItem(2155), CPoint(3, 4));
      ProcessPendingEvents();
      SimulateClick(model->GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    }
  });
  m_app->Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  CMDIChildWnd* child = m_app->Frame()->MDIGetActive();
  // No active child window, or one with another kind of document, gives null, which the callers
  // have to check.
  auto* document = child ? dynamic_cast<CVnKalbroDoc*>(child->GetActiveDocument()) : nullptr;
  if (document) {
    child->MDIMaximize();
    ProcessPendingEvents();
  }
  return document;
}

// The first view with a beam window as its parent decides, so a document with two windows gives
// the one whose view comes first.
CLodvi3WaySplitter* DesignWindowTest::FrameOf(CDocument* document) {
  for (CView* view : document->GetViews())
    if (auto* frame = dynamic_cast<CLodvi3WaySplitter*>(view->GetParentFrame())) return frame;
  return nullptr;
}

CProLibProfil* DesignWindowTest::StandardProfil(const char* path, const char* name) {
  return ::StandardProfil(*m_app, path, name);
}

CLastKBRec* DesignWindowTest::BuildSnowBeam(CKalbroModelBuilder& model, double q) {
  model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  model.MakeBeam({6000.0, 6000.0, 6000.0}, model.AddSection(30, Glulam()));
  // The beam does not use this second section. If it cannot be made, null is returned with the
  // spans in place but without load case or combinations.
  if (!model.AddSection(30, StandardProfil("//STD/NOR/TIM/R/GLUE", "115x270"))) return nullptr;
  CLastKBRec* snow = model.AddUniformCase(3, q);
  model.Act([&] { snow->EditString("Snø", VNCF_USER_EDIT, nullptr, CLastVnRec::kColName); });
  CKombKalbrRec* uls = model.AddCombination(0, snow, 1.5, 1.0);
  CKombKalbrRec* sls = model.AddCombination(1, snow, 1.0, 1.0);
  model.Act([&] { uls->EditString("Brudd 1", VNCF_USER_EDIT, nullptr, CKombVnRec::kColName); });
  model.Act([&] { sls->EditString("Bruks 1", VNCF_USER_EDIT, nullptr, CKombVnRec::kColName); });
  model.Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
  return snow;
}

// The result is 0 when the command showed no dialog, so a caller can tell that from a calculation
// that was asked for once.
int DesignWindowTest::CalculateTicked(bool statics, bool design, bool sizing) {
  int asked = 0;
  // The hook holds references to locals of this method and must therefore be removed before it
  // returns. The ASSERT inside leaves the hook alone, not the method.
  CDialog::SetModalHook([&](CDialog& d) {
    ++asked;
    ASSERT_NE(dynamic_cast<CKalbrBerDial*>(&d), nullptr) << "the calculation dialog";
    auto tick = [&](int id, bool on) {
      // A click toggles the box, so it is sent just when the state differs: a ticked box that
      // should be ticked is left alone, and one that should be empty gets a click.
      if ((d.IsDlgButtonChecked(id) != 0) != on) SimulateClick(d.GetDlgItem(id), CPoint(3, 4));
      ProcessPendingEvents();
      EXPECT_EQ(d.IsDlgButtonChecked(id) != 0, on) << id;
    };
    tick(CKalbrBerDial::kStaticsBox, statics);
    tick(CKalbrBerDial::kDesignBox, design);
    tick(CKalbrBerDial::kSizingBox, sizing);
    SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
    ProcessPendingEvents();
  });
  m_app->Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  m_app->OnIdle(0);
  return asked;
}
