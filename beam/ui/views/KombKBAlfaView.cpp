/*
 * Edits one load combination: its name, its calculation type and a grid with a row per load case
 * used. AttachSource accepts the record and hands it to BindRecord, which points both descriptions
 * at it and, the first time only, fills the type list and binds and formats the controls. The load
 * case names offered in the grid are kept in m_shownNames, so that tree messages reload it only
 * after a real change.
 */
#include "beam/ui/views/KombKBAlfaView.h"

#include <string>
#include <vector>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombVnRec.h"
#include "beam/statics/loads/LastVnRec.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "beam/ui/views/KombKBSpreadControl.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnChangeView.h"
#include "framework/ui/HelpContexts.h"
#include "framework/ui/TegneInfo.h"
#include "framework/ui/controls/ListComboBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/SpreadDispatch.h"

IMPLEMENT_DYNCREATE(CKombKBAlfaView, CBeamItemView)

BEGIN_MESSAGE_MAP(CKombKBAlfaView, CBeamItemView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrid)
ON_CONTROL(CBN_SELCHANGE, CKombKBAlfaView::kCalcType, OnCalcTypeChanged)
ON_MESSAGE(VNM_TREEITEMCHANGED, OnListsChanged)
END_MESSAGE_MAP()

CKombKBAlfaView::CKombKBAlfaView() : CKombKBAlfaView(kFormId) {}

// Lets a derived view use another form template with the same controls and help.
CKombKBAlfaView::CKombKBAlfaView(UINT nIDTemplate) : CBeamItemView(nIDTemplate, kName) {
  SetHelpId(HelpContexts::kCombination);
  SetHelpContext(1884);
  SetHelpSource(std::make_shared<CTegneInfo>());
}

CKombKBAlfaView::~CKombKBAlfaView() = default;

void CKombKBAlfaView::CreateCombinationInfo() { m_pCombInfo = std::make_unique<CKombKBInfo>(); }

void CKombKBAlfaView::OnInitialUpdate() {
  // Made before the base class runs, so that a record bound during the initial update finds it.
  // Being virtual, it lets a derived view use its own description.
  CreateCombinationInfo();
  BeamViews::RunKeepingDocumentUnmodified(this, [this] { CBeamItemView::OnInitialUpdate(); });
}

LRESULT CKombKBAlfaView::OnCreateGrid(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kRowGrid) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CKombKBSpreadControl>();
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  // Set only after subclassing has succeeded, so a non-null m_pGrid is a usable control. The form
  // receives ownership through the result.
  m_pGrid = grid.get();
  return reinterpret_cast<LRESULT>(grid.release());
}

// Gives null for a source of another type, which makes AttachSource refuse it.
CVnRecord* CKombKBAlfaView::AsShownRecord(CVnDataSource* source) { return dynamic_cast<CKombVnRec*>(source); }

CVnRecordList* CKombKBAlfaView::GetRecordList() {
  CBeamModel* model = BeamViews::ModelOf(this);
  return model ? model->GetModelList(BeamListIds::kCombinations) : nullptr;
}

BOOL CKombKBAlfaView::IsNameUnchanged() {
  return GetRecord() && m_pCombInfo && m_pCombInfo->IsNameUnchanged();
}

void CKombKBAlfaView::FillCalcTypes(BOOL cracking) {
  auto* combo = dynamic_cast<CListComboBox*>(m_formData.FindControl(kCalcType));
  if (!combo) return;
  // Emptied first, so that filling again does not double the entries.
  combo->ClearItems();
  combo->AddItemFromResource(ToInt(CombinationKind::kUltimate), 1170);
  // With cracking checks the serviceability entry has another text, because cracking only and
  // deflection only are then offered as separate types below.
  combo->AddItemFromResource(ToInt(CombinationKind::kServiceability), cracking ? 1171 : 1174);
  combo->AddItemFromResource(ToInt(CombinationKind::kNotCalculated), 1169);
  if (cracking) {
    combo->AddItemFromResource(ToInt(CombinationKind::kCrackingOnly), 1172);
    combo->AddItemFromResource(ToInt(CombinationKind::kDeflectionOnly), 1173);
  }
  combo->SetOptionBit8(TRUE);
  combo->FillList();
}

void CKombKBAlfaView::BindRecord(CVnRecord* record) {
  // Covers a record that arrives before OnInitialUpdate has made the description.
  if (!m_pCombInfo) CreateCombinationInfo();
  m_pCombInfo->BindCombination(record);
  // The grid stays bound to m_rowInfo for the life of the view. Changing the combination inside
  // it, followed by the reload at the end, is what brings up the new rows.
  m_rowInfo.SetCombination(dynamic_cast<CVnDocument*>(GetDocument()), record, FALSE);
  CBeamModel* model = BeamViews::ModelOf(this);
  const BOOL cracking = model && model->HasCrackingChecks();
  // Runs for the first record only, so the type choices and the number of columns stay as the
  // cracking setting was then.
  if (!m_bBound) {
    m_bBound = TRUE;
    FillCalcTypes(cracking);
    m_formData.BindSpreadInfo(kName, m_pCombInfo.get(), 1);
    m_formData.BindSpreadInfo(kCalcType, m_pCombInfo.get(), 0);
    if (m_pGrid) {
      // FormatGrid takes the column count from the grid, so it must be set before that call.
      m_pGrid->SetMaxCols(cracking ? 7 : 5);
      m_pGrid->Init(TRUE);
      m_formData.BindSpreadInfo(kRowGrid, &m_rowInfo, 0);
      FormatGrid();
    }
  }
  // Done for each record, as the reload in it also redraws the rows of the new combination.
  if (m_pGrid) RefreshLoadCaseNames();
}

