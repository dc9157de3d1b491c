/*
 * Shows referenced records by name in a grid and turns a chosen or typed name back into a
 * reference. FillCell gets a cell's text from the description; StoreCellValue edits the pointer
 * when a list item was chosen and otherwise hands the text to the description. Lists come from
 * SetNameList, and GetChosenRecord and ShowCellChoice map their item positions to records and
 * back. Grid columns and rows count from 1, while record rows count from 0.
 */
#include "beam/ui/views/NameColumnSpreadControl.h"

#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnSpreadInfo.h"

IMPLEMENT_DYNCREATE(CNameColumnSpreadControl, CSpreadControl)

BEGIN_MESSAGE_MAP(CNameColumnSpreadControl, CSpreadControl)
ON_MESSAGE(VNM_VALIDATE, OnValidateNames)
END_MESSAGE_MAP()

CNameColumnSpreadControl::CNameColumnSpreadControl() = default;
CNameColumnSpreadControl::~CNameColumnSpreadControl() = default;

void CNameColumnSpreadControl::SetNameColumn(int col) {
  m_nameColumns.insert(col);
  SetColumnFlag2(col);
}

// colIndex counts from 0, unlike the grid columns, and row is already a record row.
BOOL CNameColumnSpreadControl::FillCell(std::string& text, int colIndex, int row, CVnDataCell& cell) {
  const int col = colIndex + 1;
  CSpreadControlColData* data = GetColumnData(col);
  if (!IsNameColumn(col) || !data || !GetSpreadInfo())
    return CSpreadControl::FillCell(text, colIndex, row, cell);
  KeepNameColumnsText();
  text.clear();
  GetSpreadInfo()->GetCellString(text, data->m_nInfoColumn, row);
  return FALSE;
}

// When a chosen record cannot be stored the call fails; the text is not tried instead, as it might
// find another record of that name.
BOOL CNameColumnSpreadControl::StoreCellValue(CVnDataCell& cell, int col, int row, DWORD flags,
                                              CObject* sender) {
  CSpreadControlColData* data = GetColumnData(col);
  if (!IsNameColumn(col) || !data || !GetSpreadInfo())
    return CSpreadControl::StoreCellValue(cell, col, row, flags, sender);
  const int record = row - 1;
  if (CVnRecord* chosen = GetChosenRecord(col)) {
    // The record the item stands for, not the first of its name.
    if (!StoreChosenRecord(col, record, chosen, flags, sender)) return FALSE;
  } else if (!GetSpreadInfo()->SetCellString(GetActiveCellText(), flags, sender, data->m_nInfoColumn,
                                             record)) {
    return FALSE;
  }
  OnNameStored(col, record);
  return TRUE;
}

// The list pointer is kept and read later, so the list must outlive its use here. The shown names
// are a copy made now: after records come, go or are renamed, call this again.
void CNameColumnSpreadControl::SetNameList(int col, CVnRecordList* list, int nameColumn) {
  m_nameLists[col] = NameList{list, nameColumn};
  std::string joined;
  const int count = list ? list->GetRecordCount() : 0;
  for (int i = 0; i < count; ++i) joined += (i > 0 ? "\t" : "") + list->GetRecordAt(i)->GetString(nameColumn);
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(-1);
  SetList(joined);
  SetListEditable(TRUE);
  RestoreCurrent(saved);
}

void CNameColumnSpreadControl::ShowCellChoice(int col, int row) {
  auto found = m_nameLists.find(col);
  if (!IsNameColumn(col) || found == m_nameLists.end() || !found->second.list || !IsBound()) return;
  CVnRecord* referenced = GetReferencedRecord(col, row - 1);
  const int index = referenced ? found->second.list->IndexOf(referenced) : -1;
  // No reference, or a record outside the list, leaves the cell's choice as it is.
  if (index < 0) return;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(row);
  // Only an item that shows the cell's text is the cell's choice (a list
  // not offered afresh yet may hold other names).
  SetListIndex(static_cast<short>(index));
  if (GetListString() == GetText()) SetListCurSel(static_cast<short>(index));
  RestoreCurrent(saved);
}

// Tells a change the text cannot show: with two records named A at places 0 and 2, choosing the
// second while the row refers to the first gives TRUE. Just the active cell can hold such a
// choice.
BOOL CNameColumnSpreadControl::HoldsNewChoice(int col, int row) {
  if (!IsNameColumn(col) || col != GetActiveCol() || row != GetActiveRow()) return FALSE;
  CVnRecord* chosen = GetChosenRecord(col);
  return chosen && chosen != GetReferencedRecord(col, row - 1);
}

void CNameColumnSpreadControl::OnNameStored(int, int) {}

CVnRecord* CNameColumnSpreadControl::GetReferencedRecord(int col, int row) {
  CSpreadControlColData* data = GetColumnData(col);
  CVnSpreadInfo* info = GetSpreadInfo();
  CVnRecord* target = nullptr;
  if (!data || !info || !info->IsPositionColumn(data->m_nInfoColumn)) return nullptr;
  return info->GetCellPointer(target, data->m_nInfoColumn, row) ? target : nullptr;
}

BOOL CNameColumnSpreadControl::StoreChosenRecord(int col, int row, CVnRecord* record, DWORD flags,
                                                 CObject* sender) {
  CSpreadControlColData* data = GetColumnData(col);
  CVnSpreadInfo* info = GetSpreadInfo();
  if (!data || !info || !info->IsPositionColumn(data->m_nInfoColumn)) return FALSE;
  CVnDataCell cell = info->GetCell(data->m_nInfoColumn, row);
  // Without a record behind the cell there is nothing to edit, and the result is FALSE.
  return cell.GetRecord() && cell.EditPointer(record, flags, sender);
}

CVnRecord* CNameColumnSpreadControl::GetChosenRecord(int col) {
  auto found = m_nameLists.find(col);
  if (found == m_nameLists.end() || !found->second.list || col != GetActiveCol()) return nullptr;
  // The list selection is read from the active cell, which need not be the current one, so the
  // current cell is saved and restored.
  CurrentCell saved = SaveCurrent();
  SetCol(GetActiveCol());
  SetRow(GetActiveRow());
  const int index = GetListCurSel();
  RestoreCurrent(saved);
  CVnRecord* record = index >= 0 ? found->second.list->GetRecordAt(index) : nullptr;
  // The list as it is now must still have that record at the item's place.
  if (!record || record->GetString(found->second.nameColumn) != GetActiveCellText()) return nullptr;
  return record;
}

void CNameColumnSpreadControl::KeepNameColumnsText() {
  for (int col : m_nameColumns) {
    CSpreadControlColData* data = GetColumnData(col);
    if (data && data->GetValueType() != CSpreadControlColData::kText)
      data->SetValueType(CSpreadControlColData::kText);
  }
}

LRESULT CNameColumnSpreadControl::OnValidateNames(WPARAM wParam, LPARAM lParam) {
  // Done before the base check, which would otherwise test a name as a position.
  KeepNameColumnsText();
  return OnValidate(wParam, lParam);
}
