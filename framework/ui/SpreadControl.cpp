#include "framework/ui/SpreadControl.h"

#include <algorithm>
#include <climits>

#include "framework/data/VnDataSource.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadDestination.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/binding/VnWndDestination.h"
#include "framework/data/settings/VnCountrySettings.h"
#include "framework/data/undo/UserAction.h"
#include "framework/data/undo/VnUndoList.h"
#include "framework/ui/VnPaneFrame.h"
#include "framework/ui/VnWinApp.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/base/MessageSink.h"
#include "platform/base/StringTable.h"
#include "platform/base/SysColors.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CommandIds.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Menu.h"
#include "platform/gui/SpreadEvent.h"
#include "platform/gui/WinApp.h"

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
END_MESSAGE_MAP()

namespace {

constexpr UINT kWriteAction = 27446;   // "Skrive data"
constexpr UINT kInsertAction = 27440;  // "Sett inn"
constexpr UINT kDeleteAction = 27441;  // "Slett"
constexpr UINT kCutText = 27458;       // "Klipp ut"
constexpr UINT kCopyText = 27454;      // "Kopier"
constexpr UINT kPasteText = 27455;     // "Lim inn"
// A refused paste.
constexpr UINT kPasteRefused = 27462;  // "Ingenting ble limt inn: rad %1, kolonne %2 tar ikke imot «%3»."
constexpr UINT kPasteTooManyColumns = 27463;  // "Tabellen har ikke så mange kolonner."
constexpr UINT kPasteTooManyRows = 27464;     // "Tabellen kan ikke få så mange rader."
constexpr UINT kPasteCellLocked = 27465;      // "Feltet kan ikke endres."
constexpr UINT kPasteNotInList = 27466;       // "Verdien er ikke et av valgene i listen."
constexpr UINT kPasteNoSuchNumber = 27467;    // "Nummer %1 finnes ikke i listen."
constexpr UINT kPasteNotTaken = 27468;        // "Verdien ble ikke tatt imot."
constexpr LPARAM kStoreKind = 8;
constexpr LPARAM kRowKind = 12;
constexpr LPARAM kPasteKind = 0;
constexpr LPARAM kHintRefresh = 0x8003;
constexpr LPARAM kHintModified = 0x8011;
constexpr LPARAM kHintReplaced = 0x8029;

COLORREF ReadOnlyColor() {
  if (auto* app = dynamic_cast<CVnWinApp*>(AfxGetApp())) return app->GetReadOnlyFieldColor();
  return 0x93FFFF;
}

COLORREF MarkedColor() {
  if (auto* app = dynamic_cast<CVnWinApp*>(AfxGetApp())) return app->GetMarkedFieldColor();
  return 0xFF7FFF;
}

bool TakesText(long type) { return type == SSC_EDIT || type == SSC_INTEGER || type == SSC_FLOAT; }

// The pieces of a pasted text: a tab ends a piece and moves one column on, a
// line end (CR LF or LF) ends a piece and starts the next row; a tab at the
// very start of a piece is skipped.
struct Piece {
  int dcol;
  int drow;
  std::string text;
};

std::vector<Piece> CutIntoPieces(const std::string& text) {
  std::vector<Piece> pieces;
  int dcol = 0, drow = 0;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == '\t') ++i;  // no empty pieces between tabs
    if (i >= text.size()) break;
    size_t end = i;
    while (end < text.size() && text[end] != '\t' && text[end] != '\r' && text[end] != '\n') ++end;
    if (end > i || (end < text.size() && text[end] != '\t'))
      pieces.push_back({dcol, drow, text.substr(i, end - i)});
    if (end >= text.size()) break;
    if (text[end] == '\t') {
      ++dcol;
      i = end + 1;
    } else {
      ++drow;
      dcol = 0;
      i = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
  }
  return pieces;
}

// Holds back the plain messages (OK only) that records show while a paste
// is written, so that a refused paste tells its one message with them; a
// question goes to the user at once.
class CPasteMessages : public CMessageSink {
 public:
  CPasteMessages() : m_pPrevious(GetMessageSink()) { SetMessageSink(this); }
  ~CPasteMessages() override { Restore(); }
  CPasteMessages(const CPasteMessages&) = delete;
  CPasteMessages& operator=(const CPasteMessages&) = delete;
  int ShowMessageBox(const std::string& text, UINT type, UINT helpId) override {
    if ((type & MB_TYPEMASK) == MB_OK) {
      m_texts.push_back(text);
      return IDOK;
    }
    SetMessageSink(m_pPrevious);
    const int answer = MessageBox(text, type, helpId);
    SetMessageSink(this);
    return answer;
  }
  // The messages held back; the sink before is given back.
  std::vector<std::string> Release() {
    Restore();
    return std::move(m_texts);
  }

 private:
  void Restore() {
    if (m_bInstalled) SetMessageSink(m_pPrevious);
    m_bInstalled = false;
  }
  CMessageSink* m_pPrevious;
  bool m_bInstalled = true;
  std::vector<std::string> m_texts;
};

}  // namespace

CSpreadControl::CSpreadControl() : m_windowColor(GetSysColor(COLOR_WINDOW)) {}

CSpreadControl::~CSpreadControl() {
  if (m_pSpreadInfo) {
    for (auto& column : m_columns) {
      if (column->m_nInfoColumn >= 0 && !m_bColumnsPending)
        m_pSpreadInfo->RemoveColumn(column->m_nInfoColumn);
    }
    // The description no longer tells this window of anything.
    auto* destination = dynamic_cast<CVnWndDestination*>(m_pSpreadInfo->GetWindowDestination());
    if (destination && destination->GetWindow() == this) m_pSpreadInfo->SetWindowDestination(nullptr);
    if (m_pSpreadInfo->GetWindow() == this) m_pSpreadInfo->SetWindow(nullptr);
  }
  m_pControlSource.reset();
  if (m_hWnd) DestroyWindow();
}

// ---------------------------------------------------------------------------
// Set-up

void CSpreadControl::Init(BOOL bInitialised) {
  SetOptions(kInitialised, bInitialised);
  m_nColumnCount = static_cast<int>(GetMaxCols());
  m_columns.clear();
  for (int i = 0; i < m_nColumnCount; ++i) m_columns.push_back(std::make_unique<CSpreadControlColData>());
  std::string decimal = CVnCountrySettings::Instance().GetDecimalChar();
  SetDecimalChar(static_cast<short>(decimal.empty() ? '.' : static_cast<unsigned char>(decimal[0])));
  InitGrid();
}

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
  m_pSpreadInfo = info;
  m_bColumnsPending = TRUE;
  if (!info) return;
  info->SetWindowDestination(std::make_unique<CVnWndDestination>(this, -1));
  if (!info->GetWindow()) info->SetWindow(this);
}

void CSpreadControl::SetColumnBinding(int col, int helpId, int infoColumn) {
  if (CSpreadControlColData* data = GetColumnData(col)) {
    data->m_nHelpId = helpId;
    data->m_nInfoColumn = infoColumn;
  }
}

void CSpreadControl::SetupGrid(const char* face, float size, COLORREF color, BOOL bold, BOOL italic,
                               BOOL strike, BOOL underline) {
  CurrentCell saved = SaveCurrent();
  SetBlockMode(TRUE);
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
  if (width < 0) width = GetMaxTextColWidth(col) * 1.2;
  SetColWidth(col, width);
}

void CSpreadControl::AddColumnListItem(int col, int value, const std::string& text) {
  if (CSpreadControlColData* data = GetColumnData(col)) {
    data->AddValue(value, text);
    data->m_wFlags |= CSpreadControlColData::kOwnValues;
  }
}

void CSpreadControl::AddColumnListItemFromResource(int col, int value, UINT id) {
  AddColumnListItem(col, value, LoadString(id));
}

