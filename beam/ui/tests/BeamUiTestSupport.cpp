/*
 * Builds the application and the models that the beam window tests work on. The fixture's SetUp
 * prepares the platform, strings and profile and then makes the application, whose constructor
 * makes the main frame. A test calls Open for a document and usually MakeModel to fill it through
 * the same records and grid the program uses, with the edits wrapped in undo actions by Act.
 * TearDown undoes this in reverse and resets the static state that tests may have changed.
 */
#include "beam/ui/tests/BeamUiTestSupport.h"

#include <functional>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "platform/base/AppProfile.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/View.h"
#include "platform/gui/tests/TestPlatform.h"

CBeamUiTestApp::CBeamUiTestApp() : CBjelkeApp(15, 1, 4) {
  SetFileFormatVersion(622);
  m_pszProfileName = "VNKALB";
  // Comes after the profile name is set and before the frame is made, so the colours are in place
  // when the first window appears.
  LoadColors();
  auto frame = std::make_unique<CBjelkeMainFrame>();
  if (frame->LoadFrame(3, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
    // The raw pointer is taken before the move, which leaves frame empty. If LoadFrame fails, the
    // unique_ptr deletes the frame and m_pMain stays null, which SetUp's assertion on Main()
    // reports.
    m_pMain = frame.get();
    SetMainFrame(std::move(frame));
    m_pMain->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
    m_pMain->ShowWindow(SW_SHOW);
  }
  RegisterDocTemplates();
}

CBeamUiTestApp::~CBeamUiTestApp() {
  // Documents are closed while the main frame still exists, since their windows live inside it.
  // The handle is tested next because the frame may already have lost its window.
  CloseAllDocuments(TRUE);
  if (m_pMain && m_pMain->m_hWnd) m_pMain->DestroyWindow();
}

const CRuntimeClass* CBeamUiTestApp::documentClass = nullptr;

const CRuntimeClass* CBeamUiTestApp::GetDocumentClass() {
  // Null stands for the beam document, so a test sets documentClass only when it needs another
  // class.
  return documentClass ? documentClass : RUNTIME_CLASS(CBjelkeDocument);
}
const CRuntimeClass* CBeamUiTestApp::GetTreeViewClass() { return RUNTIME_CLASS(CLodvieTreeControlView); }

int CBeamUiTestApp::DoMessageBox(const std::string& prompt, UINT nType, UINT) {
  // The box is recorded instead of shown, so a test never waits for a click; the caller gets the
  // default answer for the box's type.
  messages.push_back(prompt);
  return DefaultAnswer(nType);
}

void BeamUiTest::SetUp() {
  TempConfigHome::SetUp();
  // The platform, strings and profile must be ready before the application is made, because its
  // constructor already loads colours and a frame.
  EnsureTestPlatform("qv_beam_ui_tests");
  SetProgramStringTable("VNKALB");
  SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNKALB_32", "VNKALB");
  m_app = std::make_unique<CBeamUiTestApp>();
  ASSERT_NE(m_app->Main(), nullptr);
}

void BeamUiTest::TearDown() {
  // The application goes first, while the profile and string table it uses are still set.
  m_app.reset();
  CBeamUiTestApp::documentClass = nullptr;
  ClearApplicationProfile();
  SetProgramStringTable("");
  // This flag is static and outlives the application, so a test that switched it off would
  // otherwise affect the next one.
  CVnRecordList::TrackChanges = TRUE;
  TempConfigHome::TearDown();
}

CBjelkeDocument* BeamUiTest::Open() {
  CDocTemplate* main = m_app->GetMainTemplate();
  // The cast gives null when documentClass names a class that is not a beam document, so such
  // tests cannot use the result of Open.
  auto* document = main ? dynamic_cast<CBjelkeDocument*>(main->OpenDocumentFile(nullptr)) : nullptr;
  ProcessPendingEvents();
  return document;
}

CLodvi3WaySplitter* BeamUiTest::FrameOf(CDocument* document) const {
  if (!document) return nullptr;
  for (CView* view : document->GetViews()) {
    // Climbs from each view through its parents, since the splitter may be several windows above
    // the view; the first match wins.
    for (CWnd* w = view->GetParent(); w; w = w->GetParent()) {
      if (auto* frame = dynamic_cast<CLodvi3WaySplitter*>(w)) return frame;
    }
  }
  return nullptr;
}

CLodvieTreeControlView* BeamUiTest::TreeOf(CDocument* document) const {
  if (!document) return nullptr;
  for (CView* view : document->GetViews()) {
    if (auto* tree = dynamic_cast<CLodvieTreeControlView*>(view)) return tree;
  }
  return nullptr;
}

std::vector<std::string> BeamUiTest::Texts(const CTreeItemRef& item, int depth) {
  std::vector<std::string> texts;
  for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
    // The parent is added before its children, and the starting item itself is left out. At depth
    // 1 a text gets two blanks in front, at depth 2 four.
    texts.push_back(std::string(static_cast<size_t>(2 * depth), ' ') + child.GetText());
    for (const std::string& below : Texts(child, depth + 1)) texts.push_back(below);
  }
  return texts;
}

