// The document window of the timber beam program as a user meets it: its
// panes, "&Dimensjonering" (31003), the design pages of the combinations in
// the tree, and the printout-contents dialog (26001) with its timber
// choices. The window and the dialog are grabbed to /tmp/h34.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/DimTreKombItemNode.h"
#include "programs/VNKALB/app/Kalbro3WaySplitter.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/app/VnKalbroTreeCView.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/dialogs/KalbrUtsDial.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbrUtsRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/KombValgKalbRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace document_window {

constexpr char kProgramName[] = "VNKALB";
using Program = CRecordedProgram<CVnKalbroApp, CMainFrame>;

std::vector<std::string> ChildTexts(const CTreeItemRef& item) {
  std::vector<std::string> texts;
  for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling())
    texts.push_back(child.GetText());
  return texts;
}

class DocumentWindowTest : public ProgramTest<kProgramName> {
 protected:
  void SetUp() override {
    ProgramTest<kProgramName>::SetUp();
    m_program = std::make_unique<Program>();
    ASSERT_TRUE(App().InitInstance());
    App().Frame()->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
  }
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    if (m_program) EndProgram(*m_program);
    m_program.reset();
    ProgramTest<kProgramName>::TearDown();
  }

  // A new document of the model through the model commands.
  CVnKalbroDoc* NewDocument(UINT modelCommand) {
    App().Frame()->SendMessage(WM_COMMAND, modelCommand, 0);
    ProcessPendingEvents();
    CMDIChildWnd* child = App().Frame()->MDIGetActive();
    return child ? dynamic_cast<CVnKalbroDoc*>(child->GetActiveDocument()) : nullptr;
  }
  CKalbro3WaySplitter* Window() { return dynamic_cast<CKalbro3WaySplitter*>(App().Frame()->MDIGetActive()); }
  CProLibProfil* StandardProfil(const char* path, const char* name) {
    return ::StandardProfil(App(), path, name);
  }
  // Two spans of 6 m of GL32h 115 x 450, 10 kN/m of class C; the ultimate
  // combination "Brudd 1" and the serviceability combination "Bruk 1".
  void BuildBeam(CVnKalbroDoc* document) {
    m_model.SetDocument(document);
    CProLibProfil* profile = StandardProfil("//STD/NOR/TIM/R/GLUE", "115x450");
    ASSERT_NE(profile, nullptr);
    m_model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    m_model.MakeBeam({6000.0, 6000.0}, m_model.AddSection(30, profile));
    CLastKBRec* snow = m_model.AddUniformCase(3, 10.0);
    m_uls = m_model.AddCombination(0, snow, 1.0, 1.0);
    m_sls = m_model.AddCombination(1, snow, 1.0, 1.0);
    m_model.Act([&] {
      m_uls->EditString("Brudd 1", 0, nullptr, CKombVnRec::kColName);
      m_sls->EditString("Bruk 1", 0, nullptr, CKombVnRec::kColName);
    });
  }
  // Beregning with the design on, as the user answers dialog 506.
  void CalculateDesign() {
    CDialog::SetModalHook([&](CDialog& d) {
      ASSERT_NE(dynamic_cast<CKalbrBerDial*>(&d), nullptr);
      if (!d.IsDlgButtonChecked(3172)) SimulateClick(d.GetDlgItem(3172), CPoint(3, 4));
      if (d.IsDlgButtonChecked(1668)) SimulateClick(d.GetDlgItem(1668), CPoint(3, 4));
      SimulateClick(d.GetDlgItem(IDOK), CPoint(3, 4));
      ProcessPendingEvents();
    });
    App().Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
  }
  CommandState DesignCommand() {
    CommandState state;
    state.m_nID = CKalbro3WaySplitter::kShowDesign;
    state.DoUpdate(Window(), FALSE);
    return state;
  }
  void Grab(CWnd* window, const std::string& name) const {
    CWindowImage image;
    ASSERT_TRUE(image.Grab(window));
    EXPECT_TRUE(m_shots.Save(image, name));
  }
  CViewShots m_shots;

  // Made once the test's settings and program folder are in place.
  std::unique_ptr<Program> m_program;
  Program& App() { return *m_program; }
  CKalbroModelBuilder m_model;
  CKombKalbrRec* m_uls = nullptr;
  CKombKalbrRec* m_sls = nullptr;
};