void CSpreadControl::ApplyColumnList(int col) {
  CSpreadControlColData* data = GetColumnData(col);
  if (!data) return;
  std::string joined;
  for (const auto& [value, text] : data->GetValues()) joined += (joined.empty() ? "" : "\t") + text;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(-1);
  SetList(joined);
  RestoreCurrent(saved);
}

void CSpreadControl::ClearColumnList(int col) {
  if (CSpreadControlColData* data = GetColumnData(col)) data->ClearValues();
}

void CSpreadControl::SetColumnFlag1(int col) {
  if (CSpreadControlColData* data = GetColumnData(col)) data->m_wFlags |= CSpreadControlColData::kListColumn;
}

void CSpreadControl::SetColumnFlag2(int col) {
  if (CSpreadControlColData* data = GetColumnData(col)) data->m_wFlags |= CSpreadControlColData::kNoFilter;
}

// ---------------------------------------------------------------------------
// Queries

BOOL CSpreadControl::IsBound() const { return m_pSpreadInfo && m_pSpreadInfo->GetSource(); }

CVnDataSource* CSpreadControl::GetSource() const {
  return m_pSpreadInfo ? m_pSpreadInfo->GetSource() : nullptr;
}

CVnDocument* CSpreadControl::GetDocument() const {
  return m_pSpreadInfo ? m_pSpreadInfo->GetDocument() : nullptr;
}

CVnUndoList* CSpreadControl::GetUndoList() const {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  return document ? document->GetUndoList() : nullptr;
}

CSpreadControlColData* CSpreadControl::GetColumnData(int col) {
  if (col < 1 || col > static_cast<int>(m_columns.size())) return nullptr;
  return m_columns[static_cast<size_t>(col - 1)].get();
}

CSpreadControlColData* CSpreadControl::GetCurrentColumnData() {
  return GetColumnData(static_cast<int>(GetActiveCol()));
}

CSpreadControl::CurrentCell CSpreadControl::SaveCurrent() {
  return {GetCol(), GetRow(), GetCol2(), GetRow2()};
}

void CSpreadControl::RestoreCurrent(const CurrentCell& saved) {
  SetCol(saved.col);
  SetRow(saved.row);
  SetCol2(saved.col2);
  SetRow2(saved.row2);
}

std::string CSpreadControl::GetCellText(int col, int row) {
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  std::string text = GetText();
  RestoreCurrent(saved);
  return text;
}

std::string CSpreadControl::GetActiveCellText() {
  return GetCellText(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
}

int CSpreadControl::GetRowCount() {
  CVnDataSource* source = GetSource();
  if (!source) return -1;
  int count = source->GetRecordCount();
  int rows = count + (CanInsertAt(-1) ? 1 : 0);
  int max = source->GetMaxRecordCount();
  return max >= 0 ? std::min(rows, max) : rows;
}

BOOL CSpreadControl::CanInsertAt(int row) {
  if (!HasOption(kInsertDelete) || IsReadOnly()) return FALSE;
  if (!IsBound()) return TRUE;
  if (row < 0) row = GetSource()->GetRecordCount();
  return m_pSpreadInfo->CanInsertRow(row);
}

BOOL CSpreadControl::CanDeleteAt(int row) {
  if (!HasOption(kInsertDelete) || IsReadOnly()) return FALSE;
  if (!IsBound()) return TRUE;
  return m_pSpreadInfo->CanDeleteRow(row);
}

BOOL CSpreadControl::CanEditCell(int col, int row) {
  if (!IsBound()) return FALSE;
  CSpreadControlColData* data = GetColumnData(col);
  if (row < 1 || row > GetSource()->GetRecordCount()) return FALSE;
  int recordColumn = -1;
  int infoColumn = data ? data->m_nInfoColumn : 0;
  return m_pSpreadInfo->GetRecord(infoColumn, row - 1, recordColumn) != nullptr;
}

LRESULT CSpreadControl::SendToOwner(UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* owner = GetOwner();
  return owner ? owner->SendMessage(message, wParam, lParam) : 0;
}

void CSpreadControl::SendStoreHints(BOOL paste) {
  CVnDocument* document = GetDocument();
  if (!document) return;
  if (m_pSpreadInfo && m_pSpreadInfo->HasComputedRows()) {
    document->UpdateAllViews(nullptr, kHintRefresh, this);
    m_pSpreadInfo->ResetComputedRows();
  }
  document->UpdateAllViews(nullptr, kHintModified, this);
  if (paste) document->UpdateAllViews(nullptr, kHintReplaced, this);
}

// ---------------------------------------------------------------------------
// Columns and rows

void CSpreadControl::SetupColumns() {
  if (!IsBound() || m_bSettingUp) return;
  m_bSettingUp = TRUE;
  struct Guard {
    BOOL& flag;
    ~Guard() { flag = FALSE; }
  } guard{m_bSettingUp};
  CVnDataSource* source = GetSource();
  CVnUndoList* undo = GetUndoList();
  CVnUndoSuspend suspend(undo);
  // An empty list gets a record for the set-up only.
  BOOL temporaryRow = FALSE;
  if (source->IsList() && source->GetRecordCount() == 0) {
    m_bInserting = TRUE;
    temporaryRow = source->AddRecord(FALSE, 0, nullptr) != nullptr;
    m_bInserting = FALSE;
  }
  SetOptions(kReadOnly, TRUE);
  BOOL editable = FALSE;
  CurrentCell saved = SaveCurrent();
  int count = std::min(static_cast<int>(GetMaxCols()), static_cast<int>(m_columns.size()));
  for (int col = 1; col <= count; ++col) {
    CSpreadControlColData& data = *m_columns[static_cast<size_t>(col - 1)];
    SetCol(col);
    SetRow(1);
    long type = GetCellType();
    if (type == SSC_COMBOBOX) {
      if (!GetListEditable()) data.m_wFlags |= CSpreadControlColData::kNoFilter;
      editable = TRUE;
    } else if (TakesText(type)) {
      editable = TRUE;
    }
    bool shown = TakesText(type) || type == SSC_STATIC || type == SSC_COMBOBOX;
    if (!shown || data.m_nInfoColumn < 0) continue;
    m_pSpreadInfo->SetColumnDestination(data.m_nInfoColumn,
                                        std::make_unique<CVnSpreadDestination>(this, col - 1, -1));
    std::unique_ptr<CVnRecord> temporary = m_pSpreadInfo->CreateRecord(data.m_nInfoColumn);
    CVnDataCell cell;
    if (temporary) {
      temporary->SetDocument(GetDocument());
      temporary->EnsureRecordInfo();
      cell = CVnDataCell(temporary.get(), m_pSpreadInfo->GetColumnRecordColumn(data.m_nInfoColumn));
    } else {
      cell = m_pSpreadInfo->GetCell(data.m_nInfoColumn, 0);
    }
    if (cell.GetRecord()) {
      data.SetFromCell(cell);
      if (DWORD flags = cell.GetCalcFlags()) {
        m_dwCalcFlags |= flags;
        SendToOwner(VNM_ADDCALCFLAGS, flags, 0);
      }
    }
    if (temporary) {
      temporary->PrepareDelete();
      temporary.reset();
    }
  }
  if (temporaryRow) {
    m_bInserting = TRUE;
    source->DeleteRecordAt(0, 0, nullptr);
    m_bInserting = FALSE;
  }
  if (editable) SetOptions(kReadOnly, FALSE);
  m_bColumnsPending = FALSE;
  COLORREF window = GetSysColor(COLOR_WINDOW);
  for (int col = 1; col <= count; ++col) {
    SetCol(col);
    SetRow(-1);
    long type = GetCellType();
    SetBackColor(IsReadOnly() || type == SSC_STATIC ? ReadOnlyColor() : window);
    SetForeColor(GetSysColor(COLOR_WINDOWTEXT));
  }
  RestoreCurrent(saved);
}

BOOL CSpreadControl::FillCell(std::string& text, int colIndex, int, CVnDataCell& cell) {
  text.clear();
  if (!cell.GetRecord()) return FALSE;
  CSpreadControlColData* data = GetColumnData(colIndex + 1);
  if (data && (data->m_wFlags & CSpreadControlColData::kListColumn)) {
    int value = cell.GetInt();
    if (data->m_wFlags & CSpreadControlColData::kOwnValues) {
      std::string wanted;
      data->FindText(value, wanted);
      short count = GetListCount();
      for (short i = 0; i < count; ++i) {
        SetListIndex(i);
        std::string item = GetListString();
        if (item.size() == wanted.size() &&
            std::equal(item.begin(), item.end(), wanted.begin(), [](char a, char b) {
              return std::tolower(static_cast<unsigned char>(a)) ==
                     std::tolower(static_cast<unsigned char>(b));
            })) {
          SetListCurSel(i);
          break;
        }
      }
      text = wanted;
    } else {
      SetListCurSel(static_cast<short>(value));
      SetListIndex(static_cast<short>(value));
      text = GetListString();
    }
  } else {
    cell.GetText(text, 0, 0);
  }
  return cell.IsOverLimit();
}

void CSpreadControl::ShowCellText(const std::string& text, int colIndex, int row, BOOL overLimit) {
  int col = colIndex + 1, r = row + 1;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(r);
  COLORREF color;
  if (overLimit) {
    color = MarkedColor();
  } else if (col == m_nLockedCol && r == m_nLockedRow) {
    CSpreadControlColData* data = GetColumnData(col);
    BOOL stillLocked = col == GetActiveCol() && r == GetActiveRow() && m_pSpreadInfo && data &&
                       m_pSpreadInfo->IsCellLocked(data->m_nInfoColumn, row);
    if (stillLocked) {
      color = GetSysColor(COLOR_BTNFACE);
    } else {
      SetLock(FALSE);
      SetProtect(TRUE);
      m_nLockedCol = m_nLockedRow = -1;
      color = m_windowColor;
    }
  } else if (IsReadOnly() || GetCellType() == SSC_STATIC) {
    color = ReadOnlyColor();
  } else {
    color = GetSysColor(COLOR_WINDOW);
  }
  if (GetBackColor() != color) SetBackColor(color);
  SetText(text);
  RestoreCurrent(saved);
}

void CSpreadControl::FillRow(int row) {
  if (!m_pSpreadInfo) return;
  int count = std::min(static_cast<int>(GetMaxCols()), static_cast<int>(m_columns.size()));
  for (int col = 1; col <= count; ++col) {
    CSpreadControlColData& data = *m_columns[static_cast<size_t>(col - 1)];
    CVnDataCell cell = m_pSpreadInfo->GetCell(data.m_nInfoColumn, row);
    std::string text;
    CurrentCell saved = SaveCurrent();
    SetCol(col);
    SetRow(row + 1);
    BOOL over = FillCell(text, col - 1, row, cell);
    RestoreCurrent(saved);
    ShowCellText(text, col - 1, row, over);
  }
}

std::string CSpreadControl::RecordText(int col, int row) {
  CSpreadControlColData* data = GetColumnData(col);
  if (!m_pSpreadInfo || !data) return {};
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, row - 1);
  std::string text;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  if (data->m_wFlags & CSpreadControlColData::kListColumn) {
    // A list cell's text is its choice: compare with the record's value's text.
    int value = cell.GetInt();
    if (!(data->m_wFlags & CSpreadControlColData::kOwnValues) || !data->FindText(value, text)) {
      SetListIndex(static_cast<short>(value));
      text = GetListString();
    }
  } else if (cell.GetRecord()) {
    cell.GetText(text, 0, 0);
  }
  RestoreCurrent(saved);
  return text;
}

