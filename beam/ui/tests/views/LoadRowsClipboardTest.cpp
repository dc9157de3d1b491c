// Load rows carried as text between the load-case tables of two documents:
// copied with Ctrl+C from one grid, pasted with Ctrl+V into the other, in
// one undo step; bad and cut-off text refused cell by cell.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "beam/statics/LodviVnRec.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/tests/BeamUiTestSupport.h"
#include "beam/ui/views/LastKBAlfaView.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadSheetControl.h"

namespace {

class LoadRowsClipboardTest : public BeamUiTest {
 protected:
  void SetUp() override {
    BeamUiTest::SetUp();
    m_from = Open();
    ASSERT_NE(m_from, nullptr);
    MakeModel(m_from, {6000, 6000}, 10, {});
    // A third row of another kind: a trapezoidal load on span 2.
    CVnRecordList* loads = Case(m_from)->GetLoads();
    CVnRecord* load =
        loads->GetAt(loads->AddTail(loads->CreateRecord(CEnkLastVnRec::kTrapezoid, 0), 0, nullptr));
    load->SetPointer(m_from->GetBeamRoot()->GetBars()->GetRecordAt(1), CEnkLastVnRec::kColSpan);
    load->SetFloat(1000.0f, CEnkLastVnRec::kColDistance);
    load->SetFloat(2500.0f, CEnkLastVnRec::kColExtent);
    load->SetFloat(2.5f, CEnkLastVnRec::kColIntensity1);
    load->SetFloat(4.5f, CEnkLastVnRec::kColIntensity2);
    m_to = Open();
    ASSERT_NE(m_to, nullptr);
    MakeModel(m_to, {5000, 7000}, 3, {});
  }
  static CLastKBRec* Case(CBjelkeDocument* document) {
    return static_cast<CLastKBRec*>(document->GetBeamRoot()->GetLoadCases()->GetRecordAt(0));
  }
  CSpreadControl* Grid(CBjelkeDocument* document) {
    FrameOf(document)->ShowSource(Case(document), 0);
    ProcessPendingEvents();
    auto* view = dynamic_cast<CLastKBAlfaView*>(FrameOf(document)->GetTopView());
    return view ? view->GetLoadGrid() : nullptr;
  }
  void Click(CWnd* grid, int col, int row, UINT modifiers = 0) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(grid, col, row, &cell)) << col << "," << row;
    SimulateClick(grid, cell.CenterPoint(), modifiers);
    ProcessPendingEvents();
  }
  static void Key(UINT vk, UINT modifiers = 0) {
    SimulateKey(vk, modifiers);
    ProcessPendingEvents();
  }
  // A load as one line: type, span number, x1, x2, q1, q2.
  static std::string Describe(CBjelkeDocument* document, CVnRecord* load) {
    CVnRecordList* bars = document->GetBeamRoot()->GetBars();
    int span = 0;
    for (int i = 0; i < bars->GetRecordCount(); ++i)
      if (bars->GetRecordAt(i) == load->GetPointer(CEnkLastVnRec::kColSpan)) span = i + 1;
    char line[160];
    std::snprintf(line, sizeof line, "%d %d %.2f %.2f %.3f %.3f", load->GetInt(CEnkLastVnRec::kColType), span,
                  load->GetFloat(CEnkLastVnRec::kColDistance), load->GetFloat(CEnkLastVnRec::kColExtent),
                  load->GetFloat(CEnkLastVnRec::kColIntensity1),
                  load->GetFloat(CEnkLastVnRec::kColIntensity2));
    return line;
  }
  static std::vector<std::string> Loads(CBjelkeDocument* document) {
    std::vector<std::string> lines;
    CVnRecordList* loads = Case(document)->GetLoads();
    for (int i = 0; i < loads->GetRecordCount(); ++i)
      lines.push_back(Describe(document, loads->GetRecordAt(i)));
    return lines;
  }
  int Steps() { return m_to->GetUndoList()->GetUndoCount(); }

  CBjelkeDocument* m_from = nullptr;
  CBjelkeDocument* m_to = nullptr;
};

}  // namespace

