// The seeds of VNKALB's document fuzz target, made by the program itself: a
// computed statics document ("Lodvik": two spans, a uniform and a point
// load, an ultimate and a serviceability combination), a computed design
// document ("Kalbro": two glulam spans whose section the sizing
// increased, deflections with creep, the lateral-torsional check), and new
// design documents with a part of their tree taken away or changed (the
// seeds of the refusals); and, for VNPELM's target, the computed design
// document under the cross-section program's module. The seeds in the
// source tree are what the program writes today (QV_WRITE_SEEDS=1 writes
// them anew). Every seed meant to open opens in the program, through Fil →
// Åpne, and gets through the fuzz target's reader; every other seed is
// refused by that reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/LodviVnRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/grids/KnuteOpplKBInfo.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/GenMatVnRec.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/statics/model/TverrGeomKBList.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/fuzz/DocumentFuzzHarness.h"
#include "framework/ui/tests/DamagedDocumentSupport.h"
#include "framework/ui/tests/ProgramTestSupport.h"
#include "framework/ui/tests/SeedCorpusSupport.h"
#include "platform/gui/Button.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/MainFrame.h"
#include "programs/VNKALB/VnKalbroApp.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/dialogs/KalbrBerDial.h"
#include "programs/VNKALB/fuzz/KalbroFuzzDocument.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KalbroVnRec.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSeedProgramName[] = "VNKALB";
using SeedProgram = CRecordedProgram<CVnKalbroApp, CMainFrame>;
using SeedDocumentsTest = ProgramTest<kSeedProgramName>;

const std::string kCorpus = QV_PROGRAMS_DIR "/VNKALB/fuzz/corpus/document";
const std::string kCrossSectionCorpus = QV_PROGRAMS_DIR "/VNPELM/fuzz/corpus/document";

// The seeds that are documents of this program; every other seed of the
// corpus is one that the reader refuses.
const std::set<std::string> kOpening = {"computed-statics.vnf", "computed-design.vnf"};

constexpr DWORD kStaticsFlags = BeamCalcFlags::kStaticsDone | BeamCalcFlags::kDeflectionsDone;
constexpr DWORD kDesignFlags = kStaticsFlags | KalbroCalcFlags::kDesignDone;

CVnKalbroDoc* ActiveDocument(SeedProgram& app) {
  CMDIChildWnd* child = app.Frame()->MDIGetActive();
  return child ? dynamic_cast<CVnKalbroDoc*>(child->GetActiveDocument()) : nullptr;
}

// A new document of the model at once (Modell → Statikk or Kalbro).
CVnKalbroDoc* NewDocument(SeedProgram& app, UINT modelCommand) {
  app.Frame()->SendMessage(WM_COMMAND, modelCommand, 0);
  ProcessPendingEvents();
  return ActiveDocument(app);
}

// The calculation command of the active window, its dialog answered by
// the clicks given, then OK.
void CalculateSeed(SeedProgram& app, const std::function<void(CDialog&)>& answer) {
  CDialog::SetModalHook([&](CDialog& d) {
    answer(d);
    d.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0);
  });
  app.Frame()->SendMessage(WM_COMMAND, CZebDocument::kCalculateCommand, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
}

void AddRow(CZebDocument& document, CKombVnRec* combination, CLastKBRec* loadCase, float maxFactor,
            int criterion, float minFactor, float psi) {
  InOneAction(document, [&] {
    CVnRecordList* rows = combination->GetRows();
    CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
    row->SetPointer(loadCase, CEnkKombVnRec::kColLoadCase);
    row->SetFloat(maxFactor, CEnkKombVnRec::kColMaxFactor);
    row->SetInt(criterion, CEnkKombVnRec::kColCriterion);
    row->SetFloat(minFactor, CEnkKombVnRec::kColMinFactor);
    row->SetFloat(psi, CEnkKombVnRec::kColPsi);
  });
}

