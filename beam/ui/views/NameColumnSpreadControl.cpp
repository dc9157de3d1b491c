#include "beam/ui/views/NameColumnSpreadControl.h"

#include "framework/data/VnMessages.h"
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

BOOL CNameColumnSpreadControl::StoreCellValue(CVnDataCell& cell, int col, int row, DWORD flags,
                                              CObject* sender) {
  CSpreadControlColData* data = GetColumnData(col);
  if (!IsNameColumn(col) || !data || !GetSpreadInfo())
    return CSpreadControl::StoreCellValue(cell, col, row, flags, sender);
  const int record = row - 1;
  if (!GetSpreadInfo()->SetCellString(GetActiveCellText(), flags, sender, data->m_nInfoColumn, record))
    return FALSE;
  OnNameStored(col, record);
  return TRUE;
}

void CNameColumnSpreadControl::SetNameList(int col, const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : "\t") + name;
  CurrentCell saved = SaveCurrent();
  SetCol(col);
  SetRow(-1);
  SetList(joined);
  SetListEditable(TRUE);
  RestoreCurrent(saved);
}

void CNameColumnSpreadControl::OnNameStored(int, int) {}

void CNameColumnSpreadControl::KeepNameColumnsText() {
  for (int col : m_nameColumns) {
    CSpreadControlColData* data = GetColumnData(col);
    if (data && data->GetValueType() != CSpreadControlColData::kText)
      data->SetValueType(CSpreadControlColData::kText);
  }
}

LRESULT CNameColumnSpreadControl::OnValidateNames(WPARAM wParam, LPARAM lParam) {
  KeepNameColumnsText();
  return OnValidate(wParam, lParam);
}
