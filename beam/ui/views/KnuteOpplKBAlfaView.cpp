/*
 * Edits the supports and the spans of the beam in two grids, each bound to its own description.
 * The grids are created on request from the form, after which BindControls sizes, binds and
 * formats them. The Refresh methods load the column and cross-section names into the choice lists
 * and remember them in m_shownColumns and m_shownSections. OnListsChanged compares against those
 * copies, so a grid is reloaded there only when its names differ.
 */
#include "beam/ui/views/KnuteOpplKBAlfaView.h"

#include <string>
#include <utility>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/model/KnuteOpplKBElem.h"
#include "beam/statics/model/SoylOpplVnElem.h"
#include "beam/statics/model/StavVnElem.h"
#include "beam/statics/model/TGeomVnRec.h"
#include "beam/ui/sketches/HovedGeomTegneInfo.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "beam/ui/views/KnuteOpplKBSpreadControl.h"
#include "beam/ui/views/StavKBSpreadControl.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/ui/HelpContexts.h"
#include "platform/base/StringTable.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CKnuteOpplKBAlfaView, CZebAlfaFormView)

BEGIN_MESSAGE_MAP(CKnuteOpplKBAlfaView, CZebAlfaFormView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_MESSAGE(VNM_SELECTOBJECT, OnSelectObject)
ON_MESSAGE(VNM_DATAREPLACED, OnDataReplaced)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnListsChanged)
END_MESSAGE_MAP()

namespace {

// The names of a list's records (their column 0).
std::vector<std::string> NamesOf(CVnRecordList* list) {
  // A null list gives no names, the same result as an empty one.
  std::vector<std::string> names;
  const int count = list ? list->GetRecordCount() : 0;
  for (int i = 0; i < count; ++i) names.push_back(list->GetRecordAt(i)->GetString(0));
  return names;
}

}  // namespace

CKnuteOpplKBAlfaView::CKnuteOpplKBAlfaView() : CZebAlfaFormView(kFormId, FALSE) {
  SetHelpId(HelpContexts::kMainGeometry);
  SetHelpContext(1876);
  SetHelpSource(std::make_shared<CHovedGeomTegneInfo>());
}

CKnuteOpplKBAlfaView::~CKnuteOpplKBAlfaView() = default;

LRESULT CKnuteOpplKBAlfaView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(wParam);
  std::unique_ptr<CNameColumnSpreadControl> grid;
  if (id == kSupportGrid) {
    auto made = std::make_unique<CKnuteOpplKBSpreadControl>();
    // The typed pointer is taken before the move, because the shared code below only knows the
    // grid by its base class.
    m_pSupportGrid = made.get();
    grid = std::move(made);
  } else if (id == kSpanGrid) {
    auto made = std::make_unique<CStavKBSpreadControl>();
    m_pSpanGrid = made.get();
    grid = std::move(made);
  } else {
    return OnCreateControl(wParam, lParam);
  }
  // On failure the grid is deleted when this returns, so the member set above has to be cleared or
  // it would dangle. On success ownership leaves through the result.
  if (!grid->SubclassControl(static_cast<UINT>(id), this)) {
    if (id == kSupportGrid) m_pSupportGrid = nullptr;
    if (id == kSpanGrid) m_pSpanGrid = nullptr;
    return 0;
  }
  return reinterpret_cast<LRESULT>(grid.release());
}

void CKnuteOpplKBAlfaView::CreateBarInfo() { m_pBarInfo = std::make_unique<CStavKBInfo>(); }

void CKnuteOpplKBAlfaView::OnInitialUpdate() {
  // The description must exist before the base class runs, because BindControls skips the spans
  // grid when m_pBarInfo is null. CreateBarInfo is virtual, so a derived view can supply its own.
  CreateBarInfo();
  BeamViews::RunKeepingDocumentUnmodified(this, [this] { CZebAlfaFormView::OnInitialUpdate(); });
}

