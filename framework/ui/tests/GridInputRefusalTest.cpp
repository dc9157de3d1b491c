// What is typed or pasted into a grid's number cell reaches its record as it
// stands or not at all, on the real spreadsheet control offscreen: under a
// decimal comma and under a decimal point, a number written with the other
// sign (or a thousands character) is refused whole with one message that
// names the cell and the sign to use, typed as pasted, and nothing is
// stored; an emptied cell is refused and Escape shows the stored value
// again; the focus leaving the grid for any window stores the cell, and a
// refusal brings it back; a commit ends the cell's editing and stores it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/data/VnMessages.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/tests/GridTestSupport.h"
#include "platform/base/WinProfile.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadCellStore.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/tests/WindowEnd.h"

namespace {

// The country's decimal and thousands characters, as the Windows profile
// gives them.
class CNumberProfile final : public CWindowsProfileSource {
 public:
  CNumberProfile(std::string decimal, std::string thousands)
      : m_decimal(std::move(decimal)), m_thousands(std::move(thousands)) {}
  bool Read(std::string_view section, std::string_view key, std::string& value) override {
    if (section != "Intl") return false;
    if (key == "sDecimal") {
      value = m_decimal;
      return true;
    }
    if (key == "sThousand") {
      value = m_thousands;
      return true;
    }
    return false;
  }

 private:
  std::string m_decimal;
  std::string m_thousands;
};

class GridInputRefusalTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGridPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(
        form.Create(nullptr, "Tabell", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 420, 260), nullptr, 0));
  }
  void TearDown() override {
    SetWindowsProfileSource(nullptr);
    CVnCountrySettings::Instance().LoadIntlSettings();
  }
  void UseNumbers(const std::string& decimal, const std::string& thousands) {
    m_profile = std::make_unique<CNumberProfile>(decimal, thousands);
    SetWindowsProfileSource(m_profile.get());
    CVnCountrySettings::Instance().LoadIntlSettings();
  }
  // Items a (value 7, length 2.5) and b (value 3, length 4), a grid of the
  // name, the value (an integer) and the length (a real, "%.1f").
  void Build() {
    doc.Add("a", 7, 2.5f);
    doc.Add("b", 3, 4.0f);
    rig.Build(form, doc, {kGridName, kGridValue, kGridLength}, {SSC_EDIT, SSC_INTEGER, SSC_FLOAT}, nullptr,
              true);
    rig.grid->SetFocus();
    ProcessPendingEvents();
  }
  void ClickCell(int col, int row) {
    CRect cell;
    ASSERT_TRUE(GetSpreadCellRect(rig.grid.get(), col, row, &cell));
    SimulateClick(rig.grid.get(), cell.CenterPoint());
    ProcessPendingEvents();
  }

  std::unique_ptr<CNumberProfile> m_profile;
  CGridSink sink;
  CGridDocument doc;
  CGridForm form;
  GridRig rig;
  CWindowEnd end{&form};
};

}  // namespace

