// The timber design's part of the report, played page by page on a
// recording printer, on the design run's beam (GL32h 115 x 450, two spans of
// 6000 mm, 10 kN/m of class C, climate class 1, gammaM 1,25): fc0d =
// 29 * 1,0 / 1,25 = 23,2; Utnv at the middle support 1,5 * 37,5e3 / (115 *
// 450) / 3,04 = 0,36.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "framework/data/VnRecordList.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "programs/VNKALB/records/KalbrBerRec.h"
#include "programs/VNKALB/records/KalbrUtsRec.h"
#include "programs/VNKALB/records/KalbroCalcFlags.h"
#include "programs/VNKALB/records/KombKalbrRec.h"
#include "programs/VNKALB/records/KombValgKalbRec.h"
#include "programs/VNKALB/records/TreGeomKBRec.h"
#include "programs/VNKALB/tests/KalbroTestSupport.h"
#include "timber/material/TreMaterVnRec.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

using Texts = std::vector<std::string>;

class DesignPrintoutTest : public KalbroFixture {
 protected:
  void SetUp() override {
    KalbroFixture::SetUp();
    SetMaterial(CTreMaterVnRec::kGlulam, 4, 0, 1.25f);
    CTreGeomKBRec* section = AddSection(30, AddProfil("//OPS/NOR/TIM/R/GLUE", 115.0f, 450.0f));
    ASSERT_NE(section, nullptr);
    MakeBeam({6000.0, 6000.0}, section);
    m_case = AddUniformCase(3, 10.0);
    m_first = AddCombination(0, m_case, 1.0, 1.0);
    m_service = AddCombination(1, m_case, 1.0, 1.0);
    m_second = AddCombination(0, m_case, 1.5, 1.5);
    Act([&] {
      m_first->SetString("B1", CKombVnRec::kColName);
      m_service->SetString("S1", CKombVnRec::kColName);
      m_second->SetString("B2", CKombVnRec::kColName);
    });
  }
  void Run(BOOL lateral) {
    SetLateralCheck(lateral, 6000.0f);
    Calculation()->SetBool(TRUE, CKalbrBerRec::kColDesign);
    Calculation()->SetBool(FALSE, CKalbrBerRec::kColDeflections);
    m_document.SetCalcFlags(Calculation()->Run());
    ASSERT_EQ(m_document.GetCalcFlags(), BeamCalcFlags::kStaticsDone | KalbroCalcFlags::kDesignDone);
  }
  CKalbrUtsRec* Contents() { return dynamic_cast<CKalbrUtsRec*>(Root()->GetPrintoutRecord()); }
  // The timber choices of the combination at the index (columns 6-9).
  void Choose(int index, std::initializer_list<BOOL> on) {
    CVnRecord* selection = Contents()->GetCombinationSelection(index);
    int column = CKombValgKalbRec::kColUtilisations;
    for (BOOL value : on) selection->SetBool(value, column++);
  }
  Texts PlayedTexts() {
    CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
    // No contents, no running heading: each heading is printed once.
    const CZebReportSetup setup =
        PlayerTestSetup(CZebReportSetup::flagTableExplanations | CZebReportSetup::flagFigureFrame);
    std::unique_ptr<CZebPrintFile> report = Contents()->WritePrintout(0, &setup);
    PagePlayer player(*report);
    EXPECT_TRUE(player.attached);
    Texts texts;
    for (const auto& page : player.PlayAll()) {
      for (std::string& text : PageTexts(page)) texts.push_back(std::move(text));
    }
    return texts;
  }
  static int Count(const Texts& texts, const std::string& part) {
    return static_cast<int>(std::count_if(
        texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; }));
  }
  // A number is printed aligned on its decimal comma: its whole part and
  // its decimals may be two texts.
  static bool HasNumber(const Texts& texts, const std::string& number) {
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i] == number || (i + 1 < texts.size() && texts[i] + texts[i + 1] == number)) return true;
    }
    return false;
  }

  CLastKBRec* m_case = nullptr;
  CKombKalbrRec* m_first = nullptr;
  CKombKalbrRec* m_service = nullptr;
  CKombKalbrRec* m_second = nullptr;
};

TEST_F(DesignPrintoutTest, ANewDocumentPrintsTheLargestUtilisations) {
  EXPECT_TRUE(Contents()->GetInt(CKalbrUtsRec::kColMaxUtilisations));
  for (int i = 0; i < 3; ++i) {
    for (int column = CKombValgKalbRec::kColUtilisations; column <= CKombValgKalbRec::kColStrengths; ++column)
      EXPECT_FALSE(Contents()->GetCombinationSelection(i)->GetInt(column)) << i << " " << column;
  }
}

