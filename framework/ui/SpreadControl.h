#pragma once
// The framework's table: a spreadsheet control bound to a grid description
// (CVnSpreadInfo) that shows the rows of a record list, lets the user edit
// cells in place, checks typed input and stores it into the records as one
// undoable action, inserts and deletes rows, copies and pastes blocks as
// tab-separated text, and follows the records when they change elsewhere.
// A block copied from a grid takes along the values its number cells hold,
// which a paste of that text stores as they are, whatever decimals the
// columns show.
// The control runs in virtual mode: it asks for rows as they come into view
// and the grid fills them from the records.
//
// Control columns and rows are 1-based (column 0 holds the row headers, row
// 0 the column headers); record rows are 0-based. The last row of the
// control is an input row when a record may be added at the end: typing
// into it adds the record.
//
// What a cell holds is stored (or refused, with its message) before
// anything else happens: when the cell is left, when the focus leaves the
// grid for any window, when a click selects rows or blocks, before the
// grid's edit keys act and on a commit (0x8005, which the application sends
// before every command of the user's). A choice from a fixed list is stored
// as it is made.
//
// The grid talks to its owner (its owner window, else its parent: the form)
// with the framework's messages: it asks 0x800C (validate), 0x800E
// (deferred store), 0x800F (quiet commit), tells 0x8012 (a refused
// character), 0x8013 (focus) and 0x8017 (calculation flags); it brackets
// every change with 0x802C and 0x802B to the document's views and sends
// the hints 0x8003, 0x8011 and 0x8029 after stores and pastes. In a form
// view, the view may take over the changes of a list the grid shows
// (CVnFormView::OnSourceChanged): records inserted into it (0x8007) and
// records of it that changed (0x8004) are then left to the view.
//
// A right click opens the grid's own menu (Klipp ut, Kopier, Lim inn,
// Slett, Sett inn) for the row clicked, which the sheet has made the
// current row (a text pending in the cell left is stored first, and a
// refused one opens no menu): its items are enabled by the grid's answers
// to the edit questions (0x8019-0x801D) for that row as it opens, and the
// command chosen comes to the grid, wherever the focus came from and
// whatever pane is active.

#include <memory>
#include <string>
#include <vector>

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnDataCell.h"
#include "framework/ui/SpreadControlColData.h"
#include "framework/ui/SpreadSheet.h"
#include "framework/ui/VnAuditFinding.h"
#include "framework/ui/forms/VnFormGrid.h"

class CCmdUI;
class CVnControlSource;
class CVnDataSource;
class CVnDocument;
class CVnRecord;
class CVnSpreadInfo;
class CVnUndoList;

class CSpreadControl : public CSpreadSheet, public CVnFormGrid {
  DECLARE_DYNCREATE(CSpreadControl)
  DECLARE_MESSAGE_MAP()

 public:
  // Options.
  static constexpr DWORD kAutoSize = 0x01;      // follows the view's size (0x800A)
  static constexpr DWORD kInsertDelete = 0x04;  // rows may be inserted and deleted
  static constexpr DWORD kReadOnly = 0x08;
  static constexpr DWORD kInitialised = 0x10;
  static constexpr DWORD kSelectionFollows = 0x20;  // a row's record is shown in the other panes
  // Change flags of the grid's own stores and of its row inserts and deletes.
  static constexpr DWORD kStoreFlags = VNCF_GRID_EDIT;
  static constexpr DWORD kRowFlags = VNCF_GRID_ROWS;
  // Commands.
  static constexpr UINT kCmdDeleteRows = 26016;
  static constexpr UINT kCmdInsertRow = 26017;
  static constexpr UINT kCmdEditLimits = 26018;

  // A number cell copied from a grid: the value its record held, and
  // whether that was a float's.
  struct CopiedValue {
    double value = 0.0;
    bool fromFloat = false;
  };

  CSpreadControl();
  ~CSpreadControl() override;