TEST_F(LoadRowsClipboardTest, ThreeRowsCopiedIntoAnotherDocumentLandEqualInOneUndoStep) {
  const std::vector<std::string> copied = Loads(m_from);
  ASSERT_EQ(copied, (std::vector<std::string>{"0 1 0.00 0.00 10.000 0.000", "0 2 0.00 0.00 10.000 0.000",
                                              "3 2 1000.00 2500.00 2.500 4.500"}));
  // The three rows selected by their headers and copied.
  CSpreadControl* from = Grid(m_from);
  ASSERT_NE(from, nullptr);
  Click(from, 0, 1);
  Key(VK_DOWN, kSimShift);
  Key(VK_DOWN, kSimShift);
  Key('C', kSimControl);
  const std::string text = GetClipboardText();
  EXPECT_NE(text.find("2,5"), std::string::npos) << "numbers with the decimal comma: " << text;
  // Pasted into the input row of the other document's load case.
  const std::vector<std::string> before = Loads(m_to);
  ASSERT_EQ(before.size(), 2u);
  CSpreadControl* to = Grid(m_to);
  ASSERT_NE(to, nullptr);
  const int steps = Steps();
  Click(to, 1, 3);
  Key('V', kSimControl);
  std::vector<std::string> expected = before;
  expected.insert(expected.end(), copied.begin(), copied.end());
  EXPECT_EQ(Loads(m_to), expected);
  EXPECT_EQ(Steps(), steps + 1) << "the paste is one step";
  EXPECT_EQ(to->GetCellText(2, 5), "Trapeslast");
  EXPECT_EQ(to->GetCellText(6, 5), "4,5");
  EXPECT_EQ(Loads(m_from), copied) << "the source is untouched";
  Key('Z', kSimControl);
  EXPECT_EQ(Loads(m_to), before);
  EXPECT_EQ(to->GetCellText(1, 3), "") << "the input row is empty again";
  Key('Y', kSimControl);
  EXPECT_EQ(Loads(m_to), expected);
}

