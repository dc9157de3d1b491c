/*
 * Starts the cross-section program and runs it together with the timber profile tables. The
 * constructor registers the clipboard formats and views, and RegisterDocTemplates pairs the
 * document, frame and view classes of the sections and the tables. InitInstance keeps m_bStarting
 * set while InitProgram runs, which makes OpenDocumentFile pass by the timber layer for section
 * documents. Their profiles are then checked together, after the standard table has opened.
 */
#include "programs/VNPELM/app/VnPelmoApp.h"

#include "framework/data/VnMultiDocTemplate.h"
#include "framework/ui/HiddenInfoDlg.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "programs/VNPELM/app/MainFrame.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmoViewClasses.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoViewRegistry.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/ui/ProLibProfil3WaySplitter.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "timber/ui/VnProfilMDTemplate.h"
#include "timber/ui/VnTreProfilDoc.h"
#include "timber/ui/VnTreProfilTreeCView.h"

IMPLEMENT_DYNAMIC(CVnPelmoApp, CZebWinApp)

BEGIN_MESSAGE_MAP(CVnPelmoApp, CVnPelmoApp::Base)
ON_COMMAND(57600, OnPelmoFileNew)
END_MESSAGE_MAP()

CVnPelmoApp::CVnPelmoApp() : Base(kModuleNumber, kDesignCode, kStartFlags) {
  // The tables open hidden.
  SetTablesHidden(TRUE);
  SetFileFormatVersion(kFormatVersion);
  // The 16 colours of the timber layer's short table, with their names.
  m_nColorCount = CTimberColourTables::kSectionCount;
  m_nFirstColorNameId = kFirstColorNameId;
  SetProgramStringTable("VNPELM");
  m_pszProfileName = "VNPELM";
  CPelmoViewClasses& views = GetPelmoViewClasses();
  // Windows gives the same format number for the same name, so programs that register these names
  // can exchange the data. The numbers are in place before RegisterPelmoViews receives the
  // structure.
  for (int i = 0; i < kPelmoClipCount; ++i) views.formats[i] = RegisterClipboardFormat(kClipFormatNames[i]);
  RegisterPelmoViews(views);
}

CVnPelmoApp::~CVnPelmoApp() = default;

BOOL CVnPelmoApp::InitInstance() {
  m_bStarting = TRUE;
  const BOOL started = InitProgram(kRegistryKeyId);
  // Cleared before the result is tested, so that a failed start does not leave it set.
  m_bStarting = FALSE;
  if (!started) return FALSE;
  // A document given at the start is checked against the tables only now:
  // before, a new user has no table open, and every section would be
  // missing from it.
  if (OpenStandardTable()) CheckUsedProfiles(nullptr);
  // Done whether or not a standard table was opened.
  HideProfilTables(GetTableManager().IsHidden());
  return TRUE;
}

// During the start a section document goes straight to CZebWinApp. A table file or a null path
// takes the timber layer's way even then, as does everything opened later.
CDocument* CVnPelmoApp::OpenDocumentFile(const char* path) {
  if (m_bStarting && path && !CVnProLibProfilDoc::IsTableFile(path))
    return CZebWinApp::OpenDocumentFile(path);
  return Base::OpenDocumentFile(path);
}

void CVnPelmoApp::OnInitDone() { GetTableManager().ReopenRecentStandardTable(); }

void CVnPelmoApp::NewDocument() { OnFileNew(); }

void CVnPelmoApp::OnPelmoFileNew() { NewDocument(); }

void CVnPelmoApp::RegisterDocTemplates() {
  auto main = std::make_unique<CVnMultiDocTemplate>(
      3, RUNTIME_CLASS(CVnPelmoDoc), RUNTIME_CLASS(CPelmo3WaySplitter), RUNTIME_CLASS(CVnPelmoTreeCView));
  // Taken before the move, which leaves main empty. m_pMainTemplate only refers to the template
  // and must not delete it.
  m_pMainTemplate = main.get();
  AddDocTemplate(std::move(main));
  AddTableTemplate(std::make_unique<CVnProfilMDTemplate>(123, RUNTIME_CLASS(CVnTreProfilDoc),
                                                         RUNTIME_CLASS(CProLibProfil3WaySplitter),
                                                         RUNTIME_CLASS(CVnTreProfilTreeCView)));
}

int CVnPelmoApp::ExitInstance() { return Base::ExitInstance(); }

UINT CVnPelmoApp::GetSplashBitmapId() { return 4; }

void CVnPelmoApp::ShowHiddenInfo() {
  CHiddenInfoDlg dialog(GetMainWnd());
  dialog.DoModal();
}

BOOL CVnPelmoApp::CreateMainFrame() {
  auto frame = std::make_unique<CMainFrame>();
  if (!frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
  SetMainFrame(std::move(frame));
  return TRUE;
}
