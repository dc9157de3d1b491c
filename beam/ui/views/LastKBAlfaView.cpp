/*
 * Shows one load case in a form: its name field and the grid of its loads, each fed by a
 * description of its own. AttachSource takes the record from the link, and BindRecord points both
 * descriptions at it, binds the controls the first time and formats the grid anew for read-only or
 * editable use. The span column depends on the model's span list, so m_shownSpans and m_nSpanCount
 * remember what the grid was last given. View updates refresh the spans directly, while list
 * messages do so after a comparison.
 */
#include "beam/ui/views/LastKBAlfaView.h"

#include <string>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/BeamViewClasses.h"
#include "beam/statics/loads/EnkLastVnRec.h"
#include "beam/statics/loads/LastKBRec.h"
#include "beam/ui/sketches/HovedLastTegneInfo.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CLastKBAlfaView, CBeamItemView)

BEGIN_MESSAGE_MAP(CLastKBAlfaView, CBeamItemView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_MESSAGE(VNM_SELECTOBJECT, OnSelectObject)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnListsChanged)
END_MESSAGE_MAP()

CLastKBAlfaView::CLastKBAlfaView() : CLastKBAlfaView(kFormId) {}

CLastKBAlfaView::CLastKBAlfaView(UINT nIDTemplate) : CBeamItemView(nIDTemplate, kName) {
  SetHelpId(HelpContexts::kLoadCase);
  SetHelpContext(1882);
  SetHelpSource(std::make_shared<CHovedLastTegneInfo>());
}

CLastKBAlfaView::~CLastKBAlfaView() = default;

void CLastKBAlfaView::OnInitialUpdate() {
  BeamViews::RunKeepingDocumentUnmodified(this, [this] { CBeamItemView::OnInitialUpdate(); });
}

LRESULT CLastKBAlfaView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kLoadGrid) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CSpreadControl>();
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  m_pGrid = grid.get();
  // The new grid passes to the sender of the message; m_pGrid stays a plain, non-owning pointer.
  // When subclassing fails, the unique_ptr deletes the grid and 0 is returned.
  return reinterpret_cast<LRESULT>(grid.release());
}

CVnRecord* CLastKBAlfaView::AsShownRecord(CVnDataSource* source) { return dynamic_cast<CLastKBRec*>(source); }

CVnRecordList* CLastKBAlfaView::GetRecordList() {
  CBeamModel* model = BeamViews::ModelOf(this);
  return model ? model->GetModelList(BeamListIds::kLoadCases) : nullptr;
}

BOOL CLastKBAlfaView::IsNameUnchanged() { return GetRecord() && m_caseInfo.IsNameUnchanged(); }

void CLastKBAlfaView::BindRecord(CVnRecord* record) {
  m_caseInfo.BindLoadCase(record);
  m_loadInfo.SetLoadCase(record);
  // Binding happens once per view; a later record reaches the controls through the two
  // descriptions set just above.
  if (!m_bBound) {
    m_bBound = TRUE;
    m_formData.BindSpreadInfo(kName, &m_caseInfo, 0);
    if (m_pGrid) {
      m_pGrid->SetMaxCols(6);
      m_pGrid->Init(TRUE);
      m_formData.BindSpreadInfo(kLoadGrid, &m_loadInfo, 0);
    }
  }
  // The self-weight case's loads are computed: its link does not allow
  // editing them.
  CVnChangeView* link = BeamViews::SelectedLinkOf(this);
  // The link counts only when it leads to this very record; with no link, or one to another
  // record, the grid is editable.
  const BOOL readOnly =
      link && link->GetSource() == record && !(link->GetFrameFlags() & BeamFrameFlags::kLoadsEditable);
  if (m_pGrid) {
    m_pGrid->SetReadOnly(readOnly);
    m_pGrid->SetAllowInsertDelete(!readOnly);
    FormatGrid();
  }
}

BOOL CLastKBAlfaView::AttachSource(CVnChangeView* pLink) {
  CVnRecord* record = pLink ? AsShownRecord(pLink->GetSource()) : nullptr;
  if (!record) return FALSE;
  m_record.Set(record);
  BindRecord(record);
  return TRUE;
}

