/*
 * Fits the shared beam application to the timber beam program. The constructor sets the program's
 * fixed values, InitInstance runs the shared start and then opens the tables, and the overrides
 * supply the templates, the main frame and the document, frame and tree view classes. Two flags
 * carry state across calls into the base: m_bStarting is set around the start and read by
 * OpenDocumentFile, and m_bTitleGiven is set around the making of a document and read by
 * GetModelTitle.
 */
#include "programs/VNKALB/VnKalbroApp.h"

#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/HiddenInfoDlg.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/app/Kalbro3WaySplitter.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/app/VnKalbroTreeCView.h"
#include "programs/VNKALB/dialogs/TreModelDlg.h"
#include "programs/VNKALB/records/KalbroClipFormats.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/results/KalbroResultClassList.h"
#include "programs/VNKALB/views/KalbroViewClassList.h"
#include "timber/ui/ProLibProfil3WaySplitter.h"
#include "timber/ui/VnProLibProfilDoc.h"
#include "timber/ui/VnProfilMDTemplate.h"
#include "timber/ui/VnTreProfilDoc.h"
#include "timber/ui/VnTreProfilTreeCView.h"

IMPLEMENT_DYNAMIC(CVnKalbroApp, CBjelkeApp)

namespace {

// This program asks nobody for the kind of a new cross-section, wherever
// the section is made (the data tree, a row of the sections' grid): a
// section of the timber beam is a timber profile's (kind 28, "Pelmora")
// until a profile of another kind is chosen for it.
BOOL TimberSectionKind(int& kind, CTverrGeomKBList*) {
  kind = CTreGeomKBRec::kKind;
  return TRUE;
}

}  // namespace

BEGIN_MESSAGE_MAP(CVnKalbroApp, CVnKalbroApp::Base)
ON_COMMAND(CVnKalbroApp::kModelKalbroCommand, OnModelKalbro)
ON_UPDATE_COMMAND_UI(CVnKalbroApp::kModelKalbroCommand, OnUpdateModelKalbro)
END_MESSAGE_MAP()

CVnKalbroApp::CVnKalbroApp() : Base(kModuleNumber, kDesignCode, kStartFlags) {
  // The tables open hidden.
  SetTablesHidden(TRUE);
  SetFileFormatVersion(kFormatVersion);
  SetProgramStringTable("VNKALB");
  m_pszProfileName = "VNKALB";
  KalbroViews::ViewClasses();
  // The beam's 26 colours, then "Tre", "Skygge" and "Omriss".
  m_nColorCount = CTimberColourTables::kBeamCount;
  // The index in m_clipFormats is the KalbroClipFormat's value. Registering the same name again
  // yields the same format, so it is the name that lets two running programs exchange data.
  for (int f = 0; f < kKalbroClipFormatCount; ++f) {
    const auto format = static_cast<KalbroClipFormat>(f);
    m_clipFormats[f] = RegisterClipboardFormat(GetKalbroClipFormatName(format));
  }
  m_pChooseGeometryKind = TimberSectionKind;
}

CVnKalbroApp::~CVnKalbroApp() = default;

BOOL CVnKalbroApp::InitInstance() {
  m_bStarting = TRUE;
  const BOOL started = InitProgram(BeamStrings::kRegistryKey);
  // Cleared before the result is looked at, so that a failed start does not leave it set.
  m_bStarting = FALSE;
  if (!started) return FALSE;
  OpenTablesAtStart(TRUE);
  return TRUE;
}

CDocument* CVnKalbroApp::OpenDocumentFile(const char* path) {
  // While the program starts, a file that is not a table goes straight to CBjelkeApp. A null path,
  // a table file and whatever is opened later go through Base.
  if (m_bStarting && path && !CVnProLibProfilDoc::IsTableFile(path))
    return CBjelkeApp::OpenDocumentFile(path);
  return Base::OpenDocumentFile(path);
}

void CVnKalbroApp::RegisterDocTemplates() {
  Base::RegisterDocTemplates();
  AddTableTemplate(std::make_unique<CVnProfilMDTemplate>(173, RUNTIME_CLASS(CVnTreProfilDoc),
                                                         RUNTIME_CLASS(CProLibProfil3WaySplitter),
                                                         RUNTIME_CLASS(CVnTreProfilTreeCView)));
  // The utilisation template gets the same document class as GetDocumentClass gives the rest of
  // the program.
  AddDocTemplate(KalbroResults::MakeUtilisationTemplate(GetDocumentClass()));
}

