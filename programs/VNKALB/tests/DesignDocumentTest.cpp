// VNKALB tried as a new user would: File New asks for the calculation
// model (501), both kinds of document are made, saved and opened again; a
// design document written by the tests is opened at the start (its profiles
// checked once, after the tables), computed from dialog 506, shows its
// design results in the tree, and keeps them through saving and opening.
// The windows are grabbed to /tmp/h34.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/tests/DocumentFileBytes.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/base/StringTable.h"
#include "platform/gui/Button.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/dialogs/TreModelDlg.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/checks/TreKapStavResult.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

constexpr char kDesignProgramName[] = "VNKALB";
using DesignProgram = CRecordedProgram<CVnKalbroApp, CMainFrame>;

class DesignDocumentTest : public ProgramTest<kDesignProgramName> {
 protected:
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CFileDialog::SetResponder(nullptr);
    ProgramTest<kDesignProgramName>::TearDown();
  }

  static CVnKalbroDoc* ActiveDocument(DesignProgram& app) {
    CMDIChildWnd* child = app.Frame()->MDIGetActive();
    return child ? dynamic_cast<CVnKalbroDoc*>(child->GetActiveDocument()) : nullptr;
  }
  static void Click(CDialog& d, int id) {
    CWnd* control = d.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    SimulateClick(control, CPoint(3, 4));
    ProcessPendingEvents();
  }
  void Grab(CWnd* window, const std::string& name) const {
    CWindowImage image;
    ASSERT_TRUE(image.Grab(window));
    EXPECT_TRUE(m_shots.Save(image, name));
  }
  CViewShots m_shots;
  // File New with dialog 501 answered by the user's clicks and keys.
  void NewDocument(DesignProgram& app, const std::function<void(CTreModelDlg&)>& answer) {
    CDialog::SetModalHook([&](CDialog& d) {
      auto* model = dynamic_cast<CTreModelDlg*>(&d);
      ASSERT_NE(model, nullptr) << d.GetTemplateId();
      answer(*model);
    });
    app.Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    CDialog::SetModalHook(nullptr);
    ProcessPendingEvents();
  }
  // The beam of the run tests in the document: two spans of 6 m, GL32h
  // with the profile, 10 kN/m of class C, one ultimate combination.
  static void BuildBeam(CVnKalbroDoc* document, CProLibProfil* profile) {
    CKalbroModelBuilder model;
    model.SetDocument(document);
    model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    CTreGeomKBRec* section = model.AddSection(30, profile);
    model.MakeBeam({6000.0, 6000.0}, section);
    model.AddCombination(0, model.AddUniformCase(3, 10.0), 1.0, 1.0);
    model.SetLateralCheck(FALSE);
  }
  // File New of a design (the "Kalbro" model) in the program with that beam
  // on the standard glulam 115 x 450; none when it could not be made.
  static CVnKalbroDoc* NewStandardDesign(DesignProgram& app) {
    app.Frame()->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
    CVnKalbroDoc* document = ActiveDocument(app);
    CProLibProfil* profile = StandardProfil(app, "//STD/NOR/TIM/R/GLUE", "115x450");
    if (!document || !profile) return nullptr;
    BuildBeam(document, profile);
    return document;
  }
  static CLodvieTreeControlView* TreeOf(CDocument* document) {
    for (CView* view : document->GetViews())
      if (auto* tree = dynamic_cast<CLodvieTreeControlView*>(view)) return tree;
    return nullptr;
  }
};

