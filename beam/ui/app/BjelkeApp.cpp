/*
 * Carries a choice of calculation model from a menu command to the document made for it: the
 * command stores model and title in the application, File New runs, and the new document reads
 * both back while it initialises. Before that, the constructor hands the application to its own
 * base classes as clipboard and calculation report, and start-up makes three templates on one
 * document class. Most operations are virtual, so a beam program changes the document class, the
 * titles or the question at File New without touching this sequence.
 */
#include "beam/ui/app/BjelkeApp.h"

#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamStrings.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/ui/figures/BeamReportPainter.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/StatKombItemNode.h"
#include "beam/ui/frame/ZebFeltNode.h"
#include "framework/data/VnMultiDocTemplate.h"
#include "framework/data/VnRecord.h"
#include "framework/data/ZebDocument.h"
#include "framework/ui/TreeViewEx.h"
#include "framework/ui/VnMDIFrameWnd.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/OleDataObject.h"
#include "platform/gui/OleDataSource.h"

IMPLEMENT_DYNAMIC(CBjelkeApp, CZebWinApp)

BEGIN_MESSAGE_MAP(CBjelkeApp, CZebWinApp)
ON_COMMAND(ID_FILE_NEW, OnBeamFileNew)
ON_COMMAND(CBjelkeApp::kModelStaticsCommand, OnModelStatics)
ON_UPDATE_COMMAND_UI(CBjelkeApp::kModelStaticsCommand, OnUpdateModelStatics)
END_MESSAGE_MAP()

namespace {}  // namespace

// Gives null when the running application is of another kind or none exists, so callers test the
// result; the beam document then falls back to its own defaults.
CBjelkeApp* GetBjelkeApp() { return dynamic_cast<CBjelkeApp*>(GetVnApp()); }

CBjelkeApp::CBjelkeApp(int moduleNumber, int designCode, int optionFlags)
    : CZebWinApp(moduleNumber, designCode, optionFlags),
      m_pBeamReportPainter(std::make_unique<CBeamReportPainter>()) {
  m_nColorCount = kColorCount;
  m_nFirstColorNameId = kFirstColorNameId;
  m_resultNodes[0] = RUNTIME_CLASS(CZebFeltNode);
  m_resultNodes[1] = RUNTIME_CLASS(CStatKombItemNode);
  // A format registered under the same name gets the same number in each program of the session,
  // which is what lets beam data pass between programs. The names must therefore stay as they are.
  for (int f = 0; f < kBeamClipFormatCount; ++f)
    m_formats[f] = RegisterClipboardFormat(GetFormatName(static_cast<BeamClipFormat>(f)));
  // These pointers lend and do not own: the first two point back into this object, the painter
  // stays with its unique_ptr. That member is destroyed before the base classes, so no base
  // destructor may use the painter.
  m_pClipboard = this;
  m_pCalculationReport = this;
  m_pReportPainter = m_pBeamReportPainter.get();
}

// Defined here and not in the header because the unique_ptr needs the complete painter class,
// which the header only declares.
CBjelkeApp::~CBjelkeApp() = default;

// --- Operations of the beam programs ---------------------------------------------------------

UINT CBjelkeApp::GetMainTemplateId() { return 0; }
const CRuntimeClass* CBjelkeApp::GetDocumentClass() { return nullptr; }
const CRuntimeClass* CBjelkeApp::GetFrameClass() { return RUNTIME_CLASS(CLodvi3WaySplitter); }
const CRuntimeClass* CBjelkeApp::GetTreeViewClass() { return RUNTIME_CLASS(CTreeViewEx); }
BOOL CBjelkeApp::AskModelOnNew() { return FALSE; }

// The title is both input and output: a model without a title of its own leaves the caller's text,
// so callers fill it with the present title first.
void CBjelkeApp::GetModelTitle(int model, std::string& title) {
  if (model == CBeamModel::kGeneralBeam) title = LoadString(kStaticsTitleId);
}

// Calls the base class by name; going through the File New handler would come back here without
// end.
void CBjelkeApp::NewDocument(BOOL) { CZebWinApp::OnFileNew(); }

void CBjelkeApp::SelectModel(int model) {
  // Model and title must both be stored before NewDocument, since the document reads them during
  // that call.
  std::string title = m_strModelTitle;
  GetModelTitle(model, title);
  m_nModelType = model;
  m_strModelTitle = title;
  NewDocument(FALSE);
}

