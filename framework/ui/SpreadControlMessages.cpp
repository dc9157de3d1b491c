// The grid control: the window messages.
#include <algorithm>

#include "framework/data/VnDataSource.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/VnRecordRow.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnControlSource.h"
#include "framework/data/binding/VnMessageData.h"
#include "framework/data/binding/VnSpreadDestination.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/data/undo/UserAction.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/SpreadControlParts.h"
#include "framework/ui/VnPaneFrame.h"
#include "framework/ui/forms/VnFormView.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/CmdUI.h"
#include "platform/gui/Menu.h"
#include "platform/gui/WinApp.h"

void CSpreadControl::OnSetFocus(CWnd* pOldWnd) {
  CSpreadSheet::OnSetFocus(pOldWnd);
  CSpreadControlColData* data = GetCurrentColumnData();
  SendToOwner(VNM_CONTROLFOCUS, static_cast<WPARAM>(data ? data->m_nHelpId : -1), 1);
}

void CSpreadControl::OnKillFocus(CWnd* pNewWnd) {
  CSpreadSheet::OnKillFocus(pNewWnd);
  // Wherever the focus goes (another pane, the tree, a tool window, a
  // dialog), what the cell holds is stored in place first; a refused value
  // takes the focus back for a correction. A value refused already and not
  // changed since is not told again: it waits for its correction (or
  // Escape), and a command still refuses it.
  const int col = static_cast<int>(GetActiveCol()), row = static_cast<int>(GetActiveRow());
  if (m_bPendingInput && col == m_nRefusedCol && row == m_nRefusedRow &&
      GetActiveCellText() == m_strRefusedText) {
    if (GetEditMode()) SetEditMode(FALSE);
    return;
  }
  FinishCellInput(TRUE);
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
  // While the updates are held back every row is filled again when they
  // end (Reload).
  if (m_nUpdateNesting > 0) return 1;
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
    RefillCell(col, row, cell);
    OnCellShown(col, row + 1, cell);
  }
  return 1;
}

LRESULT CSpreadControl::OnCommit(WPARAM, LPARAM) {
  // The cell being edited and a value a deferred store still holds are
  // written now (the commit is that store).
  return FinishCellInput(FALSE) ? 0 : 1;
}

LRESULT CSpreadControl::OnRecordChanged(WPARAM, LPARAM lParam) {
  if (m_bInserting || m_bSettingUp) return 1;
  auto* row = reinterpret_cast<CVnRecordRow*>(lParam);
  if (row && ParentViewTakesOver(row->m_pRecord)) return 1;
  if (m_nUpdateNesting == 0) UpdateRowCount();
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
  // The set-up's own temporary row is not shown; while the updates are
  // held back the rows are counted when they end (Reload).
  if (!m_bSettingUp && m_nUpdateNesting == 0) UpdateRowCount();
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

LRESULT CSpreadControl::OnCanUndo(WPARAM, LPARAM) {
  if (IsReadOnly() || (!GetEditMode() && !m_bPendingInput)) return 0;
  return HoldsNewText(static_cast<int>(GetActiveCol()), static_cast<int>(GetActiveRow()));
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
  if (!IsClipboardFormatAvailable(CF_TEXT) || IsReadOnly()) return 0;
  if (!SpreadControlParts::IsSomethingToPaste(GetClipboardText())) return 0;
  // The cell the paste begins in: the active one, or the first of rows
  // selected by their headers.
  int col = 1, row = 1;
  GetPasteStart(col, row);
  // A text goes into a cell that takes text; into a fixed list it chooses
  // the item of that text (another text is refused with a message).
  return !IsSheetCellLocked(col, row) && (CellTakesText(col, row) || IsFixedListCell(col, row));
}

// Rows are inserted and deleted in the records: a grid not bound to any
// (a list view's grid while its list is empty) has none to change.
LRESULT CSpreadControl::OnCanInsertLine(WPARAM, LPARAM) {
  return IsBound() && CanInsertAt(GetActiveRowIndex());
}

LRESULT CSpreadControl::OnCanDeleteLine(WPARAM, LPARAM) {
  if (!IsBound() || !CanDeleteAt(GetActiveRowIndex())) return 0;
  // What the command deletes: the records of the rows selected whole, or
  // without a selection the active row's record. The input row holds none,
  // and a block of single cells deletes nothing.
  CVnDataSource* source = GetSource();
  BOOL anyBlock = FALSE;
  const std::vector<std::pair<int, int>> blocks = WholeRowBlocks(&anyBlock);
  if (!anyBlock) {
    const int row = GetActiveRowIndex();
    return row >= 0 && row < source->GetRecordCount() && source->CanEditIndex(row);
  }
  for (const auto& block : blocks)
    if (source->CanEditIndex(block.first)) return 1;
  return 0;
}

void CSpreadControl::OnUpdateCommand(CCmdUI* pCmdUI) {
  pCmdUI->Enable(SendMessage(CVnFormView::EditCommandQuery(pCmdUI->m_nID)) != 0);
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
  if (lParam == CUserAction::kAllViews || (lParam & CUserAction::kGrids))
    return OnBeginUpdate(wParam, lParam);
  return 0;
}

LRESULT CSpreadControl::OnEndChange(WPARAM wParam, LPARAM lParam) {
  if (lParam == CUserAction::kAllViews || (lParam & CUserAction::kGrids)) return OnEndUpdate(wParam, lParam);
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
  ForgetCellEdit();
  return 1;
}

LRESULT CSpreadControl::OnRedo(WPARAM, LPARAM) {
  if (GetEditMode()) {
    m_bForcedRefresh = TRUE;
    SetAction(SSA_REFRESH);
    m_bForcedRefresh = FALSE;
    SetEditMode(FALSE);
    m_bPendingInput = FALSE;
    ForgetCellEdit();
  }
  return 0;
}
