#pragma once
// The wrapper of the spreadsheet control: the window that stands for a
// control of window class "SPR32X30_SpreadSheet" and reads and writes the
// control's properties by name, each access one dispatch call on the
// control. The control's events come to the wrapper (from its parent, or
// directly) as OnCmdMsg(id, CN_EVENT, event) and go to OnSpreadEvent, which
// the grid (SpreadControl.h) fills in.
//
// The wrapper takes the place of a control a dialog template made
// (SubclassControl) or makes the control itself (CreateControl); a test may
// give it the fake sheet instead (AttachSheet).

#include <string>

#include "platform/gui/SpreadDispatch.h"
#include "platform/gui/Wnd.h"

class CSpreadEvent;

class CSpreadSheet : public CWnd {
  DECLARE_DYNCREATE(CSpreadSheet)

 public:
  CSpreadSheet();
  ~CSpreadSheet() override;

  // Takes the place of the control with the id among the parent's children;
  // FALSE when there is none or it is no spreadsheet control.
  BOOL SubclassControl(UINT nID, CWnd* pParent);
  // Makes a new control with the style, rectangle and id.
  BOOL CreateControl(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);
  // Works on the given sheet (a fake sheet in tests) while this object is a
  // plain window; the sheet's events are to come to this window.
  void AttachSheet(CSpreadDispatch* pSheet) { m_pSheet = pSheet; }
  CSpreadDispatch* GetSheet() const { return m_pSheet; }

  // Offers control events to OnSpreadEvent.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo) override;
  // An event of the control; TRUE when handled.
  virtual BOOL OnSpreadEvent(CSpreadEvent& event);