int CVnKalbroApp::ExitInstance() { return Base::ExitInstance(); }

UINT CVnKalbroApp::GetSplashBitmapId() { return 4; }

BOOL CVnKalbroApp::CreateMainFrame() {
  // The frame is handed to the application only once it has loaded; if loading fails, it is
  // destroyed on return.
  auto frame = std::make_unique<CMainFrame>();
  if (!frame->LoadFrame(2, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return FALSE;
  SetMainFrame(std::move(frame));
  return TRUE;
}

UINT CVnKalbroApp::GetMainTemplateId() { return 3; }

const CRuntimeClass* CVnKalbroApp::GetDocumentClass() { return RUNTIME_CLASS(CVnKalbroDoc); }

const CRuntimeClass* CVnKalbroApp::GetFrameClass() { return RUNTIME_CLASS(CKalbro3WaySplitter); }

const CRuntimeClass* CVnKalbroApp::GetTreeViewClass() { return RUNTIME_CLASS(CVnKalbroTreeCView); }

BOOL CVnKalbroApp::AskModelOnNew() { return TRUE; }

// The title the user gave comes before the model's own, but only while NewDocument has
// m_bTitleGiven set; at other times the model alone decides.
void CVnKalbroApp::GetModelTitle(int model, std::string& title) {
  // The title the user gave in the model question stands for the document
  // being made.
  if (m_bTitleGiven)
    title = GetModelTitleText();
  else if (model == kTimberModel)
    title = LoadString(kTimberTitleId);
  else
    Base::GetModelTitle(model, title);
}

// The dialog works with choices and the callers with model types, so the value is converted on the
// way in and on the way out. -1 means the user cancelled.
int CVnKalbroApp::AskModel(int model) {
  CTreModelDlg dialog;
  dialog.m_nChoice = CTreModelDlg::ChoiceOfModel(model);
  if (dialog.DoModal() != IDOK) return -1;
  return CTreModelDlg::ModelOfChoice(dialog.m_nChoice);
}

// Without the question, the new document takes the current model type. A cancelled question
// returns before anything is changed, so the current type stays.
void CVnKalbroApp::NewDocument(BOOL ask) {
  int model = GetModelType();
  if (ask) {
    model = AskModel(model);
    if (model < 0) return;
  }
  SetModelType(model);
  m_bTitleGiven = ask;
  // FALSE, because the question has been dealt with above. The flag around the call is cleared
  // afterwards, so the given title does not reach later documents.
  Base::NewDocument(FALSE);
  m_bTitleGiven = FALSE;
}

// The versions are compared as text, and the schema numbers do not rise with them: "6.1.2" gives
// 2, "6.1.3" gives 3, "6.1.5" gives 6, "6.1.7" gives 4 and "6.1.8" gives 5. An empty version sorts
// first and gives 2. The test for equality with "6.1.3" must come before the one for versions
// below "6.1.7", which would match it too.
int CVnKalbroApp::GetFileVersionSchema(const std::string& programVersion) {
  const int low = programVersion.compare("6.1.3");
  const int high = programVersion.compare("6.1.7");
  if (low < 0) return 2;
  if (low == 0) return 3;
  if (high == 0) return 4;
  if (high < 0) return 6;
  return 5;
}

void CVnKalbroApp::ShowHiddenInfo() {
  CHiddenInfoDlg dialog;
  dialog.DoModal();
}

void CVnKalbroApp::OnModelKalbro() { SelectModel(kTimberModel); }

void CVnKalbroApp::OnUpdateModelKalbro(CCmdUI* pCmdUI) {
  pCmdUI->Enable(GetModuleNumber() == kModuleNumber);
  // With no active document, or one of another class, the cast gives null, the model stays null
  // and the item is shown unchecked.
  auto* document = dynamic_cast<CZebDocument*>(GetActiveDocument());
  CBeamModel* model = document ? AsBeamModel(document->GetRunRecord()) : nullptr;
  pCmdUI->SetCheck(model && model->GetBeamKind() == kTimberModel ? 1 : 0);
}