CTreeItemRef BeamUiTest::Find(const CTreeItemRef& from, const std::string& text) {
  for (CTreeItemRef child = from.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
    if (child.GetText() == text) return child;
    // A child's whole subtree is searched before its next sibling, so with equal texts the first
    // in tree order is returned. The starting item is not compared, and a null reference means
    // nothing was found.
    CTreeItemRef below = Find(child, text);
    if (!below.IsNull()) return below;
  }
  return CTreeItemRef();
}

namespace {

void Act(CBjelkeDocument* document, const std::function<void()>& edits, UINT name = 27446) {
  CVnUndoList* undo = document->GetUndoList();
  const BOOL recording = undo->BeginAction(name);
  edits();
  // EndAction is paired only with a BeginAction that returned true, so an action that did not
  // start here is not ended here.
  if (recording) undo->EndAction();
}

}  // namespace

CLastKBRec* BeamUiTest::AddCase(CBjelkeDocument* document, const char* name) {
  CVnRecordList* cases = document->GetBeamRoot()->GetLoadCases();
  CLastKBRec* loadCase = nullptr;
  Act(document, [&] {
    loadCase = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    // Naming the case inside the same action keeps the new record and its name in one undo step.
    loadCase->SetString(name, CLastKBRec::kColName);
  });
  return loadCase;
}

CKombKBRec* BeamUiTest::AddCombination(CBjelkeDocument* document, int type, const char* name,
                                       CLastKBRec* loadCase) {
  CLodviVnRec* root = document->GetBeamRoot();
  CVnRecordList* list = root->GetCombinations();
  CKombKBRec* combination = nullptr;
  Act(document, [&] {
    combination = static_cast<CKombKBRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
    combination->SetString(name, CKombVnRec::kColName);
    // Type 0 leaves the new record's type as it was made and sends no broadcast. Other types are
    // stored first and then announced, so that receivers find the new value in the record.
    if (type != 0) {
      combination->SetInt(type, CKombVnRec::kColType);
      root->BroadcastCombinationTypeChanged(combination, type, -1);
    }
    // Without a load case the combination is left with no row added here.
    if (loadCase) {
      CVnRecordList* rows = combination->GetRows();
      CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
      row->SetPointer(loadCase, CEnkKombVnRec::kColLoadCase);
      row->SetFloat(1.0f, CEnkKombVnRec::kColMaxFactor);
      row->SetInt(0, CEnkKombVnRec::kColCriterion);
      row->SetFloat(1.0f, CEnkKombVnRec::kColMinFactor);
      row->SetFloat(1.0f, CEnkKombVnRec::kColPsi);
    }
  });
  return combination;
}

void BeamUiTest::MakeModel(CBjelkeDocument* document, const std::vector<double>& lengths, double q,
                           const std::vector<int>& combinationTypes) {
  CLodviVnRec* root = document->GetBeamRoot();
  CKnuteOpplKBInfo grid;
  grid.Init(root);
  CTGeomVnRec* geometry = nullptr;
  Act(
      document, [&] { geometry = root->GetGeometryList()->NewGeometry(); }, 27440);
  Act(document, [&] {
    geometry->SetFloat(5.4e9f, CTGeomVnRec::kColInertia);
    root->GetMaterialRecord()->SetFloat(10000.0f, CGenMatVnRec::kColEModulus);
  });
  for (double length : lengths) {
    // Read anew for each length, before the insertion; the same row index then serves both the
    // inserted record and the length typed into it.
    const int rows = root->GetNodes()->GetRecordCount();
    Act(
        document, [&] { grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
    Act(document,
        [&] { grid.SetCellFloat(static_cast<float>(length), VNCF_USER_TYPED, nullptr, 0, rows - 1); });
  }
  // Waits until all lengths are entered, so that every span index up to the last exists.
  for (int i = 0; i < static_cast<int>(lengths.size()); ++i) root->ApplyStandardGeometryToSpan(i);
  CLastKBRec* loadCase = AddCase(document, "Nyttelast");
  Act(document, [&] {
    for (int i = 0; i < static_cast<int>(lengths.size()); ++i) {
      CVnRecordList* loads = loadCase->GetLoads();
      auto* load = static_cast<CEnkLastVnRec*>(
          loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kUniform, 0), 0, nullptr)));
      // One load per span, tied to its bar by pointer. Lengths {6000, 6000} with q 12.5 give two
      // loads of 12.5 on bars 0 and 1, all in one undo action.
      load->SetPointer(root->GetBars()->GetRecordAt(i), CEnkLastVnRec::kColSpan);
      load->SetFloat(static_cast<float>(q), CEnkLastVnRec::kColIntensity1);
    }
  });
  int n = 0;
  for (int type : combinationTypes) {
    // Names count from K1 in the order given: types {0, 2} give K1 of type 0 and K2 of type 2.
    const std::string name = "K" + std::to_string(++n);
    AddCombination(document, type, name.c_str(), loadCase);
  }
}
