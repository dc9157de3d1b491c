/*
 * Builds a CMenu from the text form of menu resources. The text is first split into lines of
 * tokens, then the lines after the wanted MENU are read in order, with a stack holding the menu
 * bar and the pop-ups still open. A pop-up joins its parent when its END is read, and the bar's
 * own END finishes the parse. LoadMenuResource tries the resource files in turn on a scratch menu
 * before it fills the caller's.
 */
#include "platform/gui/MenuResource.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <memory>
#include <vector>

#include "platform/base/Resources.h"
#include "platform/gui/Menu.h"
#include "platform/gui/impl/ResourceText.h"

namespace {

// Returns false so that a parse step can report and leave in one statement; a null error drops the
// text.
bool Fail(std::string* error, int line, const char* what) {
  if (error) *error = "line " + std::to_string(line) + ": " + what;
  return false;
}

// The shortcut written after the tab of an item text ("Ctrl+N", "Alt+Del").
void ApplyShortcut(CMenu& menu, const std::string& text) {
  size_t tab = text.find('\t');
  if (tab == std::string::npos || !menu.GetQMenu()) return;
  std::string keys;
  // Spaces are dropped, so "Ctrl + N" reads as "Ctrl+N".
  for (char c : text.substr(tab + 1)) {
    if (c != ' ') keys += c;
  }
  QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText);
  QList<QAction*> actions = menu.GetQMenu()->actions();
  // The shortcut goes to the last action, so this must be called straight after the item is
  // appended.
  if (!actions.isEmpty() && !sequence.isEmpty()) actions.back()->setShortcut(sequence);
}

}  // namespace

// A failed parse can leave menu partly filled, and a menu that already has items gets the new ones
// after them.
BOOL ParseMenuResource(std::string_view text, UINT nID, CMenu& menu, std::string* error) {
  std::vector<qv::ResourceLine> lines;
  if (!qv::TokenizeResourceText(text, lines, error)) return FALSE;
  size_t i = 0;
  // Skip other menus of the text until MENU nID.
  for (; i < lines.size(); ++i) {
    const auto& t = lines[i].tokens;
    int id = 0;
    if (t.size() == 2 && t[0].text == "MENU" && qv::ParseResourceNumber(t[1], id) &&
        id == static_cast<int>(nID))
      break;
  }
  if (i == lines.size()) return Fail(error, 0, "no such menu");
  if (!menu.GetQMenu() && !menu.CreateMenu()) return Fail(error, lines[i].number, "menu cannot be made");
  // A stack of the menus being filled: the bar, then open pop-ups.
  struct Open {
    // The menu being filled. For the bar at the bottom of the stack, owned is null because the
    // caller owns it.
    CMenu* menu;
    std::unique_ptr<CMenu> owned;
    std::string text;
  };
  std::vector<Open> stack;
  stack.push_back({&menu, nullptr, {}});
  for (++i; i < lines.size(); ++i) {
    const auto& t = lines[i].tokens;
    const std::string& word = t[0].text;
    int number = lines[i].number;
    // This refers to the CMenu itself, not to the stack entry, so it stays valid when a push moves
    // the entries.
    CMenu& current = *stack.back().menu;
    if (word == "POPUP") {
      if (t.size() != 2 || !t[1].quoted) return Fail(error, number, "expected POPUP \"<text>\"");
      auto sub = std::make_unique<CMenu>();
      sub->CreatePopupMenu();
      CMenu* raw = sub.get();
      stack.push_back({raw, std::move(sub), t[1].text});
    } else if (word == "ITEM") {
      int id = 0;
      // Id 0 is refused because CMenu uses 0 for separators and for no choice.
      if (t.size() < 3 || !qv::ParseResourceNumber(t[1], id) || id <= 0 || !t[2].quoted)
        return Fail(error, number, "expected ITEM <id> \"<text>\" [GRAYED] [CHECKED]");
      UINT flags = MF_STRING;
      for (size_t k = 3; k < t.size(); ++k) {
        if (t[k].text == "GRAYED") {
          flags |= MF_GRAYED;
        } else if (t[k].text == "CHECKED") {
          flags |= MF_CHECKED;
        } else {
          return Fail(error, number, "unknown item flag");
        }
      }
      current.AppendMenu(flags, static_cast<UINT>(id), t[2].text);
      ApplyShortcut(current, t[2].text);
    } else if (word == "SEPARATOR") {
      current.AppendMenu(MF_SEPARATOR);
    } else if (word == "END") {
      // Only the bar is left, so this END closes the MENU and later lines are not read. With one
      // POPUP the stack goes 1, 2, back to 1 at the first END, and the second END returns here.
      if (stack.size() == 1) return TRUE;
      // The entry is moved out before the pop, which would otherwise destroy the finished pop-up.
      Open done = std::move(stack.back());
      stack.pop_back();
      stack.back().menu->AppendSubMenu(std::move(done.owned), done.text);
    } else {
      return Fail(error, number, "unknown keyword");
    }
  }
  return Fail(error, lines.empty() ? 0 : lines.back().number, "menu without END");
}

BOOL LoadMenuResource(CMenu& menu, UINT nID) {
  for (const CResourceFile& file : GetResourceFiles("menus")) {
    CMenu candidate;
    // The first file that parses wins, and its text is parsed again into the real menu, so a
    // failed attempt leaves no items there. No error text is asked for: a file without the menu
    // and one with a mistake are both passed over.
    if (ParseMenuResource(file.data, nID, candidate)) return ParseMenuResource(file.data, nID, menu);
  }
  return FALSE;
}
