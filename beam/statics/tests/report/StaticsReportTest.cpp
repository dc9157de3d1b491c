// The printout selections and the statics report: the span rows of the
// combination selections follow the spans, the working combinations of a
// run get no selection, and the report of a calculated sample beam plays
// through the print player page by page with its chapters in their order,
// printing of a combination only what its selection chooses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "beam/statics/LodvBerRec.h"
#include "beam/statics/combinations/EnkKombVnRec.h"
#include "beam/statics/combinations/KombKBRec.h"
#include "beam/statics/grids/LodvKombUtsInfo.h"
#include "beam/statics/grids/LodvUtsInfo.h"
#include "beam/statics/grids/TOpplKKreftKBInfo.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/statics/model/KnuteOpplKBList.h"
#include "beam/statics/report/FeltValgRec.h"
#include "beam/statics/report/KombValgRec.h"
#include "beam/statics/report/LodvUtsRec.h"
#include "beam/statics/tests/BeamTestSupport.h"
#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnUtilities.h"
#include "framework/output/tests/PdfPrintSupport.h"
#include "framework/output/tests/PdfWordBoxes.h"
#include "framework/output/tests/PlayerTestSupport.h"

namespace {

class StaticsReportTest : public StaticsFixture {
 protected:
  CLodvUtsRec* Printout() { return static_cast<CLodvUtsRec*>(Root()->GetPrintoutRecord()); }
  // The span rows of a selection (the printout's own for none) as 0 / 1.
  std::vector<int> Rows(CKombValgRec* selection) {
    CVnRecordList* rows = selection ? selection->GetSpanRows() : Printout()->GetSpanRows();
    std::vector<int> values;
    for (int i = 0; i < rows->GetRecordCount(); ++i)
      values.push_back(rows->GetRecordAt(i)->GetInt(CFeltValgRec::kColSelected));
    return values;
  }

  // Two spans of 5 m under G and Q, an ultimate and a serviceability
  // combination, calculated.
  void CalculatedBeam() {
    MakeBeam({5000.0, 5000.0});
    CLastKBRec* g = AddCase("Egenlast");
    CLastKBRec* q = AddCase("Nyttelast");
    for (int i = 0; i < 2; ++i) {
      AddUniform(g, i, 5.0);
      AddUniform(q, i, 10.0);
    }
    m_uls = AddCombination(0, "B1");
    AddRow(m_uls, g, 1.2, CEnkKombVnRec::kPermanent, 1.2);
    AddRow(m_uls, q, 1.5, CEnkKombVnRec::kVariableBySpan, 0.0);
    m_sls = AddCombination(1, "S1");
    AddRow(m_sls, g, 1.0, CEnkKombVnRec::kPermanent, 1.0);
    AddRow(m_sls, q, 1.0, CEnkKombVnRec::kVariable, 0.0);
    m_idle = AddCombination(ToInt(CombinationKind::kNotCalculated), "X1");
    AddRow(m_idle, g, 1.0, CEnkKombVnRec::kPermanent, 1.0);
    auto* calculation =
        static_cast<CLodvBerRec*>(Root()->GetChildList(CLodviVnRec::kCalculation)->GetRecordAt(0));
    const DWORD flags = calculation->Run();
    ASSERT_EQ(flags, 6u);
    m_document.SetCalcFlags(flags);
  }

  // Every text of every page of the report, played on a recording printer.
  std::vector<std::string> PlayedTexts(long flags = kPlayerTestFlags) {
    CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
    const CZebReportSetup setup = PlayerTestSetup(flags);
    std::unique_ptr<CZebPrintFile> report = Printout()->WritePrintout(0, &setup);
    EXPECT_TRUE(report->IsClosed());
    PagePlayer player(*report);
    EXPECT_TRUE(player.attached);
    const std::vector<std::vector<std::string>> pages = player.PlayAll();
    m_nPages = static_cast<int>(pages.size());
    std::vector<std::string> texts;
    for (const auto& page : pages) {
      for (std::string& text : PageTexts(page)) texts.push_back(std::move(text));
    }
    return texts;
  }
  // The index of the first text that contains the part, or -1.
  static int Find(const std::vector<std::string>& texts, const std::string& part, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(texts.size()); ++i) {
      if (texts[static_cast<size_t>(i)].find(part) != std::string::npos) return i;
    }
    return -1;
  }

  CKombKBRec* m_uls = nullptr;
  CKombKBRec* m_sls = nullptr;
  CKombKBRec* m_idle = nullptr;
  int m_nPages = 0;
};

