#include "programs/VNPELM/VnPelmoApp.h"

#include "platform/base/StringTable.h"
#include "programs/VNPELM/MainFrame.h"
#include "timber/library/VnProfilMDTemplate.h"
#include "timber/ui/ProLibProfil3WaySplitter.h"
#include "timber/ui/VnTreProfilDoc.h"
#include "timber/ui/VnTreProfilTreeCView.h"

IMPLEMENT_DYNAMIC(CVnPelmoApp, CZebWinApp)

BEGIN_MESSAGE_MAP(CVnPelmoApp, CVnPelmoApp::Base)
END_MESSAGE_MAP()

CVnPelmoApp::CVnPelmoApp() : Base(kModuleNumber, kDesignCode, kStartFlags) {
  // The tables open hidden.
  SetTablesHidden(TRUE);
  SetFileFormatVersion(kFormatVersion);
  SetProgramStringTable("VNPELM");
  m_pszProfileName = "VNPELM";
}

CVnPelmoApp::~CVnPelmoApp() = default;

BOOL CVnPelmoApp::InitInstance() {
  if (!InitProgram(kRegistryKeyId)) return FALSE;
  OpenTablesAtStart(FALSE);
  return TRUE;
}

void CVnPelmoApp::RegisterDocTemplates() {
  AddTableTemplate(std::make_unique<CVnProfilMDTemplate>(123, RUNTIME_CLASS(CVnTreProfilDoc),
                                                         RUNTIME_CLASS(CProLibProfil3WaySplitter),
                                                         RUNTIME_CLASS(CVnTreProfilTreeCView)));
}

int CVnPelmoApp::ExitInstance() { return Base::ExitInstance(); }

UINT CVnPelmoApp::GetSplashBitmapId() { return 4; }

BOOL CVnPelmoApp::CreateMainFrame() {
  auto frame = std::make_unique<CMainFrame>();
  if (!frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
  SetMainFrame(std::move(frame));
  return TRUE;
}
