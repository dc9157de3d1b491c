/*
 * Keeps the cells of a grid (texts, attributes, selection, the edit in progress) and turns the
 * user's keys and clicks into changes and events for the owner. Programs reach it by property ids
 * through the Get and Set methods, which work on the current cell or block; the user works on the
 * active cell, a separate position. Views hear of changes through the On... hooks. A handler may
 * destroy the store, so methods that go on after an event hold a Guard and touch no member once it
 * fails. An edit has to end before the active cell moves.
 */
#include "platform/gui/SpreadCellStore.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Cp1252.h"
#include "platform/base/SysColors.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/WinMessages.h"

namespace {

// Byte offset of character n of a UTF-8 text (its size past the end).
size_t ByteOffset(const std::string& text, int n) {
  if (n <= 0) return 0;
  return Utf8Left(text, static_cast<size_t>(n)).size();
}

// Encodes one code point in one to four bytes: U+00E9 takes the second branch and gives 0xC3 (0xC0
// | 3) and 0xA9 (0x80 | 0x29).
std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Counts in base 26 without a zero digit, hence the col - 1: column 26 is "Z", and 28 gives "B"
// first and then "A" in front of it, "AB". A column of 0 or less gives an empty text.
std::string ColumnLetters(int col) {
  std::string s;
  while (col > 0) {
    int d = (col - 1) % 26;
    s.insert(s.begin(), static_cast<char>('A' + d));
    col = (col - 1) / 26;
  }
  return s;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// An empty text gives no items rather than one empty item; otherwise empty items count, so "a"
// followed by a tab gives "a" and "".
std::vector<std::string> SplitTabs(const std::string& text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  while (true) {
    size_t tab = text.find('\t', start);
    items.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return items;
}

// Attributes that are cell properties (acting on the current cell or block).
bool IsCellAttr(DISPID id) {
  switch (id) {
    case SSD_CELLTYPE:
    case SSD_BACKCOLOR:
    case SSD_FORECOLOR:
    case SSD_LOCK:
    case SSD_LISTEDITABLE:
    case SSD_LIST:
    case SSD_COLUMNTAG:
    case SSD_FONTBOLD:
    case SSD_FONTITALIC:
    case SSD_FONTNAME:
    case SSD_FONTSIZE:
    case SSD_FONTSTRIKE:
    case SSD_FONTUNDERLINE:
      return true;
    default:
      return false;
  }
}

}  // namespace

CSpreadCellStore::CSpreadCellStore() = default;
// Clears the flag behind m_pAlive, so that a method still running, whose event handler destroyed
// the store, can tell that its members are gone.
CSpreadCellStore::~CSpreadCellStore() { *m_pAlive = false; }

// ---------------------------------------------------------------------------
// Attributes

const CSpreadCellStore::Attr* CSpreadCellStore::FindAttr(int col, int row, DISPID id) const {
  // The nearest value wins: the cell's own, then its column's, its row's and the whole grid's,
  // with -1 standing for a whole column or row. A cell in a blue column and a red row is therefore
  // blue. A column's value also reaches the header row 0.
  for (const Key& key : {Key{col, row}, Key{col, -1}, Key{-1, row}, Key{-1, -1}}) {
    auto it = m_attrs.find(key);
    if (it == m_attrs.end()) continue;
    auto a = it->second.find(id);
    if (a != it->second.end()) return &a->second;
  }
  return nullptr;
}

long CSpreadCellStore::AttrLong(int col, int row, DISPID id, long fallback) const {
  const Attr* a = FindAttr(col, row, id);
  return a ? a->n : fallback;
}

// Works out the range a property call acts on: the current cell, or in block mode the block up to
// col2 and row2, in ascending order. With col 5 and col2 2 the columns are 2 to 5. A -1 at either
// end makes that axis -1 to -1, the key for a whole column or row, so a loop over it runs once.
void CSpreadCellStore::Target(int& c1, int& c2, int& r1, int& r2) const {
  c1 = m_nCol;
  r1 = m_nRow;
  c2 = c1;
  r2 = r1;
  if (m_bBlockMode) {
    // A second column of 0 counts as not set, while a second row of 0 is taken as the header row.
    c2 = m_nCol2 > 0 ? m_nCol2 : c1;
    r2 = m_nRow2 >= 0 ? m_nRow2 : r1;
    if (m_nCol2 < 0) c1 = c2 = -1;
    if (m_nRow2 < 0) r1 = r2 = -1;
  }
  if (c1 < 0 || c2 < 0) c1 = c2 = -1;
  if (r1 < 0 || r2 < 0) r1 = r2 = -1;
  if (c1 > c2) std::swap(c1, c2);
  if (r1 > r2) std::swap(r1, r2);
}

void CSpreadCellStore::SetAttrAt(const Key& key, DISPID id, const Attr& value) {
  // A value for every column or row replaces the values of the cells it covers.
  if (key.first < 0 || key.second < 0) {
    for (auto& [k, attrs] : m_attrs) {
      if (k == key) continue;
      bool covered = (key.first < 0 || k.first == key.first) && (key.second < 0 || k.second == key.second);
      if (covered) attrs.erase(id);
    }
  }
  m_attrs[key][id] = value;
  // Row 0 is the header row and -1 includes it, so a value stored under either can change how the
  // titles look.
  if (key.second <= 0 && (id == SSD_LIST || id == SSD_CELLTYPE || id == SSD_FONTNAME || id == SSD_FONTSIZE ||
                          id == SSD_FONTBOLD))
    ++m_nTitlesVersion;
  // A new cell type resets the value the views keep per cell (168).
  if (id == SSD_CELLTYPE) {
    for (auto& [k, attrs] : m_attrs) {
      bool covered = (key.first < 0 || k.first == key.first) && (key.second < 0 || k.second == key.second);
      if (covered) attrs.erase(SSD_COLUMNTAG);
    }
  }
}

void CSpreadCellStore::SetAttr(DISPID id, const Attr& value) {
  int c1, c2, r1, r2;
  Target(c1, c2, r1, r2);
  // An axis that Target set to -1 gives one pass, which stores a single value for the whole column
  // or row. The views are told once, after the last cell.
  for (int c = c1; c <= c2; ++c) {
    for (int r = r1; r <= r2; ++r) SetAttrAt(Key{c, r}, id, value);
  }
  OnCellsChanged();
}

// ---------------------------------------------------------------------------
// What a view shows

std::string CSpreadCellStore::CellText(int col, int row) const {
  // During an edit the cell's text is m_strEditText; m_texts gets it when the edit ends. Without a
  // stored text a header shows its letters or number, and another cell shows nothing.
  if (m_bEditing && col == m_nActiveCol && row == m_nActiveRow) return m_strEditText;
  auto it = m_texts.find(Key{col, row});
  if (it != m_texts.end()) return it->second;
  if (row == 0 && col > 0) return ColumnLetters(col);
  if (col == 0 && row > 0) return std::to_string(row);
  return {};
}

int CSpreadCellStore::CellType(int col, int row) const {
  return static_cast<int>(AttrLong(col, row, SSD_CELLTYPE, SSC_EDIT));
}

COLORREF CSpreadCellStore::CellBackColor(int col, int row) const {
  return static_cast<COLORREF>(
      AttrLong(col, row, SSD_BACKCOLOR, static_cast<long>(GetSysColor(COLOR_WINDOW))));
}

COLORREF CSpreadCellStore::CellForeColor(int col, int row) const {
  return static_cast<COLORREF>(
      AttrLong(col, row, SSD_FORECOLOR, static_cast<long>(GetSysColor(COLOR_WINDOWTEXT))));
}

bool CSpreadCellStore::CellLocked(int col, int row) const { return AttrLong(col, row, SSD_LOCK, 0) != 0; }

CSpreadCellStore::Font CSpreadCellStore::CellFont(int col, int row) const {
  Font f;
  if (const Attr* a = FindAttr(col, row, SSD_FONTNAME); a && !a->s.empty()) f.face = a->s;
  if (const Attr* a = FindAttr(col, row, SSD_FONTSIZE); a && a->d > 0) f.size = a->d;
  f.bold = AttrLong(col, row, SSD_FONTBOLD, 0) != 0;
  f.italic = AttrLong(col, row, SSD_FONTITALIC, 0) != 0;
  f.underline = AttrLong(col, row, SSD_FONTUNDERLINE, 0) != 0;
  f.strike = AttrLong(col, row, SSD_FONTSTRIKE, 0) != 0;
  return f;
}

std::vector<std::string> CSpreadCellStore::CellList(int col, int row) const {
  const Attr* a = FindAttr(col, row, SSD_LIST);
  return a ? a->list : std::vector<std::string>{};
}

bool CSpreadCellStore::CellListEditable(int col, int row) const {
  return AttrLong(col, row, SSD_LISTEDITABLE, 0) != 0;
}

int CSpreadCellStore::CellListCurSel(int col, int row) const {
  std::string text = CellText(col, row);
  std::vector<std::string> items = CellList(col, row);
  // The item chosen for the cell, while the cell shows it: of two items
  // with one text, the one chosen.
  int chosen = -1;
  if (m_bEditing && col == m_nActiveCol && row == m_nActiveRow) {
    chosen = m_nEditChoice;
  } else if (auto it = m_choices.find(Key{col, row}); it != m_choices.end()) {
    chosen = it->second;
  }
  // The index is checked against the list and the text again, because the list may have been
  // replaced since the choice was made. The comparison is exact here, while the search below
  // ignores case.
  if (chosen >= 0 && static_cast<size_t>(chosen) < items.size() && items[static_cast<size_t>(chosen)] == text)
    return chosen;
  // Else the item whose text the cell shows.
  for (size_t i = 0; i < items.size(); ++i) {
    if (EqualsNoCase(items[i], text)) return static_cast<int>(i);
  }
  return -1;
}

bool CSpreadCellStore::CanEditCell(int col, int row) const {
  if (col < 1 || row < 1 || col > m_nMaxCols || row > m_nMaxRows) return false;
  int type = CellType(col, row);
  if (type != SSC_EDIT && type != SSC_INTEGER && type != SSC_FLOAT && type != SSC_COMBOBOX) return false;
  return !CellLocked(col, row);
}

double CSpreadCellStore::ColWidth(int col) const {
  auto it = m_colWidths.find(col);
  return it == m_colWidths.end() ? -1.0 : it->second;
}

double CSpreadCellStore::RowHeight(int row) const {
  auto it = m_rowHeights.find(row);
  return it == m_rowHeights.end() ? -1.0 : it->second;
}

bool CSpreadCellStore::IsSelected(int col, int row) const {
  return std::any_of(m_blocks.begin(), m_blocks.end(), [&](const Block& b) { return b.Covers(col, row); });
}

bool CSpreadCellStore::IsRowLoaded(int row) const {
  if (!m_bVirtual) return true;
  return row >= 0 && static_cast<size_t>(row) < m_loaded.size() && m_loaded[static_cast<size_t>(row)];
}

double CSpreadCellStore::MeasureChars(const std::string& text, const Font&) {
  return static_cast<double>(Utf8Length(text));
}

BOOL CSpreadCellStore::PutClipboardText(const std::string& text) { return SetClipboardText(text); }

// ---------------------------------------------------------------------------
// Dispatch

long CSpreadCellStore::Stored(DISPID id, long fallback) const {
  auto it = m_longs.find(id);
  return it == m_longs.end() ? fallback : it->second;
}

long CSpreadCellStore::GetLong(DISPID id) {
  switch (id) {
    case SSD_ACTION:
      return m_nLastActionResult;
    case SSD_ACTIVECOL:
      return m_nActiveCol;
    case SSD_ACTIVEROW:
      return m_nActiveRow;
    case SSD_BLOCKMODE:
      return m_bBlockMode;
    case SSD_CELLTYPE:
      return CellType(m_nCol, m_nRow);
    case SSD_COL:
      return m_nCol;
    case SSD_COL2:
      return m_nCol2;
    case SSD_ROW:
      return m_nRow;
    case SSD_ROW2:
      return m_nRow2;
    case SSD_EDITMODE:
      return m_bEditing;
    case SSD_CHANGEMADE:
      return m_bChangeMade;
    case SSD_ISBLOCKSELECTED:
      return !m_blocks.empty();
    case SSD_LOCK:
      return CellLocked(m_nCol, m_nRow);
    case SSD_MAXCOLS:
      return m_nMaxCols;
    case SSD_MAXROWS:
      return m_nMaxRows;
    case SSD_VIRTUALMODE:
      return m_bVirtual;
    case SSD_SELBLOCKCOUNT:
      return m_nCollected;
    case SSD_SELSTART:
      return m_bEditing ? m_nSelStart : 0;
    case SSD_SELLENGTH:
      // Outside an edit the whole text counts as selected: start 0 and its length in characters.
      return m_bEditing ? m_nSelLength : static_cast<long>(Utf8Length(CellText(m_nCol, m_nRow)));
    case SSD_LISTCOUNT:
      return static_cast<long>(CellList(m_nCol, m_nRow).size());
    case SSD_LISTCURSEL:
      return CellListCurSel(m_nCol, m_nRow);
    case SSD_LISTEDITABLE:
      return CellListEditable(m_nCol, m_nRow);
    case SSD_LISTINDEX:
      return m_nListIndex;
    case SSD_COLUMNTAG:
      return AttrLong(m_nCol, m_nRow, SSD_COLUMNTAG, 0);
    case SSD_BACKCOLOR:
      return static_cast<long>(CellBackColor(m_nCol, m_nRow));
    case SSD_FORECOLOR:
      return static_cast<long>(CellForeColor(m_nCol, m_nRow));
    case SSD_FONTBOLD:
    case SSD_FONTITALIC:
    case SSD_FONTSTRIKE:
    case SSD_FONTUNDERLINE:
      return AttrLong(m_nCol, m_nRow, id, 0);
    default:
      return Stored(id, 0);
  }
}

void CSpreadCellStore::SetLong(DISPID id, long value) {
  // Cell attributes go to the current cell or block. The list, font name and font size are left
  // out because their values live in other fields of Attr (list, s, d), which SetString and
  // SetDouble fill.
  if (IsCellAttr(id) && id != SSD_LIST && id != SSD_FONTNAME && id != SSD_FONTSIZE) {
    Attr a;
    a.n = value;
    SetAttr(id, a);
    return;
  }
  switch (id) {
    case SSD_ACTION:
      DoAction(value);
      return;
    case SSD_ACTIVEROW:
      // The edit ends first, since KeepEdit stores into the active cell: after the move the typed
      // text would land in the new row. No leave or enter events are raised on this way.
      if (m_bEditing) SetEditingSilently(false);
      SetActive(m_nActiveCol, static_cast<int>(value));
      return;
    case SSD_BLOCKMODE:
      m_bBlockMode = value != 0;
      return;
    case SSD_COL:
      m_nCol = static_cast<int>(value);
      return;
    case SSD_COL2:
      m_nCol2 = static_cast<int>(value);
      return;
    case SSD_ROW:
      m_nRow = static_cast<int>(value);
      return;
    case SSD_ROW2:
      m_nRow2 = static_cast<int>(value);
      return;
    case SSD_EDITMODE:
      SetEditingSilently(value != 0);
      return;
    case SSD_CHANGEMADE:
      m_bChangeMade = value != 0;
      return;
    case SSD_MAXCOLS:
      SetMaxCols(value);
      return;
    case SSD_MAXROWS:
      SetMaxRows(value);
      return;
    case SSD_VIRTUALMODE:
      m_bVirtual = value != 0;
      // One flag more than there are rows, so that a row number serves as its own index. The rows
      // count as not loaded from here on.
      m_loaded.assign(static_cast<size_t>(std::max(m_nMaxRows, 0) + 1), false);
      return;
    case SSD_SELBLOCKINDEX:
      m_longs[id] = value;
      // Copies the chosen block (counted from 0) into the current position, so that with block
      // mode on the next property calls act on it. An index out of range leaves the position as it
      // was.
      if (value >= 0 && static_cast<size_t>(value) < m_blocks.size()) {
        const Block& b = m_blocks[static_cast<size_t>(value)];
        m_nCol = b.col;
        m_nCol2 = b.col2;
        m_nRow = b.row;
        m_nRow2 = b.row2;
      }
      return;
    case SSD_LISTCURSEL:
      SetCurSel(value);
      return;
    case SSD_LISTINDEX:
      m_nListIndex = value;
      return;
    default:
      m_longs[id] = value;
      return;
  }
}

double CSpreadCellStore::GetDouble(DISPID id) {
  if (id == SSD_FONTSIZE) return CellFont(m_nCol, m_nRow).size;
  auto it = m_doubles.find(id);
  return it == m_doubles.end() ? static_cast<double>(GetLong(id)) : it->second;
}

void CSpreadCellStore::SetDouble(DISPID id, double value) {
  if (id == SSD_FONTSIZE) {
    Attr a;
    a.d = value;
    SetAttr(id, a);
    return;
  }
  m_doubles[id] = value;
}

std::string CSpreadCellStore::GetString(DISPID id) {
  switch (id) {
    case SSD_TEXT:
      return CellText(m_nCol, m_nRow);
    case SSD_LISTSTRING: {
      std::vector<std::string> items = CellList(m_nCol, m_nRow);
      if (m_nListIndex < 0 || static_cast<size_t>(m_nListIndex) >= items.size()) return {};
      return items[static_cast<size_t>(m_nListIndex)];
    }
    case SSD_LIST: {
      std::string joined;
      for (const std::string& s : CellList(m_nCol, m_nRow)) joined += (joined.empty() ? "" : "\t") + s;
      return joined;
    }
    case SSD_FONTNAME:
      return CellFont(m_nCol, m_nRow).face;
    default: {
      auto it = m_strings.find(id);
      return it == m_strings.end() ? std::string() : it->second;
    }
  }
}

void CSpreadCellStore::SetString(DISPID id, const std::string& value) {
  switch (id) {
    case SSD_TEXT:
      SetText(value);
      return;
    case SSD_LIST: {
      Attr a;
      a.list = SplitTabs(value);
      SetAttr(id, a);
      return;
    }
    case SSD_FONTNAME: {
      Attr a;
      a.s = value;
      SetAttr(id, a);
      return;
    }
    default:
      m_strings[id] = value;
      return;
  }
}

double CSpreadCellStore::GetIndexed(DISPID id, long index) {
  if (id == SSD_MAXTEXTCOLWIDTH) {
    double widest = 0.0;
    int col = static_cast<int>(index);
    for (int row = 0; row <= m_nMaxRows; ++row) {
      auto it = m_texts.find(Key{col, row});
      if (it == m_texts.end()) continue;
      widest = std::max(widest, MeasureChars(it->second, CellFont(col, row)));
    }
    return widest;
  }
  if (id == SSD_COLWIDTH) return ColWidth(static_cast<int>(index));
  if (id == SSD_ROWHEIGHT) return RowHeight(static_cast<int>(index));
  return 0.0;
}

void CSpreadCellStore::SetIndexed(DISPID id, long index, double value) {
  if (id == SSD_COLWIDTH) {
    m_colWidths[static_cast<int>(index)] = value;
  } else if (id == SSD_ROWHEIGHT) {
    m_rowHeights[static_cast<int>(index)] = value;
  } else {
    return;
  }
  OnLayoutChanged();
}

// ---------------------------------------------------------------------------
// Texts, sizes, actions

bool CSpreadCellStore::SetCellText(int col, int row, const std::string& text) {
  bool changed = false;
  // The program's text in the active cell: what the user typed there is
  // gone, or stored and shown.
  if (col == m_nActiveCol && row == m_nActiveRow) m_bChangeMade = false;
  if (m_bEditing && col == m_nActiveCol && row == m_nActiveRow) {
    // A put into the cell being edited replaces what was typed.
    m_strEditText = m_strEditOriginal = text;
    m_nSelStart = static_cast<int>(Utf8Length(text));
    m_nSelLength = 0;
    // A text alone names no list item; SetCurSel puts its index back after this call.
    m_nEditChoice = m_nEditChoiceOriginal = -1;
    OnEditTextReplaced();
    changed = true;
  }
  auto [it, added] = m_texts.try_emplace(Key{col, row});
  // The same text leaves the chosen item as it is. A cell without an entry counts as changed even
  // when the text is empty, since a stored empty text replaces the letters or number that CellText
  // would make up.
  if (!added && it->second == text) return changed;
  if (row == 0 && it->second != text) ++m_nTitlesVersion;
  it->second = text;
  // Another text: the item chosen for the cell is no longer what it shows.
  m_choices.erase(Key{col, row});
  return true;
}

void CSpreadCellStore::SetText(const std::string& text) {
  int c1, c2, r1, r2;
  Target(c1, c2, r1, r2);
  // Texts, unlike attributes, are stored cell by cell, so a whole column becomes rows 1 to the
  // last, and the header keeps its title.
  if (c1 < 0) c1 = 1, c2 = m_nMaxCols;
  if (r1 < 0) r1 = 1, r2 = m_nMaxRows;
  bool changed = false;
  for (int c = c1; c <= c2; ++c) {
    // The call stands before the ||, so that it runs for each cell; with changed in front, the
    // cells after the first change would be skipped.
    for (int r = r1; r <= r2; ++r) changed = SetCellText(c, r, text) || changed;
  }
  // A grid filled again with what it shows is not painted again.
  if (changed) OnCellsChanged();
}

void CSpreadCellStore::SetCurSel(long index) {
  std::vector<std::string> items = CellList(m_nCol, m_nRow);
  std::string text;
  const bool valid = index >= 0 && static_cast<size_t>(index) < items.size();
  if (valid) text = items[static_cast<size_t>(index)];
  if (m_nCol < 1 || m_nRow < 1) return;
  const Key key{m_nCol, m_nRow};
  // The text goes first, because SetCellText drops the stored choice when the text changes. With
  // the list "A", "B", "A", index 2 stores "A" and then remembers 2. An index outside the list
  // empties the cell.
  const bool changed = SetCellText(m_nCol, m_nRow, text);
  // The cell holds that item, also where another item has its text.
  if (valid)
    m_choices[key] = static_cast<int>(index);
  else
    m_choices.erase(key);
  // SetCellText has just reset the edit's choice to -1 and told the view, so the index is put back
  // and the view is told again.
  if (m_bEditing && key == Key{m_nActiveCol, m_nActiveRow}) {
    m_nEditChoice = m_nEditChoiceOriginal = valid ? static_cast<int>(index) : -1;
    OnEditTextReplaced();
  }
  if (changed) OnCellsChanged();
}

void CSpreadCellStore::SetMaxRows(long rows) {
  int n = static_cast<int>(std::max(rows, -1L));
  if (n == m_nMaxRows) return;
  int old = m_nMaxRows;
  m_nMaxRows = n;
  if (n < old) {
    for (auto it = m_texts.begin(); it != m_texts.end();) {
      // Rows beyond the new count lose their texts. The max keeps the header row 0 even when n is
      // -1. Below, attribute keys with row -1 stay as well, so a column's attributes outlive its
      // rows.
      it = it->first.second > std::max(n, 0) ? m_texts.erase(it) : std::next(it);
    }
    std::erase_if(m_choices, [&](const auto& choice) { return choice.first.second > std::max(n, 0); });
    for (auto it = m_attrs.begin(); it != m_attrs.end();) {
      it = it->first.second > std::max(n, 0) ? m_attrs.erase(it) : std::next(it);
    }
    std::erase_if(m_blocks, [&](const Block& b) { return b.row > std::max(n, 0); });
  }
  // Rows that stay keep their loaded flag; new ones begin as not loaded.
  m_loaded.resize(static_cast<size_t>(std::max(n, 0) + 1), false);
  ClampActive();
  OnLayoutChanged();
}

void CSpreadCellStore::SetMaxCols(long cols) {
  int n = static_cast<int>(std::max(cols, 0L));
  if (n == m_nMaxCols) return;
  int old = m_nMaxCols;
  m_nMaxCols = n;
  if (n < old) {
    for (auto it = m_texts.begin(); it != m_texts.end();) {
      it = it->first.first > n ? m_texts.erase(it) : std::next(it);
    }
    std::erase_if(m_choices, [&](const auto& choice) { return choice.first.first > n; });
    for (auto it = m_attrs.begin(); it != m_attrs.end();) {
      it = it->first.first > n ? m_attrs.erase(it) : std::next(it);
    }
  }
  ClampActive();
  OnLayoutChanged();
}

void CSpreadCellStore::ClampActive() {
  // A grid without rows or columns keeps 1 as the active position. The inner max also keeps the
  // upper bound from falling below the lower one, which std::clamp requires.
  int col = std::clamp(m_nActiveCol, 1, std::max(m_nMaxCols, 1));
  int row = std::clamp(m_nActiveRow, 1, std::max(m_nMaxRows, 1));
  if (col != m_nActiveCol || row != m_nActiveRow) {
    if (m_bEditing) SetEditingSilently(false);
    m_nActiveCol = col;
    m_nActiveRow = row;
    OnActiveCellChanged();
  }
}

void CSpreadCellStore::SetActive(int col, int row) {
  // Row 1 is accepted in a grid without rows, to match ClampActive. No leave event is raised and
  // no edit is ended here: MoveTo does both before it calls this.
  if (col < 1 || row < 1 || col > m_nMaxCols || row > std::max(m_nMaxRows, 1)) return;
  if (col != m_nActiveCol || row != m_nActiveRow) m_bChangeMade = false;
  m_nActiveCol = col;
  m_nActiveRow = row;
  // Anchor and corner come along, so that the next extension with Shift starts from this cell.
  m_nAnchorCol = m_nCornerCol = col;
  m_nAnchorRow = m_nCornerRow = row;
  OnActiveCellChanged();
}

void CSpreadCellStore::DoAction(long action) {
  m_nLastActionResult = 1;
  switch (action) {
    case SSA_ACTIVECELL:
      if (m_nCol >= 1 && m_nRow >= 1 && (m_nCol != m_nActiveCol || m_nRow != m_nActiveRow)) {
        if (m_bEditing) SetEditingSilently(false);
        SetActive(m_nCol, m_nRow);
      }
      break;
    case SSA_SELECTBLOCK: {
      int c1, c2, r1, r2;
      bool block = m_bBlockMode;
      // Block mode is switched on just for Target, so that col2 and row2 are read whatever mode
      // the program has set.
      m_bBlockMode = true;
      Target(c1, c2, r1, r2);
      m_bBlockMode = block;
      m_blocks.assign(1, Block{c1, r1, c2, r2});
      OnSelectionChanged();
      break;
    }
    case SSA_CLEARSELECTION:
      if (!m_blocks.empty()) {
        m_blocks.clear();
        OnSelectionChanged();
      }
      break;
    case SSA_COLLECTBLOCKS:
      m_nCollected = static_cast<long>(m_blocks.size());
      break;
    case SSA_CLIPBOARDCOPY:
      m_nLastActionResult = CopyBlock() ? 1 : 0;
      break;
    case SSA_REFRESH:
      Refresh();
      break;
    default:
      break;
  }
}

void CSpreadCellStore::Refresh() {
  if (m_bVirtual) {
    m_loaded.assign(static_cast<size_t>(std::max(m_nMaxRows, 0) + 1), false);
    // The empty range 1 to 0 asks for nothing if the view gives no rows. A false answer from
    // LoadRows means that the store is gone, so OnCellsChanged must not be called.
    int first = 1, last = 0;
    GetViewRows(first, last);
    if (!LoadRows(first, last, 0)) return;
  }
  OnCellsChanged();
}

bool CSpreadCellStore::CopyBlock() {
  if (m_blocks.empty()) return false;
  const Block& b = m_blocks.back();
  // An axis of -1 becomes its whole extent without the header.
  int c1 = b.col < 0 ? 1 : b.col, c2 = b.col < 0 ? m_nMaxCols : b.col2;
  int r1 = b.row < 0 ? 1 : b.row, r2 = b.row < 0 ? m_nMaxRows : b.row2;
  if (c1 < 1 || r1 < 1 || c2 < c1 || r2 < r1) return false;
  // In virtual mode, rows that were not shown may have no text yet, so the owner is asked for them
  // before the texts are joined.
  if (!LoadRows(r1, r2, 0)) return false;
  std::string text;
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      if (c > c1) text += '\t';
      text += CellText(c, r);
    }
    text += "\r\n";
  }
  return PutClipboardText(text) != FALSE;
}