// Runs at each BindRecord, after the read-only state is set, because the cell types follow it. The
// grid must exist; BindRecord checks that.
void CLastKBAlfaView::FormatGrid() {
  CSpreadControl* grid = m_pGrid;
  grid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
  grid->SetRowHeight(0, 12.5);
  BeamViews::SetWidths(grid, 6, 6.54, {{0, 3.27}, {2, 9.4}});
  const long choice = grid->IsReadOnly() ? SSC_STATIC : SSC_COMBOBOX;
  BeamViews::SetupColumns(grid, {{1, 1120, 1122, 1}, {2, 1124, 1126, 0}}, choice);
  // The description's columns are not in display order: grid column 4 shows its column 4, but grid
  // column 5 shows its column 3.
  BeamViews::SetupColumns(grid,
                          {{3, 1132, 1134, 2}, {4, 1136, 1138, 4}, {5, 1144, 1146, 3}, {6, 1148, 1150, 5}},
                          grid->IsReadOnly() ? SSC_STATIC : SSC_EDIT);
  // Built afresh at each formatting: types 0 to 3 take four consecutive text resources from
  // kTypeTextBase.
  grid->ClearColumnList(2);
  for (int type = 0; type <= 3; ++type)
    grid->AddColumnListItemFromResource(2, type, CEnkLastVnRec::kTypeTextBase + static_cast<UINT>(type));
  grid->ApplyColumnList(2);
  grid->SetColumnFlag1(2);
  grid->SetColumnFlag2(2);
  // No list has -1 spans, so RefreshSpanList is bound to rebuild the column's list.
  m_nSpanCount = -1;
  RefreshSpanList();
}

std::vector<const CVnRecord*> CLastKBAlfaView::CurrentSpans() {
  std::vector<const CVnRecord*> records;
  CBeamModel* model = BeamViews::ModelOf(this);
  CVnRecordList* spans = model ? model->GetModelList(BeamListIds::kSpans) : nullptr;
  for (int i = 0; spans && i < spans->GetRecordCount(); ++i) records.push_back(spans->GetRecordAt(i));
  return records;
}

void CLastKBAlfaView::RefreshSpanList() {
  CBeamModel* model = BeamViews::ModelOf(this);
  if (!m_pGrid || !model) return;
  m_shownSpans = CurrentSpans();
  const int count = static_cast<int>(m_shownSpans.size());
  // With three spans the list reads 1, 2, 3, tab-separated. The items depend on the count alone,
  // so a mere reordering skips this part and needs just the Reload below.
  if (count != m_nSpanCount) {
    // The spans by their numbers; a typed number is taken as well.
    m_nSpanCount = count;
    std::string list;
    for (int i = 1; i <= count; ++i) list += (i > 1 ? "\t" : "") + std::to_string(i);
    const long col = m_pGrid->GetCol(), row = m_pGrid->GetRow();
    m_pGrid->SetCol(1);
    m_pGrid->SetRow(-1);
    m_pGrid->SetList(list);
    m_pGrid->SetListEditable(TRUE);
    m_pGrid->SetCol(col);
    m_pGrid->SetRow(row);
  }
  m_pGrid->Reload();
}

void CLastKBAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CBeamItemView::OnUpdate(pSender, lHint, pHint);
  if (m_pGrid && m_pGrid->IsBound()) RefreshSpanList();
}

// The base handles the message first. The spans are then compared by record pointer and order, so
// swapping two of them counts as a change though their number is the same.
LRESULT CLastKBAlfaView::OnListsChanged(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = OnTreeItemChanged(wParam, lParam);
  // A load names its span by the span's number: a span cut, deleted or
  // inserted anywhere renumbers the spans after it.
  if (m_pGrid && m_pGrid->IsBound() && CurrentSpans() != m_shownSpans) RefreshSpanList();
  return result;
}

LRESULT CLastKBAlfaView::OnSelectObject(WPARAM wParam, LPARAM) {
  // The record to select comes in wparam; lparam names the sender.
  auto* load = dynamic_cast<CEnkLastVnRec*>(reinterpret_cast<CObject*>(wParam));
  return load && m_pGrid ? m_pGrid->SelectRecord(load) : 0;
}