void CSpreadControl::OnQueryData(CSpreadEvent& event) {
  if (m_bSettingUp) return;
  BOOL editing = GetEditMode();
  if ((!IsBound() || editing || m_nUpdateNesting > 0) && !(editing && m_bForcedRefresh)) return;
  if (m_bColumnsPending) SetupColumns();
  int first = static_cast<int>(event.Arg(0)) - 1;
  int needed = static_cast<int>(event.Arg(1));
  int count = GetSource()->GetRecordCount();
  int filled = 0;
  for (int row = first; row < count && row < first + needed; ++row, ++filled) FillRow(row);
  SetEditMode(FALSE);
  event.SetArg(2, filled);
  event.SetArg(4, filled > 0 && first <= 0);
  event.SetArg(5, filled > 0 && first + filled >= count);
  if (m_nLockedCol < 0 && GetActiveCol() > 0 && GetActiveRow() > 0)
    LockActiveCell(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
}

void CSpreadControl::UpdateRowCount() {
  SetEditMode(FALSE);
  if (IsBound()) {
    int rows = GetRowCount();
    SetMaxRows(rows);
    if (rows > GetSource()->GetRecordCount()) {
      // The input row starts empty.
      CurrentCell saved = SaveCurrent();
      for (int col = 1; col <= GetMaxCols(); ++col) {
        SetCol(col);
        SetRow(rows);
        SetText("");
      }
      RestoreCurrent(saved);
    }
  } else {
    SetMaxRows(1);
  }
  SetAction(SSA_REFRESH);
}

void CSpreadControl::Reload() {
  if (IsBound()) {
    if (m_bColumnsPending) SetupColumns();
    UpdateRowCount();
    BOOL editing = GetEditMode();
    SetEditMode(FALSE);
    SetAction(SSA_REFRESH);
    SetEditMode(editing);
  } else {
    SetMaxRows(1);
  }
}

BOOL CSpreadControl::InsertRow(int col, int row) {
  if (!CanInsertAt(row > 0 ? row - 1 : -1)) return FALSE;
  CSpreadControlColData* data = GetColumnData(col);
  int infoColumn = data ? data->m_nInfoColumn : -1;
  int at = row > 0 ? row - 1 : GetSource()->GetRecordCount();
  m_bInserting = TRUE;
  BOOL ok = m_pSpreadInfo->InsertRecord(infoColumn, at, kRowFlags, this);
  m_bInserting = FALSE;
  UpdateRowCount();
  return ok;
}

// ---------------------------------------------------------------------------
// Cells: lock, move, validate, store

BOOL CSpreadControl::LockActiveCell(int col, int row) {
  if (!IsBound()) return FALSE;
  CSpreadControlColData* data = GetColumnData(col);
  if (!data || !m_pSpreadInfo->IsCellLocked(data->m_nInfoColumn, row - 1)) return FALSE;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  SetAction(SSA_ACTIVECELL);
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  if (GetBackColor() != face) m_windowColor = GetBackColor();
  SetLock(TRUE);
  SetProtect(TRUE);
  m_nLockedCol = col;
  m_nLockedRow = row;
  SetBackColor(face);
  RestoreCurrent(saved);
  return TRUE;
}

void CSpreadControl::UnlockActiveCell(int, int) {
  if (m_nLockedCol < 0) return;
  CurrentCell saved = SaveCurrent();
  SetCol(m_nLockedCol);
  SetRow(m_nLockedRow);
  SetLock(FALSE);
  SetProtect(TRUE);
  SetBackColor(m_windowColor);
  m_nLockedCol = m_nLockedRow = -1;
  RestoreCurrent(saved);
}

BOOL CSpreadControl::GoToCell(int col, int row) {
  if (m_bInPanes) return TRUE;
  UnlockActiveCell(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
  CVnDataSource* source = GetSource();
  BOOL valid = col >= 1 && col <= GetMaxCols() && row >= 1 && source && row <= source->GetRecordCount();
  if (!valid) return FALSE;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  SetAction(SSA_ACTIVECELL);
  LockActiveCell(col, row);
  RestoreCurrent(saved);
  return TRUE;
}

BOOL CSpreadControl::SelectRecord(CVnRecord* record) {
  if (!m_pSpreadInfo || !record) return FALSE;
  int row = m_pSpreadInfo->RowOfRecord(record, 0);
  if (row < 0) return FALSE;
  int col = std::max(static_cast<int>(GetActiveCol()), 1);
  return GoToCell(col, row + 1);
}

void CSpreadControl::SelectRecordInPanes(int col, int row) {
  if (!HasOption(kSelectionFollows) || m_bInPanes || !m_pSpreadInfo) return;
  CVnRecord* record = nullptr;
  CSpreadControlColData* data = GetColumnData(col);
  if (data && row >= 1) record = m_pSpreadInfo->GetRowSource(data->m_nInfoColumn, row - 1);
  if (!record && row >= 1) record = m_pSpreadInfo->GetRowSource(0, row - 1);
  CVnPaneFrame* frame = CVnPaneFrame::FindFor(this);
  if (!frame) return;
  // The grid's own view is the window above it that the frame's panes hold.
  CWnd* view = GetParent();
  m_bInPanes = TRUE;
  frame->SendToPanes(VNM_SELECTOBJECT, reinterpret_cast<WPARAM>(static_cast<CObject*>(record)),
                     static_cast<LPARAM>(GetDlgCtrlID()), view);
  m_bInPanes = FALSE;
}

void CSpreadControl::OnLeaveRow(int) {}
void CSpreadControl::OnEnterRow(int) {}
void CSpreadControl::OnCellShown(int, int, CVnDataCell&) {}

BOOL CSpreadControl::ValidateActiveCell(BOOL reformat) {
  CSpreadControlColData* data = GetCurrentColumnData();
  if (!data || (data->m_wFlags & CSpreadControlColData::kListColumn)) return TRUE;
  int type = data->GetValueType();
  if (type < CSpreadControlColData::kInt || type > CSpreadControlColData::kDouble) return TRUE;
  std::string text = GetActiveCellText();
  CVnDataCell cell;
  if (m_pSpreadInfo) cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, static_cast<int>(GetActiveRow()) - 1);
  if (!data->ValidateText(text, reformat || !IsBound(), cell)) {
    SetFocus();
    return FALSE;
  }
  if (reformat || !IsBound()) {
    CurrentCell saved = SaveCurrent();
    SetCol(GetActiveCol());
    SetRow(GetActiveRow());
    SetText(text);
    RestoreCurrent(saved);
  }
  return TRUE;
}

BOOL CSpreadControl::StoreCellValue(CVnDataCell& cell, int col, int, DWORD flags, CObject* sender) {
  if (!cell.GetRecord()) return FALSE;
  CSpreadControlColData* data = GetColumnData(col);
  if (!data) return FALSE;
  std::string text = GetActiveCellText();
  if (data->m_wFlags & CSpreadControlColData::kListColumn) {
    int value = -1;
    if (data->m_wFlags & CSpreadControlColData::kOwnValues) {
      if (!data->FindValue(text, value)) return FALSE;
    } else {
      CurrentCell saved = SaveCurrent();
      SetCol(GetActiveCol());
      SetRow(GetActiveRow());
      value = GetListCurSel();
      RestoreCurrent(saved);
      if (value < 0) return FALSE;
    }
    cell.EditIntOrBool(value, flags, sender);
    return TRUE;
  }
  CVnCountrySettings& country = CVnCountrySettings::Instance();
  switch (data->GetValueType()) {
    case CSpreadControlColData::kText:
      cell.EditString(text, flags, sender);
      return TRUE;
    case CSpreadControlColData::kInt: {
      int value = 0;
      if (country.ParseInt(text, value) != CVnCountrySettings::parseOk) return FALSE;
      if (m_pSpreadInfo && m_pSpreadInfo->IsPositionColumn(data->m_nInfoColumn)) {
        CVnRecordList* list = m_pSpreadInfo->GetColumnList(data->m_nInfoColumn);
        if (!list || value < 1 || value > list->GetRecordCount()) return FALSE;
        cell.EditPointer(list->GetRecordAt(value - 1), flags, sender);
        return TRUE;
      }
      cell.EditIntOrBool(value, flags, sender);
      return TRUE;
    }
    case CSpreadControlColData::kLong: {
      LONG value = 0;
      if (country.ParseLong(text, value) != CVnCountrySettings::parseOk) return FALSE;
      cell.EditLong(value, flags, sender);
      return TRUE;
    }
    case CSpreadControlColData::kFloat: {
      float value = 0;
      if (country.ParseFloat(text, value) != CVnCountrySettings::parseOk) return FALSE;
      cell.EditFloat(value, flags, sender);
      return TRUE;
    }
    case CSpreadControlColData::kDouble: {
      double value = 0;
      if (country.ParseDouble(text, value) != CVnCountrySettings::parseOk) return FALSE;
      cell.EditDouble(value, flags, sender);
      return TRUE;
    }
    default:
      // Dates and times are not typed into grids.
      return FALSE;
  }
}

void CSpreadControl::WriteCell(int col, int row) {
  if (!IsBound()) return;
  CSpreadControlColData* data = GetColumnData(col);
  if (!data) return;
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, row - 1);
  CVnSpreadDestination sender(this, col - 1, row - 1);
  if (!StoreCellValue(cell, col, row, kStoreFlags, &sender)) {
    // Nothing stored: the cell shows what the record holds.
    if (row >= 1 && row <= GetSource()->GetRecordCount()) {
      FillRow(row - 1);
    } else {
      CurrentCell saved = SaveCurrent();
      SetCol(col);
      SetRow(row);
      SetText("");
      RestoreCurrent(saved);
    }
  }
}

