// VNKALB's timber design tried as a new user would, with a fresh settings
// folder and Norwegian number settings: a "Kalbro" document made through
// File New, GL32h in climate class 2, a glulam section of the standard table
// chosen by a double click, three spans of 6000 mm added with "Nytt felt"
// and their lengths typed, three load cases and the NS 3490 combinations generated through
// dialog 180; calculated with the timber design (too small: over the limit,
// 22413 once, four utilisation diagrams), then with automatic sizing; saved,
// closed and opened again with its results; printed to PDF with the first
// ultimate combination's design pages. Bad input: a cut-off file opens
// nothing, sawn material with a glulam section stops the calculation.
// The main window is grabbed at each step into the test's own temporary
// folder (removed with it), or into the folder QV_VIEW_SHOTS names.
//
// The hand values are in GlulamBeamByHand.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/app/BjelkeDocument.h"
#include "beam/ui/dialogs/KombGenererDial.h"
#include "beam/ui/dialogs/LodvUtsDial.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/views/BeamResultSpreadControl.h"
#include "beam/ui/views/FeltKreftKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/KombinasjonerKBListView.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "beam/ui/views/NodeListControlFeltKreft.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/VnAppContext.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/TreeItemRef.h"
#include "framework/data/tests/DocumentFileBytes.h"
#include "framework/output/PrintStreamFormat.h"
#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrintRecord.h"
#include "framework/output/VnPrintStreamReader.h"
#include "framework/output/ZebReportSetup.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/TreeItemSupport.h"
#include "platform/base/Places.h"
#include "platform/base/StringTable.h"
#include "platform/base/WinIniProfile.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/TreeCtrl.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowImage.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/dialogs/KalbrUtsDial.h"
#include "programs/VNKALB/dialogs/TreModelDlg.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/results/KalbrResultGrafView.h"
#include "programs/VNKALB/results/TResKalbSnittView.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/acceptance/GlulamBeamByHand.h"
#include "programs/VNKALB/views/KalbrMaterView.h"
#include "programs/VNKALB/views/KnuteOpplKalbAlfaView.h"
#include "programs/VNKALB/views/LastKalbAlfaView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

using namespace kalbro_user;
using namespace glulam_by_hand;

constexpr char kNewDesignProgram[] = "VNKALB";
using NewDesignKalbro = CRecordedProgram<CVnKalbroApp, CMainFrame>;

// The standard table's glulam sections.
constexpr char kNewUserGlulamTable[] = "//STD/NOR/TIM/R/GLUE";

class NewUserDesignTest : public ProgramTest<kNewDesignProgram> {
 protected:
  void SetUp() override {
    ProgramTest<kNewDesignProgram>::SetUp();
    s_shots = &m_shots;
    // Norwegian number settings in the fresh settings folder, whatever the
    // machine's locale: a decimal comma.
    ASSERT_TRUE(EnsureSettingsDirectory());
    std::ofstream(GetWindowsProfilePath()) << "[Intl]\nsDecimal=,\n";
  }
  void TearDown() override {
    CDialog::SetModalHook(nullptr);
    CPrintDialog::SetResponder(nullptr);
    CFileDialog::SetResponder(nullptr);
    s_shots = nullptr;
    ProgramTest<kNewDesignProgram>::TearDown();
  }

