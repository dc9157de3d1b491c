// The computed self-weight "Beregnet egenvekt" of a timber beam keeps the
// weight of the sections the spans have, tried through the program's
// windows: a profile chosen in the section form, with the self-weight table
// of a second window, its load drawing, the report and the record all
// showing the new weight at once, and undo and redo taking it back and
// forth with the section; another strength class in the material form and
// a span given another section in the span grid; the section's profile
// edited through "Editere"; spans that a paste of the section list leaves
// without a section; the sizing of Beregning, after which every span
// carries the weight of its final section and the support forces are those
// of that weight; and a saved document whose self-weight no longer matched
// its section, which the next Beregning computes with the right weight
// whether the statics are ticked or not. The weights are density (the
// strength class's rhok) x b x h x 1e-8 kN/m, by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/loads/EgenLastKBRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/figures/LoadDrawObject.h"
#include "beam/ui/figures/LoadFigure.h"
#include "beam/ui/frame/Lodvi3WaySplitter.h"
#include "beam/ui/frame/LodvieTreeControlView.h"
#include "beam/ui/graphinput/KnuteOpplKBGrafView.h"
#include "beam/ui/views/KnuteOpplKBAlfaView.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/ZebPrintFile.h"
#include "framework/output/tests/PrintStreamTestSupport.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/forms/ListOrItemView.h"
#include "framework/ui/tests/ViewAuditSupport.h"
#include "framework/ui/tests/WindowUserSupport.h"
#include "platform/base/MemFile.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/InputSimulation.h"
#include "programs/VNKALB/app/VnKalbroDoc.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KalbroStavElem.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "programs/VNKALB/tests/UserInputSupport.h"
#include "programs/VNKALB/tests/views/DesignDocumentWindowTest.h"
#include "programs/VNKALB/views/KalbrMaterView.h"
#include "programs/VNKALB/views/LastKalbAlfaView.h"
#include "programs/VNKALB/views/TreGeometriKBView.h"
#include "timber/material/TreMaterVnRec.h"

namespace {

constexpr const char* kStdSawnTable = "//STD/NOR/TIM/R/KSAW";
constexpr const char* kStdGlulamTable = "//STD/NOR/TIM/R/GLUE";
// Strength classes by their index, with rhok of NS 3470 (kg/m3).
constexpr int kC24 = 2;
constexpr int kC30 = 3;
constexpr int kGL32h = 4;
constexpr double kRhoC24 = 350.0;
constexpr double kRhoC30 = 380.0;
constexpr double kRhoGL32h = 430.0;
// The uniform variable load (kN/m), its factor and the self-weight's factor
// in the ultimate combination (both the largest and the smallest factor).
constexpr double kSnow = 10.0;
constexpr double kSnowFactor = 1.5;
constexpr double kWeightFactor = 1.2;
// The largest support force of a support's combination record (kN).
constexpr int kLargestSupportForce = 11;
// The self-weight table's intensity column.
constexpr int kIntensityColumn = 4;
// The h field of the profile's dialog (metres).
constexpr int kProfilHeightField = 21700;

// The weight of a b x h section (mm) of the density: kN/m.
double Weight(double density, double b, double h) { return density * b * h * 1e-8; }

// b and h of a profile named "b x h" by the tables ("73x148").
std::pair<double, double> Dimensions(const std::string& name) {
  const size_t x = name.find('x');
  if (x == std::string::npos) return {NAN, NAN};
  return {std::atof(name.substr(0, x).c_str()), std::atof(name.substr(x + 1).c_str())};
}

// A number as a cell shows it (a decimal comma or point).
double Number(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? NAN : value;
}

class SelfWeightUserTest : public DesignDocumentWindowTest {
 protected:
  void TearDown() override {
    CFileDialog::SetResponder(nullptr);
    DesignDocumentWindowTest::TearDown();
  }