BOOL CSpreadControl::OnLeaveCell(int col, int row, int newCol, int newRow) {
  if (m_bLeavingCell) return FALSE;
  m_bLeavingCell = TRUE;
  struct Guard {
    BOOL& flag;
    ~Guard() { flag = FALSE; }
  } guard{m_bLeavingCell};
  if (!IsReadOnly() && m_bPendingInput && !CSpreadControlColData::IsLimitsDialogOpen()) {
    LRESULT invalid = SendToOwner(VNM_VALIDATE, 0, reinterpret_cast<LPARAM>(static_cast<CObject*>(this)));
    LRESULT deferred = SendToOwner(VNM_ISSTOREDEFERRED);
    if (invalid) {
      if (GetCellText(col, row).empty()) m_bPendingInput = FALSE;
      m_nRefusedCol = col;
      m_nRefusedRow = row;
      return TRUE;
    }
    m_nRefusedCol = m_nRefusedRow = -1;
    BOOL unchanged = CanEditCell(col, row) && GetCellText(col, row) == RecordText(col, row);
    if (unchanged) {
      // Nothing was changed: nothing to store, no undo step.
      m_bPendingInput = FALSE;
    } else if (!deferred) {
      CUserAction action(GetDocument(), kWriteAction, {kStoreKind, nullptr});
      BOOL inserted = TRUE;
      if (!CanEditCell(col, row) && IsBound()) {
        std::string typed = GetCellText(col, row);
        inserted = InsertRow(col, row);
        if (inserted) {
          CurrentCell saved = SaveCurrent();
          SetCol(col);
          SetRow(row);
          SetText(typed);
          RestoreCurrent(saved);
        }
      }
      if (inserted) {
        WriteCell(col, row);
        SendStoreHints(FALSE);
      }
      m_bPendingInput = FALSE;
    }
  }
  BOOL rowChanges = newRow != -1 && newRow != row;
  BOOL colChanges = newCol != -1 && newCol != col;
  if (rowChanges || colChanges) {
    UnlockActiveCell(col, row);
    if (rowChanges) {
      OnLeaveRow(row);
      OnEnterRow(newRow);
    }
    CSpreadControlColData* data = GetColumnData(newCol);
    SendToOwner(VNM_CONTROLFOCUS, static_cast<WPARAM>(data ? data->m_nHelpId : -1), 1);
    LockActiveCell(newCol, newRow);
    SelectRecordInPanes(newCol, newRow);
  }
  return FALSE;
}

