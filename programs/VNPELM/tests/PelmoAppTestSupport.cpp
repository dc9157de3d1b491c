/*
 * Starts the real program for a test, puts documents into it and closes it again, so that tests
 * can work on live windows. Input travels two ways: the member and load-case helpers edit the
 * document's records directly, while the command and typing helpers send window messages and
 * simulated keys. The latter find their target by climbing from the document's views to its frame,
 * and they process pending events before they return, so the caller sees the settled state. The
 * program object is shared through m_app, which is empty between an end and the next start.
 */
#include "programs/VNPELM/tests/PelmoAppTestSupport.h"

#include <gtest/gtest.h>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/forms/VnFormView.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/View.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNPELM/app/VnPelmoDoc.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "programs/VNPELM/views/Pelmo3WaySplitter.h"
#include "programs/VNPELM/views/PelmoGridView.h"
#include "programs/VNPELM/views/TreGeometriView.h"
#include "programs/VNPELM/views/VnPelmoTreeCView.h"
#include "timber/checks/TreKapStavRec.h"
#include "timber/checks/TreKapTverrRec.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/TreGeomVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"

// The base class prepares the surroundings first and the program starts on them; TearDown undoes
// the two in the reverse order.
void PelmoAppTest::SetUp() {
  ProgramTest<kPelmoProgramName>::SetUp();
  StartPelmo();
}

void PelmoAppTest::TearDown() {
  EndPelmo();
  ProgramTest<kPelmoProgramName>::TearDown();
}

// A failed start returns from here with m_app still set, so that EndPelmo in TearDown can still
// end it. The command line has to be filled in before InitInstance runs.
void PelmoAppTest::StartPelmo(const std::string& document) {
  m_app = std::make_unique<TestedPelmo>();
  if (!document.empty()) m_app->m_lpCmdLine = document;
  ASSERT_TRUE(m_app->InitInstance());
  // The main window of a usual screen.
  if (CMainFrame* frame = m_app->Frame()) frame->SetWindowPos(nullptr, 0, 0, 1100, 820, SWP_NOZORDER);
  ProcessPendingEvents();
}

// May be called twice: a test that restarts the program ends it itself, and TearDown then finds
// m_app empty or ends the second run.
void PelmoAppTest::EndPelmo() {
  if (!m_app) return;
  if (CMainFrame* frame = m_app->Frame()) {
    // The documents close without asking; a table's closing question is
    // answered "Lukk tabellen.", any other dialog cancelled.
    if (CDocTemplate* main = m_app->GetMainDocTemplate()) {
      // This has to come before WM_CLOSE, because a document still marked as modified would ask
      // whether to save.
      for (CDocument* document : main->GetDocuments()) document->SetModifiedFlag(FALSE);
    }
    for (CDocument* table : m_app->GetTableDocuments()) table->SetModifiedFlag(FALSE);
    CScopedHook closing(&CDialog::SetModalHook, [](CDialog& dialog) {
      dialog.EndDialog(dialog.GetTemplateId() == 351 ? 21532 : IDCANCEL);
    });
    frame->SendMessage(WM_CLOSE);
  }
  ::EndProgram(*m_app);
  // The program object goes last, since the steps above still use it; the empty pointer marks the
  // program as ended.
  m_app.reset();
}

// Compares the number of documents before and after the command: with one open, two must be there
// afterwards, and the last in the list is taken as the new one. Any other count, a missing
// template or a document of another class gives null.
CVnPelmoDoc* PelmoAppTest::NewDocument() {
  CDocTemplate* main = m_app->GetMainDocTemplate();
  const size_t before = main ? main->GetDocuments().size() : 0;
  m_app->Frame()->SendMessage(WM_COMMAND, 57600, 0);
  ProcessPendingEvents();
  if (!main || main->GetDocuments().size() != before + 1) return nullptr;
  return dynamic_cast<CVnPelmoDoc*>(main->GetDocuments().back());
}