  // --- Operations derived grids change ----------------------------------------------------
  // Bound, the row within the list and a record behind the cell.
  virtual BOOL CanEditCell(int col, int row);
  // Makes the record's row the active row in the active column; FALSE when
  // the record is not shown.
  virtual BOOL SelectRecord(CVnRecord* record);
  // The control's appearance defaults.
  virtual void InitGrid();
  // Parses the active text and stores it into the cell's record; FALSE when
  // nothing was stored (no record, a text that does not parse, a position
  // beyond the list).
  virtual BOOL StoreCellValue(CVnDataCell& cell, int col, int row, DWORD flags, CObject* sender);
  virtual void OnCellShown(int col, int row, CVnDataCell& cell);
  virtual void SelectRecordInPanes(int col, int row);
  virtual void UnlockActiveCell(int col, int row);
  virtual BOOL LockActiveCell(int col, int row);
  virtual void OnLeaveRow(int row);
  virtual void OnEnterRow(int row);
  // The text of a cell (column index 0-based, row 0-based); the record's
  // over-limit state of the column.
  virtual BOOL FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell);
  // After a cell (1-based) was filled from its record: a list cell whose
  // items may share a text is given the item its record refers to (nothing
  // in the base).
  virtual void ShowCellChoice(int col, int row);
  // Whether a list cell (1-based) holds another item of its list than the
  // one its record refers to, of the same text (FALSE in the base).
  virtual BOOL HoldsNewChoice(int col, int row);

  // --- Set-up -----------------------------------------------------------------------------
  // Takes the control's column count, makes the column data, sets the
  // decimal character and the appearance defaults.
  void Init(BOOL bInitialised);
  void Attach(CVnSpreadInfo* info);
  void SetColumnBinding(int col, int helpId, int infoColumn);
  // Font of the whole sheet ("MS Sans Serif" when no face is given).
  void SetupGrid(const char* face, float size, COLORREF color, BOOL bold, BOOL italic, BOOL strike,
                 BOOL underline);
  void SetColumnCellType(long type, int col, BOOL keepTag);
  void SetHeaderTextId(UINT id, int col, int row);
  // A negative width: the widest text of the column times 1.2.
  void SetColumnWidth(int col, double width);
  void AddColumnListItem(int col, int value, const std::string& text);
  void AddColumnListItemFromResource(int col, int value, UINT id);
  void ApplyColumnList(int col);
  void ClearColumnList(int col);
  void SetColumnFlag1(int col);
  void SetColumnFlag2(int col);
  void SetAllowInsertDelete(BOOL on) { SetOptions(kInsertDelete, on); }
  void SetReadOnly(BOOL on) { SetOptions(kReadOnly, on); }
  void SetAutoSize(BOOL on) { SetOptions(kAutoSize, on); }
  void SetSelectionFollows(BOOL on) { SetOptions(kSelectionFollows, on); }
  void SetInitialised(BOOL on) { SetOptions(kInitialised, on); }
  void SetOptions(DWORD bits, BOOL on) { m_dwOptions = on ? (m_dwOptions | bits) : (m_dwOptions & ~bits); }
  BOOL HasOption(DWORD bits) const { return (m_dwOptions & bits) != 0; }

  // --- Queries ----------------------------------------------------------------------------
  BOOL IsBound() const;
  CVnSpreadInfo* GetSpreadInfo() const { return m_pSpreadInfo; }
  CSpreadControlColData* GetColumnData(int col);
  CSpreadControlColData* GetCurrentColumnData();
  int GetActiveColumnIndex() { return static_cast<int>(GetActiveCol()) - 1; }
  int GetActiveRowIndex() { return static_cast<int>(GetActiveRow()) - 1; }
  std::string GetActiveCellText();
  std::string GetCellText(int col, int row);
  // The column as messages name it: its heading in «», or its number when
  // it has none.
  std::string ColumnName(int col);
  BOOL IsReadOnly() const { return HasOption(kReadOnly); }
  BOOL HasPendingInput() const { return m_bPendingInput; }
  // -1 when not bound; the list count, plus the input row when a record may
  // be added at the end, never more than the list's maximum count.
  int GetRowCount();
  int GetUpdateLevel() const { return m_nUpdateNesting; }
  DWORD GetCalcFlags() const { return m_dwCalcFlags; }

  // --- Operations -------------------------------------------------------------------------
  void Reload();
  void UpdateRowCount();
  BOOL CanInsertAt(int row);
  BOOL CanDeleteAt(int row);
  BOOL InsertRow(int col, int row);
  // Makes a cell active (locking it when the layout locks it); FALSE when it
  // lies outside the grid.
  BOOL GoToCell(int col, int row);
  BOOL ValidateActiveCell(BOOL reformat);
  void WriteCell(int col, int row);
  void ShowCellText(const std::string& text, int colIndex, int row, BOOL overLimit);
  // Fills the cell of grid column col (1-based) and data row row (0-based)
  // from the data cell and shows it; the current cell stays where it is.
  void RefillCell(int col, int row, CVnDataCell& cell);
  // Shows in the cell (both 1-based) what its record holds, after a store.
  void ShowStoredValue(int col, int row);
  void EditLimits();
  // The commands.
  void OnEditCut();
  void OnEditCopy();
  void OnEditPaste();
  void OnDeleteRows();
  void OnInsertRow();
  void OnEditLimits();
  // A command's state: enabled when the grid's answer to the command's
  // question (CVnFormView::EditCommandQuery) says it acts here now; the
  // same answer a form view gives the menu bar for its focused grid.
  void OnUpdateCommand(CCmdUI* pCmdUI);

  // The check of the views: every cell of the rows the grid has loaded
  // whose text is not the text a fresh load from the records gives it, and
  // a row count other than the records', one finding each. The cell being
  // typed into, a refused text waiting for its correction and the input
  // row's typed text are the user's and are passed over; nothing while the
  // grid holds its updates back.
  void FindStaleCells(std::vector<CVnAuditFinding>& findings);
  // For the checks that read a cell's record on their own: whether the grid
  // shows its records now (bound and set up, no update held back), and
  // whether a cell (both 1-based) shows what its record gave it when loaded:
  // a loaded row, not the text the user is typing, has not stored yet or
  // had refused.
  BOOL IsShowingRecords();
  BOOL ShowsLoadedText(int col, int row);

  BOOL OnSpreadEvent(CSpreadEvent& event) override;
  // The only framework control of a form view: the grid follows the view's
  // size (automatic sizing) and the sheet is laid out for it (property 110).
  void SetSingleGridView() override;

 protected:
  // A paste is read and checked whole before anything is written: each
  // piece of text against its cell as a typed text is checked. When a cell
  // refuses its piece nothing changes and one message names the first
  // refused cell; otherwise every piece is written in one undo step, which
  // is taken back whole when a record refuses a value after all.
  struct PasteCell {
    int col = 0;
    int row = 0;
    std::string text;
    short listItem = -1;  // the item a fixed choice list takes; -1 for a text
    bool skip = false;    // a cell that takes no text (locked, static): passed over
    // A number copied from a grid of ours with its stored value: the value
    // is stored as it is, not the text it was shown as.
    bool exact = false;
    double value = 0.0;
  };
  // After a copy or cut of the selected block: the clipboard gets, beside
  // the block's text (the cells as shown), the values the block's number
  // cells hold, so that a paste of that text stores them as they are (0,84
  // shown as "0,8" pastes 0,84). Text from elsewhere has none.
  void PutCopiedValues();
  // The cell a paste begins in (1-based): the active cell; rows selected by
  // their headers (the last selection block) from their first column, as a
  // row copied from its header fills a row.
  void GetPasteStart(int& col, int& row);
  // Checks a piece for its cell (control column and row, 1-based; rows
  // above lastRow cannot be made); FALSE with the reason when the cell
  // refuses it. A cell the layout locks or that shows a value it does not
  // take from the user is passed over, as its piece says nothing to it.
  // A piece copied from a grid of ours with its stored value (copied) is
  // checked and stored as that value in a number column.
  BOOL CheckPastePiece(const std::string& text, int col, int row, int lastRow, PasteCell& cell,
                       std::string& reason, const CopiedValue* copied = nullptr);
  // Writes a checked piece into its cell and its record; FALSE when the
  // record refuses it. A piece that stands for the value the record holds
  // in the cell now (a number that reads as the number held, not only as
  // the text shown; a text that is the text held) is no change: nothing is
  // stored (written stays FALSE).
  BOOL WritePastePiece(const PasteCell& cell, BOOL& written);
  // Whether the cell's record holds the piece's copied value already.
  BOOL HoldsExactValue(const PasteCell& piece);
  // Whether the cell's record holds the value the piece's text stands for:
  // a number read from the text compared with the number held, not with
  // the text shown (which may be rounded); a text compared as a text.
  BOOL HoldsPieceValue(const PasteCell& piece);
  // The one message of a refused paste: the cell, its piece and why.
  void ShowPasteRefusal(int col, int row, const std::string& text, const std::string& reason);
  // Event handlers.
  // Enter or Tab with no cell to move to: a one-column grid that may grow
  // goes on to a new row; otherwise typed input is stored in place.
  virtual void OnAdvance(BOOL next);
  virtual void OnBlockSelected(int col, int row, int col2, int row2);
  // Leaving a cell; TRUE cancels the move.
  virtual BOOL OnLeaveCell(int col, int row, int newCol, int newRow);
  virtual void OnQueryData(CSpreadEvent& event);
  virtual void OnRightClick(int col, int row, int x, int y);
  virtual void OnKeyDownEvent(long& keyCode, long shift);
  virtual void OnKeyPress(long& ch);
  virtual void OnDoubleClick(int col, int row);
  virtual void OnEnterRowEvent(int row);
  virtual void OnLeaveRowEvent(int row);

  void OnSetFocus(CWnd* pOldWnd) override;
  void OnKillFocus(CWnd* pNewWnd) override;
  LRESULT OnBindCell(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordUpdated(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommit(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnRowsChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnSelectRange(WPARAM wParam, LPARAM lParam);
  LRESULT OnParentSize(WPARAM wParam, LPARAM lParam);
  LRESULT OnValidate(WPARAM wParam, LPARAM lParam);
  LRESULT OnCalcFlags(WPARAM wParam, LPARAM lParam);
  // A value typed and not yet stored can be taken back (the undo command
  // stores it first and undoes that store), whatever the undo list holds:
  // nonzero while the active cell holds a text the record does not.
  LRESULT OnCanUndo(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanCut(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanInsertLine(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanDeleteLine(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanEditLimits(WPARAM wParam, LPARAM lParam);
  LRESULT OnBeginUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndUpdate(WPARAM wParam, LPARAM lParam);
  LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
  LRESULT OnReload(WPARAM wParam, LPARAM lParam);
  LRESULT OnUndo(WPARAM wParam, LPARAM lParam);
  LRESULT OnRedo(WPARAM wParam, LPARAM lParam);

  // The window the grid reports to (its owner, else its parent).
  LRESULT SendToOwner(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // The main source of the description (none when not bound).
  CVnDataSource* GetSource() const;
  CVnDocument* GetDocument() const;
  CVnUndoList* GetUndoList() const;
  // The hints after a store or paste.
  void SendStoreHints(BOOL paste);
  void SetupColumns();
  // Refills one row (0-based) of the control from the records.
  void FillRow(int row);
  // The current cell and block of the control, saved and put back.
  struct CurrentCell {
    long col, row, col2, row2;
  };
  CurrentCell SaveCurrent();
  void RestoreCurrent(const CurrentCell& saved);
  // The current block for copy and cut: the last selection block, else the
  // active cell.
  void SelectCurrentBlock();
  // Whether the cell's type takes text (1-3, or an editable list); the
  // active cell's.
  BOOL CellTakesText(long col, long row);
  BOOL ActiveCellTakesText() { return CellTakesText(GetActiveCol(), GetActiveRow()); }
  // Whether the cell is a list cell whose value is one of its list's items
  // (no text can be typed into it).
  BOOL IsFixedListCell(int col, int row);
  // Whether the sheet shows the cell locked; the active cell.
  BOOL IsSheetCellLocked(long col, long row);
  BOOL IsActiveCellLocked() { return IsSheetCellLocked(GetActiveCol(), GetActiveRow()); }
  // Whole-row selection blocks, 0-based (first, last) rows; -1 for none.
  std::vector<std::pair<int, int>> WholeRowBlocks(BOOL* anyBlock);
  // Whether the form view the grid lies in takes over the changes of the
  // record's list (its OnSourceChanged answers nonzero); the grid then
  // leaves them alone.
  BOOL ParentViewTakesOver(CVnRecord* record);
  // The text the record shows in a cell now.
  std::string RecordText(int col, int row);
  // Whether the cell holds a value to store: a text the user typed or
  // edited in it (whatever it reads), a text other than its record's, or
  // in the input row (no record yet) any text. A cell only entered and
  // left, the input row's empty cell included, holds none.
  BOOL HoldsNewText(int col, int row);
  // Whether the user typed or edited in the cell (the active one) since it
  // was entered or last stored (the sheet's change mark, property 16).
  BOOL UserEditedCell(int col, int row);
  // The sheet's change mark cleared: the cell's input was stored or dropped.
  void ForgetCellEdit();
  // Escape in the cell whose value was refused: the cell shows the stored
  // value again and nothing is pending (TRUE). FALSE elsewhere.
  BOOL DropRefusedInput();
  // The store of a cell's pending text as the cell is left: a cell that
  // holds no new text is left alone (nothing checked or stored); else the
  // owner validates it (0x800C); a valid text is written into the cell's
  // record (into a new record from the input row) as one undo step, unless
  // the owner defers storing (0x800E) and deferrable is set. FALSE when the
  // text was refused: it stays for a correction, pending.
  BOOL StoreCellInput(int col, int row, BOOL deferrable);
  // Ends the editing of the active cell and stores what it holds in place,
  // as leaving the cell does (the focus leaving the grid, a command, a
  // commit); FALSE when the value was refused.
  BOOL FinishCellInput(BOOL deferrable);

  DWORD m_dwOptions = kInsertDelete;
  int m_nColumnCount = 0;
  int m_nUpdateNesting = 0;
  int m_nEditCol = -1, m_nEditRow = -1;
  int m_nLockedCol = -1, m_nLockedRow = -1;
  int m_nRefusedCol = -1, m_nRefusedRow = -1;  // the cell whose value was refused
  std::string m_strRefusedText;                // and the text refused
  COLORREF m_windowColor;
  DWORD m_dwCalcFlags = 0;
  BOOL m_bPendingInput = FALSE;
  BOOL m_bColumnsPending = TRUE;
  BOOL m_bNoSelectionForward = FALSE;
  BOOL m_bInserting = FALSE;
  BOOL m_bLeavingCell = FALSE;
  BOOL m_bForcedRefresh = FALSE;
  BOOL m_bSettingUp = FALSE;
  CVnSpreadInfo* m_pSpreadInfo = nullptr;
  std::vector<std::unique_ptr<CSpreadControlColData>> m_columns;
  std::unique_ptr<CVnControlSource> m_pControlSource;
  BOOL m_bInPanes = FALSE;
};
