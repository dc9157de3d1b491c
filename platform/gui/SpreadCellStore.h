#pragma once
// The whole state and behaviour of a spreadsheet control without a widget:
// the cells with their texts and attributes, the active cell, cell editing,
// selection blocks, virtual mode, and what the user's keys and clicks do
// to them, including the events they raise. The control's widget
// (SpreadSheetControl.h) shows a store and feeds it the user's input; the
// fake sheet of the tests (FakeSpreadSheet.h) is a store with a settable
// view and no widget.
//
// Cells are addressed 1-based; column 0 holds the row headers and row 0 the
// column headers. Attributes (type, colours, lock, font, list items, 168)
// are kept per cell, per column, per row and for the whole sheet; a value
// set for a column (row, sheet) replaces the values of its cells.
//
// Virtual mode (199): a row is asked for (event 21) when it first comes
// into view, and again after a refresh (action 30); the owner fills it with
// text puts. Only rows in view are asked for. Rows the owner answers it
// cannot fill now (rows loaded -1) are asked for again when next in view.
//
// An event's handler may destroy the store, or the window of its control
// (a double click on a row opens a form in place of the view that holds the
// grid): after each event the store goes on only while it still exists and
// its window is not going; otherwise the action ends there.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/GdiTypes.h"
#include "platform/gui/SpreadDispatch.h"

class CSpreadEvent;

class CSpreadCellStore : public CSpreadDispatch {
 public:
  // A selection block; -1 for every column (row).
  struct Block {
    int col = -1;
    int row = -1;
    int col2 = -1;
    int row2 = -1;
    bool Covers(int c, int r) const {
      return (col < 0 || (c >= col && c <= col2)) && (row < 0 || (r >= row && r <= row2));
    }
  };
  // The font of a cell.
  struct Font {
    std::string face = "MS Sans Serif";
    double size = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
  };
  // Key modifiers of the user's actions.
  static constexpr UINT kShift = 0x04;    // MK_SHIFT
  static constexpr UINT kControl = 0x08;  // MK_CONTROL
  static constexpr UINT kAlt = 0x20;

  CSpreadCellStore();
  ~CSpreadCellStore() override;

  // --- Dispatch -------------------------------------------------------------------------
  long GetLong(DISPID id) override;
  void SetLong(DISPID id, long value) override;
  double GetDouble(DISPID id) override;
  void SetDouble(DISPID id, double value) override;
  std::string GetString(DISPID id) override;
  void SetString(DISPID id, const std::string& value) override;
  double GetIndexed(DISPID id, long index) override;
  void SetIndexed(DISPID id, long index, double value) override;

  // --- What a view shows ---------------------------------------------------------------
  int MaxCols() const { return m_nMaxCols; }
  int MaxRows() const { return m_nMaxRows; }
  int ActiveCol() const { return m_nActiveCol; }
  int ActiveRow() const { return m_nActiveRow; }
  // The text shown in a cell (the typed text for the cell being edited);
  // headers without a text of their own show the column letter or row number.
  std::string CellText(int col, int row) const;
  int CellType(int col, int row) const;
  COLORREF CellBackColor(int col, int row) const;
  COLORREF CellForeColor(int col, int row) const;
  bool CellLocked(int col, int row) const;
  Font CellFont(int col, int row) const;
  std::vector<std::string> CellList(int col, int row) const;
  bool CellListEditable(int col, int row) const;
  // The item of the cell's list that the cell holds: the item chosen for it
  // (by the user, or put as its choice, 145) while the cell shows that
  // item's text; else the first item whose text the cell shows (without
  // regard to case); -1 for none. Two items of one text are told apart
  // by their choice.
  int CellListCurSel(int col, int row) const;
  // The cell's type allows editing and it is not locked.
  bool CanEditCell(int col, int row) const;
  // Width in characters (column 0: the row headers), height in points (row
  // 0: the header row); below 0 when not set.
  double ColWidth(int col) const;
  double RowHeight(int row) const;
  bool IsSelected(int col, int row) const;
  const std::vector<Block>& Blocks() const { return m_blocks; }
  bool IsVirtual() const { return m_bVirtual; }
  bool IsRowLoaded(int row) const;
  // Counts the changes of what a column's room follows besides its width:
  // the column titles (row 0), the columns' own lists, cell types and fonts.
  unsigned TitlesVersion() const { return m_nTitlesVersion; }