void CKnuteOpplKBAlfaView::BindControls() {
  CBeamModel* model = BeamViews::ModelOf(this);
  if (!model) return;
  m_nodeInfo.Init(model->GetModelRecord());
  if (m_pBarInfo) m_pBarInfo->Init(model->GetModelRecord());
  if (m_pSupportGrid) {
    // The column count also carries the cracking choice: FormatNodeGrid reads it back and treats 6
    // or more as cracking. It must therefore be set before formatting.
    m_pSupportGrid->SetMaxCols(model->HasCrackingChecks() ? 6 : 4);
    m_pSupportGrid->Init(TRUE);
    m_pSupportGrid->SetAllowInsertDelete(FALSE);
    m_pSupportGrid->SetSelectionFollows(TRUE);
    // Binding comes before formatting, which ends by loading the names and redrawing the rows.
    m_formData.BindSpreadInfo(kSupportGrid, &m_nodeInfo, 0);
    FormatNodeGrid();
  }
  if (m_pSpanGrid && m_pBarInfo) {
    m_pSpanGrid->SetMaxCols(4);
    m_pSpanGrid->Init(TRUE);
    m_pSpanGrid->SetAllowInsertDelete(FALSE);
    m_pSpanGrid->SetSelectionFollows(TRUE);
    m_formData.BindSpreadInfo(kSpanGrid, m_pBarInfo.get(), 0);
    FormatGrid();
  }
}

// Uses m_pSupportGrid without a test, so the caller must make sure the grid exists, as
// BindControls does.
void CKnuteOpplKBAlfaView::FormatNodeGrid() {
  CKnuteOpplKBSpreadControl* grid = m_pSupportGrid;
  const BOOL cracking = grid->GetMaxCols() >= 6;
  grid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
  grid->SetRowHeight(0, 12.5);
  BeamViews::SetWidths(grid, static_cast<int>(grid->GetMaxCols()), 6.2, {{0, 4.6}, {2, 13.3}});
  // Column 6 exists only with cracking checks, so its width is set apart from the others.
  if (cracking) grid->SetColumnWidth(6, 7.0);
  grid->SetHeaderTextId(1029, 0, 0);
  BeamViews::SetupColumns(grid, {{1, 1052, 1054, 0}}, SSC_EDIT);
  BeamViews::SetupColumns(grid, {{2, 1040, 1042, 1}, {3, 1096, 1098, 2}, {4, 1100, 1102, 3}}, SSC_COMBOBOX);
  if (cracking) BeamViews::SetupColumns(grid, {{5, 1056, 1058, 4}, {6, 1060, 1062, 5}}, SSC_EDIT);
  // Value 2 is not offered, so a choice's place in the list is not its value. The text id is 1043
  // plus the value, so value 3 shows text 1046.
  const std::pair<int, UINT> types[] = {{0, 1043}, {1, 1044}, {3, 1046}, {4, 1047}, {5, 1048}, {6, 1049}};
  for (const auto& [value, text] : types) grid->AddColumnListItemFromResource(2, value, text);
  grid->ApplyColumnList(2);
  grid->SetColumnFlag1(2);
  grid->SetColumnFlag2(2);
  // Both columns take their names from the same list of columns, which RefreshNodeGrid supplies.
  grid->SetNameColumn(3);
  grid->SetNameColumn(4);
  RefreshNodeGrid();
}

void CKnuteOpplKBAlfaView::FormatGrid() {
  CStavKBSpreadControl* grid = m_pSpanGrid;
  CBeamModel* model = BeamViews::ModelOf(this);
  if (!grid || !model) return;
  grid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
  grid->SetRowHeight(0, 18.75);
  BeamViews::SetWidths(grid, 4, 6.54, {{0, 3.27}, {3, 8.17}, {4, 8.17}});
  grid->SetHeaderTextId(1034, 0, 0);
  BeamViews::SetupColumns(grid, {{1, 1036, 1038, 0}, {2, 1084, 1086, 3}}, SSC_EDIT);
  BeamViews::SetupColumns(grid, {{3, 1080, 1082, 2}, {4, 1068, 1070, 1}}, SSC_COMBOBOX);
  // The model decides which kinds can be chosen, so the list is built here and not fixed like the
  // support types.
  std::vector<std::pair<int, UINT>> kinds;
  model->AddGeometryTypeChoices(kinds, CTGeomVnRec::kColKind);
  for (const auto& [value, text] : kinds) grid->AddColumnListItemFromResource(4, value, text);
  grid->ApplyColumnList(4);
  grid->SetColumnFlag1(4);
  grid->SetColumnFlag2(4);
  grid->SetNameColumn(3);
  RefreshSpanGrid();
}