  static void ClickItem(CWnd* dialog, int id) {
    CWnd* control = dialog->GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    SimulateClick(control, CPoint(3, 4));
    ProcessPendingEvents();
  }
  static void TypeIntoEdit(CWnd* form, int id, const std::string& text) {
    CWnd* edit = form->GetDlgItem(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->SetFocus();
    Key('A', kSimControl);
    SimulateText(text);
    Key(VK_TAB);
  }
  // A drop-down list stepped with the arrow keys to the item, as a user
  // without a mouse does.
  static void ChooseByKeys(CWnd* form, int id, const std::string& text) {
    auto* combo = dynamic_cast<CComboBox*>(form->GetDlgItem(id));
    ASSERT_NE(combo, nullptr) << id;
    combo->SetFocus();
    ProcessPendingEvents();
    const int wanted = combo->FindStringExact(-1, text.c_str());
    ASSERT_GE(wanted, 0) << text;
    for (int i = 0; i < 12 && combo->GetCurSel() != wanted; ++i)
      Key(combo->GetCurSel() < wanted ? VK_DOWN : VK_UP);
    ASSERT_EQ(combo->GetCurSel(), wanted) << text;
    Key(VK_TAB);
  }
  // A new name typed into the tree's label that the new-item command opened.
  static void Name(CLodvieTreeControlView* tree, const std::string& name) {
    CEdit* edit = tree->GetEditControl();
    ASSERT_NE(edit, nullptr) << "the new item's name is open for typing";
    edit->SetFocus();
    Key('A', kSimControl);
    SimulateText(name);
    Key(VK_RETURN);
  }
  // A span added with "Nytt felt" from the Rediger menu, its length typed
  // where the command leaves it (the new span's length in the main
  // geometry).
  static void NewSpan(NewDesignKalbro& app, CLodvi3WaySplitter* frame, const std::string& length) {
    Command(app.Frame(), CLodvieTreeControlView::kNewSpan);
    auto* geometry = Upper<CKnuteOpplKalbAlfaView>(frame);
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(GetFocusWindow(), geometry->GetSpanGrid());
    SimulateText(length);
    Key(VK_TAB);
  }
  // The window grabbed to a picture; every text in it shows whole.
  static void Shot(CWnd* window, const std::string& name) { s_shots->Grab(window, name); }
  // The pictures of the running test (its static steps take them too).
  CViewShots m_shots;
  static inline const CViewShots* s_shots = nullptr;
  // A click on the item's label in a tree (a tree control or a tree view),
  // as a user selects it.
  template <typename Tree>
  static void ClickTreeItem(Tree* tree, const CTreeItemRef& item) {
    ASSERT_FALSE(item.IsNull());
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect rect;
    ASSERT_TRUE(tree->GetItemRect(item.GetHandle(), &rect, TRUE));
    SimulateClick(tree, rect.CenterPoint());
    ProcessPendingEvents();
  }
  // A click on the item's check box.
  template <typename Tree>
  static void ClickCheckBox(Tree* tree, const CTreeItemRef& item) {
    ASSERT_FALSE(item.IsNull());
    tree->EnsureVisible(item.GetHandle());
    ProcessPendingEvents();
    CRect row;
    ASSERT_TRUE(tree->GetItemRect(item.GetHandle(), &row, FALSE));
    UINT flags = 0;
    CPoint box(0, (row.top + row.bottom) / 2);
    for (; box.x < row.right; ++box.x)
      if (tree->HitTest(box, &flags) == item.GetHandle() && (flags & TVHT_ONITEMSTATEICON)) break;
    ASSERT_TRUE(flags & TVHT_ONITEMSTATEICON) << item.GetText();
    SimulateClick(tree, box);
    ProcessPendingEvents();
  }

  // The program, started with the main window of a usual screen.
  void Start(NewDesignKalbro& app) {
    ASSERT_TRUE(app.InitInstance());
    // (The first start maximises the main window to the screen.)
    app.Frame()->ShowWindow(SW_RESTORE);
    app.Frame()->SetWindowPos(nullptr, 0, 0, 1100, 820, SWP_NOZORDER);
    ProcessPendingEvents();
  }
  // File New with "&Kalbro" clicked in the model question; the document's
  // window maximized.
  static CVnKalbroDoc* NewDesignDocument(NewDesignKalbro& app) {
    int asked = 0;
    CDialog::SetModalHook([&](CDialog& d) {
      ++asked;
      EXPECT_NE(dynamic_cast<CTreModelDlg*>(&d), nullptr) << d.GetTemplateId();
      ClickItem(&d, 2155);
      ClickItem(&d, IDOK);
    });
    Command(app.Frame(), ID_FILE_NEW);
    CDialog::SetModalHook(nullptr);
    EXPECT_EQ(asked, 1);
    return ActiveDocument(app);
  }
  static CVnKalbroDoc* ActiveDocument(NewDesignKalbro& app) {
    return MaximizedActiveDocument<CVnKalbroDoc>(app.Frame());
  }
  static CProLibProfil* StandardProfil(NewDesignKalbro& app, const char* name) {
    for (CVnProLibProfilDoc* table : app.GetTableDocuments()) {
      CProLibProfilTabell* list = table->GetTableRoot()->FindTableListByPath(kNewUserGlulamTable);
      for (int i = 0; list && i < list->GetRecordCount(); ++i)
        if (list->GetRecordAt(i)->GetString(0) == name)
          return static_cast<CProLibProfil*>(list->GetRecordAt(i));
    }
    return nullptr;
  }
  // Everything the user enters before the first calculation: GL32h in
  // climate class 2 with gammaM 1,25, the section 115 x 225 of the standard
  // table, three spans of 6000 mm, three load cases and the generated
  // combinations; llt is the Llt the span grid shows.
  // The profile is chosen by a double click; with chooseProfile false it is
  // only highlighted by a single click, and the section keeps its name.
  static void EnterBeam(NewDesignKalbro& app, CVnKalbroDoc* document, double& llt,
                        bool chooseProfile = true) {
    CMainFrame* main = app.Frame();
    CLodvi3WaySplitter* frame = FrameOf(document);
    ASSERT_NE(frame, nullptr);
    CLodvieTreeControlView* tree = TreeViewOf(document);
    ASSERT_NE(tree, nullptr);
    CKalbroVnRec* root = document->GetKalbroRoot();

    // The material: glulam GL32h, climate class 2, gammaM 1,25.
    Command(frame, CLodvi3WaySplitter::kShowMaterial);
    auto* material = Upper<CKalbrMaterView>(frame);
    ASSERT_NE(material, nullptr);
    ChooseByKeys(material, CKalbrMaterView::kType, "Limtre");
    material = Upper<CKalbrMaterView>(frame);
    ASSERT_NE(material, nullptr);
    ChooseByKeys(material, CKalbrMaterView::kClass, "GL32h");
    ChooseByKeys(material, CKalbrMaterView::kClimate, "2");
    TypeIntoEdit(material, CKalbrMaterView::kGammaM, "1,25");
    auto* timber = dynamic_cast<CTreMaterVnRec*>(root->GetMaterialRecord());
    ASSERT_NE(timber, nullptr);
    EXPECT_EQ(timber->GetInt(CTreMaterVnRec::kColTimberType), CTreMaterVnRec::kGlulam);
    EXPECT_EQ(material->GetDlgItem(CKalbrMaterView::kFirstValue)->GetWindowText(), "32,00") << "fmk of GL32h";
    EXPECT_FLOAT_EQ(timber->GetMaterialFactor(), 1.25f);
    Shot(main, "material.png");

    // A section from the tree's menu, named in place; 115 x 225 of the
    // standard table by a double click (the section takes the profile's
    // name): too small for the loads.
    Command(tree, CLodvieTreeControlView::kNewGeometry);
    Name(tree, "Bjelke");
    auto* section = Upper<CTreGeometriKBView>(frame);
    ASSERT_NE(section, nullptr);
    CProLibProfil* small = StandardProfil(app, "115x225");
    ASSERT_NE(small, nullptr);
    {
      CTreGeomValgTreeCtrl* profiles = section->GetChoice().GetTree();
      HTREEITEM item = section->GetChoice().FindProfilItem(small);
      ASSERT_NE(item, nullptr);
      profiles->EnsureVisible(item);
      ProcessPendingEvents();
      CRect rect;
      ASSERT_TRUE(profiles->GetItemRect(item, &rect, TRUE));
      if (chooseProfile)
        SimulateDoubleClick(profiles, rect.CenterPoint());
      else
        SimulateClick(profiles, rect.CenterPoint());
      ProcessPendingEvents();
    }
    ASSERT_EQ(root->GetGeometries()->GetRecordCount(), 1);
    const std::string sectionName = chooseProfile ? "115x225" : "Bjelke";
    EXPECT_EQ(ProfilName(document), chooseProfile ? "115x225" : "(none)");
    EXPECT_EQ(root->GetGeometries()->GetRecordAt(0)->GetString(CTGeomVnRec::kColName), sectionName);
    Shot(main, chooseProfile ? "section.png" : "section-highlighted.png");

    // Three spans of 6000 mm, each given the section by its name in the
    // spans grid.
    for (int span = 1; span <= 3; ++span) ASSERT_NO_FATAL_FAILURE(NewSpan(app, frame, "6000"));
    auto* geometry = Upper<CKnuteOpplKalbAlfaView>(frame);
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(root->GetBars()->GetRecordCount(), 3);
    for (int row = 1; row <= 3; ++row) TypeInto(geometry->GetSpanGrid(), 3, row, sectionName, VK_TAB);
    for (int span = 0; span < 3; ++span) {
      CVnRecord* bar = root->GetBars()->GetRecordAt(span);
      EXPECT_FLOAT_EQ(bar->GetFloat(CStavVnElem::kColLength), 6000.0f) << span;
      EXPECT_EQ(geometry->GetSpanGrid()->GetCellText(3, span + 1), sectionName) << span;
    }
    EXPECT_EQ(geometry->GetSupportGrid()->GetCellText(1, 4), "18000");
    llt = Number(geometry->GetSpanGrid()->GetCellText(CKnuteOpplKalbAlfaView::kLengthLtColumn, 1));
    Shot(main, "geometry.png");

    // The load cases with their load-duration classes, 2, 6 and 1 kN/m on
    // every span.
    struct LoadCase {
      const char* name;
      const char* duration;
      const char* intensity;
    };
    const LoadCase cases[] = {
        {"Egenlast", "P Permanent", "2"}, {"Snø", "B Halvårs", "6"}, {"Vind", "C Korttids", "1"}};
    for (const LoadCase& c : cases) {
      SCOPED_TRACE(c.name);
      Command(tree, CLodvieTreeControlView::kNewLoadCase);
      Name(tree, c.name);
      auto* loads = Upper<CLastKalbAlfaView>(frame);
      ASSERT_NE(loads, nullptr);
      ChooseByKeys(loads, CLastKalbAlfaView::kDurationClass, c.duration);
      for (int row = 1; row <= 3; ++row) {
        TypeInto(loads->GetLoadGrid(), 1, row, std::to_string(row), VK_TAB);
        TypeInto(loads->GetLoadGrid(), 4, row, c.intensity, VK_TAB);
      }
      if (std::string(c.name) == "Snø") Shot(main, "load-case.png");
    }
    ASSERT_EQ(root->GetLoadCases()->GetRecordCount(), 3);
    for (int i = 0; i < 3; ++i) {
      auto* loadCase = static_cast<CLastKBRec*>(root->GetLoadCases()->GetRecordAt(i));
      EXPECT_EQ(loadCase->GetString(CLastKBRec::kColName), cases[i].name);
      EXPECT_EQ(loadCase->GetLoads()->GetRecordCount(), 3);
      EXPECT_EQ(loadCase->GetInt(CLastKBRec::kColDurationClass), i == 0 ? 0 : i == 1 ? 2 : 3);
    }

    // The combinations generated through dialog 180 from the combination
    // list: categories and the dominant choice picked in its grid by typing,
    // both boxes ticked.
    Command(frame, CLodvi3WaySplitter::kShowCombinations);
    auto* list = Upper<CKombinasjonerKBListView>(frame);
    ASSERT_NE(list, nullptr);
    int generated = 0;
    CDialog::SetModalHook([&](CDialog& d) {
      ++generated;
      auto* dialog = dynamic_cast<CKombGenererDial*>(&d);
      ASSERT_NE(dialog, nullptr) << d.GetTemplateId();
      // On the screen, so that the keys reach its grid.
      d.ShowWindow(SW_SHOW);
      ProcessPendingEvents();
      CSpreadControl* grid = dialog->GetGrid();
      ASSERT_NE(grid, nullptr);
      ASSERT_EQ(grid->GetMaxRows(), 3);
      // (The first letter picks the first item that starts with it.)
      const char* choices[3][2] = {{"Egenvekt", "Nei"}, {"Snølaster", "Ja"}, {"Vindlaster", "Ja"}};
      for (int row = 1; row <= 3; ++row) {
        TypeInto(grid, 2, row, std::string(1, choices[row - 1][0][0]));
        TypeInto(grid, 3, row, std::string(1, choices[row - 1][1][0]));
      }
      for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid->GetCellText(2, row), choices[row - 1][0]) << row;
        EXPECT_EQ(grid->GetCellText(3, row), choices[row - 1][1]) << row;
      }
      ClickItem(&d, CKombGenererDial::kMakeUls);
      ClickItem(&d, CKombGenererDial::kMakeSls);
      Shot(&d, "dialog-180.png");
      ClickItem(&d, IDOK);
    });
    ClickItem(list, CKombinasjonerKBListView::kGenerateButton);
    CDialog::SetModalHook(nullptr);
    ASSERT_EQ(generated, 1);
    // Ultimate: none dominant and one per dominant case; serviceability:
    // quasi-permanent, and characteristic and frequent per dominant case.
    CVnRecordList* combinations = root->GetCombinations();
    std::vector<std::string> names;
    for (int i = 0; i < combinations->GetRecordCount(); ++i)
      names.push_back(combinations->GetRecordAt(i)->GetString(CKombVnRec::kColName));
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "Ingen dominerende", "Snø er dominerende", "Vind er dominerende", "Tilnærmet permanent",
                  "Snø er dominerende. Karakteristisk", "Snø er dominerende. Ofte forekommende.",
                  "Vind er dominerende. Karakteristisk", "Vind er dominerende. Ofte forekommende."}));
    // Every ultimate combination holds the wind load: class C for all.
    for (int i = 0; i < 3; ++i) {
      auto* combination = static_cast<CKombKalbrRec*>(combinations->GetRecordAt(i));
      EXPECT_EQ(combination->GetInt(CKombVnRec::kColType), ToInt(CombinationKind::kUltimate));
      EXPECT_EQ(CKombKalbrRec::GetLoadDurationClass(combination), 3) << names[i];
    }
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  }

  // The calculation from the menu; dialog 506 answered by clicks: the
  // timber design on, automatic sizing as asked.
  static void Calculate(NewDesignKalbro& app, bool sizing) {
    int asked = 0;
    CDialog::SetModalHook([&](CDialog& d) {
      ++asked;
      auto* dialog = dynamic_cast<CKalbrBerDial*>(&d);
      ASSERT_NE(dialog, nullptr) << d.GetTemplateId();
      if (!d.IsDlgButtonChecked(3172)) ClickItem(&d, 3172);
      if ((d.IsDlgButtonChecked(3184) != 0) != sizing) ClickItem(&d, 3184);
      EXPECT_EQ(d.IsDlgButtonChecked(3184) != 0, sizing);
      ClickItem(&d, IDOK);
    });
    Command(app.Frame(), CZebDocument::kCalculateCommand);
    CDialog::SetModalHook(nullptr);
    EXPECT_EQ(asked, 1);
  }
  // Fil -> Skriv ut from the main window into the PDF file <name>.pdf of
  // the test's folder; its path, empty when no file was written.
  std::string PrintToPdf(CMainFrame* main, const std::string& name) {
    const std::string pdf = Root() + "/" + name + ".pdf";
    CPrintDialog::SetResponder([pdf](CPrintDialog& dialog) {
      dialog.SetPdfOutput(pdf);
      return IDOK;
    });
    Command(main, ID_FILE_PRINT);
    CPrintDialog::SetResponder(nullptr);
    return std::ifstream(pdf).good() ? pdf : std::string();
  }
  // The section's profile's name.
  static std::string ProfilName(CVnKalbroDoc* document) {
    auto* section = dynamic_cast<CTreGeomKBRec*>(document->GetKalbroRoot()->GetGeometries()->GetRecordAt(0));
    return section && section->GetProfil() ? section->GetProfil()->GetName() : std::string("(none)");
  }
  // The design summary chosen in the tree: its table above, the utilisation
  // graphic below.
  static CTResKalbSnittView* ShowUtilisations(CVnKalbroDoc* document) {
    CLodvieTreeControlView* tree = TreeViewOf(document);
    if (!tree) return nullptr;
    CTreeItemRef item = FindTreeItem(tree->GetRootItemRef(), "Utnyttelser");
    if (item.IsNull()) return nullptr;
    ClickTreeItem(tree, item);
    return Upper<CTResKalbSnittView>(FrameOf(document));
  }
  // The largest value of the summary's four utilisation columns over the
  // three spans.
  static double LargestUtilisation(CTResKalbSnittView* view) {
    double largest = 0.0;
    for (int span = 1; span <= 3; ++span)
      for (int col = 1; col <= 4; ++col)
        largest = std::max(largest, Number(view->GetGrid()->GetCellText(col, span)));
    return largest;
  }
};

