#include "programs/VNKALB/VnKalbroApp.h"

#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/MainFrame.h"
#include "timber/library/VnProfilMDTemplate.h"
#include "timber/ui/ProLibProfil3WaySplitter.h"
#include "timber/ui/VnTreProfilDoc.h"
#include "timber/ui/VnTreProfilTreeCView.h"

IMPLEMENT_DYNAMIC(CVnKalbroApp, CBjelkeApp)

BEGIN_MESSAGE_MAP(CVnKalbroApp, CVnKalbroApp::Base)
END_MESSAGE_MAP()

CVnKalbroApp::CVnKalbroApp() : Base(kModuleNumber, kDesignCode, kStartFlags) {
  // The tables open hidden.
  SetTablesHidden(TRUE);
  SetFileFormatVersion(kFormatVersion);
  SetProgramStringTable("VNKALB");
  m_pszProfileName = "VNKALB";
}

CVnKalbroApp::~CVnKalbroApp() = default;

BOOL CVnKalbroApp::InitInstance() {
  if (!InitProgram(kRegistryKeyId)) return FALSE;
  OpenTablesAtStart(TRUE);
  return TRUE;
}

void CVnKalbroApp::RegisterDocTemplates() {
  Base::RegisterDocTemplates();
  AddTableTemplate(std::make_unique<CVnProfilMDTemplate>(173, RUNTIME_CLASS(CVnTreProfilDoc),
                                                         RUNTIME_CLASS(CProLibProfil3WaySplitter),
                                                         RUNTIME_CLASS(CVnTreProfilTreeCView)));
}

int CVnKalbroApp::ExitInstance() { return Base::ExitInstance(); }

UINT CVnKalbroApp::GetSplashBitmapId() { return 4; }

BOOL CVnKalbroApp::CreateMainFrame() {
  auto frame = std::make_unique<CMainFrame>();
  if (!frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
  SetMainFrame(std::move(frame));
  return TRUE;
}

UINT CVnKalbroApp::GetMainTemplateId() { return 3; }

const CRuntimeClass* CVnKalbroApp::GetDocumentClass() { return RUNTIME_CLASS(CBjelkeDocument); }

const CRuntimeClass* CVnKalbroApp::GetTreeViewClass() { return RUNTIME_CLASS(CLodvieTreeControlView); }
