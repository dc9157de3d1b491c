// The grid control bound to a grid description: message map, construction
// and set-up. Its other parts: SpreadControlQueries, -Columns, -Cells,
// -Events, -Commands, -Clipboard and -Messages.
#include "framework/ui/SpreadControl.h"

#include "framework/data/VnDataSource.h"
#include "framework/data/VnMessages.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnWndDestination.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "platform/base/StringTable.h"
#include "platform/base/SysColors.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FrameWnd.h"

IMPLEMENT_DYNCREATE(CSpreadControl, CSpreadSheet)

BEGIN_MESSAGE_MAP(CSpreadControl, CSpreadSheet)
ON_MESSAGE(VNM_BINDCELL, OnBindCell)
ON_MESSAGE(VNM_REFRESH, OnRefresh)
ON_MESSAGE(VNM_RECORDUPDATED, OnRecordUpdated)
ON_MESSAGE(VNM_COMMIT, OnCommit)
ON_MESSAGE(VNM_RECORDCHANGED, OnRecordChanged)
ON_MESSAGE(VNM_ROWSCHANGED, OnRowsChanged)
ON_MESSAGE(VNM_SELECTRANGE, OnSelectRange)
ON_MESSAGE(VNM_PARENTSIZE, OnParentSize)
ON_MESSAGE(VNM_VALIDATE, OnValidate)
ON_MESSAGE(VNM_CALCFLAGS, OnCalcFlags)
ON_MESSAGE(VNM_CANUNDO, OnCanUndo)
ON_MESSAGE(VNM_CANCUT, OnCanCut)
ON_MESSAGE(VNM_CANCOPY, OnCanCopy)
ON_MESSAGE(VNM_CANPASTE, OnCanPaste)
ON_MESSAGE(VNM_CANINSERTLINE, OnCanInsertLine)
ON_MESSAGE(VNM_CANDELETELINE, OnCanDeleteLine)
ON_MESSAGE(VNM_CANEDITLIMITS, OnCanEditLimits)
ON_MESSAGE(VNM_BEGINUPDATE, OnBeginUpdate)
ON_MESSAGE(VNM_ENDUPDATE, OnEndUpdate)
ON_MESSAGE(VNM_BEGINCHANGE, OnBeginChange)
ON_MESSAGE(VNM_ENDCHANGE, OnEndChange)
ON_MESSAGE(VNM_RELOAD, OnReload)
ON_MESSAGE(VNM_UNDO, OnUndo)
ON_MESSAGE(VNM_REDO, OnRedo)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(CSpreadControl::kCmdDeleteRows, OnDeleteRows)
ON_COMMAND(CSpreadControl::kCmdInsertRow, OnInsertRow)
ON_COMMAND(CSpreadControl::kCmdEditLimits, OnEditLimits)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateCommand)
ON_UPDATE_COMMAND_UI(CSpreadControl::kCmdDeleteRows, OnUpdateCommand)
ON_UPDATE_COMMAND_UI(CSpreadControl::kCmdInsertRow, OnUpdateCommand)
ON_UPDATE_COMMAND_UI(CSpreadControl::kCmdEditLimits, OnUpdateCommand)
END_MESSAGE_MAP()

CSpreadControl::CSpreadControl() : m_windowColor(GetSysColor(COLOR_WINDOW)) {}

// Takes back what Attach and the column set-up registered with the description. While
// m_bColumnsPending is still TRUE, as Attach leaves it, no column is removed from the description.
CSpreadControl::~CSpreadControl() {
  if (m_pSpreadInfo) {
    for (auto& column : m_columns) {
      if (column->m_nInfoColumn >= 0 && !m_bColumnsPending)
        m_pSpreadInfo->RemoveColumn(column->m_nInfoColumn);
    }
    // The description no longer tells this window of anything.
    auto* destination = dynamic_cast<CVnWndDestination*>(m_pSpreadInfo->GetWindowDestination());
    // Another grid attached later to the same description has replaced the destination; clearing
    // it without this test would cut that grid off.
    if (destination && destination->GetWindow() == this) m_pSpreadInfo->SetWindowDestination(nullptr);
    if (m_pSpreadInfo->GetWindow() == this) m_pSpreadInfo->SetWindow(nullptr);
  }
  m_pControlSource.reset();
}

// ---------------------------------------------------------------------------
// Set-up

void CSpreadControl::Init(BOOL bInitialised) {
  // The sheet must have its final column count before this call, since one data entry is made per
  // column. Bindings and lists set earlier are lost, because m_columns is rebuilt.
  SetOptions(kInitialised, bInitialised);
  m_nColumnCount = static_cast<int>(GetMaxCols());
  m_columns.clear();
  for (int i = 0; i < m_nColumnCount; ++i) m_columns.push_back(std::make_unique<CSpreadControlColData>());
  std::string decimal = CVnCountrySettings::Instance().GetDecimalChar();
  // Only the first byte of the setting counts, and an empty setting gives a full stop. The
  // unsigned cast keeps a byte above 127 from turning negative.
  SetDecimalChar(static_cast<short>(decimal.empty() ? '.' : static_cast<unsigned char>(decimal[0])));
  // Virtual and called last, so an override finds the column data and the decimal character in
  // place.
  InitGrid();
}