// The statics of a continuous beam of 6000 and 4500 mm: E 10000 MPa, I
// 5.4e9 mm4; dead load 2 kN/m on both spans, live load 5 kN/m on the first
// and 12 kN at 1500 mm in the second; an ultimate and a serviceability
// combination.
void BuildStatics(CVnKalbroDoc* document) {
  CLodviVnRec* root = document->GetBeamRoot();
  CTGeomVnRec* geometry = nullptr;
  InOneAction(*document, [&] { geometry = root->GetGeometryList()->NewGeometry(); });
  ASSERT_NE(geometry, nullptr);
  InOneAction(*document, [&] {
    geometry->EditString("GL 115x450", 0, nullptr, CTGeomVnRec::kColName);
    geometry->SetFloat(51750.0f, CTGeomVnRec::kColArea);
    geometry->SetFloat(5.4e9f, CTGeomVnRec::kColInertia);
    geometry->SetStandard(TRUE);
    root->GetMaterialRecord()->SetFloat(10000.0f, CGenMatVnRec::kColEModulus);
  });
  CKnuteOpplKBInfo grid;
  grid.Init(root);
  for (float length : {6000.0f, 4500.0f}) {
    const int rows = root->GetNodes()->GetRecordCount();
    InOneAction(*document, [&] { grid.InsertRecord(0, rows - 1, 0, nullptr); });
    InOneAction(*document, [&] { grid.SetCellFloat(length, VNCF_USER_TYPED, nullptr, 0, rows - 1); });
  }
  ASSERT_EQ(root->GetBars()->GetRecordCount(), 2);
  for (int i = 0; i < 2; ++i) root->ApplyStandardGeometryToSpan(i);
  auto span = [root](int i) { return root->GetBars()->GetRecordAt(i); };
  auto addLoad = [](CLastKBRec* loadCase, int kind, CVnRecord* onSpan, float at, float value) {
    CVnRecordList* loads = loadCase->GetLoads();
    auto* load =
        static_cast<CEnkLastVnRec*>(loads->GetAt(loads->AddTail(loads->CreateRecord(kind, 0), 0, nullptr)));
    load->SetPointer(onSpan, CEnkLastVnRec::kColSpan);
    if (kind == CEnkLastVnRec::kPoint) load->SetFloat(at, CEnkLastVnRec::kColDistance);
    load->SetFloat(value, CEnkLastVnRec::kColIntensity1);
  };
  CLastKBRec* dead = nullptr;
  CLastKBRec* live = nullptr;
  InOneAction(*document, [&] {
    CVnRecordList* cases = root->GetLoadCases();
    dead = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    dead->EditString("Egenlast", 0, nullptr, CLastKBRec::kColName);
    addLoad(dead, CEnkLastVnRec::kUniform, span(0), 0.0f, 2.0f);
    addLoad(dead, CEnkLastVnRec::kUniform, span(1), 0.0f, 2.0f);
    live = static_cast<CLastKBRec*>(cases->GetAt(cases->AddTail(nullptr, 0, nullptr)));
    live->EditString("Nyttelast", 0, nullptr, CLastKBRec::kColName);
    addLoad(live, CEnkLastVnRec::kUniform, span(0), 0.0f, 5.0f);
    addLoad(live, CEnkLastVnRec::kPoint, span(1), 1500.0f, 12.0f);
  });
  for (int type : {ToInt(CombinationKind::kUltimate), ToInt(CombinationKind::kServiceability)}) {
    CKombVnRec* combination = nullptr;
    InOneAction(*document, [&] {
      CVnRecordList* list = root->GetCombinations();
      combination = static_cast<CKombVnRec*>(list->GetAt(list->AddTail(nullptr, 0, nullptr)));
      combination->EditString(type == ToInt(CombinationKind::kUltimate) ? "Brudd" : "Bruks", 0, nullptr,
                              CKombVnRec::kColName);
      if (type != ToInt(CombinationKind::kUltimate)) {
        combination->SetInt(type, CKombVnRec::kColType);
        root->BroadcastCombinationTypeChanged(combination, type, -1);
      }
    });
    const bool ultimate = type == ToInt(CombinationKind::kUltimate);
    AddRow(*document, combination, dead, ultimate ? 1.2f : 1.0f, CEnkKombVnRec::kPermanent, 1.0f, 1.0f);
    AddRow(*document, combination, live, ultimate ? 1.5f : 1.0f, CEnkKombVnRec::kVariableBySpan, 0.0f, 1.0f);
  }
}