// The whole way of a new user, in one program run: made, calculated too
// small, sized, saved, opened again and printed.
TEST_F(NewUserDesignTest, ATooSmallGlulamBeamIsDesignedSizedSavedOpenedAndPrinted) {
  const std::string path = Root() + "/kalbro.vnf";
  const std::string resaved = Root() + "/igjen.vnf";
  std::vector<std::string> sized;  // the summary's cells after sizing
  NewDesignKalbro app;
  Start(app);
  CMainFrame* main = app.Frame();
  {
    CVnKalbroDoc* document = NewDesignDocument(app);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetKalbroRoot()->GetBeamKind(), 4);
    CLodvi3WaySplitter* frame = FrameOf(document);
    ASSERT_NE(frame, nullptr);

    double llt = 0.0;
    ASSERT_NO_FATAL_FAILURE(EnterBeam(app, document, llt));

    // Beregning with the timber design: the section is too small.
    Calculate(app, false);
    EXPECT_EQ(std::count(app.messages.begin(), app.messages.end(), LoadString(22413)), 1)
        << "capacity exceeded, told once";
    EXPECT_EQ(app.messages.size(), 1u) << app.messages.back();
    app.messages.clear();
    ASSERT_NE(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);
    // The span forces: the support moment 0,1 q L^2 of the governing
    // combination over the inner supports.
    Command(frame, CLodvi3WaySplitter::kShowSpanForces);
    auto* forces = Upper<CFeltKreftKBAlfaView>(frame);
    ASSERT_NE(forces, nullptr);
    EXPECT_NEAR(std::fabs(Number(forces->GetGrid()->GetCellText(6, 1))), kSupportMoment, 0.05)
        << "Mh of span 1";
    EXPECT_NEAR(std::fabs(Number(forces->GetGrid()->GetCellText(6, 2))), kSupportMoment, 0.05)
        << "Mh of span 2";

    auto* summary = ShowUtilisations(document);
    ASSERT_NE(summary, nullptr);
    // Utncm of span 1 against the hand value of 115 x 225; over 1 and marked.
    const double bending = BendingByHand(115.0, 225.0, llt);
    EXPECT_GT(bending, 1.0);
    EXPECT_NEAR(Number(summary->GetGrid()->GetCellText(3, 1)), bending, 0.01);
    EXPECT_NEAR(Number(summary->GetGrid()->GetCellText(4, 1)), ShearByHand(115.0, 225.0), 0.01) << "Utnv";
    EXPECT_GT(LargestUtilisation(summary), 1.0);
    {
      CWindowImage image;
      ASSERT_TRUE(image.Grab(summary->GetGrid()));
      CRect cell;
      ASSERT_TRUE(GetSpreadCellRect(summary->GetGrid(), 3, 1, &cell));
      EXPECT_EQ(image.GetPixel(cell.left + 3, cell.top + 3), app.GetMarkedFieldColor())
          << "the value over 1 in the over-limit colour";
    }
    auto* graphic = dynamic_cast<CKalbrResultGrafView*>(frame->GetBottomView());
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetFigureCount(), 4);
    Shot(main, "design-too-small.png");

    // Again with "Øke tverrsnitt ved behov": the section moves up the
    // table, past 190 x 180, 90 x 270, 215 x 180, 140 x 225, 165 x 225,
    // 115 x 270 and 90 x 315 (bending 1,53, 1,60, 1,35, 1,33, 1,13, 1,14
    // and 1,27 by hand, 90 x 315 with kLT 0,86), to 190 x 225: bending
    // 44,19e6 / 1,603e6 / 28,16 = 0,98, shear 0,51.
    Calculate(app, true);
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    EXPECT_EQ(ProfilName(document), "190x225");
    EXPECT_GT(BendingByHand(90.0, 315.0, llt), 1.0) << "the section before it in the table";
    summary = ShowUtilisations(document);
    ASSERT_NE(summary, nullptr);
    EXPECT_LE(LargestUtilisation(summary), 1.0);
    for (int span = 1; span <= 3; ++span) {
      EXPECT_NEAR(Number(summary->GetGrid()->GetCellText(3, span)), BendingByHand(190.0, 225.0, llt), 0.01)
          << span;
      EXPECT_NEAR(Number(summary->GetGrid()->GetCellText(2, span)), BendingByHand(190.0, 225.0, llt), 0.01)
          << span;
    }
    EXPECT_NEAR(Number(summary->GetGrid()->GetCellText(4, 1)), ShearByHand(190.0, 225.0), 0.01) << "Utnv";
    graphic = dynamic_cast<CKalbrResultGrafView*>(frame->GetBottomView());
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetFigureCount(), 4);
    for (int span = 1; span <= 3; ++span)
      for (int col = 0; col <= 4; ++col) sized.push_back(summary->GetGrid()->GetCellText(col, span));
    Shot(main, "design-sized.png");

    // Saved as ".vnf".
    CFileDialog::SetResponder([&](CFileDialog& dialog) {
      dialog.SetPathName(path);
      return IDOK;
    });
    Command(main, ID_FILE_SAVE_AS);
    CFileDialog::SetResponder(nullptr);
    ASSERT_TRUE(std::ifstream(path).good()) << "saved";
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    // Closed.
    frame->SendMessage(WM_CLOSE);
    ProcessPendingEvents();
    ASSERT_EQ(main->MDIGetActive(), nullptr);
  }

  // Opened again through File Open: the results show without a new
  // calculation, and saving again gives the same bytes (the save time
  // aside).
  CFileDialog::SetResponder([&](CFileDialog& dialog) {
    dialog.SetPathName(path);
    return IDOK;
  });
  Command(main, ID_FILE_OPEN);
  CFileDialog::SetResponder(nullptr);
  CVnKalbroDoc* document = ActiveDocument(app);
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  EXPECT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  EXPECT_EQ(ProfilName(document), "190x225");
  CTResKalbSnittView* summary = ShowUtilisations(document);
  ASSERT_NE(summary, nullptr) << "the design results are in the tree";
  std::vector<std::string> shown;
  for (int span = 1; span <= 3; ++span)
    for (int col = 0; col <= 4; ++col) shown.push_back(summary->GetGrid()->GetCellText(col, span));
  EXPECT_EQ(shown, sized);
  CFileDialog::SetResponder([&](CFileDialog& dialog) {
    dialog.SetPathName(resaved);
    return IDOK;
  });
  Command(main, ID_FILE_SAVE_AS);
  CFileDialog::SetResponder(nullptr);
  EXPECT_EQ(WithoutSaveStamp(ReadFileBytes(resaved), *document),
            WithoutSaveStamp(ReadFileBytes(path), *document));

  // "&Innhold utskrift...": the first ultimate combination's four design
  // items checked with clicks on their boxes.
  int asked = 0;
  std::vector<std::string> checked;
  CDialog::SetModalHook([&](CDialog& d) {
    ++asked;
    auto* contents = dynamic_cast<CKalbrUtsDial*>(&d);
    ASSERT_NE(contents, nullptr) << d.GetTemplateId();
    d.ShowWindow(SW_SHOW);
    ProcessPendingEvents();
    auto* tree = contents->GetTree();
    // (The statics' items of the combination come first; the design's are
    // under "Utnyttelser".)
    CTreeItemRef design = FindTreeItem(CTreeItemRef(nullptr, tree).GetRoot(), "Utnyttelser");
    ASSERT_FALSE(design.IsNull());
    EXPECT_TRUE(design.GetCheck()) << "checked in a new document";
    CTreeItemRef first = FindTreeItem(design.GetChild(), "Kombinasjon: Ingen dominerende");
    ASSERT_FALSE(first.IsNull());
    std::vector<CTreeItemRef> items = {first};
    for (CTreeItemRef child = first.GetChild(); !child.IsNull(); child = child.GetNextSibling())
      items.push_back(child);
    ASSERT_EQ(items.size(), 4u);
    for (const CTreeItemRef& item : items)
      if (!item.GetCheck()) ClickCheckBox(tree, item);
    for (const CTreeItemRef& item : items)
      if (item.GetCheck()) checked.push_back(item.GetText());
    Shot(&d, "dialog-221.png");
    ClickItem(&d, IDOK);
  });
  Command(main, CBjelkeDocument::kPrintContentsCommand);
  CDialog::SetModalHook(nullptr);
  ASSERT_EQ(asked, 1);
  EXPECT_EQ(checked, (std::vector<std::string>{"Kombinasjon: Ingen dominerende", "Kurver for utnyttelse",
                                               "Detaljer", "Dimensjonerende fastheter"}));
  Shot(main, "print-contents.png");

  // Printed to a PDF file.
  const std::string pdf = PrintToPdf(main, "kalbro");
  ASSERT_FALSE(pdf.empty());
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  for (const char* part : {"Maksimale utnyttelser", "Dimensjonering for kombinasjon:",
                           "Grafisk presentasjon av utnyttelser", "Detaljer", "Dimensjonerende fastheter"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // fc0d = 29 * 1,0 / 1,25 in the strengths of "Ingen dominerende".
  const size_t strengths = text.find("Dimensjonerende fastheter");
  ASSERT_NE(strengths, std::string::npos);
  EXPECT_NE(text.substr(strengths, 200).find("23,2"), std::string::npos) << text.substr(strengths, 200);
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  Shot(main, "printed.png");
  EndProgram(app);
}

// The report of a design before its first calculation, printed with the
// table of contents: after the input (whose last table is the load
// combinations') the chapter "Resultater" of its own number, listed in the
// table of contents, with the message that the results are not computed
// below it (not below the last combination's table, as if it were part of
// it); no result table. Computed without the design, the report has the
// statics, and the message stands in the chapter of the maximum
// utilisations it stands for (not below the sign rules).
TEST_F(NewUserDesignTest, TheReportOfResultsNotComputedHasItsOwnChapterListedInTheContents) {
  NewDesignKalbro app;
  Start(app);
  CMainFrame* main = app.Frame();
  CVnKalbroDoc* document = NewDesignDocument(app);
  ASSERT_NE(document, nullptr);
  double llt = 0.0;
  ASSERT_NO_FATAL_FAILURE(EnterBeam(app, document, llt));
  app.messages.clear();
  document->GetKjoringRecord()->m_nLayoutFlags |= CZebReportSetup::flagTableOfContents;
  // Skriv ut to a PDF file: its lines, blanks at both ends taken away,
  // empty lines left out.
  auto printedLines = [&](const std::string& name) {
    const std::string pdf = PrintToPdf(main, name);
    EXPECT_FALSE(pdf.empty());
    std::vector<std::string> lines;
    std::istringstream text(CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null"));
    for (std::string line; std::getline(text, line);) {
      line.erase(0, std::min(line.find_first_not_of(" \f"), line.size()));
      while (!line.empty() && line.back() == ' ') line.pop_back();
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  };
  const std::string notComputed = LoadString(27475);
  // The message once, on the line below the numbered heading of the
  // chapter, which the table of contents lists with its page.
  auto expectInChapter = [&](const std::vector<std::string>& lines, const std::string& chapter) {
    const auto message = std::find(lines.begin(), lines.end(), notComputed);
    ASSERT_NE(message, lines.end());
    ASSERT_NE(message, lines.begin());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), notComputed), 1);
    std::smatch heading;
    const std::string above = *(message - 1);
    ASSERT_TRUE(std::regex_match(above, heading, std::regex(R"(([0-9]+)\.? +)" + chapter))) << above;
    const std::regex listed(std::string(heading[1]) + R"(\. +)" + chapter + R"( +[0-9]+)");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return std::regex_match(line, listed); }),
              1)
        << "the chapter is in the table of contents";
  };
  auto contains = [](const std::vector<std::string>& lines, const char* text) {
    return std::find_if(lines.begin(), lines.end(), [text](const std::string& line) {
             return line.find(text) != std::string::npos;
           }) != lines.end();
  };

  std::vector<std::string> lines = printedLines("ikke-beregnet");
  ASSERT_NO_FATAL_FAILURE(expectInChapter(lines, "Resultater"));
  for (const char* table : {"Utntm", "Utncm", "Oppleggskrefter", "Fortegnsregler"})
    EXPECT_FALSE(contains(lines, table)) << table;

  // Beregning with the design unticked: the statics alone.
  CDialog::SetModalHook([&](CDialog& d) {
    if (d.IsDlgButtonChecked(3172)) ClickItem(&d, 3172);
    ClickItem(&d, IDOK);
  });
  Command(main, CZebDocument::kCalculateCommand);
  CDialog::SetModalHook(nullptr);
  app.messages.clear();
  ASSERT_NE(document->GetCalcFlags() & BeamCalcFlags::kStaticsDone, 0u);
  ASSERT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);
  lines = printedLines("bare-statikk");
  EXPECT_TRUE(contains(lines, "Fortegnsregler")) << "the statics are reported";
  ASSERT_NO_FATAL_FAILURE(expectInChapter(lines, "Maksimale utnyttelser"));
  EXPECT_FALSE(contains(lines, "Utncm")) << "no design table";
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  EndProgram(app);
}

