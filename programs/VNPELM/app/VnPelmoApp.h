#pragma once
// The timber cross-section program VNPELM: module 14, design code 1 (NS), document
// format version 622. It starts through the framework's start-up, opens
// its main window, and keeps the profile tables open (hidden) beside its documents.

#include "framework/ui/ZebWinApp.h"
#include "timber/ui/TreWinApp.h"

class CDocTemplate;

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
  // The name of the first configurable colour (colour n is named by
  // kFirstColorNameId + n).
  static constexpr UINT kFirstColorNameId = 5117;

  CVnPelmoApp();
  ~CVnPelmoApp() override;

  // The framework's start-up (the recent profile table before the
  // document), then, with the window shown, the standard table (or a search
  // for one), the sections of the documents the start opened checked
  // against the open tables, and the tables' windows hidden as preset.
  BOOL InitInstance() override;
  // While the program starts, a document opens without the check of its
  // sections, which waits for the standard table.
  CDocument* OpenDocumentFile(const char* path) override;
  int ExitInstance() override;
  UINT GetSplashBitmapId() override;
  // Dialog 500, the development team, from the about box.
  void ShowHiddenInfo() override;
  // The cross-section documents' template (3).
  CDocTemplate* GetMainDocTemplate() override { return m_pMainTemplate; }
  // File New: a new cross-section document, without a model dialog.
  void NewDocument();

  // The names of the three clipboard formats: material data, one geometry,
  // section forces.
  static constexpr const char* kClipFormatNames[3] = {
      "ZEBW Tamvolde Materialdata", "ZEBW Tamvolde En geometri", "ZEBW Tamvolde Snittkrefter"};

 protected:
  using Base = CVnTreWinApp<CZebWinApp>;
  // The templates of the cross-section documents (3) and of the profile
  // tables (123).
  void RegisterDocTemplates() override;
  BOOL CreateMainFrame() override;
  // The most recent profile table opens before the document of the command
  // line or the recent list.
  void OnInitDone() override;
  void OnPelmoFileNew();

  CDocTemplate* m_pMainTemplate = nullptr;
  BOOL m_bStarting = FALSE;
};