TEST_F(GridInputRefusalTest, ANumberWithTheOtherDecimalSignIsRefusedWholeTypedAsPasted) {
  struct Case {
    const char* decimal;
    const char* thousands;
    int col;           // 2 the integer, 3 the real
    const char* text;  // typed, or pasted
    bool paste;
    float stored;        // the record's value afterwards
    const char* reason;  // the message's last line ("" for no message)
  } cases[] = {
      {",", " ", 3, "1,5", false, 1.5f, ""},
      {",", " ", 3, "1.5", false, 2.5f, "Bruk «,» som desimaltegn."},
      {",", " ", 3, "1,5", true, 1.5f, ""},
      {",", " ", 3, "1.5", true, 2.5f, "Bruk «,» som desimaltegn."},
      {".", ",", 3, "1.5", false, 1.5f, ""},
      {".", ",", 3, "1,5", false, 2.5f, "Bruk «.» som desimaltegn."},
      {".", ",", 3, "1.5", true, 1.5f, ""},
      {".", ",", 3, "1,5", true, 2.5f, "Bruk «.» som desimaltegn."},
      // A thousands character is no digit's neighbour either.
      {",", " ", 3, "1 000", false, 2.5f, "Ulovlig tegn."},
      {".", ",", 3, "1,000", false, 2.5f, "Bruk «.» som desimaltegn."},
      // An integer takes neither sign: no 15 from "1,5".
      {",", " ", 2, "1,5", false, 7, "Ulovlig tegn."},
      {".", ",", 2, "1.5", false, 7, "Ulovlig tegn."},
      {",", " ", 2, "1.5", true, 7, "Ulovlig tegn."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.decimal) + (c.paste ? " pasted " : " typed ") + c.text);
    UseNumbers(c.decimal, c.thousands);
    CGridDocument document;
    CGridForm owner;
    ASSERT_TRUE(
        owner.Create(nullptr, "Tabell", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 420, 260), nullptr, 0));
    document.Add("a", 7, 2.5f);
    GridRig grid;
    CWindowEnd ownerEnd{&owner};
    grid.Build(owner, document, {kGridName, kGridValue, kGridLength}, {SSC_EDIT, SSC_INTEGER, SSC_FLOAT},
               nullptr, true);
    grid.grid->SetFocus();
    ProcessPendingEvents();
    sink.m_texts.clear();
    for (int col = 1; col < c.col; ++col) SimulateKey(VK_RIGHT);
    const std::string before = grid.Text(c.col, 1);
    const int beeps = GetBeepCount();
    if (c.paste) {
      ASSERT_TRUE(SetClipboardText(c.text));
      SimulateKey('V', kSimControl);
    } else {
      SimulateText(c.text);
      EXPECT_EQ(GetBeepCount(), beeps) << "every character gets into the cell";
      SimulateKey(VK_RETURN);
    }
    ProcessPendingEvents();
    const CGridItem* item = document.Item(0);
    EXPECT_FLOAT_EQ(c.col == 3 ? item->m_length : static_cast<float>(item->m_value), c.stored);
    const std::string reason = c.reason;
    if (reason.empty()) {
      EXPECT_TRUE(sink.m_texts.empty()) << sink.m_texts.front();
      continue;
    }
    ASSERT_EQ(sink.m_texts.size(), 1u) << "one message";
    const std::string column = c.col == 3 ? "«C»" : "«B»";
    const std::string kind = c.col == 3 ? "flyttall" : "heltall";
    const std::string head =
        c.paste ? "Ingenting ble limt inn: rad 1, kolonne " + column + " tar ikke imot «" + c.text + "»."
                : "Rad 1, kolonne " + column + " tar ikke imot «" + c.text + "».";
    EXPECT_EQ(sink.m_texts[0],
              head + "\nKan ikke konvertere \"" + c.text + "\" til " + kind + ".\n" + reason);
    EXPECT_EQ(document.GetUndoList()->GetUndoCount(), 0) << "nothing stored";
    if (c.paste) {
      EXPECT_EQ(grid.Text(c.col, 1), before) << "the cell shows the stored value";
    } else {
      // The refused text stays for a correction; Escape shows the stored value.
      EXPECT_EQ(grid.Text(c.col, 1), c.text);
      EXPECT_EQ(grid.grid->GetActiveRow(), 1) << "the move is cancelled";
      SimulateKey(VK_ESCAPE);
      EXPECT_EQ(grid.Text(c.col, 1), before);
      SimulateKey(VK_RETURN);
      EXPECT_EQ(sink.m_texts.size(), 1u) << "no second message";
    }
  }
}