// A paste is checked whole before anything is written: when any cell
// refuses its piece the grid and the document stay as they were, and one
// message names the first refused cell (row, column heading, text) and why.
TEST_F(LoadRowsClipboardTest, APasteThatACellRefusesChangesNothingAndSaysWhereOnce) {
  CSpreadControl* to = Grid(m_to);
  ASSERT_NE(to, nullptr);
  const std::vector<std::string> before = Loads(m_to);
  ASSERT_EQ(before, (std::vector<std::string>{"0 1 0.00 0.00 3.000 0.000", "0 2 0.00 0.00 3.000 0.000"}));
  const int steps = Steps();
  const BOOL modified = m_to->IsModified();
  struct Case {
    const char* name;
    int col, row;
    const char* text;
    const char* cell;    // the start of the message: the refused cell
    const char* reason;  // the message's second line
  } cases[] = {
      {"a good first line, a bad second one", 4, 1, "-7\r\nabc\r\n",
       "Ingenting ble limt inn: rad 2, kolonne «q1/P/M» tar ikke imot «abc».",
       "Kan ikke konvertere \"abc\" til flyttall.\nUlovlig tegn."},
      {"good lines, then a bad one in a new row", 1, 1,
       "2\tJevn last\t0\t-7\r\n1\tJevn last\t0\t-8\r\n1\tPunktlast\t500\tx5\r\n",
       "Ingenting ble limt inn: rad 3, kolonne «q1/P/M» tar ikke imot «x5».",
       "Kan ikke konvertere \"x5\" til flyttall.\nUlovlig tegn."},
      {"a number too large for the column", 4, 2, "1e999",
       "Ingenting ble limt inn: rad 2, kolonne «q1/P/M» tar ikke imot «1e999».",
       "Kan ikke konvertere \"1e999\" til flyttall.\nFor stor tallverdi."},
      {"more columns than the grid", 4, 3, "5\t0\t3\t9\r\n",
       "Ingenting ble limt inn: rad 3, kolonne 7 tar ikke imot «9».", "Tabellen har ikke så mange kolonner."},
      {"lines into the input row, the second cut off", 1, 3, "1\tPunktlast\t1000\t5\r\n\r\n",
       "Ingenting ble limt inn: rad 4, kolonne «Felt» tar ikke imot «».",
       "Kan ikke konvertere \"\" til heltall.\nTom tekst."},
      {"a span that does not exist", 1, 3, "7\tPunktlast\t1000\t5\r\n",
       "Ingenting ble limt inn: rad 3, kolonne «Felt» tar ikke imot «7».", "Nummer 7 finnes ikke i listen."},
      {"a load type that is not in the list", 2, 1, "Snølast",
       "Ingenting ble limt inn: rad 1, kolonne «Ltype» tar ikke imot «Snølast».",
       "Verdien er ikke et av valgene i listen."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_app->messages.clear();
    ASSERT_TRUE(SetClipboardText(c.text));
    Click(to, c.col, c.row);
    Key('V', kSimControl);
    EXPECT_EQ(Loads(m_to), before);
    EXPECT_EQ(Steps(), steps) << "no undo step";
    EXPECT_EQ(m_to->IsModified(), modified);
    ASSERT_EQ(m_app->messages.size(), 1u);
    EXPECT_EQ(m_app->messages[0], std::string(c.cell) + "\n" + c.reason);
    EXPECT_EQ(to->GetMaxRows(), 3) << "two loads and the input row";
    EXPECT_EQ(to->GetCellText(4, 1), "3,0") << "the grid shows what the load holds";
    EXPECT_EQ(to->GetCellText(5, 1), "0");
    EXPECT_EQ(to->GetCellText(1, 3), "") << "the input row stays empty";
  }
}

// A piece for a cell the row's load type does not use (x2 of a uniform
// load, locked) is passed over; the rest of the paste lands.
TEST_F(LoadRowsClipboardTest, APieceForALockedCellIsPassedOver) {
  CSpreadControl* to = Grid(m_to);
  ASSERT_NE(to, nullptr);
  const int steps = Steps();
  m_app->messages.clear();
  ASSERT_TRUE(SetClipboardText("-7\t2000\r\n"));
  Click(to, 4, 1);
  Key('V', kSimControl);
  EXPECT_TRUE(m_app->messages.empty()) << m_app->messages.front();
  EXPECT_EQ(Loads(m_to),
            (std::vector<std::string>{"0 1 0.00 0.00 -7.000 0.000", "0 2 0.00 0.00 3.000 0.000"}));
  EXPECT_EQ(to->GetCellText(4, 1), "-7,0");
  EXPECT_EQ(Steps(), steps + 1);
}

// A number out of range gets the same words typed or pasted.
TEST_F(LoadRowsClipboardTest, AnOutOfRangeNumberIsToldAlikeTypedAndPasted) {
  CSpreadControl* to = Grid(m_to);
  ASSERT_NE(to, nullptr);
  const std::vector<std::string> before = Loads(m_to);
  for (const std::string number : {"1e40", "1e999"}) {
    SCOPED_TRACE(number);
    m_app->messages.clear();
    ASSERT_TRUE(SetClipboardText(number));
    Click(to, 4, 2);
    Key('V', kSimControl);
    ASSERT_EQ(m_app->messages.size(), 1u);
    const std::string pasted = m_app->messages[0];
    m_app->messages.clear();
    Click(to, 4, 1);
    SimulateText(number);
    Key(VK_RETURN);
    ASSERT_EQ(m_app->messages.size(), 1u);
    // Each names its cell, then the same words.
    const std::string words = "Kan ikke konvertere \"" + number + "\" til flyttall.\nFor stor tallverdi.";
    EXPECT_EQ(pasted,
              "Ingenting ble limt inn: rad 2, kolonne «q1/P/M» tar ikke imot «" + number + "».\n" + words);
    EXPECT_EQ(m_app->messages[0], "Rad 1, kolonne «q1/P/M» tar ikke imot «" + number + "».\n" + words);
    // The refused text is taken back by hand.
    for (size_t i = 0; i < number.size(); ++i) Key(VK_BACK);
    SimulateText("3");
    Key(VK_RETURN);
    EXPECT_EQ(Loads(m_to), before);
  }
}