TEST_F(DesignDocumentTest, FileNewMakesBothKindsThroughTheModelQuestionAndTheySaveAndOpen) {
  const std::string design = Root() + "/kalbro.vnf";
  const std::string statics = Root() + "/lodvik.vnf";
  {
    DesignProgram app;
    ASSERT_TRUE(app.InitInstance());
    app.Frame()->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
    // Avbryt makes nothing and keeps the model.
    NewDocument(app, [](CTreModelDlg& d) { Click(d, IDCANCEL); });
    EXPECT_EQ(app.Frame()->MDIGetActive(), nullptr);
    EXPECT_EQ(app.GetModelType(), 0);

    // "&Kalbro" clicked shows its title; the user types another.
    NewDocument(app, [&](CTreModelDlg& d) {
      EXPECT_EQ(d.GetCheckedRadioButton(2154, 2155), 2154) << "preset by the model";
      EXPECT_EQ(d.GetDlgItemText(23222), "Statikk for kontinuerlig bjelke");
      Click(d, 2155);
      EXPECT_EQ(d.GetDlgItemText(23222), "Dimensjonering av kalbro");
      Grab(&d, "dialog-501.png");
      d.SetDlgItemText(23222, "");
      SimulateTextInto(d.GetDlgItem(23222), "Bru over bekken");
      Click(d, IDOK);
    });
    CVnKalbroDoc* document = ActiveDocument(app);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetKalbroRoot()->GetBeamKind(), 4);
    EXPECT_EQ(document->GetModelTitle(), "Bru over bekken");
    EXPECT_EQ(app.GetModelType(), 4);
    app.OnIdle(0);
    Grab(app.Frame(), "design-document.png");
    EXPECT_TRUE(document->OnSaveDocument(design.c_str()));
    app.Frame()->MDIGetActive()->SendMessage(WM_CLOSE);

    // The next File New is preset to the design model; "&Lodvik" gives the
    // statics document.
    NewDocument(app, [&](CTreModelDlg& d) {
      EXPECT_EQ(d.GetCheckedRadioButton(2154, 2155), 2155);
      Click(d, 2154);
      Click(d, IDOK);
    });
    document = ActiveDocument(app);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetKalbroRoot()->GetBeamKind(), 0);
    EXPECT_EQ(document->GetModelTitle(), "Statikk for kontinuerlig bjelke");
    EXPECT_TRUE(document->OnSaveDocument(statics.c_str()));
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    EndProgram(app);
  }
  for (const auto& [path, kind] : {std::pair{design, 4}, std::pair{statics, 0}}) {
    SCOPED_TRACE(path);
    DesignProgram app;
    app.m_lpCmdLine = path;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    CVnKalbroDoc* document = ActiveDocument(app);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetKalbroRoot()->GetBeamKind(), kind);
    // 31004 is checked exactly while a design document is active.
    CommandState state;
    state.m_nID = CVnKalbroApp::kModelKalbroCommand;
    state.DoUpdate(&app, FALSE);
    EXPECT_EQ(state.enabled, 1);
    EXPECT_EQ(state.check, kind == 4 ? 1 : 0);
    EndProgram(app);
  }
}

// Runs the calculation command of the active window; the hook sees dialog
// 506 and answers it as the user would.
void Calculate(DesignProgram& app, const std::function<void(CKalbrBerDial&)>& answer) {
  CDialog::SetModalHook([&](CDialog& d) {
    auto* dialog = dynamic_cast<CKalbrBerDial*>(&d);
    ASSERT_NE(dialog, nullptr) << d.GetTemplateId();
    d.SendMessage(WM_PAINT, 0, 0);
    answer(*dialog);
  });
  app.Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
}

BOOL Checked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) != 0; }
BOOL Enabled(CDialog& d, int id) { return d.GetDlgItem(id) && d.GetDlgItem(id)->IsWindowEnabled(); }

