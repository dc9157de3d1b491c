#pragma once
// The timber beam program VNKALB: module 15, design code 1 (NS), document
// format version 622. It starts through the framework's start-up, opens
// its main window, and keeps the profile tables open (hidden) beside its
// documents. File New asks for the calculation model (501): a statics
// document (model 0) or a timber design document (model 4), both made by
// the timber beam's document (template 3). The seven clipboard formats of
// the timber records are registered when the application is made, and the
// beam records' choice of a new cross-section's kind is its dialog.

#include <string>

#include "beam/ui/app/BjelkeApp.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "timber/ui/TreWinApp.h"

class CVnKalbroApp : public CVnTreWinApp<CBjelkeApp>, public CKalbroClipHooks {
  DECLARE_DYNAMIC(CVnKalbroApp)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kModuleNumber = 15;
  static constexpr int kDesignCode = 1;
  static constexpr int kStartFlags = 4;
  static constexpr int kFormatVersion = 622;
  static constexpr int kTimberModel = 4;
  // String id of the timber model's title.
  static constexpr UINT kTimberTitleId = 5077;
  static constexpr UINT kModelKalbroCommand = 31004;

  CVnKalbroApp();
  ~CVnKalbroApp() override;

  // The framework's start-up, then the profile tables: the recent standard
  // table, the standard table (or a search for one), the profiles of every
  // open document checked once when a timber table is open, and the
  // tables' windows hidden as preset.
  BOOL InitInstance() override;
  int ExitInstance() override;
  UINT GetSplashBitmapId() override;
  // While the program starts, a document is opened without its profile
  // check: no table is open yet; the check follows the table steps.
  CDocument* OpenDocumentFile(const char* path) override;
  // The timber beam's classes: template 3 and its document.
  UINT GetMainTemplateId() override;
  const CRuntimeClass* GetDocumentClass() override;
  // The document window with the design summary (31003).
  const CRuntimeClass* GetFrameClass() override;
  const CRuntimeClass* GetTreeViewClass() override;
  CDocTemplate* GetMainDocTemplate() override { return GetMainTemplate(); }
  // File New always asks for the model.
  BOOL AskModelOnNew() override;
  // Model 4: 5077 "Dimensjonering av kalbro"; others the beam's. While File
  // New makes a document, the title the user gave in 501.
  void GetModelTitle(int model, std::string& title) override;
  // With ask: dialog 501 preset to the application's model; Avbryt makes
  // nothing. Then the model is kept and a new document made.
  void NewDocument(BOOL ask) override;
  // The program version of a stored document: below "6.1.3" 2, "6.1.3" 3,
  // between "6.1.3" and "6.1.7" 6, "6.1.7" 4, above 5 (byte by byte).
  int GetFileVersionSchema(const std::string& programVersion) override;
  // Dialog 500, the development team.
  void ShowHiddenInfo() override;

  // Runs the model question of File New; the chosen model, or -1 on Avbryt.
  // Tests answer it through the platform's dialog hooks.
  int AskModel(int model);

 protected:
  using Base = CVnTreWinApp<CBjelkeApp>;
  // The template of the profile tables (173).
  void RegisterDocTemplates() override;
  BOOL CreateMainFrame() override;

  // 31004 "&Kalbro": a new design document at once.
  void OnModelKalbro();
  void OnUpdateModelKalbro(CCmdUI* pCmdUI);

 private:
  BOOL m_bStarting = FALSE;
  // Set while File New makes the document whose title the user gave.
  BOOL m_bTitleGiven = FALSE;
};