// The window of a design document: tree left, table above, graphic below;
// "&Dimensjonering" acts only while the tree shows the design results, and
// then selects "Utnyttelser". Only the ultimate combination has design
// pages, and when the design results go no link stays behind.
TEST_F(DocumentWindowTest, TheDesignCommandShowsTheUtilisationsOfAComputedDesign) {
  CVnKalbroDoc* document = NewDocument(CVnKalbroApp::kModelKalbroCommand);
  ASSERT_NE(document, nullptr);
  CKalbro3WaySplitter* window = Window();
  ASSERT_NE(window, nullptr) << "the design document's window";
  EXPECT_NE(dynamic_cast<CVnKalbroTreeCView*>(window->GetTreeView()), nullptr);
  EXPECT_NE(window->GetTopView(), nullptr);
  EXPECT_TRUE(window->GetBottomView() || window->GetBottomFrame()) << "the lower pane";
  EXPECT_EQ(DesignCommand().enabled, 0) << "nothing computed";

  BuildBeam(document);
  CalculateDesign();
  ASSERT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  CommandState before = DesignCommand();
  EXPECT_EQ(before.enabled, 1);
  EXPECT_EQ(before.check, 0);
  window->SendMessage(WM_COMMAND, CKalbro3WaySplitter::kShowDesign, 0);
  ProcessPendingEvents();
  CTreeViewEx* tree = window->GetTreeView();
  CTreeItemRef utilisations = FindTreeItem(tree->GetRootItemRef(), "Utnyttelser");
  ASSERT_FALSE(utilisations.IsNull());
  EXPECT_EQ(utilisations.GetObject(), document->GetUtilisationLink());
  if (document->GetUtilisationLink()->GetViewClass()) {
    EXPECT_EQ(tree->GetSelectedItemRef().GetObject(), document->GetUtilisationLink());
    EXPECT_EQ(DesignCommand().check, 1);
  } else {
    // Without the program's result views the item shows nothing of its
    // own, and the tree passes over it to the design pages below.
    EXPECT_EQ(tree->GetSelectedItemRef(), utilisations.GetNextSibling());
  }
  EXPECT_NE(window->GetTopView(), nullptr);
  App().OnIdle(0);
  Grab(App().Frame(), "document-window.png");

  // "Enkeltkombinasjoner" beside "Utnyttelser": the ultimate combination
  // with its two pages; the serviceability combination has none.
  CTreeItemRef single = utilisations.GetNextSibling();
  ASSERT_EQ(single.GetText(), "Enkeltkombinasjoner");
  EXPECT_EQ(ChildTexts(single), std::vector<std::string>{"Brudd 1"});
  CTreeItemRef uls = single.GetChild();
  EXPECT_NE(dynamic_cast<CDimTreKombItemNode*>(uls.GetNode()), nullptr);
  EXPECT_EQ(ChildTexts(uls), (std::vector<std::string>{"Detaljer", "Dimensjonerende fastheter"}));
  EXPECT_EQ(uls.GetChild().GetObject(), m_uls->GetChangeView(CKombKalbrRec::kDetailsPage, TRUE));
  EXPECT_EQ(uls.GetChild().GetNextSibling().GetObject(),
            m_uls->GetChangeView(CKombKalbrRec::kStrengthsPage, TRUE));
  EXPECT_EQ(m_sls->GetChangeView(CKombKalbrRec::kUtilisationPage, TRUE), nullptr);
  EXPECT_EQ(m_sls->GetChangeView(CKombKalbrRec::kDetailsPage, FALSE), nullptr);

  // A double click toggles the check mark of an item that carries one and
  // gives none to an item without.
  auto doubleClick = [&](const CTreeItemRef& item) {
    RECT r{};
    ASSERT_TRUE(tree->GetItemRect(item.GetHandle(), &r, TRUE));
    SimulateDoubleClick(tree, CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    ProcessPendingEvents();
  };
  ASSERT_TRUE(single.GetCheck());
  doubleClick(single);
  EXPECT_FALSE(single.GetCheck());
  doubleClick(single);
  EXPECT_TRUE(single.GetCheck());
  CTreeItemRef material = FindTreeItem(tree->GetRootItemRef(), "Materialdata");
  ASSERT_FALSE(material.IsNull());
  doubleClick(material);
  EXPECT_EQ(tree->GetItemState(material.GetHandle(), TVIS_STATEIMAGEMASK), 0u);

  // An edit takes the design results away: the branch goes, and with it
  // every design link of the combination.
  m_model.Act(
      [&] { m_model.Span(0)->EditFloat(5000.0f, VNCF_USER_TYPED, nullptr, CStavVnElem::kColLength); });
  document->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
  ProcessPendingEvents();
  ASSERT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);
  EXPECT_TRUE(FindTreeItem(tree->GetRootItemRef(), "Utnyttelser").IsNull());
  EXPECT_TRUE(FindTreeItem(tree->GetRootItemRef(), "Detaljer").IsNull());
  for (int page :
       {CKombKalbrRec::kUtilisationPage, CKombKalbrRec::kDetailsPage, CKombKalbrRec::kStrengthsPage})
    EXPECT_EQ(m_uls->GetChangeView(page, TRUE), nullptr) << "no stale link at " << page;
  EXPECT_EQ(DesignCommand().enabled, 0);

  // Computed again, the pages come back once.
  CalculateDesign();
  single = FindTreeItem(tree->GetRootItemRef(), "Utnyttelser").GetNextSibling();
  ASSERT_EQ(single.GetText(), "Enkeltkombinasjoner");
  EXPECT_EQ(ChildTexts(single.GetChild()),
            (std::vector<std::string>{"Detaljer", "Dimensjonerende fastheter"}));
}