// A glulam beam of two spans, 6000 and 7000 mm (GL32h, climate class 1,
// the lateral-torsional check over 3000 mm), on the standard table's
// 115x225, too small for dead load 2 kN/m, snow 3 kN/m and live load 7
// kN/m with 12 kN in the second span: an ultimate and a serviceability
// combination.
CTreGeomKBRec* BuildDesign(SeedProgram& app, CVnKalbroDoc* document) {
  CKalbroModelBuilder model;
  model.SetDocument(document);
  CProLibProfil* profile = StandardProfil(app, "//STD/NOR/TIM/R/GLUE", "115x225");
  EXPECT_NE(profile, nullptr);
  if (!profile) return nullptr;
  model.SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
  CTreGeomKBRec* section = model.AddSection(30, profile);
  EXPECT_NE(section, nullptr);
  if (!section) return nullptr;
  model.MakeBeam({6000.0, 7000.0}, section);
  model.SetLateralCheck(TRUE, 3000.0f);
  CLastKBRec* dead = model.AddUniformCase(0, 2.0);
  CLastKBRec* live = model.AddUniformCase(3, 7.0);
  CLastKBRec* snow = model.AddUniformCase(2, 3.0);
  model.Act([&] {
    CVnRecordList* loads = live->GetLoads();
    auto* point = static_cast<CEnkLastVnRec*>(
        loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kPoint, 0), 0, nullptr)));
    point->SetPointer(model.Span(1), CEnkLastVnRec::kColSpan);
    point->SetFloat(2500.0f, CEnkLastVnRec::kColDistance);
    point->SetFloat(12.0f, CEnkLastVnRec::kColIntensity1);
  });
  CKombVnRec* ultimate = model.AddCombination(0, dead, 1.2, 1.0);
  AddRow(*document, ultimate, live, 1.5f, CEnkKombVnRec::kVariableBySpan, 0.0f, 1.0f);
  AddRow(*document, ultimate, snow, 1.5f, CEnkKombVnRec::kVariable, 0.0f, 0.7f);
  CKombVnRec* service = model.AddCombination(1, dead, 1.0, 1.0);
  AddRow(*document, service, live, 1.0f, CEnkKombVnRec::kVariable, 0.0f, 0.6f);
  AddRow(*document, service, snow, 1.0f, CEnkKombVnRec::kVariableBySpan, 0.0f, 0.2f);
  return section;
}

// The document saved, its bytes with the seeds' stamps; the document
// closed.
std::vector<char> SaveAndClose(CDocument* document, const std::string& path) {
  EXPECT_TRUE(document->OnSaveDocument(path.c_str()));
  document->OnCloseDocument();
  ProcessPendingEvents();
  return seed_corpus::WithSeedStamps(seed_corpus::ReadBytes(path));
}

void Click(CDialog& d, int id) {
  CWnd* control = d.GetDlgItem(id);
  ASSERT_NE(control, nullptr) << id;
  SimulateClick(control, CPoint(3, 4));
  ProcessPendingEvents();
}

}  // namespace