  // --- Properties by name ---------------------------------------------------------
  void SetAction(long action) { PutLong(SSD_ACTION, action); }
  // Whether the last action succeeded (a copy reached the clipboard).
  BOOL GetActionResult() { return GetLongProperty(SSD_ACTION) != 0; }
  long GetActiveCol() { return GetLongProperty(SSD_ACTIVECOL); }
  long GetActiveRow() { return GetLongProperty(SSD_ACTIVEROW); }
  void SetActiveRow(long row) { PutLong(SSD_ACTIVEROW, row); }
  void SetGridLines(BOOL on) { PutLong(SSD_GRIDLINES, on); }
  void SetBlockMode(BOOL on) { PutLong(SSD_BLOCKMODE, on); }
  long GetCellType() { return GetLongProperty(SSD_CELLTYPE); }
  void SetCellType(long type) { PutLong(SSD_CELLTYPE, type); }
  long GetCol() { return GetLongProperty(SSD_COL); }
  void SetCol(long col) { PutLong(SSD_COL, col); }
  long GetCol2() { return GetLongProperty(SSD_COL2); }
  void SetCol2(long col) { PutLong(SSD_COL2, col); }
  long GetRow() { return GetLongProperty(SSD_ROW); }
  void SetRow(long row) { PutLong(SSD_ROW, row); }
  long GetRow2() { return GetLongProperty(SSD_ROW2); }
  void SetRow2(long row) { PutLong(SSD_ROW2, row); }
  BOOL GetEditMode() { return GetLongProperty(SSD_EDITMODE) != 0; }
  void SetEditMode(BOOL on) { PutLong(SSD_EDITMODE, on); }
  void SetDecimalChar(short ch) { PutLong(SSD_DECIMALCHAR, ch); }
  void SetGrayAreaBackColor(COLORREF color) { PutLong(SSD_GRAYAREACOLOR, static_cast<long>(color)); }
  BOOL GetIsBlockSelected() { return GetLongProperty(SSD_ISBLOCKSELECTED) != 0; }
  BOOL GetLock() { return GetLongProperty(SSD_LOCK) != 0; }
  void SetLock(BOOL on) { PutLong(SSD_LOCK, on); }
  long GetMaxCols() { return GetLongProperty(SSD_MAXCOLS); }
  void SetMaxCols(long cols) { PutLong(SSD_MAXCOLS, cols); }
  long GetNodeRows() { return GetLongProperty(SSD_NODEROWS); }
  void SetNodeRows(long rows) { PutLong(SSD_NODEROWS, rows); }
  long GetSelBlockCount() { return GetLongProperty(SSD_SELBLOCKCOUNT); }
  void SetSelBlockIndex(long index) { PutLong(SSD_SELBLOCKINDEX, index); }
  void SetProtect(BOOL on) { PutLong(SSD_PROTECT, on); }
  long GetSelStart() { return GetLongProperty(SSD_SELSTART); }
  long GetSelLength() { return GetLongProperty(SSD_SELLENGTH); }
  short GetListCount() { return static_cast<short>(GetLongProperty(SSD_LISTCOUNT)); }
  short GetListCurSel() { return static_cast<short>(GetLongProperty(SSD_LISTCURSEL)); }
  void SetListCurSel(short index) { PutLong(SSD_LISTCURSEL, index); }
  BOOL GetListEditable() { return GetLongProperty(SSD_LISTEDITABLE) != 0; }
  void SetListEditable(BOOL on) { PutLong(SSD_LISTEDITABLE, on); }
  void SetListIndex(short index) { PutLong(SSD_LISTINDEX, index); }
  void SetList(const std::string& items) { PutString(SSD_LIST, items); }
  std::string GetListString() { return GetStringProperty(SSD_LISTSTRING); }
  long GetColumnTag() { return GetLongProperty(SSD_COLUMNTAG); }
  void SetColumnTag(long value) { PutLong(SSD_COLUMNTAG, value); }
  long GetMaxRows() { return GetLongProperty(SSD_MAXROWS); }
  void SetMaxRows(long rows) { PutLong(SSD_MAXROWS, rows); }
  void SetVirtualMode(BOOL on) { PutLong(SSD_VIRTUALMODE, on); }
  void SetFontBold(BOOL on) { PutLong(SSD_FONTBOLD, on); }
  void SetFontItalic(BOOL on) { PutLong(SSD_FONTITALIC, on); }
  void SetFontName(const std::string& face) { PutString(SSD_FONTNAME, face); }
  void SetFontSize(float size) { PutDouble(SSD_FONTSIZE, size); }
  void SetFontStrikethru(BOOL on) { PutLong(SSD_FONTSTRIKE, on); }
  void SetFontUnderline(BOOL on) { PutLong(SSD_FONTUNDERLINE, on); }
  void SetColWidth(long col, double width) { PutIndexed(SSD_COLWIDTH, col, width); }
  double GetMaxTextColWidth(long col) {
    return m_pSheet ? m_pSheet->GetIndexed(SSD_MAXTEXTCOLWIDTH, col) : 0.0;
  }
  void SetRowHeight(long row, double height) { PutIndexed(SSD_ROWHEIGHT, row, height); }
  COLORREF GetBackColor() { return static_cast<COLORREF>(GetLongProperty(SSD_BACKCOLOR)); }
  void SetBackColor(COLORREF color) { PutLong(SSD_BACKCOLOR, static_cast<long>(color)); }
  COLORREF GetForeColor() { return static_cast<COLORREF>(GetLongProperty(SSD_FORECOLOR)); }
  void SetForeColor(COLORREF color) { PutLong(SSD_FORECOLOR, static_cast<long>(color)); }
  std::string GetText() { return GetStringProperty(SSD_TEXT); }
  void SetText(const std::string& text) { PutString(SSD_TEXT, text); }
  // Properties the program sets whose role is the control's own (46, 49, 76,
  // 96, 108-111, 116, 129, 200-205, 215, 277, 280 and the single views' 25,
  // 45, 57, 58): stored by the control and read back.
  long GetLongProperty(DISPID id) { return m_pSheet ? m_pSheet->GetLong(id) : 0; }
  void SetLongProperty(DISPID id, long value) { PutLong(id, value); }
  std::string GetStringProperty(DISPID id) { return m_pSheet ? m_pSheet->GetString(id) : std::string(); }

 protected:
  void PutLong(DISPID id, long value) {
    if (m_pSheet) m_pSheet->SetLong(id, value);
  }
  void PutDouble(DISPID id, double value) {
    if (m_pSheet) m_pSheet->SetDouble(id, value);
  }
  void PutString(DISPID id, const std::string& value) {
    if (m_pSheet) m_pSheet->SetString(id, value);
  }
  void PutIndexed(DISPID id, long index, double value) {
    if (m_pSheet) m_pSheet->SetIndexed(id, index, value);
  }

 private:
  CSpreadDispatch* m_pSheet = nullptr;  // the control's (or an attached fake's), not owned
};
