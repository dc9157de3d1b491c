#pragma once
// The timber beam program VNKALB: module 15, design code 1 (NS), document
// format version 622. It starts through the framework's start-up, opens
// its main window, makes statics documents of the beam (template 3), and
// keeps the profile tables open (hidden) beside its documents.

#include "beam/ui/app/BjelkeApp.h"
#include "timber/ui/TreWinApp.h"

class CVnKalbroApp : public CVnTreWinApp<CBjelkeApp> {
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

  // The framework's start-up, then the profile tables: the recent standard
  // table, the standard table (or a search for one), and the tables' windows
  // hidden as preset.
  BOOL InitInstance() override;
  int ExitInstance() override;
  UINT GetSplashBitmapId() override;
  // The beam's classes: template 3, the beam document, its document window
  // and data tree.
  UINT GetMainTemplateId() override;
  const CRuntimeClass* GetDocumentClass() override;
  const CRuntimeClass* GetTreeViewClass() override;
  // The design documents are the beam's (template 3).
  CDocTemplate* GetMainDocTemplate() override { return GetMainTemplate(); }

 protected:
  using Base = CVnTreWinApp<CBjelkeApp>;
  // The template of the profile tables (173).
  void RegisterDocTemplates() override;
  BOOL CreateMainFrame() override;
};
