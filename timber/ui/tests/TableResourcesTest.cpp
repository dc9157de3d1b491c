// The resources of the profile tables: their dialogs and forms with the
// controls the Parts name, the table windows' menus of both programs with
// the table commands, and the context menus of the table tree and of the
// profile choice.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/StringTable.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuResource.h"
#include "platform/gui/tests/TestPlatform.h"

namespace {

// A set keeps each id once, so controls that share an id, such as the unnamed ones with -1, count
// as a single entry.
std::set<int> ControlIds(const CDialogTemplate& dialog) {
  std::set<int> ids;
  for (const CDialogItemTemplate& item : dialog.m_items) ids.insert(item.m_nID);
  return ids;
}

// Every command of a menu and its sub-menus, with its text.
void Collect(const CMenu* menu, std::vector<std::pair<UINT, std::string>>& items) {
  // A null menu ends the loop at once and adds nothing.
  for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
    if (CMenu* sub = menu->GetSubMenu(i)) {
      // An item that opens a sub-menu adds only what lies inside it; its own text is not
      // collected. The order is depth first, as the user reads the menu.
      Collect(sub, items);
    } else if (UINT id = menu->GetMenuItemID(i); id != 0) {
      // Separators have id 0 and are left out, so a list compared with the result says nothing
      // about where they stand.
      items.emplace_back(id, menu->GetMenuString(id, MF_BYCOMMAND));
    }
  }
}

class TableResourcesTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, not before each test, so a test that switches the program's
  // string table has to switch it back.
  static void SetUpTestSuite() { EnsureTestPlatform("VNPELM"); }
};

TEST_F(TableResourcesTest, DialogsHaveTheControlsTheTablesBindAndAnswer) {
  struct Case {
    UINT id;
    std::string caption;
    std::set<int> controls;
  };
  const std::vector<Case> cases = {
      {350, "", {}},
      {351, "Advarsel", {21532, 21533, 21534, 21535, 2, 21536}},
      {425, "", {23234, 23235, 21752, 21756}},
      {426, "", {23234, 21732, 21700, 21704, 21712, 21708, 21716, 21720, 21724, 21728}},
      {427, "Tverrsnittskonstanter", {1, 21700, 21704, 21712, 21708, 21716, 21720, 21724, 21728}},
      {428, "Firkant-profil", {1, 2, 21732, 21700, 21704, 21552}},
      {429, "Velg tabelltype", {1, 2, 21800, 21801}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CDialogTemplate dialog;
    ASSERT_TRUE(dialog.Load(c.id));
    EXPECT_EQ(dialog.m_strCaption, c.caption);
    std::set<int> ids = ControlIds(dialog);
    // Static texts carry -1 and are not bound by any code. One erase is enough because the set
    // holds -1 at most once, and it does nothing when there is none. Dialog 350 has a single text
    // and so ends with the empty set its case expects.
    ids.erase(-1);
    // Equality works both ways: a control missing from the template fails, and so does one added
    // there but not listed in the case.
    EXPECT_EQ(ids, c.controls);
  }
  // The empty view's one text, and the closing question's texts.
  CDialogTemplate empty;
  ASSERT_TRUE(empty.Load(350));
  // Stops the test before the first item is read from an empty list.
  ASSERT_EQ(empty.m_items.size(), 1u);
  EXPECT_EQ(empty.m_items[0].m_strText, "For øyeblikket er det ikke noe å vise i dette vinduet.");
  CDialogTemplate question;
  ASSERT_TRUE(question.Load(351));
  const std::vector<std::pair<int, std::string>> buttons = {{21532, "Lukk tabellen."},
                                                            {21533, "Lagre og lukk tabellen."},
                                                            {21534, "Skjul tabellen."},
                                                            {21535, "Skjul og lagre tabellen."},
                                                            {2, "Avbryt"}};
  for (const auto& [id, text] : buttons) EXPECT_EQ(question.FindItem(id)->m_strText, text);
  // The table kinds of a new user table, as one radio group.
  CDialogTemplate kinds;
  ASSERT_TRUE(kinds.Load(429));
  // GROUP on the first button starts the group and its absence on the second keeps it there, so
  // choosing one kind clears the other.
  EXPECT_TRUE(kinds.FindItem(21800)->HasStyle("GROUP"));
  EXPECT_FALSE(kinds.FindItem(21801)->HasStyle("GROUP"));
}

TEST_F(TableResourcesTest, TableWindowsMenusHoldTheTableCommands) {
  for (const char* program : {"VNKALB", "VNPELM"}) {
    SCOPED_TRACE(program);
    SetProgramStringTable(program);
    // The same id names the program's menu and its document strings: 173 for VNKALB, 123 for
    // VNPELM.
    const UINT id = std::string(program) == "VNKALB" ? 173 : 123;
    CMenu menu;
    ASSERT_TRUE(LoadMenuResource(menu, id));
    std::vector<std::pair<UINT, std::string>> items;
    Collect(&menu, items);
    std::set<UINT> ids;
    // Only the ids are compared here, so a menu may hold further commands, in any order.
    for (const auto& item : items) ids.insert(item.first);
    for (UINT command : {26200u, 26201u, 26202u, 26203u, 26204u, 26205u, 26206u, 26207u, 26208u, 26210u,
                         26215u, 26216u, 26217u, 57607u, 57609u, 26001u})
      EXPECT_TRUE(ids.count(command)) << command;
    // The ampersand marks the access key and is part of the compared text.
    EXPECT_EQ(menu.GetMenuString(26210, MF_BYCOMMAND), "Tillat e&ditering");
    EXPECT_EQ(menu.GetMenuString(26208, MF_BYCOMMAND), "&Tverrsnittstabeller");
    // The template's document strings: no File New name.
    EXPECT_EQ(LoadString(id),
              "\nEgendef\n\nTabell med tverrsnitt (*.tpr)\n.tpr\nQvintModulTPR\nTabell med tverrsnitt");
  }
  // The loop ends with VNPELM set anyway, but this keeps the suite's table right if the programs
  // are reordered.
  SetProgramStringTable("VNPELM");
}

TEST_F(TableResourcesTest, ContextMenusOfTheTreeAndOfTheProfileChoice) {
  struct Case {
    UINT id;
    std::vector<std::pair<UINT, std::string>> items;
  };
  const std::vector<Case> cases = {
      {370,
       {{57635, "Klipp &ut\tCtrl+X"},
        {57634, "&Kopier\tCtrl+C"},
        {57637, "&Lim inn\tCtrl+V"},
        {26215, "Ny profil&liste"},
        {26042, "Nytt &profil"},
        {26044, "&Slett profil"}}},
      {371,
       {{26216, "Nytt vilkårlig &tverrsnitt"},
        {26222, "&Nytt tverrsnitt i "},
        {26223, "&Endre dette tverrsnitt"},
        {26224, "Fjern dette tverrsnitt"},
        {26221, "&Åpne eksisterende tverrsnitt"},
        {26046, "&Velg dette tverrsnitt"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CMenu menu;
    ASSERT_TRUE(LoadMenuResource(menu, c.id));
    // A context menu is stored as a bar whose first popup is what gets shown. Without this check a
    // missing popup would look like an empty list.
    ASSERT_NE(menu.GetSubMenu(0), nullptr) << "popup 0";
    std::vector<std::pair<UINT, std::string>> items;
    Collect(menu.GetSubMenu(0), items);
    // Order, ids and texts must all match, including the shortcut after the tab.
    EXPECT_EQ(items, c.items);
  }
}

}  // namespace