bool CSpreadCellStore::LoadRows(int first, int last, int direction) {
  // Asks the owner for the rows that are not loaded, one event for each unbroken run: for rows 1
  // to 10 with 4 and 5 loaded, the events ask for 3 rows from 1 and for 5 rows from 6. A call from
  // inside such an event returns at once. False means that a handler destroyed the store.
  if (!m_bVirtual || m_bLoading) return true;
  first = std::max(first, 1);
  last = std::min(last, m_nMaxRows);
  if (first > last) return true;
  const Guard go(this);
  m_bLoading = true;
  bool asked = false;
  int row = first;
  while (row <= last) {
    if (static_cast<size_t>(row) < m_loaded.size() && m_loaded[static_cast<size_t>(row)]) {
      ++row;
      continue;
    }
    int end = row;
    while (end + 1 <= last && !m_loaded[static_cast<size_t>(end + 1)]) ++end;
    // Marked before the event, not after it: if the handler resets the flags, by a refresh for
    // example, they stay reset and the rows can be asked for again.
    for (int r = row; r <= end; ++r) m_loaded[static_cast<size_t>(r)] = true;
    CSpreadEvent e(CSpreadEvent::kQueryData, {row, end - row + 1, 0, direction, 0, 0});
    ++m_nQueries;
    m_nQueriedRows += end - row + 1;
    asked = true;
    RaiseEvent(e);
    // m_bLoading is not reset here, because the member no longer exists.
    if (!go) return false;
    // Rows the owner could not fill now (it was editing, or holding its
    // updates back) are asked for again when they are next in view: marked
    // loaded, they would keep what they showed before for good.
    if (e.Arg(2) < 0) {
      for (int r = row; r <= end && static_cast<size_t>(r) < m_loaded.size(); ++r)
        m_loaded[static_cast<size_t>(r)] = false;
    }
    // The owner may have changed the row count meanwhile.
    last = std::min(last, m_nMaxRows);
    // The search for a run reads m_loaded up to last without a check, so the flags must reach the
    // last row again.
    if (m_loaded.size() < static_cast<size_t>(std::max(m_nMaxRows, 0) + 1))
      m_loaded.resize(static_cast<size_t>(std::max(m_nMaxRows, 0) + 1), false);
    row = end + 1;
  }
  m_bLoading = false;
  // Rows that were loaded already show as they are: only rows asked for
  // change what a view shows.
  if (asked) OnCellsChanged();
  return true;
}

