#include "programs/VNKALB/VnKalbroApp.h"

#include "beam/ui/BjelkeDocument.h"
#include "beam/ui/LodvieTreeControlView.h"
#include "platform/base/StringTable.h"
#include "programs/VNKALB/MainFrame.h"

IMPLEMENT_DYNAMIC(CVnKalbroApp, CBjelkeApp)

BEGIN_MESSAGE_MAP(CVnKalbroApp, CBjelkeApp)
END_MESSAGE_MAP()

CVnKalbroApp::CVnKalbroApp() : CBjelkeApp(kModuleNumber, kDesignCode, kStartFlags) {
  SetFileFormatVersion(kFormatVersion);
  SetProgramStringTable("VNKALB");
  m_pszProfileName = "VNKALB";
}

CVnKalbroApp::~CVnKalbroApp() = default;

BOOL CVnKalbroApp::InitInstance() { return InitProgram(kRegistryKeyId); }

int CVnKalbroApp::ExitInstance() { return CBjelkeApp::ExitInstance(); }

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