// An emptied number cell is refused ("Tom tekst.") and, like every other
// refused entry, shows the stored value again after OK and Escape; leaving
// it then says nothing more and changes nothing.
TEST_F(GridInputRefusalTest, AnEmptiedNumberCellShowsTheStoredValueAgainAfterEscape) {
  UseNumbers(",", " ");
  Build();
  struct Case {
    int col;
    const char* shown;
    const char* kind;
  } cases[] = {{2, "7", "heltall"}, {3, "2,5", "flyttall"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.col);
    sink.m_texts.clear();
    ClickCell(c.col, 1);
    ASSERT_EQ(rig.Text(c.col, 1), c.shown);
    SimulateKey(VK_F2);
    for (int i = 0; i < 4; ++i) SimulateKey(VK_BACK);
    SimulateKey(VK_TAB);
    ProcessPendingEvents();
    ASSERT_EQ(sink.m_texts.size(), 1u);
    EXPECT_EQ(sink.m_texts[0], "Rad 1, kolonne «" + std::string(c.col == 2 ? "B" : "C") +
                                   "» tar ikke imot «».\nKan ikke konvertere \"\" til " + c.kind +
                                   ".\nTom tekst.");
    EXPECT_EQ(rig.grid->GetActiveCol(), c.col) << "the move is cancelled";
    EXPECT_EQ(rig.Text(c.col, 1), "");
    SimulateKey(VK_ESCAPE);
    EXPECT_EQ(rig.Text(c.col, 1), c.shown) << "the stored value shows again";
    SimulateKey(VK_TAB);
    ProcessPendingEvents();
    EXPECT_EQ(sink.m_texts.size(), 1u) << "no second message";
  }
  EXPECT_EQ(doc.Item(0)->m_value, 7);
  EXPECT_FLOAT_EQ(doc.Item(0)->m_length, 2.5f);
  EXPECT_EQ(doc.GetUndoList()->GetUndoCount(), 0);
}

// The focus leaving the grid for any window (a control beside it, another
// window) stores the cell being edited, as a click that selects a row does;
// a refused value brings the focus back for a correction. A commit (0x8005)
// ends the editing and stores the cell too, or answers 1 for a refusal.
TEST_F(GridInputRefusalTest, TheFocusLeavingAndACommitStoreTheCellBeingEdited) {
  UseNumbers(",", " ");
  Build();
  CWnd beside;
  ASSERT_TRUE(
      beside.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 248, 60, 258), &form, 7));
  CWnd elsewhere;
  CWindowEnd besideEnd{&beside, &elsewhere};
  ASSERT_TRUE(
      elsewhere.Create(nullptr, "Annet", WS_OVERLAPPED | WS_VISIBLE, CRect(500, 0, 700, 100), nullptr, 0));
  // The row header of row 2: a click there selects the row.
  CRect header;
  ASSERT_TRUE(GetSpreadCellRect(rig.grid.get(), 0, 2, &header));
  struct Case {
    const char* name;
    CWnd* target;  // none: a commit, or the row header clicked
    const char* typed;
    int stored;
    bool refused;
    bool headerClick = false;
  } cases[] = {
      {"a control beside the grid", &beside, "11", 11, false},
      {"another window", &elsewhere, "12", 12, false},
      {"a commit", nullptr, "13", 13, false},
      {"a click on a row header", nullptr, "14", 14, false, true},
      {"another window, refused", &elsewhere, "500", 14, true},
      {"a commit, refused", nullptr, "600", 14, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.m_texts.clear();
    ActivateWindow(&form);
    ClickCell(2, 1);
    SimulateText(c.typed);
    ASSERT_TRUE(rig.grid->GetEditMode());
    if (c.target == &elsewhere) {
      ActivateWindow(&elsewhere);
      ProcessPendingEvents();
    } else if (c.target) {
      c.target->SetFocus();
      ProcessPendingEvents();
    } else if (c.headerClick) {
      SimulateClick(rig.grid.get(), header.CenterPoint());
      ProcessPendingEvents();
    } else {
      EXPECT_EQ(rig.grid->SendMessage(VNM_COMMIT), c.refused ? 1 : 0);
    }
    EXPECT_EQ(doc.Item(0)->m_value, c.stored);
    EXPECT_FALSE(rig.grid->GetEditMode()) << "the editing ended";
    EXPECT_EQ(sink.m_texts.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(CWnd::GetFocus(), rig.grid.get()) << "back for a correction";
      EXPECT_EQ(rig.Text(2, 1), c.typed);
      // Left again unchanged, it is not told twice; a commit still refuses it.
      ActivateWindow(&elsewhere);
      EXPECT_EQ(sink.m_texts.size(), 1u);
      ActivateWindow(&form);
      EXPECT_EQ(rig.grid->SendMessage(VNM_COMMIT), 1);
      EXPECT_EQ(sink.m_texts.size(), 2u);
      EXPECT_EQ(doc.Item(0)->m_value, c.stored);
      SimulateKey(VK_ESCAPE);
      EXPECT_EQ(rig.Text(2, 1), std::to_string(c.stored));
    } else {
      EXPECT_FALSE(rig.grid->HasPendingInput());
    }
  }
}