std::string CSpreadCellStore::FetchTip(int col, int row) {
  const Guard go(this);
  CSpreadEvent e(CSpreadEvent::kTextTipFetch, {col, row, 0, 0, 0, 0});
  RaiseEvent(e);
  return go && e.Arg(5) ? e.m_strText : std::string();
}

// ---------------------------------------------------------------------------
// Editing

void CSpreadCellStore::SetEditState(const std::string& text, int selStart, int selLength) {
  if (!m_bEditing) return;
  // The editor changed the text (a key, a paste): an edit of the user's,
  // also where it comes back to the text the cell showed.
  if (text != m_strEditText) m_bChangeMade = true;
  m_strEditText = text;
  m_nSelStart = selStart;
  m_nSelLength = selLength;
}

void CSpreadCellStore::SetEditChoice(int index) {
  if (!m_bEditing) return;
  if (index != m_nEditChoice) m_bChangeMade = true;
  m_nEditChoice = index;
}

// Must run before m_bEditing is set: after that, CellListCurSel would start from m_nEditChoice,
// left over from an earlier edit. When typed text replaces the cell's text, no item is chosen yet.
void CSpreadCellStore::BeginEditChoice(bool replace) {
  // Read before the editing begins: the cell's own choice.
  m_nEditChoiceOriginal = CellListCurSel(m_nActiveCol, m_nActiveRow);
  m_nEditChoice = replace ? -1 : m_nEditChoiceOriginal;
}