// One table of choices: what is chosen, whether design results exist and
// whether a span needs the lateral-torsional check, against the headings
// and tables printed.
TEST_F(DesignPrintoutTest, TheChoicesDecideTheDesignPart) {
  struct Case {
    const char* name;
    BOOL lateral;
    BOOL designResults;
    BOOL maxima;
    std::vector<BOOL> first, service, second;
    // Texts and how often they are printed.
    std::vector<std::pair<std::string, int>> expected;
  };
  const Case cases[] = {
      {"everything of B1",
       TRUE,
       TRUE,
       TRUE,
       {TRUE, TRUE, TRUE, TRUE},
       {TRUE, TRUE, TRUE, TRUE},
       {FALSE, FALSE, FALSE, FALSE},
       {{"Maksimale utnyttelser", 1},
        {"Dimensjonering for kombinasjon: B1", 1},
        {"Dimensjonering for kombinasjon: S1", 0},
        {"Dimensjonering for kombinasjon: B2", 0},
        {"Grafisk presentasjon av utnyttelser", 1},
        {"Utnyttelse for trykk og bøyning", 2},  // the explanation and the diagram's title
        {"Detaljer", 1},
        {"Vipping er ikke kontrollert.", 0},
        {"Dimensjonerende fastheter", 1}}},
      {"without design results only the headings",
       TRUE,
       FALSE,
       TRUE,
       {TRUE, TRUE, TRUE, TRUE},
       {FALSE, FALSE, FALSE, FALSE},
       {TRUE, FALSE, FALSE, FALSE},
       {// The maxima's heading, with the message below it in place of
        // the table.
        {"Maksimale utnyttelser", 1},
        {"Dimensjonering for kombinasjon: B1", 1},
        {"Dimensjonering for kombinasjon: B2", 1},
        {"Grafisk presentasjon av utnyttelser", 1},
        {"Utnyttelse for", 0},
        {"Detaljer", 0},
        {"Dimensjonerende fastheter", 0},
        // In place of the maxima and under each combination's heading.
        {"Resultatene er ikke beregnet.", 3}}},
      {"no lateral check",
       FALSE,
       TRUE,
       FALSE,
       {FALSE, FALSE, TRUE, FALSE},
       {FALSE, FALSE, FALSE, FALSE},
       {FALSE, FALSE, FALSE, FALSE},
       {{"Maksimale utnyttelser", 0},
        {"Dimensjonering for kombinasjon: B1", 1},
        {"Detaljer", 1},
        {"Vipping er ikke kontrollert.", 1},
        {"UtnMy", 0}}},
      // The explanations of a kind are printed under its first table only
      // (style 3, then 7): three utilisation tables, one explanation.
      {"style 3 then 7",
       TRUE,
       TRUE,
       TRUE,
       {TRUE, FALSE, FALSE, FALSE},
       {FALSE, FALSE, FALSE, FALSE},
       {TRUE, FALSE, FALSE, FALSE},
       {{"Maksimale utnyttelser", 1},
        {"Dimensjonering for kombinasjon: B1", 1},
        {"Dimensjonering for kombinasjon: B2", 1},
        {"Utnyttelse for skjær", 1},
        {"Utnv", 4}}},  // three column headers and the one explanation's name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.lateral);
    if (!c.designResults) m_document.SetCalcFlags(BeamCalcFlags::kStaticsDone);
    Contents()->SetBool(c.maxima, CKalbrUtsRec::kColMaxUtilisations);
    Choose(0, {c.first[0], c.first[1], c.first[2], c.first[3]});
    Choose(1, {c.service[0], c.service[1], c.service[2], c.service[3]});
    Choose(2, {c.second[0], c.second[1], c.second[2], c.second[3]});
    const Texts texts = PlayedTexts();
    for (const auto& [text, times] : c.expected) EXPECT_EQ(Count(texts, text), times) << text;
  }
}

TEST_F(DesignPrintoutTest, TheTablesHoldTheHandValues) {
  Run(TRUE);
  Choose(0, {TRUE, FALSE, FALSE, TRUE});
  const Texts texts = PlayedTexts();
  EXPECT_TRUE(HasNumber(texts, "23,2")) << "fc0d";
  EXPECT_TRUE(HasNumber(texts, "0,36")) << "Utnv";
  EXPECT_TRUE(HasNumber(texts, "0,49")) << "Utncm";
}

}  // namespace

namespace {

// The explanation lines below the tables name their columns: the main
// geometry's Llt and the design tables' utilisations and strengths.
TEST_F(DesignPrintoutTest, TableExplanationsNameTheirColumns) {
  Run(TRUE);
  Choose(0, {TRUE, TRUE, TRUE, TRUE});
  const Texts texts = PlayedTexts();
  const struct {
    const char *header, *description;
  } cases[] = {{"Llt(mm)", "Vippelengde"},
               {"Utncm", "Utnyttelse for trykk og bøyning"},
               {"kLT", "Reduksjonsfaktor for vipping"},
               {"fc0d (MPa)", "Dimensjonerende trykkfasthet i fiberretningen"}};
  for (const auto& c : cases) {
    const auto line = std::find(texts.begin(), texts.end(), ": " + std::string(c.description));
    ASSERT_NE(line, texts.end()) << c.description;
    ASSERT_NE(line, texts.begin()) << c.description;
    EXPECT_EQ(*(line - 1), c.header) << c.description;
  }
}

}  // namespace
