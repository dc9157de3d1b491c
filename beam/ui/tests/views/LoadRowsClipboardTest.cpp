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
                  load->GetFloat(CEnkLastVnRec::kColIntensity1), load->GetFloat(CEnkLastVnRec::kColIntensity2));
    return line;
  }
  static std::vector<std::string> Loads(CBjelkeDocument* document) {
    std::vector<std::string> lines;
    CVnRecordList* loads = Case(document)->GetLoads();
    for (int i = 0; i < loads->GetRecordCount(); ++i) lines.push_back(Describe(document, loads->GetRecordAt(i)));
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

// Pasted text is taken a cell at a time as if typed: a bad number is refused
// with the framework's message and its cell keeps its value (the good cells
// of the block land), and text that names no span adds no row.
TEST_F(LoadRowsClipboardTest, BadOrCutOffTextIsRefusedCellByCell) {
  CSpreadControl* to = Grid(m_to);
  ASSERT_NE(to, nullptr);
  const std::vector<std::string> before = Loads(m_to);
  const int start = Steps();
  struct Case {
    const char* name;
    int col, row;
    const char* text;
    std::vector<std::string> loads;
    bool message;
  } cases[] = {
      {"a letter in the intensity", 4, 1, "12,5x\r\n", before, true},
      {"the good number of the block lands, the bad one is refused",
       4,
       1,
       "1,5\r\nabc\r\n",
       {"0 1 0.00 0.00 1.500 0.000", "0 2 0.00 0.00 3.000 0.000"},
       true},
      {"a line cut off before its span number", 1, 3, "\r\n", before, true},
      {"a span that does not exist", 1, 3, "7\tPunktlast\t1000\t5\r\n", before, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the document as it was.
    for (int i = 0; i < 5 && Steps() > start; ++i) Key('Z', kSimControl);
    ASSERT_EQ(Loads(m_to), before);
    m_app->messages.clear();
    ASSERT_TRUE(SetClipboardText(c.text));
    Click(to, c.col, c.row);
    Key('V', kSimControl);
    EXPECT_EQ(Loads(m_to), c.loads);
    EXPECT_EQ(!m_app->messages.empty(), c.message) << (m_app->messages.empty() ? "" : m_app->messages[0]);
    EXPECT_EQ(to->GetMaxRows(), static_cast<long>(c.loads.size()) + 1) << "rows and the input row";
  }
}