  // --- Editing ---------------------------------------------------------------------------
  bool IsEditing() const { return m_bEditing; }
  // The user typed or edited in the active cell (property 16): set by the
  // characters typed, the editor's changes of the text and of the list
  // item chosen; cleared when another cell becomes active, when the
  // program puts a text into the cell, by Escape, and by a put of 0.
  bool ChangeMade() const { return m_bChangeMade; }
  const std::string& EditText() const { return m_strEditText; }
  // The editor tells the store what it holds (characters counted, not bytes).
  void SetEditState(const std::string& text, int selStart, int selLength);
  // The list item the editor of a list cell has chosen (-1 for none), and
  // the one it has while editing.
  void SetEditChoice(int index);
  int EditChoice() const { return m_bEditing ? m_nEditChoice : -1; }
  // Starts editing the active cell: with its text (caret at the end) or,
  // when replace is set, with that text instead. Raises EditMode (1).
  bool StartEdit(bool replace = false, const std::string& text = {});
  // Ends editing: keeps the typed text (raising Change when the user typed
  // or edited in the cell, also where the text came out as the cell's, or
  // when it differs from the cell's text or the list item chosen differs
  // from the cell's; then EditMode (0)) or drops it (Esc). False when the
  // store must stop (see above).
  bool EndEdit(bool keep);
  // An item chosen in the open list of the cell being edited: the editing
  // ends with it (EndEdit), then ComboSelChange is raised. False when the
  // store must stop.
  bool ChooseFromList();

  // --- The user's actions -----------------------------------------------------------------
  // A key: raises KeyDown (which may swallow or rewrite it), then moves,
  // selects, starts or ends editing as a spreadsheet does. TRUE when the
  // control used the key; FALSE leaves it to the editor (caret keys while
  // editing) or to nobody.
  BOOL PressKey(UINT vk, UINT modifiers);
  // The part of PressKey after KeyDown: the key as the control acts on it.
  BOOL ActOnKey(UINT vk, UINT modifiers);
  // Raises KeyDown; the key code to act on (0: swallowed).
  UINT RaiseKeyDown(UINT vk, UINT modifiers);
  // Raises KeyPress; the character to act on (0: swallowed).
  UINT RaiseKeyPress(UINT ch);
  // A typed character: KeyPress, then editing starts with it (or, while
  // editing, it goes into the typed text at the caret). FALSE when swallowed
  // or the cell cannot be edited.
  BOOL TypeChar(UINT ch);
  // A click on a cell or a header, with the modifiers held. On a header:
  // alone it selects that row (column); with Shift the rows (columns) from
  // the anchor, the row last clicked alone or with Ctrl; with Ctrl it adds
  // the row as a block of its own, or takes it out of the selection when it
  // was selected. A row header clicked alone or added with Ctrl makes its
  // row current as well, in the active column.
  void Click(int col, int row, UINT modifiers);
  void DoubleClick(int col, int row);
  // A right click on a cell (column 0: a row header; x and y in pixels of
  // the control): the cell (the row) becomes current as a click makes it,
  // then RightClick is raised. A selection that covers the place stays; a
  // row header outside it selects its row. Nothing is raised when the
  // cell left refused its text, or outside the rows.
  void RightClick(int col, int row, int x, int y);
  // The user moves to a cell: LeaveCell (which may cancel), LeaveRow and
  // EnterRow; ends editing first. FALSE when cancelled.
  bool MoveTo(int col, int row);
  // The rows shown now must be loaded (virtual mode): asks for the ones not
  // loaded yet, in runs. direction: 0 first fill, 1 down, 2 up. False when
  // the store must stop (a handler closed the grid).
  bool LoadRows(int first, int last, int direction);
  // The text a tip shows over a cell (event 32); empty for none.
  std::string FetchTip(int col, int row);

  // Requests (event 21) and rows asked for so far.
  int QueryCount() const { return m_nQueries; }
  int QueriedRows() const { return m_nQueriedRows; }
  void ResetQueryCount() { m_nQueries = m_nQueriedRows = 0; }

 protected:
  // Hands an event to the owner.
  virtual void RaiseEvent(CSpreadEvent& event) = 0;
  // Whether the control's window goes (or went) away: the user's action
  // stops after the event that made it so.
  virtual bool IsClosing() { return false; }
  // The rows in view (first > last when none).
  virtual void GetViewRows(int& first, int& last) = 0;
  // Rows of a page (PageUp, PageDown).
  virtual int PageRows() { return 10; }
  // The width of a text in characters of the sheet font.
  virtual double MeasureChars(const std::string& text, const Font& font);
  // Puts the text on the clipboard; FALSE when it did not get there.
  virtual BOOL PutClipboardText(const std::string& text);
  // Told after changes, for a view to follow.
  virtual void OnCellsChanged() {}
  virtual void OnLayoutChanged() {}
  virtual void OnActiveCellChanged() {}
  virtual void OnEditStarted() {}
  virtual void OnEditEnded() {}
  virtual void OnEditTextReplaced() {}
  // The user selected blocks.
  virtual void OnSelectionChanged() {}

