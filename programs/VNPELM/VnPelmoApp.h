#pragma once
// The timber cross-section program VNPELM: module 14, design code 1 (NS), document
// format version 622. It starts through the framework's start-up and opens
// its main window.

#include "framework/ui/ZebWinApp.h"

class CVnPelmoApp : public CZebWinApp {
  DECLARE_DYNAMIC(CVnPelmoApp)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kModuleNumber = 14;
  static constexpr int kDesignCode = 1;
  static constexpr int kStartFlags = 4;
  static constexpr int kFormatVersion = 622;
  // String ids of the registry key and the bar-layout name.
  static constexpr UINT kRegistryKeyId = 1900;
  static constexpr UINT kBarStateNameId = 1901;

  CVnPelmoApp();
  ~CVnPelmoApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  UINT GetSplashBitmapId() override;

 protected:
  BOOL CreateMainFrame() override;
};