TEST_F(StaticsReportTest, SpanRowsFollowTheSpans) {
  MakeBeam({5000.0, 4000.0, 3000.0});
  CKombKBRec* first = AddCombination(0, "B1");
  CKombKBRec* second = AddCombination(1, "S1");
  ASSERT_EQ(Printout()->GetCombinationRows()->GetRecordCount(), 2);
  CKombValgRec* a = Printout()->GetCombinationSelection(0);
  CKombValgRec* b = Printout()->GetCombinationSelection(1);
  EXPECT_EQ(a->GetCombination(), first);
  EXPECT_EQ(b->GetCombination(), second);
  EXPECT_EQ(Rows(a), (std::vector<int>{0, 0, 0})) << "a new combination's spans are not selected";
  EXPECT_EQ(Rows(nullptr), (std::vector<int>{1, 1, 1})) << "the printout's own rows select every span";

  // A support inserted before support 2 makes a new span 1: selected.
  Act([&] { m_grid.InsertRecord(1, 2, 0, nullptr); }, 27440);
  ASSERT_EQ(Root()->GetBars()->GetRecordCount(), 4);
  b->GetSpanRows()->GetRecordAt(2)->SetBool(TRUE, CFeltValgRec::kColSelected);  // span 2 of the old spans' 1
  EXPECT_EQ(Rows(a), (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(Rows(b), (std::vector<int>{0, 1, 1, 0}));
  // An appended span is not selected in the combinations.
  const int rows = Root()->GetNodes()->GetRecordCount();
  Act([&] { m_grid.InsertRecord(0, rows - 1, 0, nullptr); }, 27440);
  EXPECT_EQ(Rows(a), (std::vector<int>{0, 1, 0, 0, 0}));
  EXPECT_EQ(Rows(nullptr), (std::vector<int>{1, 1, 1, 1, 1}));
  // Removing span 1 removes row 1 everywhere; the others keep their values.
  Act([&] { Root()->GetBars()->RemoveRecordAt(1, 0, nullptr); }, 27441);
  EXPECT_EQ(Rows(b), (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(Rows(a), (std::vector<int>{0, 0, 0, 0}));

  // A deleted combination takes its selection along.
  Act([&] { Root()->GetCombinations()->RemoveRecordAt(0, 0, nullptr); }, 27441);
  ASSERT_EQ(Printout()->GetCombinationRows()->GetRecordCount(), 1);
  EXPECT_EQ(Printout()->GetCombinationSelection(0)->GetCombination(), second);
}

TEST_F(StaticsReportTest, TheDialogsGridsReachTheChoices) {
  MakeBeam({5000.0, 4000.0, 3000.0});
  CKombKBRec* first = AddCombination(0, "B1");
  AddCombination(1, "S1");
  int column = -1;
  CLodvUtsInfo choices;
  choices.Init(Root());
  EXPECT_EQ(choices.GetRecord(16, 0, column), Printout());
  EXPECT_EQ(column, CLodvUtsRec::kColUlsSupportForces);
  EXPECT_EQ(choices.GetRecord(CLodvUtsInfo::kFirstSpanColumn + 2, 0, column),
            Printout()->GetSpanRows()->GetRecordAt(2));
  EXPECT_EQ(column, CFeltValgRec::kColSelected);

  CLodvKombUtsInfo combinations;
  combinations.Init(Root());
  EXPECT_EQ(combinations.GetRecord(0, 0, column), first);
  EXPECT_EQ(column, CKombVnRec::kColName);
  EXPECT_EQ(combinations.GetRecord(1, 0, column), first);
  EXPECT_EQ(column, CKombVnRec::kColType);
  EXPECT_EQ(combinations.GetRecord(6, 1, column), Printout()->GetCombinationSelection(1));
  EXPECT_EQ(column, CKombValgRec::kColDisplacementCurve);
  EXPECT_EQ(combinations.GetRecord(CLodvKombUtsInfo::kFirstSpanColumn + 1, 1, column),
            Printout()->GetCombinationSelection(1)->GetSpanRows()->GetRecordAt(1));
  EXPECT_EQ(column, CFeltValgRec::kColSelected);
}

TEST_F(StaticsReportTest, TheSupportForceTableShowsTheUltimateExtremes) {
  CalculatedBeam();
  // 1.2 x 5 kN/m everywhere and 1.5 x 10 kN/m span by span on two spans of
  // 5 m: the middle support takes 10/8 of both in full; the end support
  // least with Q on the far span alone (-1/16 q L).
  CTOpplKKreftKBInfo info;
  info.SetCombination(Root(), nullptr, 0);
  float largest = 0.0f, smallest = 0.0f;
  ASSERT_TRUE(info.GetCellFloat(largest, 0, 1));
  EXPECT_NEAR(largest, 10.0 / 8.0 * (6.0 + 15.0) * 5.0, 1e-3);
  ASSERT_TRUE(info.GetCellFloat(smallest, 3, 0));
  EXPECT_NEAR(smallest, 3.0 / 8.0 * 6.0 * 5.0 - 1.0 / 16.0 * 15.0 * 5.0, 1e-3);
}

TEST_F(StaticsReportTest, WorkingCombinationsGetNoSelection) {
  CalculatedBeam();
  EXPECT_EQ(Printout()->GetCombinationRows()->GetRecordCount(), 3);
  EXPECT_EQ(Root()->GetChildList(CLodviVnRec::kWorkCombinations)->GetRecordCount(), 0);
}

TEST_F(StaticsReportTest, TheReportPlaysThroughThePrintPlayer) {
  CalculatedBeam();
  // The ultimate combination: its span summary, its support forces and the
  // section table of span 2; the serviceability combination: its
  // displacements; the combination that is not calculated: everything, and
  // still nothing of it is printed.
  CKombValgRec* uls = Printout()->GetCombinationSelection(0);
  uls->SetBool(TRUE, CKombValgRec::kColSpanForces);
  uls->SetBool(TRUE, CKombValgRec::kColSupportForces);
  uls->GetSpanRows()->GetRecordAt(1)->SetBool(TRUE, CFeltValgRec::kColSelected);
  Printout()->GetCombinationSelection(1)->SetBool(TRUE, CKombValgRec::kColDisplacements);
  CKombValgRec* idle = Printout()->GetCombinationSelection(2);
  for (int column = 1; column <= 5; ++column) idle->SetBool(TRUE, column);
  // Only span 1 under the ultimate extremes.
  Printout()->GetSpanRows()->GetRecordAt(1)->SetBool(FALSE, CFeltValgRec::kColSelected);

  const std::vector<std::string> texts = PlayedTexts();
  ASSERT_GT(m_nPages, 1);
  // The chapters in their order.
  int at = 0;
  for (const char* part : {"Grafisk presentasjon av inndata",
                           "Materialdata",
                           "Geometri",
                           "Laster",
                           "Egenlast",
                           "Nyttelast",
                           "Grafisk presentasjon av snittkrefter og nedbøyninger",
                           "Forskyvning fra bruksgrensekombinasjoner",
                           "Moment fra bruddgrensekombinasjoner",
                           "Skjær fra bruddgrensekombinasjoner",
                           "Moment fra bruksgrensekombinasjoner",
                           "Skjær fra bruksgrensekombinasjoner",
                           "Forskyvninger fra alle bruksgrensekombinasjoner",
                           "Sammendrag av snittkrefter fra alle bruddkombinasjoner",
                           "Sammendrag av snittkrefter fra alle brukskombinasjoner",
                           "Snittkrefter fra alle bruddkombinasjoner",
                           "Feltnummer: 1",
                           "Snittkrefter fra alle brukskombinasjoner",
                           "Oppleggskrefter",
                           "Resultater for kombinasjon: B1 (Brudd)",
                           "Sammendrag snittkrefter",
                           "Snittkrefter",
                           "Feltnummer: 2",
                           "Resultater for kombinasjon: S1 (Bruks)",
                           "Forskyvninger",
                           "Fortegnsregler",
                           "Positiv forskyvning er nedover."}) {
    const int found = Find(texts, part, at);
    EXPECT_GE(found, 0) << part << " after text " << at;
    if (found >= 0) at = found + 1;
  }
  EXPECT_EQ(Find(texts, "Feltnummer: 2", Find(texts, "Snittkrefter fra alle bruddkombinasjoner")),
            Find(texts, "Feltnummer: 2", Find(texts, "Resultater for kombinasjon: B1")))
      << "span 2 is not chosen under the ultimate extremes";
  EXPECT_EQ(Find(texts, "X1"), Find(texts, "X1 (Beregnes ikke)"))
      << "the idle combination appears only as input";
  EXPECT_EQ(Find(texts, "Resultater for kombinasjon: X1"), -1);
}

// The same report on a real device without a screen: printed into a PDF
// file, it has the pages the player lays out on that device and the report's
// texts.
TEST_F(StaticsReportTest, TheReportPrintsIntoAPdfFileWithoutAScreen) {
  ASSERT_TRUE(EnsureTestPlatform("qv_beam_statics_tests"));
  CalculatedBeam();
  Printout()->GetCombinationSelection(0)->SetBool(TRUE, CKombValgRec::kColSupportForces);
  std::string path;
  ASSERT_TRUE(MakeTempFileName(path));
  std::remove(path.c_str());
  path += ".pdf";
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  const CZebReportSetup setup = PlayerTestSetup(kPlayerTestFlags);
  const PdfPrintout printout = PrintReportToPdf(
      path, [&] { return Printout()->WritePrintout(0, &setup); }, "Bjelke");
  ASSERT_TRUE(printout.created);
  const int pages = printout.laidOut;
  ASSERT_GT(pages, 1);
  ASSERT_TRUE(printout.attached);
  EXPECT_EQ(printout.printed, pages);
  const std::string info = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
  const std::string text = CommandOutput("pdftotext '" + path + "' - 2>/dev/null");
  std::remove(path.c_str());
  const size_t field = info.find("Pages:");
  ASSERT_NE(field, std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(field + 6)), pages);
  for (const char* part :
       {"Materialdata", "Laster", "Oppleggskrefter", "Resultater for kombinasjon: B1 (Brudd)"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// With table explanations, each line under a table names its column by the
// column's header before the description.
TEST_F(StaticsReportTest, TableExplanationsNameTheirColumns) {
  CalculatedBeam();
  const std::vector<std::string> texts =
      PlayedTexts(kPlayerTestFlags | CZebReportSetup::flagTableExplanations);
  const struct {
    const char *header, *description;
  } cases[] = {{"L(mm)", "Spennvidde"},
               {"I(mm4)", "Treghetsmoment"},
               {"fg(mm)", "Forskyvning fra permanente laster"},
               {"x(mm)", "Avstand fra venstre opplegg til maksimalt feltmoment"},
               {"V1(kN)", "Skjærkraft, basert på maksimalt moment"}};
  for (const auto& c : cases) {
    const int line = Find(texts, ": " + std::string(c.description));
    ASSERT_GT(line, 0) << c.description;
    EXPECT_EQ(texts[static_cast<size_t>(line - 1)], c.header) << c.description;
  }
}

// The main geometry table on an A4 page: the second moment of area of the
// default cross-section (5,40e+09 mm4) prints as one word of its own, apart
// from the distance (S) printed left of it.
TEST_F(StaticsReportTest, TheSecondMomentOfAreaPrintsWholeBesideItsNeighbour) {
  ASSERT_TRUE(EnsureTestPlatform("qv_beam_statics_tests"));
  MakeBeam({5000.0, 5000.0});
  std::string path;
  ASSERT_TRUE(MakeTempFileName(path));
  std::remove(path.c_str());
  path += ".pdf";
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  const CZebReportSetup setup = PlayerTestSetup(kPlayerTestFlags);
  const PdfPrintout printout = PrintReportToPdf(
      path,
      [&] {
        auto file = std::make_unique<CZebPrintFile>();
        file->SetReportSetup(setup);
        file->Open(nullptr, CVnPrintFile::targetMemory);
        Root()->GetNodeList()->PrintGeometry(file.get());
        file->Close();
        return file;
      },
      "Bjelke");
  ASSERT_TRUE(printout.created);
  const PdfWords words = ReadPdfWords(path);
  std::remove(path.c_str());
  std::string all;
  for (const PdfWord& w : words.words) all += w.text + " ";
  const PdfWord* inertia = FindPdfWord(words, "5,40e+09");
  ASSERT_NE(inertia, nullptr) << all;
  const PdfWord* area = FindPdfWord(words, "1,80e+05");
  ASSERT_NE(area, nullptr) << all;
  for (const PdfWord& w : words.words) {
    if (&w == inertia || w.page != inertia->page || w.yMax <= inertia->yMin || w.yMin >= inertia->yMax)
      continue;
    EXPECT_TRUE(w.xMax < inertia->xMin || w.xMin > inertia->xMax) << w.text << " touches " << inertia->text;
  }
}

// Without results the report holds the input and, after it, says that the
// results are not computed.
TEST_F(StaticsReportTest, WithoutResultsTheReportHasOnlyTheInputAndSaysSo) {
  MakeBeam({5000.0, 5000.0});
  CLastKBRec* g = AddCase("Egenlast");
  AddUniform(g, 0, 5.0);
  AddRow(AddCombination(0, "B1"), g, 1.0, CEnkKombVnRec::kPermanent, 1.0);
  const std::vector<std::string> texts = PlayedTexts();
  const int input = Find(texts, "Egenlast");
  EXPECT_GE(input, 0);
  EXPECT_EQ(Find(texts, "Fortegnsregler"), -1);
  EXPECT_EQ(Find(texts, "Snittkrefter"), -1);
  const int said = Find(texts, "Resultatene er ikke beregnet.");
  EXPECT_GT(said, input);
  EXPECT_EQ(Find(texts, "Resultatene er ikke beregnet.", said + 1), -1) << "said once";
}

}  // namespace