TEST_F(SeedDocumentsTest, TheSeedsAreTheProgramsDocumentsOfTodayAndThoseMeantToOpenOpen) {
  const std::string made = Root() + "/laget";
  fs::create_directories(made);
  auto at = [&](const char* name) { return made + "/" + name; };
  SeedProgram app;
  ASSERT_TRUE(app.InitInstance());
  CMainFrame* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  CDocTemplate* documents = app.GetMainDocTemplate();
  ASSERT_NE(documents, nullptr);

  // The statics, computed.
  CVnKalbroDoc* statics = NewDocument(app, CVnKalbroApp::kModelStaticsCommand);
  ASSERT_NE(statics, nullptr);
  ASSERT_EQ(statics->GetKalbroRoot()->GetBeamKind(), CLodviVnRec::kGeneralBeam);
  BuildStatics(statics);
  if (HasFatalFailure()) return;
  CalculateSeed(app, [](CDialog&) {});
  ASSERT_TRUE(app.messages.empty()) << app.messages.front();
  ASSERT_EQ(statics->GetCalcFlags(), kStaticsFlags);
  EXPECT_TRUE(
      seed_corpus::KeepSeed(kCorpus, "computed-statics.vnf", SaveAndClose(statics, at("statikk.vnf"))));

  // The design, computed with the sizing: the section climbs the table.
  CVnKalbroDoc* design = NewDocument(app, CVnKalbroApp::kModelKalbroCommand);
  ASSERT_NE(design, nullptr);
  ASSERT_EQ(design->GetKalbroRoot()->GetBeamKind(), CLodviVnRec::kTimberBeam);
  CTreGeomKBRec* section = BuildDesign(app, design);
  ASSERT_NE(section, nullptr);
  CalculateSeed(app, [](CDialog& d) {
    ASSERT_NE(dynamic_cast<CKalbrBerDial*>(&d), nullptr) << d.GetTemplateId();
    if (!d.IsDlgButtonChecked(3172)) Click(d, 3172);  // the timber design
    if (!d.IsDlgButtonChecked(3184)) Click(d, 3184);  // the sizing
    EXPECT_TRUE(d.IsDlgButtonChecked(3172) && d.IsDlgButtonChecked(3184));
  });
  ASSERT_EQ(design->GetCalcFlags(), kDesignFlags) << ::testing::PrintToString(app.messages);
  section = dynamic_cast<CTreGeomKBRec*>(design->GetKalbroRoot()->GetGeometries()->GetRecordAt(0));
  ASSERT_NE(section, nullptr);
  ASSERT_NE(section->GetProfil(), nullptr);
  EXPECT_NE(section->GetProfil()->GetName(), "115x225") << "the sizing increased the section";
  app.messages.clear();
  const std::vector<char> designBytes = SaveAndClose(design, at("dimensjonering.vnf"));
  EXPECT_TRUE(seed_corpus::KeepSeed(kCorpus, "computed-design.vnf", designBytes));
  // For VNPELM's target: the design's tree under the cross-section
  // program's module.
  std::vector<char> underPelmora = designBytes;
  ASSERT_GT(underPelmora.size(), 40u);
  ASSERT_EQ(underPelmora[32], 15);
  underPelmora[32] = 14;
  EXPECT_TRUE(seed_corpus::KeepSeed(kCrossSectionCorpus, "beam-tree.vne", underPelmora));

  // New design documents with one part of their tree changed or taken
  // away.
  auto damaged = [&](const char* name, const std::function<void(CKalbroVnRec*)>& change) {
    CVnKalbroDoc* document = NewDocument(app, CVnKalbroApp::kModelKalbroCommand);
    ASSERT_NE(document, nullptr);
    change(document->GetKalbroRoot());
    EXPECT_TRUE(seed_corpus::KeepSeed(kCorpus, name, SaveAndClose(document, at(name))));
  };
  auto empty = [](CVnRecordList* list) {
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetRecordCount(), 0);
    list->RemoveAll(0, nullptr);
  };
  damaged("unknown-beam-kind.vnf", [](CKalbroVnRec* root) { root->SetInt(7, CLodviVnRec::kColBeamKind); });
  damaged("no-calculation-record.vnf",
          [&](CKalbroVnRec* root) { empty(root->GetChildList(BeamListIds::kCalculation)); });
  damaged("no-material.vnf", [&](CKalbroVnRec* root) { empty(root->GetChildList(BeamListIds::kMaterial)); });
  ASSERT_TRUE(documents->GetDocuments().empty());
  if (HasFailure()) return;

  // Every seed of the corpus: those meant to open open in the program (a
  // copy of them, so that no lock file comes into the corpus), as the user
  // opens them, with their results, and get through the fuzz target's
  // reader; the others are refused by that reader.
  std::set<std::string> opened;
  for (const std::string& name : seed_corpus::SeedNames(kCorpus)) {
    SCOPED_TRACE(name);
    const std::vector<char> bytes = seed_corpus::ReadBytes(kCorpus + "/" + name);
    const document_fuzz::Outcome outcome = document_fuzz::ReadDocument(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), NewKalbroFuzzDocument);
    app.messages.clear();
    if (!kOpening.count(name)) {
      EXPECT_EQ(outcome, document_fuzz::Outcome::refused);
      continue;
    }
    EXPECT_EQ(outcome, document_fuzz::Outcome::read);
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    const std::string copy = Root() + "/" + name;
    fs::copy_file(kCorpus + "/" + name, copy);
    damaged_document::OpenThroughFileDialog(frame, copy);
    EXPECT_TRUE(app.messages.empty()) << app.messages.front();
    ASSERT_EQ(documents->GetDocuments().size(), 1u);
    auto* document = dynamic_cast<CVnKalbroDoc*>(documents->GetDocuments().front());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(damaged_document::VisibleDocumentWindows(frame), 1);
    EXPECT_EQ(document->GetCalcFlags(), name == "computed-design.vnf" ? kDesignFlags : kStaticsFlags);
    EXPECT_FALSE(document->IsModified());
    document->OnCloseDocument();
    ProcessPendingEvents();
    opened.insert(name);
  }
  EXPECT_EQ(opened, kOpening);
  EndProgram(app);
}