// Derived grids call this first and then change single properties: the list grid sets 116 from 14
// to 0 and turns the grid lines off.
void CSpreadControl::InitGrid() {
  SetVirtualMode(TRUE);
  SetMaxRows(-1);
  SetLongProperty(201, 1);
  SetLongProperty(200, 1);
  SetLongProperty(202, FALSE);
  SetLongProperty(205, FALSE);
  SetLongProperty(111, TRUE);
  SetLongProperty(108, TRUE);
  SetLongProperty(109, TRUE);
  SetLongProperty(277, 2);
  SetLongProperty(49, TRUE);
  SetLongProperty(46, 5);
  SetLongProperty(96, TRUE);
  SetLongProperty(116, 14);
  SetGridLines(TRUE);
  SetGrayAreaBackColor(GetSysColor(COLOR_BTNFACE));
  SetLongProperty(215, 1);
}

void CSpreadControl::Attach(CVnSpreadInfo* info) {
  // The description is not owned, and the destructor still calls it, so it must outlive a grid
  // attached to it.
  m_pSpreadInfo = info;
  m_bColumnsPending = TRUE;
  if (!info) return;
  info->SetWindowDestination(std::make_unique<CVnWndDestination>(this, -1));
  // The first grid attached stays the description's window, while the destination set above
  // belongs to the latest one.
  if (!info->GetWindow()) info->SetWindow(this);
}

// A negative infoColumn marks a column with no counterpart in the description; the destructor
// skips it.
void CSpreadControl::SetColumnBinding(int col, int helpId, int infoColumn) {
  if (CSpreadControlColData* data = GetColumnData(col)) {
    data->m_nHelpId = helpId;
    data->m_nInfoColumn = infoColumn;
  }
}

void CSpreadControl::SetupGrid(const char* face, float size, COLORREF color, BOOL bold, BOOL italic,
                               BOOL strike, BOOL underline) {
  // The settings below act on the sheet's current cell or block, so the caller's position is saved
  // here and put back at the end.
  CurrentCell saved = SaveCurrent();
  SetBlockMode(TRUE);
  // With block mode on, -1 for the columns and rows makes the block the whole sheet.
  SetCol(-1);
  SetRow(-1);
  SetCol2(-1);
  SetRow2(-1);
  SetFontName(face && *face ? face : "MS Sans Serif");
  SetFontSize(size);
  SetForeColor(color);
  SetFontBold(bold);
  SetFontItalic(italic);
  SetFontStrikethru(strike);
  SetFontUnderline(underline);
  SetBlockMode(FALSE);
  RestoreCurrent(saved);
}

void CSpreadControl::SetColumnCellType(long type, int col, BOOL keepTag) {
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(-1);
  // The tag is read before the type changes and written back afterwards, so a new cell type cannot
  // cost the column its tag.
  long tag = keepTag ? GetColumnTag() : 0;
  SetCellType(type);
  if (keepTag) SetColumnTag(tag);
  RestoreCurrent(saved);
}

void CSpreadControl::SetHeaderTextId(UINT id, int col, int row) {
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  SetText(LoadString(id));
  RestoreCurrent(saved);
}

void CSpreadControl::SetColumnWidth(int col, double width) {
  // A widest text of 10 gives a width of 12; a width of 0 is passed on as it is.
  if (width < 0) width = GetMaxTextColWidth(col) * 1.2;
  SetColWidth(col, width);
}

// Extends the list kept in the column data; the sheet's own list does not change until
// ApplyColumnList hands it over.
void CSpreadControl::AddColumnListItem(int col, int value, const std::string& text) {
  if (CSpreadControlColData* data = GetColumnData(col)) {
    data->AddValue(value, text);
    data->m_wFlags |= CSpreadControlColData::kOwnValues;
  }
}

void CSpreadControl::AddColumnListItemFromResource(int col, int value, UINT id) {
  AddColumnListItem(col, value, LoadString(id));
}

// Joins the kept texts with tabs in their order: 10 "Ja" and 20 "Nei" become Ja, a tab, Nei. The
// values are not passed on, so the sheet knows an item only by its text and place.
void CSpreadControl::ApplyColumnList(int col) {
  CSpreadControlColData* data = GetColumnData(col);
  if (!data) return;
  std::string joined;
  for (const auto& [value, text] : data->GetValues()) joined += (joined.empty() ? "" : "\t") + text;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  // Row -1 addresses the whole column, so one call gives all its cells the list.
  SetRow(-1);
  SetList(joined);
  RestoreCurrent(saved);
}

// The sheet keeps the list it was given until ApplyColumnList runs again.
void CSpreadControl::ClearColumnList(int col) {
  if (CSpreadControlColData* data = GetColumnData(col)) data->ClearValues();
}

// Adds to the flags already set, such as kOwnValues; a column without data is ignored.
void CSpreadControl::SetColumnFlag1(int col) {
  if (CSpreadControlColData* data = GetColumnData(col)) data->m_wFlags |= CSpreadControlColData::kListColumn;
}

void CSpreadControl::SetColumnFlag2(int col) {
  if (CSpreadControlColData* data = GetColumnData(col)) data->m_wFlags |= CSpreadControlColData::kNoFilter;
}
