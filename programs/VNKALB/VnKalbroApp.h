#pragma once
// The timber beam program VNKALB: module 15, design code 1 (NS), document
// format version 622. It starts through the framework's start-up and opens
// its main window.

#include "framework/ui/ZebWinApp.h"

class CVnKalbroApp : public CZebWinApp {
  DECLARE_DYNAMIC(CVnKalbroApp)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kModuleNumber = 15;
  static constexpr int kDesignCode = 1;
  static constexpr int kStartFlags = 4;
  static constexpr int kFormatVersion = 622;
  // String ids of the registry key and the bar-layout name.
  static constexpr UINT kRegistryKeyId = 1866;
  static constexpr UINT kBarStateNameId = 1867;

  CVnKalbroApp();
  ~CVnKalbroApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;
  UINT GetSplashBitmapId() override;

 protected:
  BOOL CreateMainFrame() override;
};