// Stores the edited text and, when the choice names an item with exactly that text, the choice. A
// changed text without such an item drops the old choice. An unchanged text keeps it, so passing
// through a cell does not lose which of two equal items it held.
void CSpreadCellStore::KeepEdit(const std::string& text, int choice) {
  const Key key{m_nActiveCol, m_nActiveRow};
  auto [it, added] = m_texts.try_emplace(key);
  const bool textChanged = added || it->second != text;
  it->second = text;
  const std::vector<std::string> items = CellList(key.first, key.second);
  if (choice >= 0 && static_cast<size_t>(choice) < items.size() && items[static_cast<size_t>(choice)] == text)
    m_choices[key] = choice;
  else if (textChanged)
    m_choices.erase(key);
}

// Starts or ends an edit for the program: the hooks run, but no kEditMode or kChange event is
// raised. Ending keeps what was typed. Starting does nothing in a cell that cannot be edited.
void CSpreadCellStore::SetEditingSilently(bool on) {
  if (on == m_bEditing) return;
  if (on) {
    if (!CanEditCell(m_nActiveCol, m_nActiveRow)) return;
    m_strEditOriginal = m_strEditText = CellText(m_nActiveCol, m_nActiveRow);
    BeginEditChoice(false);
    m_bEditing = true;
    m_nSelStart = static_cast<int>(Utf8Length(m_strEditText));
    m_nSelLength = 0;
    OnEditStarted();
  } else {
    std::string typed = m_strEditText;
    m_bEditing = false;
    KeepEdit(typed, m_nEditChoice);
    OnEditEnded();
    OnCellsChanged();
  }
}