  // A new design document of the material with the section from the table
  // on spans of the lengths, the self-weight added with the load-case
  // list's button "Beregne egenvekt", and a load case of kSnow kN/m.
  void NewBeam(int timberType, int strengthClass, const char* table, const char* profile,
               const std::vector<double>& lengths) {
    ASSERT_NO_FATAL_FAILURE(OpenDesignWindow());
    m_model.SetMaterial(timberType, strengthClass, 0, 1.25f);
    m_section =
        m_model.AddSection(timberType == CTreMaterVnRec::kGlulam ? 30 : 29, StandardProfil(table, profile));
    ASSERT_NE(m_section, nullptr);
    m_model.MakeBeam(lengths, m_section);
    ASSERT_NO_FATAL_FAILURE(AddSelfWeightByButton());
    m_snow = m_model.AddUniformCase(3, kSnow);
  }
  // The ultimate combination: the self-weight and the load case, each with
  // its factor as the largest and the smallest.
  CKombKalbrRec* AddUltimateCombination() {
    CKombKalbrRec* uls = m_model.AddCombination(0, SelfWeight(), kWeightFactor, kWeightFactor);
    m_model.Act([&] {
      CVnRecordList* rows = uls->GetRows();
      CVnRecord* row = rows->GetAt(rows->AddTail(nullptr, 0, nullptr));
      row->SetPointer(m_snow, CEnkKombVnRec::kColLoadCase);
      row->SetFloat(static_cast<float>(kSnowFactor), CEnkKombVnRec::kColMaxFactor);
      row->SetFloat(static_cast<float>(kSnowFactor), CEnkKombVnRec::kColMinFactor);
      row->SetFloat(1.0f, CEnkKombVnRec::kColPsi);
    });
    return uls;
  }

  // The section's profile chosen in its form by a double click on its item
  // in the form's profile tree; the section takes the profile's name.
  void ChooseProfil(const char* table, const char* name) {
    ASSERT_NO_FATAL_FAILURE(ChooseProfilInForm(m_section, table, name));
    ASSERT_EQ(m_section->GetName(), name);
  }
  // "Nytt vindu" with the self-weight case chosen in its tree: its window
  // (the first window stays the one the test works in).
  CLodvi3WaySplitter* OpenSelfWeightWindow() { return OpenSecondWindow("Beregnet egenvekt"); }
  // The self-weight table of the window.
  static CSpreadControl* SelfWeightTable(CLodvi3WaySplitter* frame) {
    auto* view = frame ? dynamic_cast<CLastKalbAlfaView*>(frame->GetTopView()) : nullptr;
    return view ? view->GetLoadGrid() : nullptr;
  }
  // The intensities the load drawing below the window's form draws, one per
  // load of its case; none unless it shows the self-weight.
  std::vector<double> DrawnWeights(CLodvi3WaySplitter* frame) {
    std::vector<double> weights;
    auto* drawing = frame ? dynamic_cast<CKnuteOpplKBGrafView*>(frame->GetBottomView()) : nullptr;
    CLoadFigure* figure = drawing ? drawing->GetLoadFigure() : nullptr;
    if (!figure || figure->GetLoadCase() != SelfWeight()) return weights;
    for (int row = 0; row < SelfWeight()->GetLoads()->GetRecordCount(); ++row)
      if (CLoadDrawObject* load = figure->GetLoadObject(row)) weights.push_back(load->GetIntensity1());
    return weights;
  }
  // What the window shows of the weight: every span's row of its table
  // (within the two decimals it shows) and every load its drawing draws.
  void ExpectShown(CLodvi3WaySplitter* frame, double weight, int spans) {
    CSpreadControl* table = SelfWeightTable(frame);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetMaxRows(), spans);
    for (int row = 1; row <= spans; ++row)
      EXPECT_NEAR(Number(table->GetCellText(kIntensityColumn, row)), weight, 0.005)
          << "row " << row << ": " << table->GetCellText(kIntensityColumn, row);
    const std::vector<double> drawn = DrawnWeights(frame);
    EXPECT_EQ(drawn.size(), static_cast<size_t>(spans));
    for (double load : drawn) EXPECT_TRUE(Near(load, weight, 1e-5)) << "drawn " << load;
  }

