/*
 * Shows one profile table as two edit fields above a three-column grid. BindControls starts from
 * the document's first table and BindSource from a given holder; both point the two descriptions
 * at their data, then go through BindFields and UpdateReadOnly. BindFields may run many times,
 * since separate flags let the fields and the grid each be bound once. The grid control itself is
 * made in OnCreateGrid.
 */
#include "timber/ui/views/Profil_Rekt_Tre_ListView.h"

#include <memory>

#include "framework/data/VnMessages.h"
#include "framework/ui/NodeListControlStatic.h"
#include "platform/gui/Edit.h"
#include "platform/gui/SpreadSheetControl.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"

IMPLEMENT_DYNCREATE(CProfil_Rekt_Tre_ListView, CProLibProfil_ListView)

BEGIN_MESSAGE_MAP(CProfil_Rekt_Tre_ListView, CProLibProfil_ListView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
END_MESSAGE_MAP()

namespace {

// Grid columns: name, h and b, with their help ids and header texts.
struct GridColumn {
  int col;
  int helpId;
  UINT header;
  double width;
};
// One row per grid column: the row count sets the grid's column count in OnCreateGrid, and
// BindFields lays out each column from its row, so a new column needs only a new row here, with
// col continuing from 1.
constexpr GridColumn kColumns[] = {
    {1, 21732, 21734, 13.08},
    {2, 21700, 21702, 6.54},
    {3, 21704, 21706, 6.54},
};

}  // namespace

CProfil_Rekt_Tre_ListView::CProfil_Rekt_Tre_ListView() : CProLibProfil_ListView(IDD) {}

CProfil_Rekt_Tre_ListView::~CProfil_Rekt_Tre_ListView() = default;

CNodeListControlStatic* CProfil_Rekt_Tre_ListView::GetGrid() {
  return dynamic_cast<CNodeListControlStatic*>(m_formData.GetSpreadControl(kGridId));
}

LRESULT CProfil_Rekt_Tre_ListView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kGridId) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CNodeListControlStatic>(0);
  // If subclassing fails, the unique_ptr deletes the grid on return and the message answers 0.
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  grid->SetMaxCols(static_cast<long>(std::size(kColumns)));
  grid->Init(TRUE);
  // The pointer travels back as the message result, so release() must drop ownership or the
  // control would be deleted on return.
  return reinterpret_cast<LRESULT>(grid.release());
}

void CProfil_Rekt_Tre_ListView::BindControls() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  m_holderInfo.BindFirstTable(root);
  m_listInfo.BindFirstTable(root);
  BindFields();
  UpdateReadOnly();
}

void CProfil_Rekt_Tre_ListView::BindFields() {
  if (!m_bFieldsBound && m_holderInfo.GetColumnCount() > 0) {
    m_formData.BindSpreadInfo(kCodeField, &m_holderInfo, CProLibProfilTabellHolder::kColPath);
    m_formData.BindSpreadInfo(kNameField, &m_holderInfo, CProLibProfilTabellHolder::kColDescription);
    m_bFieldsBound = TRUE;
  }
  CNodeListControlStatic* grid = GetGrid();
  // The fields may already be bound when this returns; a later call can still bind the grid,
  // because its flag is set only at the end.
  if (m_bGridBound || !grid || m_listInfo.GetColumnCount() == 0) return;
  // The grid keeps its place below the fields.
  m_formData.ModifyFlags(CVnFormData::kSingleGrid, 0);
  grid->SetAutoSize(FALSE);
  m_formData.BindSpreadInfo(kGridId, &m_listInfo, 0);
  for (const GridColumn& c : kColumns) {
    // Grid columns count from 1 but the index passed last counts from 0, so column 3 passes 2.
    grid->SetColumnBinding(c.col, c.helpId, c.col - 1);
    grid->SetColumnCellType(SSC_STATIC, c.col, FALSE);
    grid->SetColumnWidth(c.col, c.width);
    grid->SetHeaderTextId(c.header, c.col, 0);
  }
  grid->Reload();
  m_bGridBound = TRUE;
}

BOOL CProfil_Rekt_Tre_ListView::BindSource(CVnDataSource* source) {
  auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(source);
  CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
  // A null source, another type of source or a holder without a list ends here, before the present
  // binding is touched.
  if (!list) return FALSE;
  CProLibProfilKjoringRec* root = GetTableRoot();
  // The document's root record is preferred as owner; without one, the holder stands in for it.
  CVnDataSource* owner = root ? static_cast<CVnDataSource*>(root) : holder;
  m_holderInfo.BindHolder(owner, list);
  m_listInfo.BindList(owner, list);
  BindFields();
  m_formData.RefreshControls();
  // BindFields reloads the grid only when it first binds it, so a table shown later needs this
  // reload.
  if (CNodeListControlStatic* grid = GetGrid()) grid->Reload();
  UpdateReadOnly();
  return TRUE;
}

void CProfil_Rekt_Tre_ListView::UpdateReadOnly() {
  CProLibProfilKjoringRec* root = GetTableRoot();
  // Without a root both flags are FALSE and both fields become read-only. A table kind of 1 locks
  // the code even while editing is allowed, but leaves the name to IsModifiable.
  const BOOL code = root && root->IsEditingAllowed() && root->GetTableKind() <= 0;
  const BOOL name = root && root->IsModifiable();
  if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kCodeField))) edit->SetReadOnly(!code);
  if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kNameField))) edit->SetReadOnly(!name);
}