// A ".vnf" cut off in the middle, opened through File Open: the file
// message, and no window opens.
TEST_F(NewUserDesignTest, ACutOffFileGivesTheFileMessageAndOpensNothing) {
  const std::string whole = Root() + "/hel.vnf";
  const std::string cut = Root() + "/avkortet.vnf";
  NewDesignKalbro app;
  Start(app);
  CVnKalbroDoc* document = NewDesignDocument(app);
  ASSERT_NE(document, nullptr);
  CFileDialog::SetResponder([&](CFileDialog& dialog) {
    dialog.SetPathName(whole);
    return IDOK;
  });
  Command(app.Frame(), ID_FILE_SAVE_AS);
  std::vector<char> bytes = ReadFileBytes(whole);
  ASSERT_GT(bytes.size(), 200u);
  bytes.resize(bytes.size() / 2);
  std::ofstream(cut, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  app.Frame()->MDIGetActive()->SendMessage(WM_CLOSE);
  ProcessPendingEvents();
  ASSERT_EQ(app.Frame()->MDIGetActive(), nullptr);
  app.messages.clear();
  CFileDialog::SetResponder([&](CFileDialog& dialog) {
    dialog.SetPathName(cut);
    return IDOK;
  });
  Command(app.Frame(), ID_FILE_OPEN);
  CFileDialog::SetResponder(nullptr);
  ASSERT_EQ(app.messages.size(), 1u) << "told once";
  EXPECT_EQ(app.messages[0].rfind(LoadString(61697), 0), 0u) << app.messages[0];
  EXPECT_EQ(app.Frame()->MDIGetActive(), nullptr) << "nothing opened";
  EndProgram(app);
}

// Sawn timber in the material with a section of the glulam table: message
// 22411 at Beregning, and nothing is computed.
TEST_F(NewUserDesignTest, SawnMaterialWithAGlulamSectionStopsTheCalculation) {
  NewDesignKalbro app;
  Start(app);
  CVnKalbroDoc* document = NewDesignDocument(app);
  ASSERT_NE(document, nullptr);
  CLodvi3WaySplitter* frame = FrameOf(document);
  CLodvieTreeControlView* tree = TreeViewOf(document);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(tree, nullptr);
  CKalbroVnRec* root = document->GetKalbroRoot();
  Command(frame, CLodvi3WaySplitter::kShowMaterial);
  auto* material = Upper<CKalbrMaterView>(frame);
  ASSERT_NE(material, nullptr);
  ChooseByKeys(material, CKalbrMaterView::kType, "Konstruksjonsvirke");
  ASSERT_EQ(root->GetMaterialRecord()->GetInt(CTreMaterVnRec::kColTimberType), CTreMaterVnRec::kSawnTimber);
  Command(tree, CLodvieTreeControlView::kNewGeometry);
  Name(tree, "Bjelke");
  auto* section = Upper<CTreGeometriKBView>(frame);
  ASSERT_NE(section, nullptr);
  CProLibProfil* glulam = StandardProfil(app, "115x450");
  ASSERT_NE(glulam, nullptr);
  ASSERT_NO_FATAL_FAILURE(DoubleClickProfil(section->GetChoice(), glulam));
  ASSERT_EQ(ProfilName(document), "115x450") << "taken here, refused by the calculation";
  ASSERT_NO_FATAL_FAILURE(NewSpan(app, frame, "6000"));
  auto* geometry = Upper<CKnuteOpplKalbAlfaView>(frame);
  ASSERT_NE(geometry, nullptr);
  TypeInto(geometry->GetSpanGrid(), 3, 1, "115x450", VK_TAB);
  Command(tree, CLodvieTreeControlView::kNewLoadCase);
  Name(tree, "Snø");
  auto* loads = Upper<CLastKalbAlfaView>(frame);
  ASSERT_NE(loads, nullptr);
  TypeInto(loads->GetLoadGrid(), 1, 1, "1", VK_TAB);
  TypeInto(loads->GetLoadGrid(), 4, 1, "6", VK_TAB);
  Command(tree, CLodvieTreeControlView::kNewCombination);
  Name(tree, "Brudd");
  ASSERT_EQ(root->GetCombinations()->GetRecordCount(), 1);
  ASSERT_EQ(root->GetCombinations()->GetRecordAt(0)->GetInt(CKombVnRec::kColType),
            ToInt(CombinationKind::kUltimate));
  app.messages.clear();
  CDialog::SetModalHook([&](CDialog& d) {
    if (d.IsDlgButtonChecked(3172) == 0) ClickItem(&d, 3172);
    ClickItem(&d, IDOK);
  });
  Command(app.Frame(), CZebDocument::kCalculateCommand);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(std::count(app.messages.begin(), app.messages.end(), LoadString(22411)), 1)
      << (app.messages.empty() ? "no message" : app.messages.front());
  EXPECT_EQ(document->GetCalcFlags(), 0u) << "nothing computed";
  CLodvieTreeControlView* again = TreeViewOf(document);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(FindTreeItem(again->GetRootItemRef(), "Statikkresultater").IsNull());
  EXPECT_TRUE(FindTreeItem(again->GetRootItemRef(), "Utnyttelser").IsNull());
  EndProgram(app);
}

// The user highlights a profile in the section form's profile tree without
// choosing it and starts the design: the calculation says that no profile
// was chosen and that it could not be done, and afterwards every window
// shows the beam as before (both grids, the drawing, the tree, the menus),
// the tree opens its views, and the file saved is the one saved before.
TEST_F(NewUserDesignTest, ADesignWithoutAChosenProfileFailsAndLeavesEveryWindowWhole) {
  NewDesignKalbro app;
  Start(app);
  CVnKalbroDoc* document = NewDesignDocument(app);
  ASSERT_NE(document, nullptr);
  double llt = 0.0;
  ASSERT_NO_FATAL_FAILURE(EnterBeam(app, document, llt, false));
  CLodvi3WaySplitter* frame = FrameOf(document);
  CLodvieTreeControlView* tree = TreeViewOf(document);
  Command(frame, CLodvi3WaySplitter::kShowMainGeometry);
  auto* geometry = Upper<CKnuteOpplKalbAlfaView>(frame);
  ASSERT_NE(geometry, nullptr);
  // "Tredimensjonering" as an earlier Beregning left it (the settings the
  // user confirms stay with the document, whatever the run does).
  CVnRecord* settings = document->GetKalbroRoot()->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0);
  settings->SetBool(TRUE, CKalbrBerRec::kColDesign);
  const std::string before = Root() + "/for.vnf";
  const std::string after = Root() + "/etter.vnf";
  ASSERT_TRUE(document->OnSaveDocument(before.c_str()));
  app.OnIdle(0);
  const std::set<UINT> commands = EnabledCommands(app.Frame());
  CWindowImage drawn;
  ASSERT_TRUE(drawn.Grab(frame));
  app.messages.clear();

  Calculate(app, false);
  EXPECT_EQ(app.messages, (std::vector<std::string>{LoadString(3000), LoadString(5173)}))
      << "Du har ikke valgt noe treprofil til tverrsnittet; Kunne ikke utføre beregning.";
  app.messages.clear();

  // Three spans and four supports in the grids, as in the drawing.
  geometry = Upper<CKnuteOpplKalbAlfaView>(frame);
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->GetSpanGrid()->GetCellText(1, 3), "6000");
  EXPECT_EQ(geometry->GetSupportGrid()->GetCellText(1, 4), "18000");
  CWindowImage again;
  ASSERT_TRUE(again.Grab(frame));
  EXPECT_EQ(again.CountDifferences(drawn, 32), 0) << "the window as before";
  app.OnIdle(0);
  EXPECT_EQ(EnabledCommands(app.Frame()), commands) << "the same commands at hand";
  // The tree opens the load cases and the combinations.
  ClickTreeItem(tree, FindTreeItem(tree->GetRootItemRef(), "Snø"));
  EXPECT_NE(Upper<CLastKalbAlfaView>(frame), nullptr);
  Command(frame, CLodvi3WaySplitter::kShowCombinations);
  EXPECT_NE(Upper<CKombinasjonerKBListView>(frame), nullptr);
  ASSERT_TRUE(document->OnSaveDocument(after.c_str()));
  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const std::vector<char> first = bytes(before);
  const std::vector<char> second = bytes(after);
  ASSERT_GT(first.size(), 55u);
  // The same file but for the saving stamp in its header.
  EXPECT_EQ(std::vector<char>(first.begin() + 55, first.end()),
            std::vector<char>(second.begin() + 55, second.end()));
  EndProgram(app);
}

