// Letters typed into a drop-down list choose an item by a growing prefix:
// letters typed in quick succession extend it, a pause starts a new search,
// case does not matter and Norwegian letters match as typed. Both the list
// cells of the spreadsheet control and the drop-down list combo boxes of
// dialogs, driven offscreen with typed keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/ComboBox.h"
#include "platform/gui/DialogBuilder.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/InputSimulation.h"
#include "platform/gui/SpreadDispatch.h"
#include "platform/gui/SpreadSheetControl.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/TypeAheadSearch.h"
#include "platform/gui/tests/GuiTestSupport.h"

namespace {

// Items that share first letters, as the load-case classes of a beam do.
const char* const kClasses[] = {"Egenvekt",  "Egenlast",   "G: Kjøretøy < 160 kN",
                                "Snølaster", "Vindlaster", "Ikke med i generering"};

struct TypedCase {
  const char* typed;
  const char* chosen;
};

// Typed quickly, one after another: the letters build one prefix.
const TypedCase kQuickCases[] = {
    {"E", "Egenvekt"},
    {"Egenv", "Egenvekt"},
    {"Egenvekt", "Egenvekt"},
    {"Egenl", "Egenlast"},
    {"Vind", "Vindlaster"},
    {"Vindlaster", "Vindlaster"},
    {"sn", "Snølaster"},    // case does not matter
    {"SNØL", "Snølaster"},  // nor for Norwegian letters
    {"Snø", "Snølaster"},   // ø as typed (UTF-8)
    {"G: K", "G: Kjøretøy < 160 kN"},
    {"Ikke", "Ikke med i generering"},
    {"Egenq", "Egenvekt"},  // a letter that matches nothing keeps the last match
    {"Vxyz", "Vindlaster"},
    {"Snøx", "Snølaster"},
};

// The type-ahead interval of the desktop for the length of a test.
class ScopedInputInterval {
 public:
  explicit ScopedInputInterval(int ms) : m_old(QApplication::keyboardInputInterval()) {
    QApplication::setKeyboardInputInterval(ms);
  }
  ~ScopedInputInterval() { QApplication::setKeyboardInputInterval(m_old); }

 private:
  int m_old;
};

// Long enough that a slow (sanitized, loaded) run never makes a pause.
constexpr int kSlowTyping = 60000;
// Short enough for a test to wait out.
constexpr int kShortInterval = 40;

void Pause() { QThread::msleep(kShortInterval * 3); }

class TypeAheadGridTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(
        owner.Create(nullptr, "owner", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 460, 320), nullptr, 0));
    std::vector<CDialogTemplate> templates;
    std::string error;
    ASSERT_TRUE(CDialogTemplate::ParseAll(
        "DIALOG 1 \"t\"\n FONT 8 \"MS Sans Serif\"\n RECT 0 0 220 160\n"
        " CONTROL SPR32X30_SpreadSheet 23235 \"\" 4 4 210 140 TABSTOP BORDER COLS=2 ROWS=5 WIDTHS=8,22"
        " HEADERS \"Navn|Lastklasse\"\nEND\n",
        templates, &error))
        << error;
    controls = BuildDialogControls(&owner, templates[0]);
    ASSERT_EQ(controls.size(), 1u);
    grid = controls[0].get();
    sheet = GetSpreadDispatch(grid);
    ASSERT_NE(sheet, nullptr);
    std::string list;
    for (const char* item : kClasses) list += std::string(list.empty() ? "" : "\t") + item;
    sheet->SetLong(SSD_COL, 2);
    sheet->SetLong(SSD_ROW, -1);
    sheet->SetLong(SSD_CELLTYPE, SSC_COMBOBOX);
    sheet->SetString(SSD_LIST, list);
    owner.GetWidget()->activateWindow();
    QApplication::setActiveWindow(owner.GetWidget());
    grid->SetFocus();
    ProcessPendingEvents();
  }
  void TearDown() override { owner.DestroyWindow(); }
  std::string Text(long col, long row) {
    sheet->SetLong(SSD_COL, col);
    sheet->SetLong(SSD_ROW, row);
    return sheet->GetString(SSD_TEXT);
  }
  // Makes a cell of the list column active, not editing.
  void GoTo(long row) {
    sheet->SetLong(SSD_COL, 2);
    sheet->SetLong(SSD_ROW, row);
    sheet->SetLong(SSD_ACTION, SSA_ACTIVECELL);
    grid->SetFocus();
    ProcessPendingEvents();
  }

  CWnd owner;
  std::vector<std::unique_ptr<CWnd>> controls;
  CWnd* grid = nullptr;
  CSpreadDispatch* sheet = nullptr;
};