// A failed check leaves only this helper, so the caller goes on with a partly filled document
// unless it checks for the failure itself.
void PelmoAppTest::MakeSawnMember(CVnPelmoDoc* document, int loadClass, float my) {
  CPelmoAnalVnRec* root = document->GetPelmoRoot();
  MakeC24InClimateClass2(root);
  CVnProLibProfilDoc* table = m_app->OpenProfilTable(QV_STANDARD_TABLE);
  ASSERT_NE(table, nullptr);
  // Table dimensions are in metres and compared exactly. The f suffix matters: the double 0.198
  // differs from the float nearest to it and would match no row.
  CProLibProfil* section = FirstSawnSection(table, [](CVnRecord* row) {
    return row->GetFloat(C_Rekt_Tre_Profil::kColHeight) == 0.198f &&
           row->GetFloat(C_Rekt_Tre_Profil::kColWidth) == 0.048f;
  });
  ASSERT_NE(section, nullptr) << "48x198";
  ASSERT_TRUE(root->GetGeometry()->SelectProfil(section));
  SetLengths(root->GetMember());
  // The order is N, Mz, My, Vz, Vy, class: with the default my the case holds N -20, My 5 and Vz
  // 5, and zero for the other two.
  ASSERT_NE(AddLoadCase(root, {-20, 0, my, 5, 0, loadClass}), nullptr);
}

void PelmoAppTest::MakeC24InClimateClass2(CPelmoAnalVnRec* root) {
  using M = CTreMaterVnRec;
  // Both values are indexes and not the class numbers: climate class 2 has index 1.
  root->GetMaterial()->EditIntOrBool(2, VNCF_USER_EDIT, nullptr, M::kColStrengthClass);
  root->GetMaterial()->EditIntOrBool(1, VNCF_USER_EDIT, nullptr, M::kColClimateClass);
}

// The predicate sees a row before its class is checked, so it may rely on CVnRecord alone. A
// fitting row that is no CProLibProfil is passed over and the search goes on; a missing list gives
// null.
CProLibProfil* PelmoAppTest::FirstSawnSection(CVnProLibProfilDoc* table,
                                              const std::function<bool(CVnRecord*)>& fits) {
  CProLibProfilTabell* sawn = table->GetTableRoot()->FindTableListByPath("//STD/NOR/TIM/R/KSAW");
  for (int i = 0; sawn && i < sawn->GetRecordCount(); ++i) {
    CVnRecord* row = sawn->GetRecordAt(i);
    if (!fits(row)) continue;
    if (auto* section = dynamic_cast<CProLibProfil*>(row)) return section;
  }
  return nullptr;
}

// The comparison is strict, so a square section does not count as higher than wide.
bool PelmoAppTest::HigherThanWide(CVnRecord* row) {
  return row->GetFloat(C_Rekt_Tre_Profil::kColHeight) > row->GetFloat(C_Rekt_Tre_Profil::kColWidth);
}

// Lengths are in millimetres, unlike the section's metres. Whether each buckling check is switched
// on is left as the document has it.
void PelmoAppTest::SetLengths(CPelmStavElem* member) {
  member->EditFloat(3000, VNCF_USER_EDIT, nullptr, CStavVnElem::kColLength);
  member->EditFloat(3000, VNCF_USER_EDIT, nullptr, CTreStavVnElem::kColLengthY);
  member->EditFloat(1000, VNCF_USER_EDIT, nullptr, CTreStavVnElem::kColLengthZ);
  member->EditFloat(3000, VNCF_USER_EDIT, nullptr, CTreStavVnElem::kColLengthLt);
}

CTreKapTverrRec* PelmoAppTest::AddLoadCase(CPelmoAnalVnRec* root, const LoadCase& load) {
  CVnRecordList* cases = root->GetLoadCaseList();
  // The list is given no record and supplies one itself; the cast then tells whether it is of the
  // expected class.
  auto* forces = dynamic_cast<CTreKapTverrRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
  if (!forces) return nullptr;
  forces->SetForces(load.n, load.mz, load.my, load.vz, load.vy);
  // The load class belongs to the member capacity attached to the case, not to the case itself.
  forces->GetMemberCapacity()->EditIntOrBool(load.loadClass, VNCF_USER_EDIT, nullptr,
                                             CTreKapStavRec::kColLoadClass);
  return forces;
}