// After a design the user changes a load, a span length, the section and
// the material, undoes and redoes, and prints: each change that the results
// depend on takes them away everywhere at once (the status bar says so, the
// tree's "Utnyttelser" goes, a summary or utilisation graphic still on the
// screen shows invalid values and no diagrams, the report says that the
// results are not computed in place of every result table); the present
// value typed again changes nothing; undo brings the very numbers back.
TEST_F(NewUserDesignTest, EditsAfterTheDesignNeverLeaveStaleResultsShownAsValid) {
  NewDesignKalbro app;
  Start(app);
  CMainFrame* main = app.Frame();
  CVnKalbroDoc* document = NewDesignDocument(app);
  ASSERT_NE(document, nullptr);
  CLodvi3WaySplitter* frame = FrameOf(document);
  ASSERT_NE(frame, nullptr);
  double llt = 0.0;
  ASSERT_NO_FATAL_FAILURE(EnterBeam(app, document, llt));
  const std::string notComputed = LoadString(27475);
  const std::string inputChanged = LoadString(27476);
  auto status = [main] {
    auto* bar = dynamic_cast<CStatusBar*>(main->GetMessageBar());
    return bar ? bar->GetPaneText(0) : std::string();
  };
  auto calculate = [&] {
    Calculate(app, false);
    app.messages.clear();
    ASSERT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  };
  auto summaryCells = [](CTResKalbSnittView* summary) {
    std::vector<std::string> cells;
    for (int span = 1; span <= 3; ++span)
      for (int col = 1; col <= 4; ++col) cells.push_back(summary->GetGrid()->GetCellText(col, span));
    return cells;
  };
  auto expectInvalid = [&](const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(document->GetCalcFlags(), 0u);
    EXPECT_EQ(status(), inputChanged);
    CLodvieTreeControlView* tree = TreeViewOf(document);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(FindTreeItem(tree->GetRootItemRef(), "Utnyttelser").IsNull())
        << "no design results in the tree";
  };
  auto printed = [&](const std::string& name) {
    const std::string pdf = PrintToPdf(main, name);
    EXPECT_FALSE(pdf.empty());
    return CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  };
  auto expectNoResultTables = [&](const std::string& text) {
    EXPECT_NE(text.find(notComputed), std::string::npos) << text;
    for (const char* table :
         {"Utntm", "Utncm", "Utnv", "Grafisk presentasjon av snittkrefter", "Oppleggskrefter"})
      EXPECT_EQ(text.find(table), std::string::npos) << table << "\n" << text;
  };

  ASSERT_NO_FATAL_FAILURE(calculate());
  CTResKalbSnittView* summary = ShowUtilisations(document);
  ASSERT_NE(summary, nullptr);
  const std::vector<std::string> computed = summaryCells(summary);
  EXPECT_NEAR(Number(computed[2]), BendingByHand(115.0, 225.0, llt), 0.01) << "Utncm of span 1";

  // A load: the snow on span 1, 6 -> 7 kN/m in the load case's grid.
  CLodvieTreeControlView* tree = TreeViewOf(document);
  ASSERT_NE(tree, nullptr);
  ClickTreeItem(tree, FindTreeItem(tree->GetRootItemRef(), "Snø"));
  auto* loads = Upper<CLastKalbAlfaView>(frame);
  ASSERT_NE(loads, nullptr);
  TypeInto(loads->GetLoadGrid(), 4, 1, "7", VK_TAB);
  expectInvalid("a load");
  Shot(main, "stale-load.png");
  std::string text = printed("etter-last");
  expectNoResultTables(text);

  // Undone: the design results of before, with their numbers; redone while
  // the summary and the utilisation graphic are on the screen: they show no
  // invalid result (a summary still there has empty cells).
  Command(main, ID_EDIT_UNDO);
  EXPECT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone);
  summary = ShowUtilisations(document);
  ASSERT_NE(summary, nullptr) << "the design results are back in the tree";
  EXPECT_EQ(summaryCells(summary), computed);
  auto* graphic = dynamic_cast<CKalbrResultGrafView*>(frame->GetBottomView());
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(graphic->GetFigureCount(), 4);
  Command(main, ID_EDIT_REDO);
  expectInvalid("redone");
  if (auto* still = Upper<CTResKalbSnittView>(frame)) {
    for (const std::string& cell : summaryCells(still))
      EXPECT_EQ(cell, "") << "no number for an invalid result";
  }
  if (auto* diagrams = dynamic_cast<CKalbrResultGrafView*>(frame->GetBottomView())) {
    EXPECT_EQ(diagrams->GetFigureCount(), 0) << "no diagrams over invalid results";
  }
  Shot(main, "stale-redone.png");

  // A span length: 6000 typed again changes nothing; 6500 takes the results
  // away.
  ASSERT_NO_FATAL_FAILURE(calculate());
  Command(frame, CLodvi3WaySplitter::kShowMainGeometry);
  auto* geometry = Upper<CKnuteOpplKalbAlfaView>(frame);
  ASSERT_NE(geometry, nullptr);
  // A cell reached with the keyboard takes the typed text in place of its
  // own.
  auto retype = [](CSpreadControl* grid, int col, int row, const std::string& text) {
    grid->SetFocus();
    grid->GoToCell(col, row);
    ProcessPendingEvents();
    SimulateText(text);
    Key(VK_TAB);
  };
  retype(geometry->GetSpanGrid(), 1, 2, "6000");
  EXPECT_EQ(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, KalbroCalcFlags::kDesignDone)
      << "the same length";
  retype(geometry->GetSpanGrid(), 1, 2, "6500");
  EXPECT_FLOAT_EQ(document->GetKalbroRoot()->GetBars()->GetRecordAt(1)->GetFloat(CStavVnElem::kColLength),
                  6500.0f)
      << (app.messages.empty() ? "" : app.messages.front());
  expectInvalid("a span length");

  // The section: 140 x 225 of the standard table, double-clicked in the
  // section's form.
  ASSERT_NO_FATAL_FAILURE(calculate());
  tree = TreeViewOf(document);
  ClickTreeItem(tree, FindTreeItem(tree->GetRootItemRef(), "115x225"));
  auto* section = Upper<CTreGeometriKBView>(frame);
  ASSERT_NE(section, nullptr);
  CProLibProfil* other = StandardProfil(app, "140x225");
  ASSERT_NE(other, nullptr);
  ASSERT_NO_FATAL_FAILURE(DoubleClickProfil(section->GetChoice(), other));
  EXPECT_EQ(ProfilName(document), "140x225");
  expectInvalid("the section");

  // The material: GL32h -> GL36h.
  ASSERT_NO_FATAL_FAILURE(calculate());
  Command(frame, CLodvi3WaySplitter::kShowMaterial);
  auto* material = Upper<CKalbrMaterView>(frame);
  ASSERT_NE(material, nullptr);
  // Stepped to with the arrow keys: the status bar says it before the
  // focus moves on to the next field (whose prompt then shows).
  auto* classes = dynamic_cast<CComboBox*>(material->GetDlgItem(CKalbrMaterView::kClass));
  ASSERT_NE(classes, nullptr);
  classes->SetFocus();
  ProcessPendingEvents();
  const int wanted = classes->FindStringExact(-1, "GL36h");
  ASSERT_GT(wanted, classes->GetCurSel());
  while (classes->GetCurSel() < wanted) Key(VK_DOWN);
  expectInvalid("the material");
  Key(VK_TAB);
  EXPECT_EQ(document->GetCalcFlags(), 0u);
  Shot(main, "stale-material.png");
  expectNoResultTables(printed("etter-materiale"));
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  EndProgram(app);
}