// Starts an edit for the user, with the cell's text or, when replace is set, with the given text
// in its place. m_strEditOriginal takes the cell's text either way, so that Escape can restore it.
// The state is read again after the event, whose handler may have ended the edit or closed the
// grid.
bool CSpreadCellStore::StartEdit(bool replace, const std::string& text) {
  if (m_bEditing) return true;
  if (!CanEditCell(m_nActiveCol, m_nActiveRow)) return false;
  m_strEditOriginal = CellText(m_nActiveCol, m_nActiveRow);
  m_strEditText = replace ? text : m_strEditOriginal;
  BeginEditChoice(replace);
  m_bEditing = true;
  m_nSelStart = static_cast<int>(Utf8Length(m_strEditText));
  m_nSelLength = 0;
  OnEditStarted();
  const Guard go(this);
  CSpreadEvent e(CSpreadEvent::kEditMode, {m_nActiveCol, m_nActiveRow, 1, 0});
  RaiseEvent(e);
  return go && m_bEditing;
}

// Ends the edit and stores the typed text, or goes back to the original. A change is announced
// first (kChange), then the end of the edit with a flag that tells of the change. False means that
// a handler destroyed the store; a discarded edit also gives true.
bool CSpreadCellStore::EndEdit(bool keep) {
  if (!m_bEditing) return true;
  int col = m_nActiveCol, row = m_nActiveRow;
  // Another item of the list is a change also where it has the same text;
  // so is a text the user typed that reads as the cell's text: the cell
  // may show its value rounded ("0,8" for 0,84), and the user's 0,8 is
  // then another value.
  bool changed = keep && (m_bChangeMade || m_strEditText != m_strEditOriginal ||
                          (m_nEditChoice >= 0 && m_nEditChoice != m_nEditChoiceOriginal));
  if (!keep) m_bChangeMade = false;
  std::string text = keep ? m_strEditText : m_strEditOriginal;
  // Cleared before the hooks and events, so that a handler which moves to another cell or sets
  // this cell's text finds no edit in progress and does not end it a second time.
  m_bEditing = false;
  if (keep)
    KeepEdit(text, m_nEditChoice);
  else
    m_texts[Key{col, row}] = text;
  OnEditEnded();
  OnCellsChanged();
  const Guard go(this);
  if (changed) {
    CSpreadEvent change(CSpreadEvent::kChange, {col, row});
    RaiseEvent(change);
    if (!go) return false;
  }
  CSpreadEvent e(CSpreadEvent::kEditMode, {col, row, 0, changed ? 1 : 0});
  RaiseEvent(e);
  return static_cast<bool>(go);
}