// A statics document has no design: the command stays disabled and the
// printout-contents dialog has no timber choices.
TEST_F(DocumentWindowTest, AStaticsDocumentHasNoDesignCommandNorTimberChoices) {
  CVnKalbroDoc* document = NewDocument(CBjelkeApp::kModelStaticsCommand);
  ASSERT_NE(document, nullptr);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(document->GetKalbroRoot()->GetBeamKind(), 0);
  EXPECT_EQ(DesignCommand().enabled, 0);
  std::vector<std::string> firstLevel;
  CDialog::SetModalHook([&](CDialog& d) {
    auto* dialog = dynamic_cast<CKalbrUtsDial*>(&d);
    ASSERT_NE(dialog, nullptr);
    for (CTreeItemRef item = CTreeItemRef::Root(dialog->GetTree()); !item.IsNull();
         item = item.GetNextSibling())
      firstLevel.push_back(item.GetText());
    d.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  document->OnCmdMsg(CBjelkeDocument::kPrintContentsCommand, CN_COMMAND, nullptr, nullptr);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(firstLevel, std::vector<std::string>{"Kontinuerlig bjelke"});
}

// Dialog 26001 of a design document: "Utnyttelser" at the end of the first
// level, one "Kombinasjon:" per ultimate combination with its three pages;
// OK stores the checks as one undo step, Avbryt changes nothing.
TEST_F(DocumentWindowTest, ThePrintoutContentsDialogStoresTheTimberChoices) {
  CVnKalbroDoc* document = NewDocument(CVnKalbroApp::kModelKalbroCommand);
  ASSERT_NE(document, nullptr);
  BuildBeam(document);
  CKalbroVnRec* root = document->GetKalbroRoot();
  auto* printout = dynamic_cast<CKalbrUtsRec*>(root->GetPrintoutRecord());
  ASSERT_NE(printout, nullptr);
  ASSERT_EQ(printout->GetCombinationRows()->GetRecordCount(), 2);
  auto* ulsChoice = dynamic_cast<CKombValgKalbRec*>(printout->GetCombinationRows()->GetRecordAt(0));
  ASSERT_NE(ulsChoice, nullptr);
  ASSERT_EQ(ulsChoice->GetCombination(), m_uls);
  EXPECT_TRUE(printout->GetInt(CKalbrUtsRec::kColMaxUtilisations)) << "checked in a new document";

  // What the user checks or clears in the tree, by item text under a parent.
  struct Change {
    const char* parent;
    const char* item;
    BOOL check;
  };
  auto run = [&](const std::vector<Change>& changes, int button, const char* picture) {
    CDialog::SetModalHook([&](CDialog& d) {
      auto* dialog = dynamic_cast<CKalbrUtsDial*>(&d);
      ASSERT_NE(dialog, nullptr);
      CTreeItemRef first = CTreeItemRef::Root(dialog->GetTree());
      CTreeItemRef last = first;
      while (!last.GetNextSibling().IsNull()) last = last.GetNextSibling();
      EXPECT_EQ(last.GetText(), "Utnyttelser") << "at the end of the first level";
      EXPECT_EQ(ChildTexts(last), std::vector<std::string>{"Kombinasjon: Brudd 1"});
      EXPECT_EQ(ChildTexts(last.GetChild()),
                (std::vector<std::string>{"Kurver for utnyttelse", "Detaljer", "Dimensjonerende fastheter"}));
      for (const Change& change : changes) {
        CTreeItemRef parent = FindTreeItem(last, change.parent);
        CTreeItemRef item =
            std::string(change.parent) == change.item ? parent : FindTreeItem(parent, change.item);
        ASSERT_FALSE(item.IsNull()) << change.item;
        item.SetCheck(change.check);
      }
      if (picture) Grab(&d, picture);
      d.SendMessage(WM_COMMAND, static_cast<WPARAM>(button), 0);
    });
    document->OnCmdMsg(CBjelkeDocument::kPrintContentsCommand, CN_COMMAND, nullptr, nullptr);
    CDialog::SetModalHook(nullptr);
  };

  const int steps = document->GetUndoList()->GetUndoCount();
  const std::vector<Change> choices = {{"Utnyttelser", "Utnyttelser", FALSE},
                                       {"Utnyttelser", "Kombinasjon: Brudd 1", TRUE},
                                       {"Kombinasjon: Brudd 1", "Kurver for utnyttelse", FALSE},
                                       {"Kombinasjon: Brudd 1", "Detaljer", TRUE},
                                       {"Kombinasjon: Brudd 1", "Dimensjonerende fastheter", TRUE}};
  run(choices, IDCANCEL, nullptr);
  EXPECT_TRUE(printout->GetInt(CKalbrUtsRec::kColMaxUtilisations)) << "Avbryt";
  for (int column = CKombValgKalbRec::kColUtilisations; column <= CKombValgKalbRec::kColStrengths; ++column)
    EXPECT_FALSE(ulsChoice->GetInt(column)) << column;
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps);

  run(choices, IDOK, "dialog-26001.png");
  EXPECT_FALSE(printout->GetInt(CKalbrUtsRec::kColMaxUtilisations));
  EXPECT_TRUE(ulsChoice->GetInt(CKombValgKalbRec::kColUtilisations));
  EXPECT_FALSE(ulsChoice->GetInt(CKombValgKalbRec::kColDiagrams));
  EXPECT_TRUE(ulsChoice->GetInt(CKombValgKalbRec::kColDetails));
  EXPECT_TRUE(ulsChoice->GetInt(CKombValgKalbRec::kColStrengths));
  EXPECT_EQ(document->GetUndoList()->GetUndoCount(), steps + 1);
  document->OnEditUndo();
  EXPECT_TRUE(printout->GetInt(CKalbrUtsRec::kColMaxUtilisations));
  EXPECT_FALSE(ulsChoice->GetInt(CKombValgKalbRec::kColDetails));
}

}  // namespace document_window
