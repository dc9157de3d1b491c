#pragma once
// The timber cross-section program VNPELM: module 14, design code 1 (NS), document
// format version 622. It starts through the framework's start-up, opens
// its main window, and keeps the profile tables open (hidden) beside its documents.

#include "framework/ui/ZebWinApp.h"
#include "timber/ui/TreWinApp.h"

class CVnPelmoApp : public CVnTreWinApp<CZebWinApp> {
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

  // The framework's start-up, then the profile tables: the recent standard
  // table, the standard table (or a search for one), and the tables' windows
  // hidden as preset.
  BOOL InitInstance() override;
  int ExitInstance() override;
  UINT GetSplashBitmapId() override;

 protected:
  using Base = CVnTreWinApp<CZebWinApp>;
  // The template of the profile tables (123).
  void RegisterDocTemplates() override;
  BOOL CreateMainFrame() override;
};
