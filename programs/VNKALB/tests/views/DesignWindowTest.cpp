#include "programs/VNKALB/tests/views/DesignWindowTest.h"

#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "framework/data/VnRecordList.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/View.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/TreModelDlg.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/ui/VnProLibProfilDoc.h"

void DesignWindowTest::SetUp() {
  ProgramTest<kDesignWindowProgram>::SetUp();
  m_app = std::make_unique<DesignProgram>();
  ASSERT_TRUE(m_app->InitInstance());
  m_app->Frame()->SetWindowPos(nullptr, 0, 0, 1100, 800, SWP_NOZORDER);
}

void DesignWindowTest::TearDown() {
  CDialog::SetModalHook(nullptr);
  if (m_app) EndProgram(*m_app);
  m_app.reset();
  ProgramTest<kDesignWindowProgram>::TearDown();
}

CVnKalbroDoc* DesignWindowTest::NewDesignDocument() {
  CDialog::SetModalHook([](CDialog& d) {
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
  auto* document = child ? dynamic_cast<CVnKalbroDoc*>(child->GetActiveDocument()) : nullptr;
  if (document) {
    child->MDIMaximize();
    ProcessPendingEvents();
  }
  return document;
}

CLodvi3WaySplitter* DesignWindowTest::FrameOf(CDocument* document) {
  for (CView* view : document->GetViews())
    if (auto* frame = dynamic_cast<CLodvi3WaySplitter*>(view->GetParentFrame())) return frame;
  return nullptr;
}

CProLibProfil* DesignWindowTest::StandardProfil(const char* path, const char* name) {
  return ::StandardProfil(*m_app, path, name);
}