bool CSpreadCellStore::ChooseFromList() {
  if (!m_bEditing) return true;
  const int col = m_nActiveCol, row = m_nActiveRow;
  const Guard go(this);
  // EndEdit raises its own events first, so the chosen text is already stored when kComboSelChange
  // reaches the owner.
  if (!EndEdit(true) || !go) return false;
  CSpreadEvent e(CSpreadEvent::kComboSelChange, {col, row});
  RaiseEvent(e);
  return static_cast<bool>(go);
}

// ---------------------------------------------------------------------------
// The user's actions

UINT CSpreadCellStore::RaiseKeyDown(UINT vk, UINT modifiers) {
  long held = (modifiers & kControl) ? VK_CONTROL
              : (modifiers & kAlt)   ? VK_MENU
              : (modifiers & kShift) ? VK_SHIFT
                                     : 0;
  const Guard go(this);
  CSpreadEvent e(CSpreadEvent::kKeyDown, {static_cast<long>(vk), held});
  RaiseEvent(e);
  // A key whose handler closed the grid is used up.
  return go ? static_cast<UINT>(e.Arg(0)) : 0;
}

UINT CSpreadCellStore::RaiseKeyPress(UINT ch) {
  const Guard go(this);
  CSpreadEvent e(CSpreadEvent::kKeyPress, {static_cast<long>(ch)});
  RaiseEvent(e);
  return go ? static_cast<UINT>(e.Arg(0)) : 0;
}

BOOL CSpreadCellStore::PressKey(UINT vk, UINT modifiers) {
  // The owner sees the key first and may put another in its place, or 0 to use it up.
  vk = RaiseKeyDown(vk, modifiers);
  if (vk == 0) return TRUE;
  return ActOnKey(vk, modifiers);
}