TEST_F(TypeAheadGridTest, LettersTypedQuicklyIntoAListCellChooseByTheirPrefixAndEnterStoresIt) {
  ScopedInputInterval interval(kSlowTyping);
  for (const TypedCase& c : kQuickCases) {
    SCOPED_TRACE(c.typed);
    GoTo(1);
    ASSERT_TRUE(SimulateText(c.typed));
    EXPECT_TRUE(sheet->GetLong(SSD_EDITMODE));
    ASSERT_TRUE(SimulateKey(VK_RETURN));
    EXPECT_FALSE(sheet->GetLong(SSD_EDITMODE));
    EXPECT_EQ(Text(2, 1), c.chosen);
  }
}

TEST_F(TypeAheadGridTest, AfterAPauseTheNextLetterStartsANewSearch) {
  ScopedInputInterval interval(kShortInterval);
  GoTo(2);
  ASSERT_TRUE(SimulateText("S"));
  Pause();
  // "Sv" would match nothing; after the pause "v" is a search of its own.
  ASSERT_TRUE(SimulateText("v"));
  ASSERT_TRUE(SimulateKey(VK_RETURN));
  EXPECT_EQ(Text(2, 2), "Vindlaster");
  // A new search begins with the item after the chosen one: the same
  // first letter again steps to the next item that begins with it.
  GoTo(3);
  ASSERT_TRUE(SimulateText("E"));
  Pause();
  ASSERT_TRUE(SimulateText("e"));
  ASSERT_TRUE(SimulateKey(VK_RETURN));
  EXPECT_EQ(Text(2, 3), "Egenlast");
}

// Keeps the notification codes its combo box sends.
class CComboParent : public CWnd {
 public:
  std::vector<UINT> codes;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == 301 && HIWORD(wParam) != CBN_SETFOCUS && HIWORD(wParam) != CBN_KILLFOCUS)
      codes.push_back(HIWORD(wParam));
    return CWnd::OnCommand(wParam, lParam);
  }
};

// The open list of a list cell chooses the same way; Enter takes the item
// into the cell and ends its editing (the choice is made), and the next
// Enter moves on.
TEST_F(TypeAheadGridTest, LettersTypedIntoTheOpenListOfACellChooseByTheirPrefix) {
  ScopedInputInterval interval(kSlowTyping);
  long row = 1;
  for (const TypedCase& c :
       {TypedCase{"Egenl", "Egenlast"}, TypedCase{"Vind", "Vindlaster"}, TypedCase{"snø", "Snølaster"}}) {
    SCOPED_TRACE(c.typed);
    GoTo(row);
    ASSERT_TRUE(SimulateKey(VK_F2));
    ASSERT_TRUE(SimulateKey(VK_F4));
    ProcessPendingEvents();
    ASSERT_TRUE(SimulateText(c.typed));
    ASSERT_TRUE(SimulateKey(VK_RETURN));
    ProcessPendingEvents();
    EXPECT_FALSE(sheet->GetLong(SSD_EDITMODE));
    EXPECT_EQ(Text(2, row), c.chosen);
    ASSERT_TRUE(SimulateKey(VK_RETURN));
    EXPECT_EQ(sheet->GetLong(SSD_ACTIVEROW), row + 1);
    ++row;
  }
}

class TypeAheadComboTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGuiPlatform(); }
  void SetUp() override {
    ASSERT_TRUE(CDialogTemplate::AddTemplates(
        "DIALOG 30071 \"Lastklasse\"\n FONT 8 \"MS Sans Serif\"\n RECT 0 0 200 80\n"
        " CONTROL ComboBox 301 \"\" 10 10 120 80 DROPDOWNLIST TABSTOP\n"
        " CONTROL Button 302 \"OK\" 10 40 40 14 PUSHBUTTON TABSTOP\nEND\n"));
    ASSERT_TRUE(t.Load(30071));
    ASSERT_TRUE(
        parent.Create(nullptr, "Lastklasse", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    controls = BuildDialogControls(&parent, t);
    combo = dynamic_cast<CComboBox*>(parent.GetDlgItem(301));
    ASSERT_NE(combo, nullptr);
    for (const char* item : kClasses) combo->AddString(item);
    parent.GetWidget()->activateWindow();
    QApplication::setActiveWindow(parent.GetWidget());
    ProcessPendingEvents();
  }
  void TearDown() override { parent.DestroyWindow(); }
  // Starts from no choice, the focus coming into the box from the button.
  void Fresh() {
    combo->SetCurSel(-1);
    parent.GetDlgItem(302)->SetFocus();
    ProcessPendingEvents();
    combo->SetFocus();
    ProcessPendingEvents();
  }
  std::string Chosen() {
    int sel = combo->GetCurSel();
    if (sel < 0) return "";
    return combo->GetLBText(sel);
  }

  CDialogTemplate t;
  CComboParent parent;
  std::vector<std::unique_ptr<CWnd>> controls;
  CComboBox* combo = nullptr;
};

TEST_F(TypeAheadComboTest, LettersTypedQuicklyIntoADropDownListChooseByTheirPrefix) {
  ScopedInputInterval interval(kSlowTyping);
  for (const TypedCase& c : kQuickCases) {
    SCOPED_TRACE(c.typed);
    Fresh();
    ASSERT_TRUE(SimulateText(c.typed));
    EXPECT_EQ(Chosen(), c.chosen);
  }
}

TEST_F(TypeAheadComboTest, AfterAPauseTheNextLetterStartsANewSearch) {
  ScopedInputInterval interval(kShortInterval);
  Fresh();
  ASSERT_TRUE(SimulateText("S"));
  Pause();
  ASSERT_TRUE(SimulateText("v"));
  EXPECT_EQ(Chosen(), "Vindlaster");
  Fresh();
  ASSERT_TRUE(SimulateText("E"));
  Pause();
  ASSERT_TRUE(SimulateText("e"));
  EXPECT_EQ(Chosen(), "Egenlast");
}

// The form learns of every item the letters choose, as of a choice made
// with the arrow keys; a letter that keeps the item tells nothing.
TEST_F(TypeAheadComboTest, EachChangedChoiceIsReportedToTheParent) {
  ScopedInputInterval interval(kSlowTyping);
  Fresh();
  parent.codes.clear();
  ASSERT_TRUE(SimulateText("Sx"));
  EXPECT_EQ(parent.codes, std::vector<UINT>{CBN_SELCHANGE});
  ASSERT_TRUE(SimulateKey(VK_TAB));
  EXPECT_EQ(Chosen(), "Snølaster");
}

}  // namespace