// ---------------------------------------------------------------------------
// Events

BOOL CSpreadControl::OnSpreadEvent(CSpreadEvent& e) {
  auto arg = [&](size_t i) { return static_cast<int>(e.Arg(i)); };
  switch (e.m_nId) {
    case CSpreadEvent::kAdvance:
      OnAdvance(arg(0));
      return TRUE;
    case CSpreadEvent::kBlockSelected:
      OnBlockSelected(arg(0), arg(1), arg(2), arg(3));
      return TRUE;
    case CSpreadEvent::kChange:
      m_bPendingInput = TRUE;
      return TRUE;
    case CSpreadEvent::kClick:
      SelectRecordInPanes(arg(0), arg(1));
      return TRUE;
    case CSpreadEvent::kDblClick:
      OnDoubleClick(arg(0), arg(1));
      return TRUE;
    case CSpreadEvent::kEditMode:
      if (arg(2) && IsReadOnly()) {
        // Nothing is edited in a read-only grid.
        SetEditMode(FALSE);
        return TRUE;
      }
      if (arg(2)) {
        m_nEditCol = arg(0);
        m_nEditRow = arg(1);
      } else {
        m_nEditCol = m_nEditRow = -1;
        if (arg(3) && !IsReadOnly()) m_bPendingInput = TRUE;
      }
      return TRUE;
    case CSpreadEvent::kEnterRow:
      OnEnterRowEvent(arg(0));
      return TRUE;
    case CSpreadEvent::kLeaveRow:
      OnLeaveRowEvent(arg(0));
      return TRUE;
    case CSpreadEvent::kLeaveCell:
      if (OnLeaveCell(arg(0), arg(1), arg(2), arg(3))) e.SetArg(4, 1);
      return TRUE;
    case CSpreadEvent::kQueryData:
      OnQueryData(e);
      return TRUE;
    case CSpreadEvent::kRightClick:
      OnRightClick(arg(1), arg(2), arg(3), arg(4));
      return TRUE;
    case CSpreadEvent::kTextTipFetch: {
      CSpreadControlColData* data = GetColumnData(arg(0));
      if (arg(0) > 0 && data && data->m_nHelpId >= 0) {
        std::string tip = LoadString(static_cast<UINT>(data->m_nHelpId));
        if (!tip.empty()) {
          e.m_strText = tip;
          e.SetArg(5, 1);
        }
      }
      return TRUE;
    }
    case CSpreadEvent::kKeyDown: {
      long code = e.Arg(0);
      OnKeyDownEvent(code, e.Arg(1));
      e.SetArg(0, code);
      return TRUE;
    }
    case CSpreadEvent::kKeyPress: {
      long ch = e.Arg(0);
      OnKeyPress(ch);
      e.SetArg(0, ch);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void CSpreadControl::OnAdvance(BOOL next) {
  int row = static_cast<int>(GetActiveRow());
  int col = static_cast<int>(GetActiveCol());
  if (next && m_nColumnCount == 1 && IsBound() && row == GetMaxRows() && CanInsertAt(-1)) {
    if (OnLeaveCell(col, row, col, row + 1)) return;
    if (row + 1 <= GetMaxRows()) SetActiveRow(row + 1);
    return;
  }
  // No cell to move to: what was typed is stored where it stands, as when
  // the cell is left.
  if (m_bPendingInput) OnLeaveCell(col, row, -1, -1);
}

void CSpreadControl::OnBlockSelected(int col, int, int col2, int) {
  if (!IsBound() || m_bNoSelectionForward) return;
  if (!(col <= 0 && col2 == -1)) return;
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  int count = GetSource()->GetRecordCount();
  for (long i = 0; i < blocks; ++i) {
    SetSelBlockIndex(i);
    long first = GetRow() < 1 ? 1 : GetRow();
    long last = GetRow2() == -1 ? count : std::min<long>(GetRow2(), count);
    if (last >= first)
      m_pSpreadInfo->SelectRange(static_cast<int>(first - 1), static_cast<int>(last - first + 1), i > 0,
                                 i == 0, i == blocks - 1);
  }
  RestoreCurrent(saved);
}

void CSpreadControl::OnRightClick(int, int, int x, int y) {
  if (GetFocus() != this) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, ID_EDIT_CUT, LoadString(kCutText));
  menu.AppendMenu(MF_STRING, ID_EDIT_COPY, LoadString(kCopyText));
  menu.AppendMenu(MF_STRING, ID_EDIT_PASTE, LoadString(kPasteText));
  menu.AppendMenu(MF_STRING, kCmdDeleteRows, LoadString(kDeleteAction));
  menu.AppendMenu(MF_STRING, kCmdInsertRow, LoadString(kInsertAction));
  POINT p{x, y};
  ClientToScreen(&p);
  CWnd* target = this;
  for (CWnd* w = GetParent(); w; w = w->GetParent()) {
    if (dynamic_cast<CFrameWnd*>(w)) {
      target = w;
      break;
    }
  }
  menu.TrackPopupMenu(0, p.x, p.y, target);
}

void CSpreadControl::OnKeyDownEvent(long& keyCode, long shift) {
  if (keyCode == VK_F1 && shift == VK_CONTROL) {
    EditLimits();
    keyCode = 0;
    return;
  }
  if (keyCode == VK_ESCAPE && shift == 0 && DropRefusedInput()) {
    keyCode = 0;
    return;
  }
  // The edit keys of the program's menus, when no menu took them first.
  struct Key {
    long code;
    long shift;
    UINT query;
    void (CSpreadControl::*command)();
  };
  static const Key keys[] = {
      {'C', VK_CONTROL, VNM_CANCOPY, &CSpreadControl::OnEditCopy},
      {'X', VK_CONTROL, VNM_CANCUT, &CSpreadControl::OnEditCut},
      {'V', VK_CONTROL, VNM_CANPASTE, &CSpreadControl::OnEditPaste},
      {VK_DELETE, VK_MENU, VNM_CANDELETELINE, &CSpreadControl::OnDeleteRows},
      {VK_INSERT, VK_MENU, VNM_CANINSERTLINE, &CSpreadControl::OnInsertRow},
  };
  for (const Key& key : keys) {
    if (key.code != keyCode || key.shift != shift) continue;
    keyCode = 0;
    if (GetEditMode() && key.shift == VK_CONTROL) {
      // Inside a cell being edited these keys are the editor's own.
      keyCode = key.code;
      return;
    }
    if (SendMessage(key.query)) (this->*key.command)();
    return;
  }
}

BOOL CSpreadControl::DropRefusedInput() {
  const int col = static_cast<int>(GetActiveCol()), row = static_cast<int>(GetActiveRow());
  if (!m_bPendingInput || col != m_nRefusedCol || row != m_nRefusedRow) return FALSE;
  // What is being typed there goes as well.
  if (GetEditMode()) SetEditMode(FALSE);
  const std::string stored = RecordText(col, row);
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  SetText(stored);
  RestoreCurrent(saved);
  m_bPendingInput = FALSE;
  m_nRefusedCol = m_nRefusedRow = -1;
  return TRUE;
}

void CSpreadControl::OnKeyPress(long& ch) {
  if (IsReadOnly()) {
    ch = 0;
    return;
  }
  if (ch < 32) return;
  CSpreadControlColData* data = GetCurrentColumnData();
  if (!data || (data->m_wFlags & CSpreadControlColData::kNoFilter)) return;
  int type = data->GetValueType();
  if (type <= 0 || type > 7) return;
  const std::string text = GetActiveCellText();
  const long start = GetSelStart(), length = GetSelLength();
  if (data->IsCharAllowed(text, static_cast<int>(start), static_cast<int>(start + length),
                          static_cast<UINT>(ch)))
    return;
  ch = 0;
  if (SendToOwner(VNM_INPUTREJECTED) == 0) MessageBeep(static_cast<UINT>(-1));
}

void CSpreadControl::OnDoubleClick(int, int) {}
void CSpreadControl::OnEnterRowEvent(int) {}
void CSpreadControl::OnLeaveRowEvent(int) {}

// ---------------------------------------------------------------------------
// Commands

BOOL CSpreadControl::ActiveCellTakesText() {
  CurrentCell saved = SaveCurrent();
  SetCol(GetActiveCol());
  SetRow(GetActiveRow());
  long type = GetCellType();
  BOOL editableList = type == SSC_COMBOBOX && GetListEditable();
  RestoreCurrent(saved);
  return TakesText(type) || editableList;
}

BOOL CSpreadControl::IsActiveCellLocked() {
  CurrentCell saved = SaveCurrent();
  SetCol(GetActiveCol());
  SetRow(GetActiveRow());
  BOOL locked = GetLock();
  RestoreCurrent(saved);
  return locked;
}

void CSpreadControl::SelectCurrentBlock() {
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  if (blocks > 0) {
    SetSelBlockIndex(blocks - 1);
  } else {
    SetCol(GetActiveCol());
    SetCol2(GetActiveCol());
    SetRow(GetActiveRow());
    SetRow2(GetActiveRow());
  }
  SetAction(SSA_SELECTBLOCK);
}

void CSpreadControl::OnEditCopy() {
  CurrentCell saved = SaveCurrent();
  SelectCurrentBlock();
  SetAction(SSA_CLIPBOARDCOPY);
  SetAction(SSA_CLEARSELECTION);
  RestoreCurrent(saved);
}

void CSpreadControl::OnEditCut() {
  if (IsReadOnly() || IsActiveCellLocked()) return;
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  BOOL namesColumns = TRUE;
  if (blocks > 0) {
    SetSelBlockIndex(blocks - 1);
    namesColumns = GetCol() > 0;
  }
  RestoreCurrent(saved);
  if (namesColumns && !ActiveCellTakesText()) return;
  SelectCurrentBlock();
  SetAction(SSA_CLIPBOARDCOPY);
  // A cut deletes only what reached the clipboard.
  BOOL copied = GetActionResult();
  RestoreCurrent(saved);
  if (copied) OnDeleteRows();
  SetAction(SSA_CLEARSELECTION);
  if (copied) m_bPendingInput = TRUE;
}

std::vector<std::pair<int, int>> CSpreadControl::WholeRowBlocks(BOOL* anyBlock) {
  std::vector<std::pair<int, int>> rows;
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  *anyBlock = blocks > 0 || GetIsBlockSelected();
  int count = GetSource()->GetRecordCount();
  long maxCols = GetMaxCols();
  for (long i = 0; i < blocks; ++i) {
    SetSelBlockIndex(i);
    long col = GetCol(), col2 = GetCol2();
    if (!(col <= 0 || (col == 1 && col2 == maxCols))) continue;
    int first = GetRow() < 1 ? 0 : static_cast<int>(GetRow()) - 1;
    int last = GetRow2() == -1 ? count - 1 : static_cast<int>(GetRow2()) - 1;
    // The input row holds no record.
    if (first >= count) continue;
    last = std::min(last, count - 1);
    if (last >= first) rows.emplace_back(first, last);
  }
  RestoreCurrent(saved);
  // Ascending, overlapping blocks merged: exactly the selected records go.
  std::sort(rows.begin(), rows.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto& r : rows) {
    if (!merged.empty() && r.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, r.second);
    } else {
      merged.push_back(r);
    }
  }
  return merged;
}

void CSpreadControl::OnDeleteRows() {
  if (!IsBound() || !CanDeleteAt(GetActiveRowIndex())) return;
  CVnDataSource* source = GetSource();
  CUserAction action(GetDocument(), kDeleteAction, {kRowKind, nullptr});
  BOOL anyBlock = FALSE;
  std::vector<std::pair<int, int>> blocks = WholeRowBlocks(&anyBlock);
  if (anyBlock) {
    int deleted = 0;
    for (const auto& [first, last] : blocks) {
      int at = first - deleted;
      if (!source->CanEditIndex(at)) continue;
      source->DeleteRecordsAt(at, last - first + 1, kRowFlags, this);
      deleted += last - first + 1;
    }
    SetAction(SSA_CLEARSELECTION);
  } else {
    int row = GetActiveRowIndex();
    if (row >= 0 && row < source->GetRecordCount() && source->CanEditIndex(row))
      source->DeleteRecordAt(row, kRowFlags, this);
  }
}

void CSpreadControl::OnInsertRow() {
  if (!IsBound() || !CanInsertAt(GetActiveRowIndex())) return;
  CVnDataSource* source = GetSource();
  CUserAction action(GetDocument(), kInsertAction, {kRowKind, nullptr});
  int row = GetActiveRowIndex();
  m_bInserting = TRUE;
  if (row < source->GetRecordCount()) {
    m_pSpreadInfo->InsertRecord(-1, row, kRowFlags, this);
  } else {
    m_pSpreadInfo->InsertRecord(-1, source->GetRecordCount(), kRowFlags, this);
  }
  m_bInserting = FALSE;
  UpdateRowCount();
}

BOOL CSpreadControl::CheckPastePiece(const std::string& text, int col, int row, int lastRow, PasteCell& cell,
                                     std::string& reason) {
  cell.col = col;
  cell.row = row;
  cell.text = text;
  cell.listItem = -1;
  cell.skip = false;
  if (col > static_cast<int>(GetMaxCols())) {
    reason = LoadString(kPasteTooManyColumns);
    return FALSE;
  }
  if (row > lastRow) {
    reason = LoadString(kPasteTooManyRows);
    return FALSE;
  }
  CSpreadControlColData* data = GetColumnData(col);
  const BOOL newRow = IsBound() && row > GetSource()->GetRecordCount();
  BOOL editable = data != nullptr;
  if (editable && IsBound()) editable = newRow ? data->m_nInfoColumn >= 0 : CanEditCell(col, row);
  // The cell's kind; a row still to be made has the input row's.
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(std::min<long>(row, std::max<long>(GetMaxRows(), 1)));
  const long type = GetCellType();
  const BOOL fixedList = type == SSC_COMBOBOX && !GetListEditable();
  if (fixedList) {
    const short count = GetListCount();
    for (short i = 0; i < count && cell.listItem < 0; ++i) {
      SetListIndex(i);
      const std::string item = GetListString();
      if (item.size() == text.size() &&
          std::equal(item.begin(), item.end(), text.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
          }))
        cell.listItem = i;
    }
  }
  RestoreCurrent(saved);
  if (!editable) {
    reason = LoadString(kPasteCellLocked);
    return FALSE;
  }
  if (!(TakesText(type) || type == SSC_COMBOBOX) ||
      (IsBound() && !newRow && m_pSpreadInfo->IsCellLocked(data->m_nInfoColumn, row - 1))) {
    cell.skip = true;
    return TRUE;
  }
  if (fixedList) {
    if (cell.listItem >= 0) return TRUE;
    reason = LoadString(kPasteNotInList);
    return FALSE;
  }
  if (!IsBound()) return TRUE;
  // A value of a list column is one of the column's own texts.
  if (data->m_wFlags & CSpreadControlColData::kListColumn) {
    int value = 0;
    if (!(data->m_wFlags & CSpreadControlColData::kOwnValues) || data->FindValue(text, value)) return TRUE;
    reason = LoadString(kPasteNotInList);
    return FALSE;
  }
  // A number as a typed one is checked: it reads, and lies within the
  // column's limits.
  if (!data->GetEditData().CheckText(text, reason)) return FALSE;
  // A position names a record of its list.
  if (data->GetValueType() == CSpreadControlColData::kInt &&
      m_pSpreadInfo->IsPositionColumn(data->m_nInfoColumn)) {
    int value = 0;
    CVnRecordList* list = m_pSpreadInfo->GetColumnList(data->m_nInfoColumn);
    CVnCountrySettings::Instance().ParseInt(text, value);
    if (!list || value < 1 || value > list->GetRecordCount()) {
      reason = FormatString(kPasteNoSuchNumber, {text});
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CSpreadControl::WritePastePiece(const PasteCell& piece) {
  if (piece.skip) return TRUE;
  // A cell that the pieces before locked (a load type chosen in the row)
  // is passed over as well.
  CSpreadControlColData* data = GetColumnData(piece.col);
  if (IsBound() && data && m_pSpreadInfo->IsCellLocked(data->m_nInfoColumn, piece.row - 1)) return TRUE;
  SetCol(piece.col);
  SetRow(piece.row);
  SetAction(SSA_ACTIVECELL);
  if (piece.listItem >= 0) {
    SetListCurSel(piece.listItem);
  } else {
    SetText(piece.text);
  }
  if (!IsBound()) return TRUE;
  if (!data) return FALSE;
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, piece.row - 1);
  CVnSpreadDestination sender(this, piece.col - 1, piece.row - 1);
  return StoreCellValue(cell, piece.col, piece.row, kStoreFlags, &sender);
}

void CSpreadControl::ShowPasteRefusal(int col, int row, const std::string& text, const std::string& reason) {
  // The column by its heading, or by its number when it has none.
  std::string heading = col <= static_cast<int>(GetMaxCols()) ? GetCellText(col, 0) : std::string();
  heading = heading.empty() ? std::to_string(col) : "«" + heading + "»";
  std::string message = FormatString(kPasteRefused, {std::to_string(row), heading, text});
  if (!reason.empty()) message += "\n" + reason;
  MessageBox(message, MB_OK | MB_ICONERROR);
}

void CSpreadControl::OnEditPaste() {
  if (IsReadOnly() || !IsClipboardFormatAvailable(CF_TEXT)) return;
  const std::string text = GetClipboardText();
  if (text.empty()) return;
  const int startCol = std::max(1, static_cast<int>(GetActiveCol()));
  const int startRow = std::max(1, static_cast<int>(GetActiveRow()));
  // The rows the paste may reach: those of the records, and as many new
  // ones as the list may still take.
  int lastRow = static_cast<int>(GetMaxRows());
  if (IsBound()) {
    CVnDataSource* source = GetSource();
    const long long count = source->GetRecordCount();
    long long room = 0;
    if (CanInsertAt(-1)) {
      const int max = source->GetMaxRecordCount();
      room = max >= 0 ? std::max<long long>(0, max - count) : INT_MAX;
    }
    lastRow = static_cast<int>(std::min<long long>(INT_MAX, count + room));
  }

  // The whole text is checked first; the first cell that refuses its piece
  // ends the paste with nothing changed.
  std::vector<PasteCell> cells;
  for (const Piece& piece : CutIntoPieces(text)) {
    const long long col = static_cast<long long>(startCol) + piece.dcol;
    const long long row = static_cast<long long>(startRow) + piece.drow;
    PasteCell cell;
    std::string reason;
    if (!CheckPastePiece(piece.text, static_cast<int>(std::min<long long>(col, INT_MAX)),
                         static_cast<int>(std::min<long long>(row, INT_MAX)), lastRow, cell, reason)) {
      ShowPasteRefusal(cell.col, cell.row, piece.text, reason);
      return;
    }
    cells.push_back(std::move(cell));
  }
  if (cells.empty()) return;

  // A step of the paste's own can be taken back whole; inside another step
  // (a dialog's) the paste joins that one.
  CUserAction action(GetDocument(), kWriteAction, {kPasteKind, nullptr});
  const BOOL ownStep = action.OwnsAction();
  CVnDocument* document = GetDocument();
  const BOOL modified = document && document->IsModified();
  CurrentCell saved = SaveCurrent();
  m_bNoSelectionForward = TRUE;
  CPasteMessages messages;
  int inserted = 0;
  const PasteCell* refused = nullptr;
  for (const PasteCell& cell : cells) {
    if (IsBound()) {
      // The rows the text reaches beyond the list are made as it gets there.
      BOOL made = TRUE;
      while (made && cell.row > GetSource()->GetRecordCount()) {
        made = InsertRow(cell.col, -1);
        if (made) ++inserted;
      }
      if (!made) {
        refused = &cell;
        break;
      }
    }
    if (!WritePastePiece(cell)) {
      refused = &cell;
      break;
    }
  }
  if (refused) {
    // A record refused a value: what the paste changed goes again.
    if (ownStep) {
      action.RollBack();
      if (document) document->SetModifiedFlag(modified);
    } else if (IsBound()) {
      CVnDataSource* source = GetSource();
      for (; inserted > 0 && source->GetRecordCount() > 0; --inserted)
        source->DeleteRecordAt(source->GetRecordCount() - 1, kRowFlags, this);
    }
    Reload();
  }
  m_bNoSelectionForward = FALSE;
  RestoreCurrent(saved);
  if (!refused) {
    m_bPendingInput = TRUE;
    SendStoreHints(TRUE);
  }
  action.Commit();
  // What the records said while the paste was written is told now: with the
  // refused cell, as the one message of the paste.
  std::vector<std::string> said = messages.Release();
  if (refused) {
    std::string reason;
    for (const std::string& text : said) reason += (reason.empty() ? "" : "\n") + text;
    ShowPasteRefusal(refused->col, refused->row, refused->text,
                     reason.empty() ? LoadString(kPasteNotTaken) : reason);
  } else {
    for (const std::string& text : said) MessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  }
}

void CSpreadControl::EditLimits() {
  if (!IsBound()) return;
  CSpreadControlColData* data = GetCurrentColumnData();
  if (!data) return;
  int type = data->GetValueType();
  CVnDataCell cell = m_pSpreadInfo->GetCell(data->m_nInfoColumn, GetActiveRowIndex());
  if (type < CSpreadControlColData::kInt || type > CSpreadControlColData::kDouble ||
      (data->m_wFlags & CSpreadControlColData::kListColumn)) {
    CSpreadControlColData::EditLimits(CVnDataCell());
    return;
  }
  CSpreadControlColData::EditLimits(cell);
}

void CSpreadControl::OnEditLimits() { EditLimits(); }

// ---------------------------------------------------------------------------
// Messages

void CSpreadControl::OnSetFocus(CWnd* pOldWnd) {
  CSpreadSheet::OnSetFocus(pOldWnd);
  CSpreadControlColData* data = GetCurrentColumnData();
  SendToOwner(VNM_CONTROLFOCUS, static_cast<WPARAM>(data ? data->m_nHelpId : -1), 1);
}

void CSpreadControl::OnKillFocus(CWnd* pNewWnd) {
  CSpreadSheet::OnKillFocus(pNewWnd);
  if (pNewWnd && pNewWnd->IsChild(this) && GetEditMode() && !m_bPendingInput) {
    m_bPendingInput = TRUE;
    int col = static_cast<int>(GetActiveCol()), row = static_cast<int>(GetActiveRow());
    OnLeaveCell(col, row, -1, -1);
  }
}

LRESULT CSpreadControl::OnBindCell(WPARAM wParam, LPARAM lParam) {
  auto* info = reinterpret_cast<CVnSpreadInfo*>(lParam);
  if (!info) return 0;
  m_pControlSource = std::make_unique<CVnControlSource>(info, static_cast<int>(wParam), 0, this);
  Attach(info);
  return 1;
}

LRESULT CSpreadControl::OnRefresh(WPARAM, LPARAM) {
  Reload();
  return 1;
}

LRESULT CSpreadControl::OnRecordUpdated(WPARAM, LPARAM lParam) {
  if (SendToOwner(VNM_ISQUIETCOMMIT)) return 0;
  auto* data = reinterpret_cast<CVnUpdateData*>(lParam);
  CVnDataSource* source = GetSource();
  if (!data || !source) return 0;
  CVnRecord* record = data->m_cell.GetRecord();
  if (!record) return 0;
  if (ParentViewTakesOver(record)) return 1;
  int row = -1;
  if (static_cast<CVnDataSource*>(record) == source) {
    row = 0;
  } else if (source->IsList() && static_cast<CVnDataSource*>(record->GetOwnerList()) == source) {
    row = record->GetIndex();
  } else if (source->IsList()) {
    CVnRecord* referrer = record->FindReferrer(source);
    if (!referrer) return 0;
    row = referrer->GetIndex();
  } else {
    return 0;
  }
  if (row < 0) return 0;
  // The destination of one control column names it; any other, the row.
  auto* column = dynamic_cast<CVnSpreadDestination*>(data->m_pDestination);
  int key = column ? column->m_nKey : -1;
  int count = std::min(static_cast<int>(GetMaxCols()), static_cast<int>(m_columns.size()));
  for (int col = 1; col <= count; ++col) {
    if (key >= 0 && col - 1 != key) continue;
    CVnDataCell cell = m_pSpreadInfo->GetCell(m_columns[static_cast<size_t>(col - 1)]->m_nInfoColumn, row);
    std::string text;
    CurrentCell saved = SaveCurrent();
    SetCol(col);
    SetRow(row + 1);
    BOOL over = FillCell(text, col - 1, row, cell);
    RestoreCurrent(saved);
    ShowCellText(text, col - 1, row, over);
    OnCellShown(col, row + 1, cell);
  }
  return 1;
}

LRESULT CSpreadControl::OnCommit(WPARAM, LPARAM) {
  if (!m_bPendingInput) return 0;
  if (!ValidateActiveCell(TRUE)) return 1;
  {
    CUserAction action(GetDocument(), kWriteAction);
    WriteCell(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
  }
  m_bPendingInput = FALSE;
  return 0;
}

LRESULT CSpreadControl::OnRecordChanged(WPARAM, LPARAM lParam) {
  if (m_bInserting || m_bSettingUp) return 1;
  auto* row = reinterpret_cast<CVnRecordRow*>(lParam);
  if (row && ParentViewTakesOver(row->m_pRecord)) return 1;
  UpdateRowCount();
  return 1;
}

BOOL CSpreadControl::ParentViewTakesOver(CVnRecord* record) {
  auto* view = dynamic_cast<CVnFormView*>(GetParent());
  CVnRecordList* list = record ? record->GetOwnerList() : nullptr;
  if (!view || !list) return FALSE;
  return view->OnSourceChanged(reinterpret_cast<WPARAM>(list), reinterpret_cast<LPARAM>(record)) != 0;
}

void CSpreadControl::SetSingleGridView() {
  SetAutoSize(TRUE);
  SetLongProperty(110, 3);
}

LRESULT CSpreadControl::OnRowsChanged(WPARAM, LPARAM) {
  // The set-up's own temporary row is not shown.
  if (!m_bSettingUp) UpdateRowCount();
  return 1;
}

LRESULT CSpreadControl::OnSelectRange(WPARAM, LPARAM) { return TRUE; }

LRESULT CSpreadControl::OnParentSize(WPARAM, LPARAM lParam) {
  int width = LOWORD(static_cast<std::uintptr_t>(lParam));
  int height = HIWORD(static_cast<std::uintptr_t>(lParam));
  if (HasOption(kAutoSize)) {
    MoveWindow(0, 0, width, height);
    return 1;
  }
  CRect r;
  GetWindowRect(&r);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&r);
  int right = width == 0 ? r.right : width;
  int bottom = lParam < 0x10000 ? r.bottom : height;
  if (right > r.left && bottom > r.top) MoveWindow(r.left, r.top, right - r.left, bottom - r.top);
  return 0;
}

LRESULT CSpreadControl::OnValidate(WPARAM wParam, LPARAM) { return ValidateActiveCell(wParam != 0) ? 0 : 1; }

LRESULT CSpreadControl::OnCalcFlags(WPARAM, LPARAM) {
  if (m_dwCalcFlags) SetAction(SSA_REFRESH);
  return 1;
}

LRESULT CSpreadControl::OnCanCut(WPARAM, LPARAM) {
  if (IsReadOnly() || IsActiveCellLocked() || !OnCanDeleteLine(0, 0)) return 0;
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  RestoreCurrent(saved);
  return blocks <= 1 && ActiveCellTakesText();
}

LRESULT CSpreadControl::OnCanCopy(WPARAM, LPARAM) {
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  RestoreCurrent(saved);
  return blocks <= 1;
}

LRESULT CSpreadControl::OnCanPaste(WPARAM, LPARAM) {
  return IsClipboardFormatAvailable(CF_TEXT) && !IsReadOnly() && !IsActiveCellLocked() &&
         ActiveCellTakesText();
}

LRESULT CSpreadControl::OnCanInsertLine(WPARAM, LPARAM) { return CanInsertAt(GetActiveRowIndex()); }

LRESULT CSpreadControl::OnCanDeleteLine(WPARAM, LPARAM) {
  if (!CanDeleteAt(GetActiveRowIndex())) return 0;
  CurrentCell saved = SaveCurrent();
  SetAction(SSA_COLLECTBLOCKS);
  long blocks = GetSelBlockCount();
  BOOL wholeRows = blocks == 0;
  for (long i = 0; i < blocks && !wholeRows; ++i) {
    SetSelBlockIndex(i);
    wholeRows = GetCol() <= 0 || (GetCol() == 1 && GetCol2() == GetMaxCols());
  }
  RestoreCurrent(saved);
  return wholeRows;
}

LRESULT CSpreadControl::OnCanEditLimits(WPARAM, LPARAM) {
  if (!IsBound() || CSpreadControlColData::IsLimitsDialogOpen()) return 0;
  CSpreadControlColData* data = GetCurrentColumnData();
  if (!data || (data->m_wFlags & CSpreadControlColData::kListColumn)) return 0;
  int recordColumn = -1;
  if (!m_pSpreadInfo->GetRecord(data->m_nInfoColumn, GetActiveRowIndex(), recordColumn)) return 0;
  int type = data->GetValueType();
  return type >= CSpreadControlColData::kInt && type <= CSpreadControlColData::kDouble;
}

LRESULT CSpreadControl::OnBeginUpdate(WPARAM, LPARAM) {
  ++m_nUpdateNesting;
  return 0;
}

LRESULT CSpreadControl::OnEndUpdate(WPARAM, LPARAM) {
  if (m_nUpdateNesting > 0 && --m_nUpdateNesting == 0) Reload();
  return 0;
}

LRESULT CSpreadControl::OnBeginChange(WPARAM wParam, LPARAM lParam) {
  if (lParam == 0 || (lParam & 1)) return OnBeginUpdate(wParam, lParam);
  return 0;
}

LRESULT CSpreadControl::OnEndChange(WPARAM wParam, LPARAM lParam) {
  if (lParam == 0 || (lParam & 1)) return OnEndUpdate(wParam, lParam);
  return 0;
}

LRESULT CSpreadControl::OnReload(WPARAM, LPARAM) {
  SetAction(SSA_REFRESH);
  return 1;
}

LRESULT CSpreadControl::OnUndo(WPARAM, LPARAM) {
  if (!GetEditMode()) return 0;
  // The typed text goes: the rows are filled again from the records.
  m_bForcedRefresh = TRUE;
  SetAction(SSA_REFRESH);
  m_bForcedRefresh = FALSE;
  SetEditMode(FALSE);
  m_bPendingInput = FALSE;
  return 1;
}

LRESULT CSpreadControl::OnRedo(WPARAM, LPARAM) {
  if (GetEditMode()) {
    m_bForcedRefresh = TRUE;
    SetAction(SSA_REFRESH);
    m_bForcedRefresh = FALSE;
    SetEditMode(FALSE);
    m_bPendingInput = FALSE;
  }
  return 0;
}
