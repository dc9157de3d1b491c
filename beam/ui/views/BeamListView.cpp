/*
 * Creates the list form's grid on request, lays it out and binds it to the description of the
 * derived view. Binding is tried at the first update and, while the list was empty then, again on
 * tree messages.
 */
#include "beam/ui/views/BeamListView.h"

#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/ui/NodeListControlStatic.h"

IMPLEMENT_DYNAMIC(CBeamListView, CObjectListView)

BEGIN_MESSAGE_MAP(CBeamListView, CObjectListView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnListItemsChanged)
END_MESSAGE_MAP()

CBeamListView::CBeamListView(UINT nIDTemplate, int openViewIndex)
    : CObjectListView(nIDTemplate, TRUE), m_nOpenViewIndex(openViewIndex) {}

CBeamListView::~CBeamListView() = default;

std::unique_ptr<CNodeListControlStatic> CBeamListView::CreateListGrid() {
  return std::make_unique<CNodeListControlStatic>(m_nOpenViewIndex);
}

LRESULT CBeamListView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kGridId) return OnCreateControl(wParam, lParam);
  std::unique_ptr<CNodeListControlStatic> grid = CreateListGrid();
  if (!grid || !grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  m_pGrid = grid.get();
  // Ownership passes to the sender of the message, and m_pGrid stays as a plain pointer. If
  // subclassing fails, the unique_ptr deletes the grid and 0 is returned.
  return reinterpret_cast<LRESULT>(grid.release());
}

void CBeamListView::BindListGrid(CVnSpreadInfo* info, int columns) {
  if (!m_pGrid) return;
  m_pGrid->SetMaxCols(columns);
  m_pGrid->Init(TRUE);
  BeamViews::KeepGridBelowNavBar(this, m_dwStretch);
  // Only remembered here; the binding itself waits until the list has rows.
  m_pListInfo = info;
  m_pGrid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
  m_pGrid->SetRowHeight(0, 12.5);
}

void CBeamListView::OnInitialUpdate() {
  CObjectListView::OnInitialUpdate();
  BeamViews::KeepGridBelowNavBar(this, m_dwStretch);
  BeamViews::BindResultGrid(this, m_pGrid, kGridId, m_pListInfo);
}

LRESULT CBeamListView::OnListItemsChanged(WPARAM, LPARAM) {
  // A grid already bound to this description is skipped, which also spares it a reload.
  if (m_pGrid && m_pListInfo && m_pGrid->GetSpreadInfo() != m_pListInfo)
    BeamViews::BindResultGrid(this, m_pGrid, kGridId, m_pListInfo);
  return 0;
}