namespace {

// With the list open the letters choose in the list the same way; Enter
// takes the item.
TEST_F(TypeAheadComboTest, LettersTypedIntoTheOpenListChooseByTheirPrefix) {
  ScopedInputInterval interval(kSlowTyping);
  for (const TypedCase& c :
       {TypedCase{"Egenl", "Egenlast"}, TypedCase{"Vind", "Vindlaster"}, TypedCase{"snø", "Snølaster"}}) {
    SCOPED_TRACE(c.typed);
    Fresh();
    combo->ShowDropDown(TRUE);
    ProcessPendingEvents();
    ASSERT_TRUE(combo->GetDroppedState());
    ASSERT_TRUE(SimulateText(c.typed));
    ASSERT_TRUE(SimulateKey(VK_RETURN));
    ProcessEventsUntil([&] { return !combo->GetDroppedState(); });
    EXPECT_EQ(Chosen(), c.chosen);
  }
}

}  // namespace

namespace {

// The search itself, on its own clock: times in milliseconds, an interval
// of 1000 ms.
TEST(TypeAheadSearchTest, KeysOnItsOwnClockFollowTheRulesOfADropDownList) {
  EnsureGuiPlatform();
  QStringList items;
  for (const char* item : kClasses) items.push_back(QString::fromUtf8(item));
  struct Key {
    const char* typed;  // UTF-8
    qint64 at;          // ms
    int chosen;         // the item chosen after it (-1: none)
  };
  struct Case {
    const char* name;
    int start;  // the item chosen before the first key
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"one prefix", -1, {{"E", 0, 0}, {"g", 100, 0}, {"e", 200, 0}, {"n", 300, 0}, {"l", 400, 1}}},
      {"the interval itself still goes on", -1, {{"v", 0, 4}, {"i", 1000, 4}, {"x", 2000, -1}}},
      {"a pause starts anew", -1, {{"S", 0, 3}, {"v", 1001, 4}}},
      {"a new search begins after the chosen item", 0, {{"e", 0, 1}}},
      {"and goes round to the top", 1, {{"e", 0, 0}}},
      {"one letter again steps on", -1, {{"e", 0, 0}, {"e", 100, 1}, {"e", 200, 0}}},
      {"nothing matching keeps the choice", 3, {{"q", 0, -1}, {"z", 100, -1}}},
      {"Norwegian letters in either case", -1, {{"S", 0, 3}, {"N", 10, 3}, {"Ø", 20, 3}}},
      {"a space belongs to the prefix", -1, {{"G", 0, 2}, {":", 10, 2}, {" ", 20, 2}, {"k", 30, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qv::TypeAheadSearch search;
    search.SetInterval(1000);
    int current = c.start;
    for (const Key& k : c.keys) {
      SCOPED_TRACE(k.typed);
      const int found = search.Type(QString::fromUtf8(k.typed), items, current, 10000 + k.at);
      EXPECT_EQ(found, k.chosen);
      if (found >= 0) current = found;
    }
  }
  // An empty list chooses nothing.
  qv::TypeAheadSearch search;
  EXPECT_EQ(search.Type(QStringLiteral("a"), QStringList{}, -1, 0), -1);
}

}  // namespace
