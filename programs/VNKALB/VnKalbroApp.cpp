#include "programs/VNKALB/VnKalbroApp.h"

#include "platform/base/StringTable.h"
#include "programs/VNKALB/MainFrame.h"

IMPLEMENT_DYNAMIC(CVnKalbroApp, CZebWinApp)

BEGIN_MESSAGE_MAP(CVnKalbroApp, CZebWinApp)
END_MESSAGE_MAP()

CVnKalbroApp::CVnKalbroApp() : CZebWinApp(kModuleNumber, kDesignCode, kStartFlags) {
  SetFileFormatVersion(kFormatVersion);
  SetProgramStringTable("VNKALB");
  m_pszProfileName = "VNKALB";
}

CVnKalbroApp::~CVnKalbroApp() = default;

BOOL CVnKalbroApp::InitInstance() { return InitProgram(kRegistryKeyId); }

int CVnKalbroApp::ExitInstance() { return CZebWinApp::ExitInstance(); }

UINT CVnKalbroApp::GetSplashBitmapId() { return 4; }

BOOL CVnKalbroApp::CreateMainFrame() {
  auto frame = std::make_unique<CMainFrame>();
  if (!frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
  SetMainFrame(std::move(frame));
  return TRUE;
}
