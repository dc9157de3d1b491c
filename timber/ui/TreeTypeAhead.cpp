#include "timber/ui/TreeTypeAhead.h"

#include <chrono>

#include "platform/base/Cp1252.h"
#include "platform/gui/TreeCtrlBase.h"

namespace {

// The character as UTF-8.
std::string Utf8Of(UINT ch) {
  std::string text;
  if (ch < 0x80) {
    text += static_cast<char>(ch);
  } else if (ch < 0x800) {
    text += static_cast<char>(0xC0 | (ch >> 6));
    text += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    text += static_cast<char>(0xE0 | (ch >> 12));
    text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (ch >> 18));
    text += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return text;
}

// A Windows-1252 character in lower case (the letters of the Western
// European languages, Norwegian ones included).
unsigned char Lower(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
    return static_cast<unsigned char>(c + 0x20);
  return c;
}

// All characters of the text the same, case not mattering (one letter typed
// again and again).
bool OneRepeatedChar(const std::string& text) {
  const std::string bytes = Utf8ToCp1252(text);
  for (unsigned char c : bytes)
    if (Lower(c) != Lower(static_cast<unsigned char>(bytes.front()))) return false;
  return !bytes.empty();
}

// The next item depth first: the first child, else the next sibling of the
// item or of its nearest ancestor that has one; none after the last.
HTREEITEM NextInOrder(CTreeCtrlBase& tree, HTREEITEM item) {
  if (HTREEITEM child = tree.GetChildItem(item)) return child;
  for (HTREEITEM at = item; at; at = tree.GetParentItem(at))
    if (HTREEITEM next = tree.GetNextSiblingItem(at)) return next;
  return nullptr;
}

}  // namespace

BOOL CTreeTypeAhead::BeginsWith(const std::string& text, const std::string& prefix) {
  const std::string t = Utf8ToCp1252(text), p = Utf8ToCp1252(prefix);
  if (p.size() > t.size()) return FALSE;
  for (size_t i = 0; i < p.size(); ++i)
    if (Lower(static_cast<unsigned char>(t[i])) != Lower(static_cast<unsigned char>(p[i]))) return FALSE;
  return TRUE;
}

HTREEITEM CTreeTypeAhead::FindFrom(CTreeCtrlBase& tree, HTREEITEM first, const std::string& prefix) {
  HTREEITEM root = tree.GetRootItem();
  if (!root) return nullptr;
  if (!first) first = root;
  HTREEITEM item = first;
  do {
    if (BeginsWith(tree.GetItemText(item), prefix)) return item;
    item = NextInOrder(tree, item);
    if (!item) item = root;
  } while (item != first);
  return nullptr;
}

BOOL CTreeTypeAhead::OnChar(CTreeCtrlBase& tree, UINT ch) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return OnChar(tree, ch, static_cast<std::int64_t>(now.count()));
}

BOOL CTreeTypeAhead::OnChar(CTreeCtrlBase& tree, UINT ch, std::int64_t now) {
  if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0) || ch > 0x10FFFF) return FALSE;
  const BOOL goesOn = m_bTyping && now - m_nLast <= kIntervalMs;
  // A blank only ever continues a prefix (as in "Rektangulært virke").
  if (ch == ' ' && !goesOn) return FALSE;
  m_nLast = now;
  m_bTyping = TRUE;
  HTREEITEM selected = tree.GetSelectedItem();
  HTREEITEM found = nullptr;
  if (!goesOn) {
    // A new search: from the item after the selected one, around.
    m_prefix = Utf8Of(ch);
    found = FindFrom(tree, selected ? NextInOrder(tree, selected) : nullptr, m_prefix);
  } else {
    m_prefix += Utf8Of(ch);
    // The selected item may still begin with the longer prefix.
    found = FindFrom(tree, selected, m_prefix);
    if (!found && OneRepeatedChar(m_prefix)) {
      // One letter typed again: on to the next item beginning with it.
      const std::string letter = Utf8Of(ch);
      found = FindFrom(tree, selected ? NextInOrder(tree, selected) : nullptr, letter);
    }
  }
  // The selection opens the item's branch and scrolls it into view.
  if (found && found != selected) tree.SelectItem(found);
  return TRUE;
}
