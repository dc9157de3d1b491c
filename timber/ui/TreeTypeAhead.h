#pragma once
// Type-ahead in the profile trees (the profile choice of the section forms
// and the tree of a table's window): characters typed in quick succession
// build one prefix, and the first item whose text begins with it (case not
// mattering) is selected and scrolled into view, its branch opened. The
// search runs depth first through every item, collapsed branches too, from
// the selected item on and around to the top, so that a profile's name
// reaches it wherever it lies. After a pause longer than the interval the
// next character starts a new prefix, searched from the item after the
// selected one, so that one letter typed again steps through the items
// beginning with it. A prefix that matches nothing keeps the selection.

#include <cstdint>
#include <string>

#include "platform/base/Types.h"

class CTreeCtrlBase;
struct TREEITEM_;

class CTreeTypeAhead {
 public:
  // Milliseconds within which a character continues the prefix.
  static constexpr std::int64_t kIntervalMs = 1000;

  // A character typed into the tree (WM_CHAR): FALSE when it is none to
  // search by (a control character; a blank that starts a prefix), which
  // the tree then handles as it does.
  BOOL OnChar(CTreeCtrlBase& tree, UINT ch);
  // The same at the time now (milliseconds of a steady clock).
  BOOL OnChar(CTreeCtrlBase& tree, UINT ch, std::int64_t now);
  // Forgets the prefix: the next character starts a new search.
  void Reset() { m_bTyping = FALSE; }
  const std::string& GetPrefix() const { return m_prefix; }

  // Whether the text begins with the prefix, case not mattering (both
  // UTF-8).
  static BOOL BeginsWith(const std::string& text, const std::string& prefix);

 private:
  // The first item from the item given on (depth first, around to the top)
  // whose text begins with the prefix; none when no item does.
  static TREEITEM_* FindFrom(CTreeCtrlBase& tree, TREEITEM_* first, const std::string& prefix);

  std::string m_prefix;
  std::int64_t m_nLast = 0;
  BOOL m_bTyping = FALSE;
};