BOOL CKombKBAlfaView::AttachSource(CVnChangeView* pLink) {
  CVnRecord* record = pLink ? AsShownRecord(pLink->GetSource()) : nullptr;
  // A refused source leaves the current record and its controls as they are.
  if (!record) return FALSE;
  m_record.Set(record);
  BindRecord(record);
  return TRUE;
}

void CKombKBAlfaView::FormatGrid() {
  CKombKBSpreadControl* grid = m_pGrid;
  const int columns = static_cast<int>(grid->GetMaxCols());
  grid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
  grid->SetRowHeight(0, 21.0);
  BeamViews::SetWidths(grid, columns, 6.54, {{0, 3.27}, {1, 19.62}, {2, 11.44}});
  // "Max gamma" and "Min gamma" fit on one header line.
  grid->SetColumnWidth(3, 9.0);
  grid->SetColumnWidth(4, 9.0);
  BeamViews::SetupColumns(
      grid,
      {{1, 1192, 1194, 0}, {2, 1196, 1198, 2}, {3, 1200, 1202, 1}, {4, 1204, 1206, 3}, {5, 1208, 1210, 4}},
      SSC_COMBOBOX);
  // Columns 6 and 7 exist only when BindRecord found cracking checks. They are plain edit cells,
  // while the first five are combo boxes.
  if (columns >= 7) BeamViews::SetupColumns(grid, {{6, 1012, 1014, 5}, {7, 1016, 1018, 6}}, SSC_EDIT);
  // The text ids follow the criterion, so 0, 1 and 2 show texts 5152, 5153 and 5154.
  for (int criterion = 0; criterion <= 2; ++criterion)
    grid->AddColumnListItemFromResource(2, criterion, 5152 + static_cast<UINT>(criterion));
  grid->ApplyColumnList(2);
  grid->SetColumnFlag1(2);
  grid->SetColumnFlag2(2);
  grid->SetFactorList(3, {0, 0.9, 1, 1.2, 1.35, 1.5});
  grid->SetFactorList(4, {0, 0.9, 1, 1.2, 1.35, 1.5});
  grid->SetFactorList(5, {0.4, 0.5, 0.6, 0.7, 0.9, 1});
  // Column 1 shows load cases by name; its list is loaded afterwards by RefreshLoadCaseNames.
  grid->SetNameColumn(1);
}

std::vector<std::string> CKombKBAlfaView::LoadCaseNames() {
  CBeamModel* model = BeamViews::ModelOf(this);
  CVnRecordList* cases = model ? model->GetModelList(BeamListIds::kLoadCases) : nullptr;
  std::vector<std::string> names;
  // Without a model or list the result is empty, so the comparison in OnListsChanged still works.
  const int count = cases ? cases->GetRecordCount() : 0;
  for (int i = 0; i < count; ++i) names.push_back(cases->GetRecordAt(i)->GetString(CLastVnRec::kColName));
  return names;
}

void CKombKBAlfaView::RefreshLoadCaseNames() {
  // Remembers what the grid is about to offer, for OnListsChanged to compare with. The method uses
  // m_pGrid untested, so callers check it first.
  m_shownNames = LoadCaseNames();
  CBeamModel* model = BeamViews::ModelOf(this);
  m_pGrid->SetNameList(1, model ? model->GetModelList(BeamListIds::kLoadCases) : nullptr,
                       CLastVnRec::kColName);
  m_pGrid->Reload();
}

LRESULT CKombKBAlfaView::OnListsChanged(WPARAM wParam, LPARAM lParam) {
  // The base class handles the selection first, and its result is returned whether or not the
  // names are reloaded.
  const LRESULT result = OnTreeItemChanged(wParam, lParam);
  // A load case inserted, deleted or renamed anywhere changes the names the
  // rows offer and show.
  if (m_pGrid && m_pGrid->IsBound() && LoadCaseNames() != m_shownNames) RefreshLoadCaseNames();
  return result;
}

void CKombKBAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CBeamItemView::OnUpdate(pSender, lHint, pHint);
  // Reloads without comparing names, since an update can also concern the values in the rows.
  if (m_pGrid && m_pGrid->IsBound()) RefreshLoadCaseNames();
}

void CKombKBAlfaView::OnCalcTypeChanged() {
  // The long-term share and the cracking coefficient follow the type.
  if (m_pGrid) m_pGrid->Reload();
}