void CKnuteOpplKBAlfaView::RefreshNodeGrid() {
  CBeamModel* model = BeamViews::ModelOf(this);
  if (!m_pSupportGrid || !model) return;
  CVnRecordList* columns = model->GetModelList(BeamListIds::kColumns);
  // The copy is taken together with the lists given to the grid. If it were left out,
  // OnListsChanged would find a difference at each message and reload every time.
  m_shownColumns = NamesOf(columns);
  m_pSupportGrid->SetNameList(3, columns, CSoylOpplVnElem::kColName);
  m_pSupportGrid->SetNameList(4, columns, CSoylOpplVnElem::kColName);
  m_pSupportGrid->Reload();
}

void CKnuteOpplKBAlfaView::RefreshSpanGrid() {
  CBeamModel* model = BeamViews::ModelOf(this);
  if (!m_pSpanGrid || !model) return;
  CVnRecordList* sections = model->GetModelList(BeamListIds::kGeometries);
  // Kept in step with the name list below, for the comparison in OnListsChanged.
  m_shownSections = NamesOf(sections);
  m_pSpanGrid->SetNameList(3, sections, CTGeomVnRec::kColName);
  m_pSpanGrid->Reload();
}

BOOL CKnuteOpplKBAlfaView::EditSpanLength(int span) {
  // Valid spans run from 0 to the row count less one. With three rows, span 2 is accepted and span
  // 3 gives FALSE before the focus moves.
  if (!m_pSpanGrid || span < 0 || span >= m_pSpanGrid->GetRowCount()) return FALSE;
  // The user types here next: the menus' commands act here too.
  if (!MakeActive(FALSE)) return FALSE;
  m_pSpanGrid->SetFocus();
  // Column 1 holds the length, and grid rows count from 1 below the header row 0, so span 0 is row
  // 1.
  return m_pSpanGrid->GoToCell(1, span + 1);
}

void CKnuteOpplKBAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CZebAlfaFormView::OnUpdate(pSender, lHint, pHint);
  // Only the geometry hint makes the form's controls reread their values, whereas the name lists
  // are renewed at every update.
  if (lHint == kGeometryHint) m_formData.RefreshControls();
  // The names offered follow the column and cross-section lists.
  if (m_pSupportGrid && m_pSupportGrid->IsBound()) RefreshNodeGrid();
  // The IsBound test keeps out updates that arrive before BindControls has bound the grid.
  if (m_pSpanGrid && m_pSpanGrid->IsBound()) RefreshSpanGrid();
}

LRESULT CKnuteOpplKBAlfaView::OnSelectObject(WPARAM wParam, LPARAM) {
  // The record to select comes in wparam; lparam names the sender.
  auto* record = dynamic_cast<CVnRecord*>(reinterpret_cast<CObject*>(wParam));
  // The record's type picks the grid: supports go to one, spans to the other. A null or other
  // record, or a missing grid, ends in 0.
  if (dynamic_cast<CKnuteOpplKBElem*>(record) && m_pSupportGrid) return m_pSupportGrid->SelectRecord(record);
  if (dynamic_cast<CStavVnElem*>(record) && m_pSpanGrid) return m_pSpanGrid->SelectRecord(record);
  return 0;
}

LRESULT CKnuteOpplKBAlfaView::OnListsChanged(WPARAM, LPARAM) {
  // A column or cross-section inserted, deleted or renamed anywhere changes
  // the names the grids offer and show.
  CBeamModel* model = BeamViews::ModelOf(this);
  if (!model) return 0;
  // The names are compared in order, so a changed sequence also counts as a change. A tree message
  // that leaves them alone costs only the comparison, with no redraw.
  if (m_pSupportGrid && m_pSupportGrid->IsBound() &&
      NamesOf(model->GetModelList(BeamListIds::kColumns)) != m_shownColumns)
    RefreshNodeGrid();
  if (m_pSpanGrid && m_pSpanGrid->IsBound() &&
      NamesOf(model->GetModelList(BeamListIds::kGeometries)) != m_shownSections)
    RefreshSpanGrid();
  return 0;
}

LRESULT CKnuteOpplKBAlfaView::OnDataReplaced(WPARAM, LPARAM lParam) {
  // Here the object comes in lparam, unlike in OnSelectObject. It must be null or a live CObject,
  // since the cast reads its type; only a replaced cross-section refreshes the controls.
  if (dynamic_cast<CTGeomVnRec*>(reinterpret_cast<CObject*>(lParam))) m_formData.RefreshControls();
  return 0;
}