 private:
  using Key = std::pair<int, int>;  // (column, row), -1 for every
  struct Attr {
    long n = 0;
    double d = 0.0;
    std::string s;
    std::vector<std::string> list;
  };
  using Attrs = std::map<DISPID, Attr>;
  // Made before an action raises its events; false once the store is gone
  // or its window goes, when the action must not touch the store again.
  class Guard {
   public:
    explicit Guard(CSpreadCellStore* store) : m_alive(store->m_pAlive), m_store(store) {}
    explicit operator bool() const { return *m_alive && !m_store->IsClosing(); }

   private:
    std::shared_ptr<const bool> m_alive;
    CSpreadCellStore* m_store;
  };

  const Attr* FindAttr(int col, int row, DISPID id) const;
  long AttrLong(int col, int row, DISPID id, long fallback) const;
  // The cells a cell property put acts on: (first, last) column and row,
  // -1 for every.
  void Target(int& c1, int& c2, int& r1, int& r2) const;
  void SetAttr(DISPID id, const Attr& value);
  void SetAttrAt(const Key& key, DISPID id, const Attr& value);
  void SetText(const std::string& text);
  // Whether the cell (or the edit under way in it) changed.
  bool SetCellText(int col, int row, const std::string& text);
  void SetCurSel(long index);
  void SetMaxRows(long rows);
  void SetMaxCols(long cols);
  void DoAction(long action);
  void Refresh();
  bool CopyBlock();
  // The selection's changes: each ends editing and raises BlockSelected;
  // false when the store must stop.
  bool ExtendTo(int col, int row);
  bool AddOrStartBlock(const Block& block, bool add);
  bool RaiseBlockSelected();
  // Takes a whole column (row -1) or a whole row (col -1) out of the block
  // of whole columns (rows) that holds it; false when none holds it (the
  // caller's guard tells whether it may go on).
  bool DropFromBlocks(int col, int row);
  // Raise Advance; a move (false when it did not happen or the store must
  // stop).
  bool Advance(bool forward);
  // MoveTo; with keepBlocks the selection stays.
  bool MoveTo(int col, int row, bool keepBlocks);
  bool MoveBy(int dcol, int drow, bool extend);
  void SetActive(int col, int row);
  void ClampActive();
  void SetEditingSilently(bool on);
  // The edit's choice as editing begins (with the cell's text or, with
  // replace, a typed one).
  void BeginEditChoice(bool replace);
  // The text and list choice the editing leaves in the active cell.
  void KeepEdit(const std::string& text, int choice);
  long Stored(DISPID id, long fallback) const;

  // False once the store is destroyed (the guards of the actions under way
  // keep it).
  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
  int m_nMaxCols = 4;
  int m_nMaxRows = 0;
  int m_nActiveCol = 1;
  int m_nActiveRow = 1;
  int m_nCol = 1, m_nCol2 = 1, m_nRow = 1, m_nRow2 = 1;
  bool m_bBlockMode = false;
  bool m_bVirtual = false;
  long m_nLastActionResult = 1;
  long m_nCollected = 0;
  long m_nListIndex = 0;
  // Anchor and moving corner of a selection the user extends.
  int m_nAnchorCol = 1, m_nAnchorRow = 1, m_nCornerCol = 1, m_nCornerRow = 1;
  std::vector<Block> m_blocks;
  std::map<Key, std::string> m_texts;
  // The list items chosen for cells (kept while the cell shows its text).
  std::map<Key, int> m_choices;
  // The list item chosen in the editor, and the cell's when editing began.
  int m_nEditChoice = -1;
  int m_nEditChoiceOriginal = -1;
  std::map<Key, Attrs> m_attrs;
  std::map<int, double> m_colWidths;
  unsigned m_nTitlesVersion = 0;
  std::map<int, double> m_rowHeights;
  std::vector<bool> m_loaded;
  bool m_bLoading = false;
  int m_nQueries = 0;
  int m_nQueriedRows = 0;
  // Properties only stored.
  std::map<DISPID, long> m_longs;
  std::map<DISPID, double> m_doubles;
  std::map<DISPID, std::string> m_strings;
  // Editing.
  bool m_bEditing = false;
  bool m_bChangeMade = false;
  std::string m_strEditText;
  std::string m_strEditOriginal;
  int m_nSelStart = 0;
  int m_nSelLength = 0;
};