void CBjelkeApp::RegisterDocTemplates() {
  const CRuntimeClass* document = GetDocumentClass();
  auto main = std::make_unique<CVnMultiDocTemplate>(GetMainTemplateId(), document, GetFrameClass(),
                                                    GetTreeViewClass());
  // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and the
  // template belongs to the application.
  m_pMainTemplate = main.get();
  AddDocTemplate(std::move(main));
  // The graphic frames are named by their classes: a program without them
  // makes these documents without windows.
  auto input = std::make_unique<CVnMultiDocTemplate>(kGraphicInputTemplateId, document,
                                                     FindBeamClass(kGraphicInputFrame),
                                                     FindBeamClass("CKnuteOpplKBGrafView"));
  m_pGraphicInputTemplate = input.get();
  AddDocTemplate(std::move(input));
  auto results = std::make_unique<CVnMultiDocTemplate>(kGraphicResultTemplateId, document,
                                                       FindBeamClass(kGraphicResultFrame),
                                                       FindBeamClass("CTKombKBSnittGrafView"));
  m_pGraphicResultTemplate = results.get();
  AddDocTemplate(std::move(results));
}

// --- The framework's application -------------------------------------------------------------

BOOL CBjelkeApp::InitInstance() { return InitProgram(BeamStrings::kRegistryKey); }

int CBjelkeApp::ExitInstance() { return CZebWinApp::ExitInstance(); }

CDocument* CBjelkeApp::OpenDocumentFile(const char* lpszFileName) {
  return CZebWinApp::OpenDocumentFile(lpszFileName);
}

BOOL CBjelkeApp::LoadUserSettings() { return CZebWinApp::LoadUserSettings() ? TRUE : FALSE; }

// An index outside the table gives 0, which is black: 25 gives the last entry, 0x80FFFF, while 26
// and -1 give 0.
COLORREF CBjelkeApp::GetDefaultColor(int n) { return n >= 0 && n < kColorCount ? kDefaultColors[n] : 0; }

COLORREF CBjelkeApp::GetDrawGuideLineColor() { return GetColor(0); }
COLORREF CBjelkeApp::GetMarkedFieldColor() { return GetColor(19); }
COLORREF CBjelkeApp::GetHighlightColor() { return GetColor(23); }
COLORREF CBjelkeApp::GetHelpBackgroundColor() { return GetColor(24); }
COLORREF CBjelkeApp::GetReadOnlyFieldColor() { return GetColor(25); }

// --- The clipboard of the statics -----------------------------------------------------------

UINT CBjelkeApp::GetFormat(BeamClipFormat format) {
  return format >= 0 && format < kBeamClipFormatCount ? m_formats[format] : 0;
}

CVnClipDataPtr CBjelkeApp::CreateDataSource(UINT format, std::vector<BYTE> bytes) {
  CVnClipDataPtr source(new COleDataSource);
  source->CacheData(format, std::move(bytes));
  return source;
}

BOOL CBjelkeApp::IsDataAvailable(COleDataObject* data, UINT format) {
  return data && data->IsDataAvailable(format);
}

// A missing data object gives an empty vector, which looks the same as an empty block;
// IsDataAvailable tells whether the format is there.
std::vector<BYTE> CBjelkeApp::GetData(COleDataObject* data, UINT format) {
  return data ? data->GetData(format) : std::vector<BYTE>();
}

// --- The report of a calculation ------------------------------------------------------------

void CBjelkeApp::ShowSectionForceSummary() {
  CVnMDIFrameWnd* main = GetMainFrameWnd();
  if (!main || !main->m_hWnd) return;
  // With no document window open the command goes to the main window instead. SendMessage returns
  // only when the command has been handled.
  CWnd* target = main->MDIGetActive();
  if (!target) target = main;
  target->SendMessage(WM_COMMAND, kSectionForceSummaryCommand, 0);
}

// --- Commands ---------------------------------------------------------------------------------

void CBjelkeApp::OnBeamFileNew() { NewDocument(AskModelOnNew()); }

void CBjelkeApp::OnModelStatics() { SelectModel(CBeamModel::kGeneralBeam); }

void CBjelkeApp::OnUpdateModelStatics(CCmdUI* pCmdUI) {
  pCmdUI->Enable(TRUE);
  // The check mark follows the active document's own record, not the stored model type, which only
  // concerns the next new document.
  auto* document = dynamic_cast<CZebDocument*>(GetActiveDocument());
  CBeamModel* model = document ? AsBeamModel(document->GetRunRecord()) : nullptr;
  pCmdUI->SetCheck(model && model->GetBeamKind() == CBeamModel::kGeneralBeam ? 1 : 0);
}