  // The texts the report writes for the self-weight case.
  std::vector<std::string> PrintedSelfWeight() {
    CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
    CZebPrintFile file;
    EXPECT_TRUE(file.Open(nullptr, CVnPrintFile::targetMemory));
    SelfWeight()->Print(&file);
    file.Close();
    std::vector<std::string> texts;
    for (const std::string& record : DescribeStream(static_cast<CMemFile*>(file.GetFile())->Data())) {
      const size_t open = record.find('\'');
      const size_t close = record.rfind('\'');
      if (open != std::string::npos && close > open)
        texts.push_back(record.substr(open + 1, close - open - 1));
    }
    return texts;
  }
  // Whether the report writes the weight with the two decimals of the
  // table.
  bool Printed(double weight) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", weight);
    std::string comma = text;
    for (char& c : comma)
      if (c == '.') c = ',';
    for (const std::string& printed : PrintedSelfWeight())
      if (printed == text || printed == comma) return true;
    return false;
  }

  // Beregning from the menu, dialog 506 answered by clicks: the statics as
  // asked, the design on, the sizing as asked.
  void Calculate(bool statics, bool sizing) { EXPECT_EQ(CalculateTicked(statics, true, sizing), 1); }
  BOOL Designed() { return (m_document->GetCalcFlags() & KalbroCalcFlags::kDesignDone) != 0; }
  // The support force of the self-weight case and the largest of the
  // combination at the node (kN).
  double SelfWeightSupportForce(int node) {
    auto* support = dynamic_cast<CKnuteOpplElem*>(m_model.Root()->GetNodes()->GetRecordAt(node));
    CVnRecord* reaction = support ? support->FindLoadCaseReaction(SelfWeight()) : nullptr;
    return reaction ? reaction->GetFloat(2) / 1000.0 : NAN;
  }
  double CombinationSupportForce(int node, CVnRecord* combination) {
    auto* support = dynamic_cast<CKnuteOpplElem*>(m_model.Root()->GetNodes()->GetRecordAt(node));
    CVnRecord* reaction = support ? support->FindCombinationReaction(combination) : nullptr;
    return reaction ? reaction->GetFloat(kLargestSupportForce) : NAN;
  }

  CTreGeomKBRec* m_section = nullptr;
};

// A section changed by hand in its form: the self-weight of every span is
// the new section's weight at once, in the record, in the self-weight table
// of a second window and in its load drawing; Angre puts section and weight
// back together, Gjenta both forward again.
TEST_F(SelfWeightUserTest, AProfileChosenInTheSectionFormGivesEverySpanItsWeightAndUndoTakesItBack) {
  struct Case {
    const char* name;
    int timberType, strengthClass;
    double density;
    const char* table;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"sawn C24", CTreMaterVnRec::kSawnTimber, kC24, kRhoC24, kStdSawnTable, "48x198", "73x148"},
      {"glulam GL32h", CTreMaterVnRec::kGlulam, kGL32h, kRhoGL32h, kStdGlulamTable, "115x450", "115x540"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(NewBeam(c.timberType, c.strengthClass, c.table, c.from, {4000.0, 4000.0}));
    const auto [b0, h0] = Dimensions(c.from);
    const auto [b1, h1] = Dimensions(c.to);
    const double before = Weight(c.density, b0, h0);
    const double after = Weight(c.density, b1, h1);
    for (int span = 0; span < 2; ++span) ASSERT_TRUE(Near(SelfWeightOn(span), before, 1e-5)) << span;
    CLodvi3WaySplitter* second = OpenSelfWeightWindow();
    ASSERT_NE(second, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectShown(second, before, 2));

    EXPECT_TRUE(Printed(before)) << ::testing::PrintToString(PrintedSelfWeight());

    ASSERT_NO_FATAL_FAILURE(ChooseProfil(c.table, c.to));
    EXPECT_TRUE(Near(m_section->GetFloat(CTGeomVnRec::kColArea), b1 * h1, 1e-6));
    for (int span = 0; span < 2; ++span) EXPECT_TRUE(Near(SelfWeightOn(span), after, 1e-5)) << span;
    ExpectShown(second, after, 2);
    EXPECT_TRUE(Printed(after)) << ::testing::PrintToString(PrintedSelfWeight());
    m_app->OnIdle(0);
    m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessPendingEvents();
    EXPECT_EQ(m_section->GetName(), c.from);
    EXPECT_TRUE(Near(m_section->GetFloat(CTGeomVnRec::kColArea), b0 * h0, 1e-6));
    for (int span = 0; span < 2; ++span) EXPECT_TRUE(Near(SelfWeightOn(span), before, 1e-5)) << span;
    ExpectShown(second, before, 2);

    m_app->OnIdle(0);
    m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_REDO, 0);
    ProcessPendingEvents();
    EXPECT_EQ(m_section->GetName(), c.to);
    for (int span = 0; span < 2; ++span) EXPECT_TRUE(Near(SelfWeightOn(span), after, 1e-5)) << span;
    ExpectShown(second, after, 2);

    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    ProcessPendingEvents();
    m_document = nullptr;
  }
}

