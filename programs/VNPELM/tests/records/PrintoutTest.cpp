// The printout of a cross-section document, played page by page on a
// recording printer: "Liten utskrift" chosen in dialog 130 prints the
// material, the geometry without its constants, the load cases and the
// result summary; the details without the summary come after the heading
// "Resultater"; Llt is printed only with the lateral-torsional check on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/output/tests/PlayerTestSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WinMessages.h"
#include "programs/VNPELM/records/PelmStavElem.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/records/PelmoUtsRec.h"
#include "programs/VNPELM/tests/PelmoTestSupport.h"
#include "programs/VNPELM/tests/ScopedHook.h"
#include "timber/checks/TreKapTverrRec.h"

namespace {

class PrintoutTest : public PelmoDocTest {
 protected:
  void SetUp() override {
    PelmoDocTest::SetUp();
    SetMaterial(0, 2, 1);
    SetSection(198, 48);
    SetMember(3000, 3000, 1000, 3000);
    AddCase(-20, 3, 5, 2);
    Calculate();
  }
  CPelmoUtsRec* Contents() { return dynamic_cast<CPelmoUtsRec*>(Root()->GetPrintoutList()->GetRecordAt(0)); }
  void SetSwitches(std::initializer_list<BOOL> on) {
    int column = 0;
    for (BOOL value : on) Contents()->SetBool(value, column++);
  }
  std::vector<std::string> PlayedTexts(long flags = kPlayerTestFlags) {
    CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
    const CZebReportSetup setup = PlayerTestSetup(flags);
    std::unique_ptr<CZebPrintFile> report = Contents()->WritePrintout(&setup);
    report->Close();
    PagePlayer player(*report);
    EXPECT_TRUE(player.attached);
    std::vector<std::string> texts;
    for (const auto& page : player.PlayAll()) {
      for (std::string& text : PageTexts(page)) texts.push_back(std::move(text));
    }
    return texts;
  }
  // A number is printed aligned on its decimal comma: its whole part and its
  // decimals are two texts.
  static int FindNumber(const std::vector<std::string>& texts, const std::string& number, int from = 0) {
    for (int i = std::max(from, 0); i + 1 < static_cast<int>(texts.size()); ++i) {
      const auto at = static_cast<size_t>(i);
      if (texts[at] == number || texts[at] + texts[at + 1] == number) return i;
    }
    return -1;
  }
  static int Find(const std::vector<std::string>& texts, const std::string& part, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(texts.size()); ++i) {
      if (texts[static_cast<size_t>(i)].find(part) != std::string::npos) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(PrintoutTest, ASmallPrintoutChosenInTheDialogPrintsTheFourParts) {
  SetSwitches({FALSE, FALSE, TRUE, FALSE, FALSE, TRUE, TRUE});
  {
    CScopedHook hook(&CDialog::SetModalHook, [](CDialog& dialog) {
      EXPECT_EQ(dialog.GetTemplateId(), 130u);
      dialog.SendMessage(WM_COMMAND, 1143, 0);
      dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    m_doc->OnCmdMsg(26001, CN_COMMAND, nullptr, nullptr);
  }
  for (int column = 0; column < CPelmoUtsRec::kColumnCount; ++column)
    EXPECT_EQ(Contents()->GetSwitch(column), column == 0 || column == 1 || column == 3 || column == 4)
        << column;
  const std::vector<std::string> texts = PlayedTexts();
  const int material = Find(texts, "Materialdata");
  const int geometry = Find(texts, "Geometri", material);
  const int cases = Find(texts, "Lastvirkninger", geometry);
  const int results = Find(texts, "Resultater", cases);
  EXPECT_GE(material, 0);
  EXPECT_GT(geometry, material);
  EXPECT_GT(cases, geometry);
  EXPECT_GT(results, cases);
  EXPECT_GE(Find(texts, "Utncm", results), 0);
  EXPECT_GE(FindNumber(texts, "1,13", results), 0) << "Utncm of the case";
  EXPECT_EQ(Find(texts, "Detaljer"), -1);
  EXPECT_EQ(Find(texts, "Dimensjonerende fastheter"), -1);
  EXPECT_EQ(Find(texts, "Iy"), -1) << "no section constants";
}

TEST_F(PrintoutTest, DetailsWithoutTheSummaryComeAfterTheHeadingResultater) {
  SetSwitches({FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE});
  const std::vector<std::string> texts = PlayedTexts();
  const int heading = Find(texts, "Resultater");
  const int details = Find(texts, "Detaljer");
  EXPECT_GE(heading, 0);
  EXPECT_GT(details, heading);
  EXPECT_EQ(Find(texts, "Utncm"), -1) << "no summary";
  EXPECT_GE(Find(texts, "UtnNy"), 0);
}

// With table explanations, each line under the load-case and result tables
// names its column by the column's header before the description.
TEST_F(PrintoutTest, TableExplanationsNameTheirColumns) {
  SetSwitches({FALSE, FALSE, FALSE, TRUE, TRUE, TRUE, FALSE});
  const std::vector<std::string> texts =
      PlayedTexts(kPlayerTestFlags | CZebReportSetup::flagTableExplanations);
  const struct {
    const char *header, *description;
  } cases[] = {{"N (kN)", "Normalkraft (pos. = strekk)"},
               {"Utntm", "Utnyttelse for strekk og bøyning."},
               {"UtnNy", "Utnyttesle for normalkraft og knekking om Y"}};
  for (const auto& c : cases) {
    const int line = Find(texts, ": " + std::string(c.description));
    ASSERT_GT(line, 0) << c.description;
    EXPECT_EQ(texts[static_cast<size_t>(line - 1)], c.header) << c.description;
  }
}

TEST_F(PrintoutTest, LltIsPrintedOnlyWithTheLateralTorsionalCheck) {
  SetSwitches({FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE});
  std::vector<std::string> texts = PlayedTexts();
  EXPECT_GE(Find(texts, "Lky"), 0);
  EXPECT_GE(Find(texts, "Llt"), 0);
  Member()->EditIntOrBool(FALSE, VNCF_USER_EDIT, nullptr, CTreStavVnElem::kColCheckLt);
  texts = PlayedTexts();
  EXPECT_GE(Find(texts, "Lky"), 0);
  EXPECT_EQ(Find(texts, "Llt"), -1);
  EXPECT_GE(Find(texts, "48x198"), 0) << "the section's name";
  // The section is drawn with its dimensions.
  EXPECT_GE(Find(texts, "h = 198"), 0);
  EXPECT_GE(Find(texts, "b = 48"), 0);
}

// A force edited after the calculation: the report prints the input as it
// now stands and, in place of the result tables, "Resultatene er ugyldige.";
// undone, the tables with their numbers come back.
TEST_F(PrintoutTest, AfterAnEditTheReportSaysTheResultsAreInvalidInsteadOfPrintingThem) {
  SetSwitches({FALSE, FALSE, FALSE, TRUE, TRUE, TRUE, TRUE});
  CVnRecord* forces = Root()->GetLoadCaseList()->GetRecordAt(0);
  ASSERT_TRUE(m_doc->GetUndoList()->BeginAction(27446));
  forces->EditFloat(6.0f, VNCF_USER_TYPED, nullptr, CTreKapTverrRec::kColMy);
  m_doc->GetUndoList()->EndAction();
  std::vector<std::string> texts = PlayedTexts();
  const int cases = Find(texts, "Lastvirkninger");
  EXPECT_GE(FindNumber(texts, "6,0", cases), 0) << "the new My";
  const int results = Find(texts, "Resultater", cases);
  EXPECT_GT(results, cases);
  EXPECT_GT(Find(texts, "Resultatene er ugyldige.", results), results);
  for (const char* table : {"Utntm", "Utncm", "UtnNy", "Detaljer", "fmdy", "Dimensjonerende fastheter"})
    EXPECT_EQ(Find(texts, table), -1) << table;
  EXPECT_EQ(FindNumber(texts, "1,13"), -1) << "no stale utilisation";

  m_doc->OnEditUndo();
  texts = PlayedTexts();
  EXPECT_EQ(Find(texts, "Resultatene er ugyldige."), -1);
  EXPECT_GE(Find(texts, "Utncm"), 0);
  EXPECT_GE(FindNumber(texts, "1,13"), 0) << "Utncm of the case, valid again";
}