// The program whose message boxes are watched: what the screen shows when
// one comes up.
class CWatchedKalbro : public NewDesignKalbro {
 public:
  std::function<void(const std::string&)> onMessage;
  int DoMessageBox(const std::string& prompt, UINT type, UINT help) override {
    if (onMessage) onMessage(prompt);
    return NewDesignKalbro::DoMessageBox(prompt, type, help);
  }
};

// The words of a report's text (pdftotext), without the punctuation that
// ends or encloses them.
std::vector<std::string> ReportWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (c != ' ' && c != '\n' && c != '\f' && c != '\t') {
      word += c;
      continue;
    }
    while (!word.empty() && std::string("():;").find(word.back()) != std::string::npos) word.pop_back();
    while (!word.empty() && std::string("(").find(word.front()) != std::string::npos) word.erase(0, 1);
    if (!word.empty()) words.push_back(word);
    word.clear();
  }
  return words;
}

// The pages of a report's text.
std::vector<std::string> ReportPages(const std::string& text) {
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t end = text.find('\f'); end != std::string::npos; end = text.find('\f', start)) {
    pages.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (start < text.size() && text.find_first_not_of(" \n", start) != std::string::npos)
    pages.push_back(text.substr(start));
  return pages;
}

// A heading's number as the report writes it: "3." at the top level, "3.1"
// and "3.1.2" below.
bool IsHeadingNumber(const std::string& word) {
  static const std::regex number(R"(\d{1,3}\.(\d{1,3}(\.\d{1,3})*)?)");
  return std::regex_match(word, number);
}

