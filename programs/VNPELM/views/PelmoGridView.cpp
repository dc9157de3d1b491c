/*
 * Builds a table view from what a derived class supplies: CreateInfo gives the row description,
 * GetColumns the column table and FormatGrid any special cell types. BindControls uses them in
 * that order and loads the grid last. The view owns the description through m_pInfo, while the
 * grid is bound to it by plain pointer, so it has to live as long as the grid shows it.
 */
#include "programs/VNPELM/views/PelmoGridView.h"

#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/SpreadDispatch.h"
#include "programs/VNPELM/records/PelmoAnalVnRec.h"
#include "programs/VNPELM/views/PelmoTegneinfoKraft.h"

IMPLEMENT_DYNAMIC(CPelmoGridView, CZebAlfaFormView)

namespace {

constexpr UINT kRowHeader = 1234;  // "Tilf."

}  // namespace

CPelmoGridView::CPelmoGridView(UINT formId, int gridId, UINT helpTextId, BOOL readOnly)
    : CZebAlfaFormView(formId, TRUE), m_nGridId(gridId), m_nHelpTextId(helpTextId), m_bReadOnly(readOnly) {
  SetHelpContext(static_cast<int>(helpTextId));
  SetHelpSource(std::make_shared<CPelmoTegneinfoKraft>());
}

CPelmoGridView::~CPelmoGridView() = default;

CSpreadControl* CPelmoGridView::GetGrid() const {
  return dynamic_cast<CSpreadControl*>(m_formData.GetSpreadControl(m_nGridId));
}

void CPelmoGridView::BindControls() {
  auto* document = dynamic_cast<CZebDocument*>(GetDocument());
  CPelmoAnalVnRec* root = document ? AsPelmoAnalVnRec(document->GetRunRecord()) : nullptr;
  CSpreadControl* grid = GetGrid();
  if (!root || !grid) return;
  m_pInfo = CreateInfo();
  m_pInfo->Init(root);
  const std::vector<Column> columns = GetColumns();
  // The row header, column 0, is not counted: four entries give 4, and the grid columns are
  // numbered 1 to 4.
  grid->SetMaxCols(static_cast<long>(columns.size()));
  grid->SetAllowInsertDelete(!m_bReadOnly);
  grid->SetReadOnly(m_bReadOnly);
  for (const Column& c : columns)
    grid->SetColumnBinding(c.gridColumn, static_cast<int>(c.description), c.infoColumn);
  m_formData.BindSpreadInfo(m_nGridId, m_pInfo.get(), 0);
  grid->SetColumnWidth(0, 8.17);
  grid->SetRowHeight(0, 12.5);
  grid->SetHeaderTextId(kRowHeader, 0, 0);
  for (const Column& c : columns) {
    grid->SetColumnWidth(c.gridColumn, c.width);
    grid->SetHeaderTextId(c.header, c.gridColumn, 0);
    if (m_bReadOnly) grid->SetColumnCellType(SSC_STATIC, c.gridColumn, TRUE);
  }
  // Comes after the widths, headers and static cells, so a derived view can override them before
  // the rows are loaded.
  FormatGrid(grid);
  grid->Reload();
}

void CPelmoGridView::FormatGrid(CSpreadControl*) {}

void CPelmoGridView::OnDestroy() {
  // The grid goes before the description it shows.
  CZebAlfaFormView::OnDestroy();
}