BOOL CSpreadCellStore::ActOnKey(UINT vk, UINT modifiers) {
  bool shift = (modifiers & kShift) != 0;
  bool ctrl = (modifiers & kControl) != 0;
  if (modifiers & kAlt) return FALSE;
  // This also keeps the clamps in MoveBy valid, which need an upper bound of at least 1.
  if (m_nMaxRows < 1 || m_nMaxCols < 1) return FALSE;
  bool combo = CellType(m_nActiveCol, m_nActiveRow) == SSC_COMBOBOX;
  if (m_bEditing) {
    switch (vk) {
      case VK_ESCAPE:
        EndEdit(false);
        return TRUE;
      case VK_RETURN:
        if (!MoveBy(0, 1, false)) return TRUE;
        return TRUE;
      case VK_TAB:
        MoveBy(shift ? -1 : 1, 0, false);
        return TRUE;
      case VK_UP:
      case VK_DOWN:
        if (combo) return FALSE;  // the list's own choice
        MoveBy(0, vk == VK_UP ? -1 : 1, false);
        return TRUE;
      case VK_PRIOR:
      case VK_NEXT:
        MoveBy(0, (vk == VK_PRIOR ? -1 : 1) * PageRows(), false);
        return TRUE;
      default:
        return FALSE;  // caret keys and the rest belong to the editor
    }
  }
  switch (vk) {
    case VK_UP:
      return MoveBy(0, -1, shift), TRUE;
    case VK_DOWN:
      return MoveBy(0, 1, shift), TRUE;
    case VK_LEFT:
      return MoveBy(-1, 0, shift), TRUE;
    case VK_RIGHT:
      return MoveBy(1, 0, shift), TRUE;
    case VK_TAB:
      MoveBy(shift ? -1 : 1, 0, false);
      return TRUE;
    case VK_RETURN:
      MoveBy(0, 1, false);
      return TRUE;
    case VK_PRIOR:
      return MoveBy(0, -PageRows(), shift), TRUE;
    case VK_NEXT:
      return MoveBy(0, PageRows(), shift), TRUE;
    case VK_HOME:
      if (ctrl) return MoveBy(1 - m_nCornerCol, 1 - m_nCornerRow, shift), TRUE;
      return MoveBy(1 - m_nCornerCol, 0, shift), TRUE;
    case VK_END:
      if (ctrl) return MoveBy(m_nMaxCols - m_nCornerCol, m_nMaxRows - m_nCornerRow, shift), TRUE;
      return MoveBy(m_nMaxCols - m_nCornerCol, 0, shift), TRUE;
    case VK_F2:
      StartEdit();
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CSpreadCellStore::TypeChar(UINT ch) {
  ch = RaiseKeyPress(ch);
  if (ch == 0 || ch < 32) return FALSE;
  std::string typed = Utf8Of(static_cast<char32_t>(ch));
  if (!m_bEditing) {
    if (!StartEdit(true, typed)) return FALSE;
    // Set after StartEdit, which answers false when the store is gone.
    m_bChangeMade = true;
    return TRUE;
  }
  m_bChangeMade = true;
  // Start and length count characters, while replace needs bytes. With "1234", start 1 and length
  // 2, typing "9" gives "194" and puts the caret at 2.
  size_t from = ByteOffset(m_strEditText, m_nSelStart);
  size_t to = ByteOffset(m_strEditText, m_nSelStart + m_nSelLength);
  m_strEditText.replace(from, to - from, typed);
  m_nSelStart += 1;
  m_nSelLength = 0;
  OnEditTextReplaced();
  return TRUE;
}

bool CSpreadCellStore::Advance(bool forward) {
  const Guard go(this);
  CSpreadEvent e(CSpreadEvent::kAdvance, {forward ? 1 : 0});
  RaiseEvent(e);
  return static_cast<bool>(go);
}

bool CSpreadCellStore::MoveBy(int dcol, int drow, bool extend) {
  // Shift moves the free corner of the block, not the active cell.
  if (extend)
    return ExtendTo(std::clamp(m_nCornerCol + dcol, 1, m_nMaxCols),
                    std::clamp(m_nCornerRow + drow, 1, m_nMaxRows));
  int col = m_nActiveCol + dcol;
  int row = m_nActiveRow + drow;
  // Tab runs along the row and on to the next; Enter and Tab past the last
  // cell advance (event 1), which the owner may use to add a row.
  if (dcol != 0 && drow == 0 && (dcol == 1 || dcol == -1)) {
    // With 5 columns, a step right from column 5 of row 2 goes to column 1 of row 3. Outside an
    // edit the Left and Right keys take this way too.
    if (col > m_nMaxCols) {
      if (m_nActiveRow >= m_nMaxRows) {
        // The edit ends before the event, so that its text is stored when the owner adds a row;
        // MoveTo, which would end it, is not reached here.
        if (m_bEditing && !EndEdit(true)) return false;
        return Advance(true);
      }
      col = 1;
      ++row;
    } else if (col < 1) {
      if (m_nActiveRow <= 1) {
        if (m_bEditing && !EndEdit(true)) return false;
        return Advance(false);
      }
      col = m_nMaxCols;
      --row;
    }
  }
  if (drow == 1 && dcol == 0 && row > m_nMaxRows) {
    if (m_bEditing && !EndEdit(true)) return false;
    return Advance(true);
  }
  col = std::clamp(col, 1, m_nMaxCols);
  row = std::clamp(row, 1, m_nMaxRows);
  return MoveTo(col, row);
}

bool CSpreadCellStore::MoveTo(int col, int row) { return MoveTo(col, row, false); }

// Makes another cell active as the user does. The order matters: the edit is stored, the selection
// cleared, kLeaveCell may refuse, the cell changes, and then kLeaveRow and kEnterRow follow if the
// row is another. Apart from those of an edit, a move from (2, 3) to (4, 3) raises one event and a
// move to (2, 4) three. False means refused, out of range or store destroyed.
bool CSpreadCellStore::MoveTo(int col, int row, bool keepBlocks) {
  if (m_bEditing && !EndEdit(true)) return false;
  // Checked after EndEdit, whose handlers may have changed the number of rows.
  if (col < 1 || row < 1 || col > m_nMaxCols || row > m_nMaxRows) return false;
  if (!keepBlocks && !m_blocks.empty()) {
    m_blocks.clear();
    OnSelectionChanged();
  }
  int oldCol = m_nActiveCol, oldRow = m_nActiveRow;
  // No cell is left, so no leave event is raised; SetActive still brings anchor and corner back
  // after an extended selection.
  if (col == oldCol && row == oldRow) {
    SetActive(col, row);
    return true;
  }
  const Guard go(this);
  CSpreadEvent leave(CSpreadEvent::kLeaveCell, {oldCol, oldRow, col, row, 0});
  RaiseEvent(leave);
  if (!go || leave.Arg(4)) return false;
  // The owner may have changed the rows meanwhile.
  if (row > m_nMaxRows || col > m_nMaxCols) return false;
  SetActive(col, row);
  if (row != oldRow) {
    CSpreadEvent leaveRow(CSpreadEvent::kLeaveRow, {oldRow, oldRow == m_nMaxRows ? 1 : 0, row});
    RaiseEvent(leaveRow);
    if (!go) return false;
    CSpreadEvent enterRow(CSpreadEvent::kEnterRow, {row, row == m_nMaxRows ? 1 : 0});
    RaiseEvent(enterRow);
    if (!go) return false;
  }
  return true;
}

bool CSpreadCellStore::RaiseBlockSelected() {
  if (m_blocks.empty()) return true;
  const Block& b = m_blocks.back();
  const Guard go(this);
  CSpreadEvent e(CSpreadEvent::kBlockSelected, {b.col, b.row, b.col2, b.row2});
  RaiseEvent(e);
  return static_cast<bool>(go);
}

// Moves the free corner of the last block, while the anchor and the active cell stay. With the
// anchor at (3, 4), a corner at (1, 6) gives columns 1 to 3 and rows 4 to 6.
bool CSpreadCellStore::ExtendTo(int col, int row) {
  if (m_bEditing && !EndEdit(true)) return false;
  m_nCornerCol = col;
  m_nCornerRow = row;
  Block b{std::min(m_nAnchorCol, col), std::min(m_nAnchorRow, row), std::max(m_nAnchorCol, col),
          std::max(m_nAnchorRow, row)};
  // A block that began on a header keeps covering every column or row.
  if (!m_blocks.empty()) {
    if (m_blocks.back().col < 0) b.col = b.col2 = -1;
    if (m_blocks.back().row < 0) b.row = b.row2 = -1;
  }
  if (m_blocks.empty()) {
    m_blocks.push_back(b);
  } else {
    m_blocks.back() = b;
  }
  OnSelectionChanged();
  return RaiseBlockSelected();
}

bool CSpreadCellStore::AddOrStartBlock(const Block& block, bool add) {
  if (m_bEditing && !EndEdit(true)) return false;
  if (!add) m_blocks.clear();
  m_blocks.push_back(block);
  OnSelectionChanged();
  return RaiseBlockSelected();
}

bool CSpreadCellStore::DropFromBlocks(int col, int row) {
  // Only a whole column (row) inside a block of whole columns (rows).
  auto covers = [&](const Block& b) {
    // A row of -1 asks to drop a column, a column of -1 to drop a row. The block of the whole grid
    // has -1 on both axes and is not matched.
    return row < 0 ? (b.row < 0 && b.col >= 0 && col >= b.col && col <= b.col2)
                   : (b.col < 0 && b.row >= 0 && row >= b.row && row <= b.row2);
  };
  auto it = std::find_if(m_blocks.begin(), m_blocks.end(), covers);
  if (it == m_blocks.end()) return false;
  // (Stopped here, it counts as dropped: the caller's guard ends the click.)
  if (m_bEditing && !EndEdit(true)) return true;
  // The block loses that column (row): it shrinks, splits in two or goes.
  Block before = *it, after = *it;
  // Dropping column 4 from columns 2 to 5 leaves 2 to 3 and 5 to 5. Dropping column 2 makes the
  // first part 2 to 1, which is no block and is left out.
  if (row < 0) {
    before.col2 = col - 1;
    after.col = col + 1;
  } else {
    before.row2 = row - 1;
    after.row = row + 1;
  }
  auto valid = [&](const Block& b) { return row < 0 ? b.col <= b.col2 : b.row <= b.row2; };
  it = m_blocks.erase(it);
  // An insert may move the storage, so the iterator is taken anew. Inserting the second part first
  // and the first part at the same place keeps them in order.
  if (valid(after)) it = m_blocks.insert(it, after);
  if (valid(before)) m_blocks.insert(it, before);
  OnSelectionChanged();
  RaiseBlockSelected();
  return true;
}

// A plain click on a cell moves there; Shift extends the block and Ctrl adds one, and these two
// end without a kClick event. Clicks on the headers select whole columns or rows and do raise it,
// also when Ctrl drops one again.
void CSpreadCellStore::Click(int col, int row, UINT modifiers) {
  if (col > m_nMaxCols || row > m_nMaxRows || m_nMaxCols < 1) return;
  bool shift = (modifiers & kShift) != 0;
  bool ctrl = (modifiers & kControl) != 0;
  const Guard go(this);
  if (row == 0 && col == 0) {
    if (!AddOrStartBlock(Block{-1, -1, -1, -1}, false)) return;
  } else if (row == 0) {
    // A column header: the whole column, or the columns from the anchor.
    if (shift) {
      // With Ctrl the last block grows; without, it is the only one.
      int c1 = std::min(m_nAnchorCol, col), c2 = std::max(m_nAnchorCol, col);
      // With columns 1 and 4 selected and the anchor at 4, Ctrl and Shift on 6 take the block of
      // column 4 away and add 4 to 6, while column 1 stays.
      if (ctrl && !m_blocks.empty()) m_blocks.pop_back();
      if (!AddOrStartBlock(Block{c1, -1, c2, -1}, ctrl)) return;
    } else {
      m_nAnchorCol = col;
      const bool dropped = ctrl && DropFromBlocks(col, -1);
      if (!go || (!dropped && !AddOrStartBlock(Block{col, -1, col, -1}, ctrl))) return;
    }
  } else if (col == 0) {
    if (shift) {
      int r1 = std::min(m_nAnchorRow, row), r2 = std::max(m_nAnchorRow, row);
      if (ctrl && !m_blocks.empty()) m_blocks.pop_back();
      if (!AddOrStartBlock(Block{-1, r1, -1, r2}, ctrl)) return;
    } else {
      m_nAnchorRow = row;
      const bool dropped = ctrl && DropFromBlocks(-1, row);
      if (!go) return;
      // The row selected is the current row too (in the active column):
      // what acts on the current row (Enter opening a list's row, a
      // command) acts on it. Its cell is entered as a click enters it,
      // after the cell left has stored or refused what it holds.
      if (!dropped && (!MoveTo(m_nActiveCol, row, ctrl) || !AddOrStartBlock(Block{-1, row, -1, row}, ctrl)))
        return;
    }
  } else if (shift) {
    ExtendTo(col, row);
    return;
  } else if (ctrl) {
    AddOrStartBlock(Block{col, row, col, row}, true);
    return;
  } else if (!MoveTo(col, row)) {
    return;
  }
  CSpreadEvent click(CSpreadEvent::kClick, {col, row});
  RaiseEvent(click);
}

void CSpreadCellStore::DoubleClick(int col, int row) {
  // The edit starts after the handler and only in the active cell, so a double click on a cell
  // whose move was refused opens no editor.
  const Guard go(this);
  CSpreadEvent e(CSpreadEvent::kDblClick, {col, row});
  RaiseEvent(e);
  // The handler may have closed the grid: a row that opens its record's
  // form in the pane of the grid's view.
  if (go && col == m_nActiveCol && row == m_nActiveRow) StartEdit();
}

void CSpreadCellStore::RightClick(int col, int row, int x, int y) {
  if (col < 0 || row < 1 || col > m_nMaxCols || row > m_nMaxRows) return;
  const Guard go(this);
  // The menu acts on the row clicked: its cell (of a row header: the row,
  // in the active column) becomes current first, as a click makes it, the
  // cell left storing or refusing what it holds; a refusal opens no menu.
  // A selection that covers the place stays for the menu to act on; a row
  // header outside it selects its row.
  const bool selected = std::any_of(m_blocks.begin(), m_blocks.end(), [&](const Block& b) {
    // For a row header, a block of whole rows has to cover the row: a block of some of its cells
    // does not count as the row being selected.
    return col >= 1 ? b.Covers(col, row) : b.col < 0 && b.Covers(1, row);
  });
  // MoveTo would otherwise clear the selection that the menu is to act on, hence selected as its
  // last argument.
  if (!MoveTo(col >= 1 ? col : m_nActiveCol, row, selected)) return;
  if (col == 0 && !selected && !AddOrStartBlock(Block{-1, row, -1, row}, false)) return;
  if (!go) return;
  CSpreadEvent e(CSpreadEvent::kRightClick, {1, col, row, x, y});
  RaiseEvent(e);
}