// Another strength class in the material form weighs every span with its
// density at once, in the self-weight window as well; after Angre of it, a
// span given the second section in the main geometry's span grid weighs
// with the density the material has again.
TEST_F(SelfWeightUserTest, TheMaterialsDensityAndASpansNewSectionWeighTheSpans) {
  ASSERT_NO_FATAL_FAILURE(
      NewBeam(CTreMaterVnRec::kSawnTimber, kC24, kStdSawnTable, "48x198", {4000.0, 4000.0}));
  ASSERT_NE(m_model.AddSection(29, StandardProfil(kStdSawnTable, "73x148")), nullptr);
  CLodvi3WaySplitter* second = OpenSelfWeightWindow();
  ASSERT_NE(second, nullptr);
  ClickTreeItem("Materialdata");
  auto* material = dynamic_cast<CKalbrMaterView*>(m_frame->GetTopView());
  ASSERT_NE(material, nullptr);
  auto* classes = dynamic_cast<CComboBox*>(material->GetDlgItem(CKalbrMaterView::kClass));
  ASSERT_NE(classes, nullptr);
  const int c30 = classes->FindStringExact(-1, "C30");
  ASSERT_GE(c30, 0);
  classes->SetFocus();
  classes->SetCurSel(c30);
  material->SendMessage(WM_COMMAND, MAKEWPARAM(CKalbrMaterView::kClass, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(classes->m_hWnd));
  ProcessPendingEvents();
  for (int span = 0; span < 2; ++span)
    EXPECT_TRUE(Near(SelfWeightOn(span), Weight(kRhoC30, 48.0, 198.0), 1e-5)) << span;
  ExpectShown(second, Weight(kRhoC30, 48.0, 198.0), 2);

  m_app->OnIdle(0);
  m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
  ProcessPendingEvents();
  for (int span = 0; span < 2; ++span)
    EXPECT_TRUE(Near(SelfWeightOn(span), Weight(kRhoC24, 48.0, 198.0), 1e-5)) << span;
  ExpectShown(second, Weight(kRhoC24, 48.0, 198.0), 2);

  ClickTreeItem("Hovedgeometri");
  auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(m_frame->GetTopView());
  ASSERT_NE(geometry, nullptr);
  kalbro_user::TypeInto(geometry->GetSpanGrid(), 3, 2, "73x148", VK_TAB);
  ASSERT_EQ(m_model.Span(1)->GetSegmentGeometry(0.0, FALSE)->GetName(), "73x148");
  EXPECT_TRUE(Near(SelfWeightOn(0), Weight(kRhoC24, 48.0, 198.0), 1e-5));
  EXPECT_TRUE(Near(SelfWeightOn(1), Weight(kRhoC24, 73.0, 148.0), 1e-5));
}

// The section's own profile edited through "Editere" in the section form
// (h typed into the profile's dialog) after a calculation: the section
// takes the new values and every span the new weight at once, and the
// results are no longer valid; one Angre takes profile, section and weight
// back together.
TEST_F(SelfWeightUserTest, TheSectionsProfileEditedFromItsFormBringsItsWeight) {
  ASSERT_NO_FATAL_FAILURE(
      NewBeam(CTreMaterVnRec::kSawnTimber, kC24, kStdSawnTable, "48x198", {4000.0, 4000.0}));
  AddUltimateCombination();
  Calculate(true, false);
  ASSERT_TRUE(Designed());
  CLodvi3WaySplitter* second = OpenSelfWeightWindow();
  ASSERT_NE(second, nullptr);
  ClickTreeItem(m_section->GetName());
  auto* form = dynamic_cast<CTreGeometriKBView*>(m_frame->GetTopView());
  ASSERT_NE(form, nullptr);
  int shown = 0;
  CDialog::SetModalHook([&](CDialog& dialog) {
    ++shown;
    dialog.ShowWindow(SW_SHOW);
    ProcessPendingEvents();
    CWnd* height = dialog.GetDlgItem(kProfilHeightField);
    ASSERT_NE(height, nullptr);
    // h in metres, with the decimal sign the field shows.
    const std::string before = height->GetWindowText();
    const char sign = before.find(',') != std::string::npos ? ',' : '.';
    height->SetFocus();
    kalbro_user::Key('A', kSimControl);
    SimulateText(std::string("0") + sign + "3");
    kalbro_user::Key(VK_TAB);
    SimulateClick(dialog.GetDlgItem(IDOK), CPoint(3, 4));
    ProcessPendingEvents();
  });
  form->SendMessage(WM_COMMAND, CListOrItemView::kNavEdit, 0);
  CDialog::SetModalHook(nullptr);
  ProcessPendingEvents();
  ASSERT_EQ(shown, 1);
  const double g = Weight(kRhoC24, 48.0, 300.0);
  EXPECT_TRUE(Near(m_section->GetFloat(CTGeomVnRec::kColArea), 48.0 * 300.0, 1e-6));
  EXPECT_TRUE(Near(m_section->GetFloat(CTGeomVnRec::kColInertia), 48.0 * 300.0 * 300.0 * 300.0 / 12.0, 1e-5));
  for (int span = 0; span < 2; ++span) EXPECT_TRUE(Near(SelfWeightOn(span), g, 1e-5)) << span;
  ExpectShown(second, g, 2);
  EXPECT_EQ(m_document->GetCalcState(), CZebDocument::CalcState::inputChanged);

  m_app->OnIdle(0);
  m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
  ProcessPendingEvents();
  EXPECT_TRUE(Near(m_section->GetFloat(CTGeomVnRec::kColArea), 48.0 * 198.0, 1e-6));
  for (int span = 0; span < 2; ++span)
    EXPECT_TRUE(Near(SelfWeightOn(span), Weight(kRhoC24, 48.0, 198.0), 1e-5)) << span;
  ExpectShown(second, Weight(kRhoC24, 48.0, 198.0), 2);
}

// The section list copied and pasted over itself (Ctrl+C, Ctrl+V on
// "Tverrsnittsgeometrier": the sections replaced by their copies) leaves
// the spans without a section, and so without a self-weight load; the
// spans given the pasted section in the span grid weigh again; Angre of
// the paste puts sections and weights back together.
TEST_F(SelfWeightUserTest, SpansThatAPasteLeavesWithoutASectionCarryNoWeight) {
  ASSERT_NO_FATAL_FAILURE(
      NewBeam(CTreMaterVnRec::kSawnTimber, kC24, kStdSawnTable, "48x198", {4000.0, 4000.0}));
  CTreGeomKBRec* original = m_section;
  CLodvi3WaySplitter* second = OpenSelfWeightWindow();
  ASSERT_NE(second, nullptr);
  ClickTreeItem("Tverrsnittsgeometrier");
  m_app->OnIdle(0);
  kalbro_user::Key('C', kSimControl);
  m_app->OnIdle(0);
  kalbro_user::Key('V', kSimControl);
  CVnRecordList* sections = m_model.Root()->GetGeometries();
  ASSERT_EQ(sections->GetRecordCount(), 1);
  ASSERT_NE(sections->GetRecordAt(0), original) << "replaced by its copy";
  for (int span = 0; span < 2; ++span) {
    EXPECT_EQ(m_model.Span(span)->GetSegmentGeometry(0.0, FALSE), nullptr);
    EXPECT_TRUE(std::isnan(SelfWeightOn(span))) << "a load on span " << span << ": " << SelfWeightOn(span);
  }
  EXPECT_EQ(SelfWeight()->GetLoads()->GetRecordCount(), 0);
  EXPECT_EQ(SelfWeightTable(second)->GetMaxRows(), 0);

  ClickTreeItem("Hovedgeometri");
  auto* geometry = dynamic_cast<CKnuteOpplKBAlfaView*>(m_frame->GetTopView());
  ASSERT_NE(geometry, nullptr);
  for (int row = 1; row <= 2; ++row) kalbro_user::TypeInto(geometry->GetSpanGrid(), 3, row, "48x198", VK_TAB);
  for (int span = 0; span < 2; ++span)
    EXPECT_TRUE(Near(SelfWeightOn(span), Weight(kRhoC24, 48.0, 198.0), 1e-5)) << span;
  ExpectShown(second, Weight(kRhoC24, 48.0, 198.0), 2);

  for (int step = 0; step < 3; ++step) {
    m_app->OnIdle(0);
    m_app->Frame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    ProcessPendingEvents();
  }
  ASSERT_EQ(sections->GetRecordAt(0), original);
  for (int span = 0; span < 2; ++span) {
    EXPECT_EQ(m_model.Span(span)->GetSegmentGeometry(0.0, FALSE), original);
    EXPECT_TRUE(Near(SelfWeightOn(span), Weight(kRhoC24, 48.0, 198.0), 1e-5)) << span;
  }
  ExpectShown(second, Weight(kRhoC24, 48.0, 198.0), 2);
}

// Beregning with "Øke tverrsnitt ved behov" sizes the one section of two
// 6 m glulam spans up from 90 x 180: afterwards each span carries the
// weight of the final section, the results are valid, and the middle
// support takes 1.25 q L of that weight alone and of the factored
// combination of it and the load case.
TEST_F(SelfWeightUserTest, SizingInTheCalculationComputesWithTheWeightOfTheFinalSections) {
  constexpr double kL = 6.0;
  ASSERT_NO_FATAL_FAILURE(
      NewBeam(CTreMaterVnRec::kGlulam, kGL32h, kStdGlulamTable, "90x180", {6000.0, 6000.0}));
  CKombKalbrRec* uls = AddUltimateCombination();
  m_app->messages.clear();
  Calculate(true, true);
  ASSERT_TRUE(Designed());
  EXPECT_EQ(m_document->GetCalcState(), CZebDocument::CalcState::valid) << "the run's own sizing";
  const std::string sized = m_section->GetName();
  ASSERT_NE(sized, "90x180") << "the section was sized";
  const auto [b, h] = Dimensions(sized);
  const double g = Weight(kRhoGL32h, b, h);
  for (int span = 0; span < 2; ++span) EXPECT_TRUE(Near(SelfWeightOn(span), g, 1e-5)) << span << " " << sized;
  EXPECT_TRUE(Near(SelfWeightSupportForce(1), 1.25 * g * kL, 1e-4)) << SelfWeightSupportForce(1);
  EXPECT_TRUE(Near(SelfWeightSupportForce(0), 0.375 * g * kL, 1e-4)) << SelfWeightSupportForce(0);
  const double q = kWeightFactor * g + kSnowFactor * kSnow;
  EXPECT_TRUE(Near(CombinationSupportForce(1, uls), 1.25 * q * kL, 1e-4)) << CombinationSupportForce(1, uls);
  // The table of the self-weight shows it too.
  ClickTreeItem("Beregnet egenvekt");
  ExpectShown(m_frame, g, 2);
}

// A document saved while its self-weight was that of the section before
// (the weight did not follow a profile chosen then), with results of that
// weight: opened again, it carries the weight of its section at once (b x h
// x density x 1e-8 kN/m), its results are not computed (the status bar says
// the input changed), no window shows the old weight, and the document asks
// to be saved. Beregning then computes it with that weight; without the
// statics ticked it designs nothing and says why. A document whose
// self-weight matches is left as it is.
TEST_F(SelfWeightUserTest, ASavedStaleSelfWeightIsComputedWithTheSectionsWeight) {
  constexpr double kL = 4.0;
  for (const bool statics : {true, false}) {
    SCOPED_TRACE(statics ? "statics ticked" : "statics not ticked");
    ASSERT_NO_FATAL_FAILURE(
        NewBeam(CTreMaterVnRec::kSawnTimber, kC24, kStdSawnTable, "48x198", {4000.0, 4000.0}));
    auto* uls = AddUltimateCombination();
    const std::string path = Root() + (statics ? "/stale1.vnf" : "/stale2.vnf");
    {
      // The section changed and calculated while the self-weight did not
      // follow: the check of the views tells of it.
      CNotedStaleViews stale;
      m_model.Root()->SuspendSelfWeight(TRUE);
      ASSERT_NO_FATAL_FAILURE(ChooseProfil(kStdSawnTable, "73x148"));
      Calculate(true, false);
      m_model.Root()->SuspendSelfWeight(FALSE);
      ASSERT_TRUE(Designed());
      ASSERT_TRUE(Near(SelfWeightOn(0), Weight(kRhoC24, 48.0, 198.0), 1e-5)) << "the stale weight";
      ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
      CVnViewAudit::Run(TRUE);
      for (const std::string& line : stale.Lines())
        EXPECT_NE(line.find("self-weight load of span"), std::string::npos) << line;
      EXPECT_FALSE(stale.Lines().empty()) << "the stale self-weight was told";
      m_document->OnCloseDocument();
      ProcessPendingEvents();
    }

    OpenThroughFileDialog(m_app->Frame(), path);
    m_document = ActiveDocumentOf<CVnKalbroDoc>(m_app->Frame());
    ASSERT_NE(m_document, nullptr);
    m_frame = FrameOf(m_document);
    m_model.SetDocument(m_document);
    const double g = Weight(kRhoC24, 73.0, 148.0);
    for (int span = 0; span < 2; ++span) EXPECT_TRUE(Near(SelfWeightOn(span), g, 1e-5)) << span;
    EXPECT_FALSE(Designed()) << "the results of the old weight";
    EXPECT_EQ(m_document->GetCalcState(), CZebDocument::CalcState::inputChanged);
    m_app->OnIdle(0);
    ProcessPendingEvents();
    EXPECT_EQ(StatusBarText(m_app->Frame()), "Inndata er endret: resultatene er ikke beregnet.");
    EXPECT_TRUE(m_document->IsModified()) << "the user is asked before the document closes";
    ClickTreeItem("Beregnet egenvekt");
    ExpectShown(m_frame, g, 2);
    uls = static_cast<CKombKalbrRec*>(m_model.Root()->GetCombinations()->GetRecordAt(0));
    m_snow = static_cast<CLastKBRec*>(m_model.Root()->GetLoadCases()->GetRecordAt(1));

    if (!statics) {
      m_app->messages.clear();
      Calculate(false, false);
      EXPECT_FALSE(Designed()) << "no statics of the new weight";
      EXPECT_FALSE(m_app->messages.empty()) << "the run says why";
    }
    Calculate(true, false);
    ASSERT_TRUE(Designed());
    for (int span = 0; span < 2; ++span) EXPECT_TRUE(Near(SelfWeightOn(span), g, 1e-5)) << span;
    EXPECT_TRUE(Near(SelfWeightSupportForce(1), 1.25 * g * kL, 1e-4)) << SelfWeightSupportForce(1);
    const double q = kWeightFactor * g + kSnowFactor * kSnow;
    EXPECT_TRUE(Near(CombinationSupportForce(1, uls), 1.25 * q * kL, 1e-4))
        << CombinationSupportForce(1, uls);
    EXPECT_EQ(m_document->GetCalcState(), CZebDocument::CalcState::valid);

    // Saved as it is now and opened again, it matches: the next Beregning
    // keeps the self-weight's loads as they are.
    ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
    m_document->OnCloseDocument();
    ProcessPendingEvents();
    OpenThroughFileDialog(m_app->Frame(), path);
    m_document = ActiveDocumentOf<CVnKalbroDoc>(m_app->Frame());
    ASSERT_NE(m_document, nullptr);
    m_frame = FrameOf(m_document);
    m_model.SetDocument(m_document);
    ASSERT_FALSE(m_document->IsModified());
    std::vector<CVnRecord*> loads;
    for (int i = 0; i < SelfWeight()->GetLoads()->GetRecordCount(); ++i)
      loads.push_back(SelfWeight()->GetLoads()->GetRecordAt(i));
    Calculate(statics, false);
    ASSERT_TRUE(Designed());
    ASSERT_EQ(SelfWeight()->GetLoads()->GetRecordCount(), static_cast<int>(loads.size()));
    for (int i = 0; i < static_cast<int>(loads.size()); ++i)
      EXPECT_EQ(SelfWeight()->GetLoads()->GetRecordAt(i), loads[static_cast<size_t>(i)]) << "not made anew";
    for (int span = 0; span < 2; ++span) EXPECT_TRUE(Near(SelfWeightOn(span), g, 1e-5)) << span;
    m_document->OnCloseDocument();
    ProcessPendingEvents();
    m_document = nullptr;
  }
}

}  // namespace