// Accepts null, so the result of NewDocument can be passed on unchecked. The first view with such
// a window among its parents decides; a document without views has no frame.
CPelmo3WaySplitter* PelmoAppTest::FrameOf(CVnPelmoDoc* document) const {
  if (!document) return nullptr;
  for (CView* view : document->GetViews()) {
    for (CWnd* w = view->GetParent(); w; w = w->GetParent()) {
      if (auto* frame = dynamic_cast<CPelmo3WaySplitter*>(w)) return frame;
    }
  }
  return nullptr;
}

CVnPelmoTreeCView* PelmoAppTest::TreeOf(CVnPelmoDoc* document) const {
  if (!document) return nullptr;
  for (CView* view : document->GetViews()) {
    if (auto* tree = dynamic_cast<CVnPelmoTreeCView*>(view)) return tree;
  }
  return nullptr;
}

void PelmoAppTest::Command(CVnPelmoDoc* document, UINT id) {
  CPelmo3WaySplitter* frame = FrameOf(document);
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, id, 0);
  ProcessPendingEvents();
}

// The result depends on what the upper pane shows at the moment: with another kind of view there
// it is null, which is why TypeInLoadCase switches to the load cases first.
CSpreadControl* PelmoAppTest::TopGrid(CVnPelmoDoc* document) const {
  CPelmo3WaySplitter* frame = FrameOf(document);
  auto* view = frame ? dynamic_cast<CPelmoGridView*>(frame->GetTopView()) : nullptr;
  return view ? view->GetGrid() : nullptr;
}

void PelmoAppTest::TypeInLoadCase(CVnPelmoDoc* document, int column, const std::string& text, UINT key) {
  Command(document, CPelmo3WaySplitter::kShowLoadCases);
  CSpreadControl* grid = TopGrid(document);
  ASSERT_NE(grid, nullptr);
  grid->SetFocus();
  // Row 1 is the first load case. Simulated text names no window, so the focus and the current
  // cell must be settled before the typing starts.
  grid->GoToCell(column, 1);
  ProcessPendingEvents();
  SimulateText(text);
  SimulateKey(key);
  ProcessPendingEvents();
}

void PelmoAppTest::TypeMy(CVnPelmoDoc* document, const std::string& text) {
  TypeInLoadCase(document, 2, text, VK_RETURN);
}

void PelmoAppTest::TypeOverField(CWnd* field, const std::string& text) {
  field->SetFocus();
  // Ctrl+A selects the old text, so the typed text replaces it instead of being added to it.
  SimulateKey('A', kSimControl);
  SimulateText(text);
  SimulateKey(VK_TAB);
  ProcessPendingEvents();
}

// True means that the item was found and the double click sent, not that the section was accepted;
// a test has to check the geometry for that.
bool PelmoAppTest::DoubleClickSection(CTreGeometriView* geometry, const std::string& name) {
  CTreGeomValgTreeCtrl* tree = geometry->GetTree();
  HTREEITEM item = FindTreeItem(tree, tree->GetRootItem(), name);
  if (!item) return false;
  tree->EnsureVisible(item);
  ProcessPendingEvents();
  CRect rect;
  // The rectangle is asked for after scrolling, as the item may have moved. TRUE limits it to the
  // label, so the centre falls on the text and not on empty space beside it.
  tree->GetItemRect(item, &rect, TRUE);
  SimulateDoubleClick(tree, rect.CenterPoint());
  ProcessPendingEvents();
  return true;
}

void PelmoAppTest::Grab(CWnd* window, const std::string& name) const { m_shots.Grab(window, name + ".png"); }

// Walks depth first and leaves out the text of the item itself. Children A and C, with B below A,
// give "A", "  B", "C": two spaces for each level.
std::vector<std::string> PelmoAppTest::Texts(const CTreeItemRef& item, int depth) {
  std::vector<std::string> texts;
  for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
    texts.push_back(std::string(static_cast<size_t>(2 * depth), ' ') + child.GetText());
    for (const std::string& below : Texts(child, depth + 1)) texts.push_back(below);
  }
  return texts;
}