// The whole report of a designed beam ("&Enorm Utskrift", with the table of
// contents and the running chapter heading in the page header) as the user
// reads it: numbers with the decimal comma of the country settings, none
// printed as a negative zero, every numbered heading in the contents, no
// contents page without entries, the running heading always the chapter
// the page is in; values over their limit on the colour chosen for marked
// fields. The calculation dialog is gone before the over-limit message.
TEST_F(NewUserDesignTest, TheWholeReportReadsWithTheUsersNumbersAndItsContents) {
  CWatchedKalbro app;
  Start(app);
  CMainFrame* main = app.Frame();
  CVnKalbroDoc* document = NewDesignDocument(app);
  ASSERT_NE(document, nullptr);
  double llt = 0.0;
  ASSERT_NO_FATAL_FAILURE(EnterBeam(app, document, llt));

  // Beregning: the section is too small. When the message says so, the
  // dialog is no longer on the screen.
  HWND calculationDialog = nullptr;
  int boxes = 0;
  app.onMessage = [&](const std::string& prompt) {
    ++boxes;
    CWnd* dialog = calculationDialog ? CWnd::FromHandle(calculationDialog) : nullptr;
    EXPECT_TRUE(dialog == nullptr || !dialog->IsWindowVisible()) << "\"Beregning\" behind: " << prompt;
    // Nor the run's progress window: the message comes when the run is over.
    CWnd* progress = GetAppContext().GetCalcProgressWindow();
    EXPECT_TRUE(progress == nullptr || !progress->IsWindowVisible()) << "progress behind: " << prompt;
    Shot(main, "over-limit-message.png");
  };
  CDialog::SetModalHook([&](CDialog& d) {
    calculationDialog = d.m_hWnd;
    d.ShowWindow(SW_SHOW);
    ProcessPendingEvents();
    if (!d.IsDlgButtonChecked(3172)) ClickItem(&d, 3172);
    if (d.IsDlgButtonChecked(3184)) ClickItem(&d, 3184);
    ClickItem(&d, IDOK);
  });
  Command(main, CZebDocument::kCalculateCommand);
  CDialog::SetModalHook(nullptr);
  EXPECT_EQ(boxes, 1);
  ASSERT_EQ(app.messages, std::vector<std::string>{LoadString(22413)});
  app.messages.clear();
  app.onMessage = nullptr;
  ASSERT_NE(document->GetCalcFlags() & KalbroCalcFlags::kDesignDone, 0u);

  // "&Innhold utskrift...": "&Enorm Utskrift".
  CDialog::SetModalHook([&](CDialog& d) {
    ASSERT_NE(dynamic_cast<CKalbrUtsDial*>(&d), nullptr) << d.GetTemplateId();
    d.ShowWindow(SW_SHOW);
    ProcessPendingEvents();
    ClickItem(&d, 1145);
    ClickItem(&d, IDOK);
  });
  Command(main, CBjelkeDocument::kPrintContentsCommand);
  CDialog::SetModalHook(nullptr);
  // The page set-up asks for the contents, a new page for every chapter and
  // the chapter heading in the page header.
  CKjoringRecord* run = document->GetKjoringRecord();
  ASSERT_NE(run, nullptr);
  run->m_nLayoutFlags |= CZebReportSetup::flagTableOfContents | CZebReportSetup::flagNewPageAtChapter |
                         CZebReportSetup::flagHeaderChapter;

  // The marked-field colour (colour 19) changed: the values over their
  // limit are printed on it.
  const COLORREF marked = RGB(10, 200, 30);
  ASSERT_GT(app.m_colors.size(), 19u);
  app.m_colors[19] = marked;
  {
    std::unique_ptr<CVnPrintFile> stream;
    ASSERT_TRUE(main->BuildPrintFile(document, stream));
    ASSERT_NE(stream, nullptr);
    ASSERT_NE(stream->GetFile(), nullptr);
    int onMarked = 0, other = 0;
    for (const CVnPrintRecord& record : CVnPrintStreamReader::ReadAll(*stream->GetFile())) {
      if (record.m_nOpcode != printstream::opPushBkColor) continue;
      if (record.Color(0) == marked)
        ++onMarked;
      else if (record.Color(0) != app.GetDrawBackgroundColor())
        ++other;
    }
    EXPECT_GT(onMarked, 0) << "the utilisations over 1";
    EXPECT_EQ(other, 0);
  }

  // Printed to a PDF file.
  const std::string pdf = PrintToPdf(main, "enorm");
  ASSERT_FALSE(pdf.empty());
  EXPECT_TRUE(app.messages.empty()) << app.messages.front();
  const std::string text = CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null");
  for (const char* part :
       {"Materialdata", "Lastkombinasjoner", "Dimensjonerende fastheter", "Innholdsfortegnelse"})
    ASSERT_NE(text.find(part), std::string::npos) << part;
  const std::vector<std::string> pages = ReportPages(text);
  ASSERT_GT(pages.size(), 3u);
  CommandOutput("pdftoppm -r 50 -png '" + pdf + "' " + s_shots->Path("enorm"));

  // The contents: the last pages, from the one titled "Innholdsfortegnelse".
  size_t contentsStart = pages.size();
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i].find("Innholdsfortegnelse") != std::string::npos) {
      contentsStart = i;
      break;
    }
  ASSERT_LT(contentsStart, pages.size());
  std::string contents;
  for (size_t i = contentsStart; i < pages.size(); ++i) contents += pages[i];
  std::vector<std::string> entries;  // the numbers in the contents
  std::string previous;
  for (const std::string& word : ReportWords(contents)) {
    if (previous != "versjon" && IsHeadingNumber(word)) entries.push_back(word);
    previous = word;
  }
  EXPECT_GT(entries.size(), 5u) << contents;

  // No number with a decimal point (a heading's number is none), and no
  // negative zero.
  static const std::regex pointNumber(R"(-?\d+\.\d+)");
  static const std::regex negativeZero(R"(-0(,0+)?)");
  std::set<std::string> pointed, negativeZeros;
  previous.clear();
  for (const std::string& word : ReportWords(text)) {
    // (The program's version number is no value.)
    if (previous != "versjon" && std::regex_match(word, pointNumber) &&
        std::find(entries.begin(), entries.end(), word) == entries.end())
      pointed.insert(word);
    if (std::regex_match(word, negativeZero)) negativeZeros.insert(word);
    previous = word;
  }
  EXPECT_TRUE(pointed.empty()) << *pointed.begin();
  EXPECT_TRUE(negativeZeros.empty()) << *negativeZeros.begin();
  EXPECT_EQ(text.find("lastfaktor 1.35"), std::string::npos);
  EXPECT_NE(text.find("lastfaktor 1,35"), std::string::npos);

  // Every heading of the body is in the contents with its number, and the
  // page header names the chapter the page is in: the heading the page
  // begins under, or the heading the page begins with. (The page header's
  // first line is the program's; the running heading is the line below.)
  const std::vector<std::string> laidOut =
      ReportPages(CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null"));
  ASSERT_EQ(laidOut.size(), pages.size());
  std::string current;  // the number of the last heading of the pages before
  int headers = 0;
  for (size_t i = 1; i < contentsStart; ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    std::istringstream lines(laidOut[i]);
    std::string line, header;
    std::vector<std::string> headings;
    bool inHeader = true;
    while (std::getline(lines, line)) {
      const std::vector<std::string> words = ReportWords(line);
      if (words.empty()) continue;
      if (inHeader) {
        if (line.find("Programmodul:") != std::string::npos) continue;
        inHeader = false;
        if (IsHeadingNumber(words[0])) {
          header = words[0];
          continue;
        }
      }
      if (!IsHeadingNumber(words[0])) continue;
      headings.push_back(words[0]);
      EXPECT_NE(std::find(entries.begin(), entries.end(), words[0]), entries.end()) << line;
    }
    if (!header.empty()) {
      ++headers;
      EXPECT_TRUE(header == current || (!headings.empty() && header == headings.front()))
          << "header " << header << ", chapter " << current << "\n"
          << laidOut[i];
    }
    if (!headings.empty()) current = headings.back();
  }
  EXPECT_GT(headers, 5);
  // No unnumbered title of a chapter stands under another chapter's header:
  // the material is a chapter of its own.
  const size_t material = text.find("Materialdata");
  ASSERT_NE(material, std::string::npos);
  const size_t lineStart = text.rfind('\n', material);
  const std::vector<std::string> before = ReportWords(text.substr(lineStart + 1, material - lineStart - 1));
  ASSERT_FALSE(before.empty()) << "\"Materialdata\" with its number";
  EXPECT_TRUE(IsHeadingNumber(before.back())) << before.back();
  EXPECT_NE(contents.find("Materialdata"), std::string::npos);
  EndProgram(app);
}

}  // namespace