// A design document written by the tests (sections of the standard table)
// opens at the start without a question, is computed from dialog 506,
// shows its design results in the tree, and keeps them through saving and
// opening, saving to the same bytes again.
TEST_F(DesignDocumentTest, ADesignDocumentWrittenByTheTestsIsComputedFromTheCalculationDialog) {
  const std::string path = Root() + "/bjelke.vnf";
  {
    DesignProgram app;
    ASSERT_TRUE(app.InitInstance());
    CVnKalbroDoc* document = NewStandardDesign(app);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->OnSaveDocument(path.c_str()));
    EndProgram(app);
  }
  const std::string computed = Root() + "/beregnet.vnf";
  float expected = 0.0f;
  {
    DesignProgram app;
    app.m_lpCmdLine = path;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.messages.empty()) << "nothing is asked: " << app.messages.front();
    app.Frame()->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER);
    CVnKalbroDoc* document = ActiveDocument(app);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->CheckUsedProfiles());

    // Avbryt changes nothing, whatever was clicked.
    Calculate(app, [&](CKalbrBerDial& d) {
      EXPECT_FALSE(Checked(d, 3172));
      EXPECT_FALSE(Enabled(d, 3184)) << "sizing waits for the design";
      Click(d, 3172);
      EXPECT_TRUE(Enabled(d, 3184));
      Click(d, 3184);
      Click(d, IDCANCEL);
    });
    CKalbrBerRec* calculation = dynamic_cast<CKalbrBerRec*>(
        document->GetKalbroRoot()->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
    ASSERT_NE(calculation, nullptr);
    EXPECT_FALSE(calculation->GetInt(CKalbrBerRec::kColDesign));
    EXPECT_FALSE(calculation->GetInt(CKalbrBerRec::kColSizing));
    EXPECT_EQ(document->GetCalcFlags(), 0u);

    Calculate(app, [&](CKalbrBerDial& d) {
      Click(d, 1668);  // no deflections: the beam has no serviceability combination
      Click(d, 3172);
      Grab(&d, "dialog-506.png");
      Click(d, IDOK);
    });
    EXPECT_EQ(document->GetCalcFlags(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
    Calculate(app, [&](CKalbrBerDial& d) {
      EXPECT_TRUE(Checked(d, 3172));
      EXPECT_TRUE(Enabled(d, 3184));
      Click(d, IDCANCEL);
    });

    CLodvieTreeControlView* tree = TreeOf(document);
    ASSERT_NE(tree, nullptr);
    CTreeItemRef utilisations = FindTreeItem(tree->GetRootItemRef(), "Utnyttelser");
    ASSERT_FALSE(utilisations.IsNull());
    EXPECT_EQ(utilisations.GetObject(), document->GetUtilisationLink());
    // The design pages: one child per ultimate combination.
    CTreeItemRef single = utilisations.GetNextSibling();
    ASSERT_FALSE(single.IsNull());
    EXPECT_EQ(single.GetText(), "Enkeltkombinasjoner");
    EXPECT_FALSE(single.GetChild().IsNull());
    Grab(app.Frame(), "computed-document.png");

    CKalbroModelBuilder model;
    model.SetDocument(document);
    const float utilisation = model.MemberMaxima(0)->GetFloat(CTreKapStavResult::kColShear);
    EXPECT_GT(utilisation, 0.3f);
    EXPECT_TRUE(document->OnSaveDocument(computed.c_str()));
    EndProgram(app);
    expected = utilisation;
  }
  {
    CKalbroModelBuilder model;
    DesignProgram again;
    again.m_lpCmdLine = computed;
    ASSERT_TRUE(again.InitInstance());
    EXPECT_TRUE(again.messages.empty()) << again.messages.front();
    CVnKalbroDoc* reopened = ActiveDocument(again);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetCalcFlags(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
    model.SetDocument(reopened);
    ASSERT_NE(model.MemberMaxima(0), nullptr);
    EXPECT_EQ(model.MemberMaxima(0)->GetFloat(CTreKapStavResult::kColShear), expected);
    EXPECT_FALSE(FindTreeItem(TreeOf(reopened)->GetRootItemRef(), "Utnyttelser").IsNull());
    const std::string resaved = Root() + "/igjen.vnf";
    EXPECT_TRUE(reopened->OnSaveDocument(resaved.c_str()));
    EXPECT_EQ(WithoutSaveStamp(ReadFileBytes(resaved), *reopened),
              WithoutSaveStamp(ReadFileBytes(computed), *reopened));

    // Design results gone with the statics still valid: the branch is built
    // anew without "Utnyttelser", and the link goes.
    reopened->SetCalcFlags(BeamCalcFlags::kStaticsDone);
    reopened->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
    EXPECT_TRUE(FindTreeItem(TreeOf(reopened)->GetRootItemRef(), "Utnyttelser").IsNull());
    EXPECT_FALSE(FindTreeItem(TreeOf(reopened)->GetRootItemRef(), "Statikkresultater").IsNull());
    EXPECT_EQ(reopened->GetUtilisationLink(), nullptr);
    reopened->SetCalcFlags(BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
    reopened->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
    EXPECT_FALSE(FindTreeItem(TreeOf(reopened)->GetRootItemRef(), "Utnyttelser").IsNull())
        << "undo brings it back";

    // An edit takes the results away: no branch and no stale link.
    reopened->SendMessageToViews(VNM_BEGINCHANGE, 0, 0);
    model.Act([&] { model.Span(0)->EditFloat(5000.0f, VNCF_USER_TYPED, nullptr, CStavVnElem::kColLength); });
    reopened->SendMessageToViews(VNM_ENDCHANGE, 0, 0);
    ProcessPendingEvents();
    EXPECT_EQ(reopened->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);
    EXPECT_TRUE(FindTreeItem(TreeOf(reopened)->GetRootItemRef(), "Utnyttelser").IsNull());
    EXPECT_EQ(reopened->GetUtilisationLink(), nullptr);
    EndProgram(again);
  }
}

// A design document whose file holds a load too large for the results to
// hold its effects (3e38 kN/m, which no table cell takes): computed from
// dialog 506, the input check names the load before the run, which then
// fails as after any refused input; nothing is computed.
TEST_F(DesignDocumentTest, ALoadBeyondTheSolutionsRangeInTheFileIsNamedBeforeTheRun) {
  const std::string path = Root() + "/stor-last.vnf";
  {
    DesignProgram app;
    ASSERT_TRUE(app.InitInstance());
    CVnKalbroDoc* document = NewStandardDesign(app);
    ASSERT_NE(document, nullptr);
    auto* loadCase = static_cast<CLastKBRec*>(document->GetKalbroRoot()->GetLoadCases()->GetRecordAt(0));
    loadCase->GetLoads()->GetRecordAt(1)->SetFloat(3.0e38f, CEnkLastVnRec::kColIntensity1);
    EXPECT_TRUE(document->OnSaveDocument(path.c_str()));
    EndProgram(app);
  }
  DesignProgram app;
  app.m_lpCmdLine = path;
  ASSERT_TRUE(app.InitInstance());
  ASSERT_TRUE(app.messages.empty()) << app.messages.front();
  CVnKalbroDoc* document = ActiveDocument(app);
  ASSERT_NE(document, nullptr);
  Calculate(app, [&](CKalbrBerDial& d) {
    Click(d, 1668);  // no deflections: the beam has no serviceability combination
    Click(d, 3172);
    Click(d, IDOK);
  });
  EXPECT_EQ(app.messages,
            (std::vector<std::string>{"Last nr. 2 (Jevn last) i lasttilfelle «Last» har intensitet "
                                      "3e+38. Lasten er for stor til at bjelken kan beregnes.",
                                      LoadString(5173)}));
  EXPECT_EQ(document->GetCalcFlags(), 0u);
  EndProgram(app);
}

// A design document with a section that no open table holds asks once at
// the start whether to look for another table.
TEST_F(DesignDocumentTest, ASectionInNoOpenTableIsAskedAboutOnceAtTheStart) {
  const std::string path = Root() + "/egen.vnf";
  {
    DesignProgram app;
    ASSERT_TRUE(app.InitInstance());
    app.Frame()->SendMessage(WM_COMMAND, CVnKalbroApp::kModelKalbroCommand, 0);
    CVnKalbroDoc* document = ActiveDocument(app);
    ASSERT_NE(document, nullptr);
    CTableTestDocument ownTable;
    C_Rekt_Tre_Profil* own = ownTable.AddProfil("//OPS/NOR/TIM/R/GLUE", "117x451", 0.451f, 0.117f);
    ASSERT_NE(own, nullptr);
    BuildBeam(document, own);
    EXPECT_TRUE(document->OnSaveDocument(path.c_str()));
    EndProgram(app);
  }
  // The question answered with its default (look for a table), and the
  // file dialog that follows cancelled.
  int fileDialogs = 0;
  CFileDialog::SetResponder([&fileDialogs](CFileDialog&) {
    ++fileDialogs;
    return IDCANCEL;
  });
  DesignProgram app;
  app.m_lpCmdLine = path;
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(std::count(app.messages.begin(), app.messages.end(), LoadString(22402)), 1);
  EXPECT_EQ(fileDialogs, 1);
  EndProgram(app);
}

// The schema of a stored document from the program version that wrote it,
// compared byte by byte with "6.1.3" and "6.1.7".
TEST_F(DesignDocumentTest, TheFileVersionSchemaFollowsTheProgramVersion) {
  DesignProgram app;
  const std::pair<const char*, int> cases[] = {{"6.1.2", 2}, {"6.1.3", 3}, {"6.1.5", 6},  {"6.1.7", 4},
                                               {"6.1.8", 5}, {"5.9", 2},   {"6.1.30", 6}, {"7", 5}};
  for (const auto& [version, schema] : cases) EXPECT_EQ(app.GetFileVersionSchema(version), schema) << version;
}

}  // namespace
