/*
 * Sets up the VNPELM application object: the constructor passes module, design code and start
 * flags to the base class, InitInstance leaves the start to InitProgram, and CreateMainFrame
 * supplies the main window.
 */
#include "programs/VNPELM/VnPelmoApp.h"

#include "platform/base/StringTable.h"
#include "programs/VNPELM/MainFrame.h"

IMPLEMENT_DYNAMIC(CVnPelmoApp, CZebWinApp)

BEGIN_MESSAGE_MAP(CVnPelmoApp, CZebWinApp)
END_MESSAGE_MAP()

CVnPelmoApp::CVnPelmoApp() : CZebWinApp(kModuleNumber, kDesignCode, kStartFlags) {
  SetFileFormatVersion(kFormatVersion);
  SetProgramStringTable("VNPELM");
  m_pszProfileName = "VNPELM";
}

CVnPelmoApp::~CVnPelmoApp() = default;

BOOL CVnPelmoApp::InitInstance() { return InitProgram(kRegistryKeyId); }

int CVnPelmoApp::ExitInstance() { return CZebWinApp::ExitInstance(); }

UINT CVnPelmoApp::GetSplashBitmapId() { return 4; }

BOOL CVnPelmoApp::CreateMainFrame() {
  auto frame = std::make_unique<CMainFrame>();
  if (!frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
  // Handed over only after LoadFrame has succeeded.
  SetMainFrame(std::move(frame));
  return TRUE;
}
