/*
 * Edits the reliability class and the load cases' categories and dominant flags, then generates
 * combinations from them. The window is given its grid by OnCreateGridControl, and InitDialogData
 * opens the undo step, binds both sources and lets FormatGrid shape the grid. OnOK writes the grid
 * cells, commits the controls, reads the two boxes and only then generates. The undo step stays
 * open through all of this, so stored values and generated combinations belong to the same step.
 */
#include "beam/ui/dialogs/KombGenererDial.h"

#include <memory>

#include "beam/statics/BeamListIds.h"
#include "beam/statics/BeamModel.h"
#include "beam/statics/combinations/KombinasjonerKBList.h"
#include "beam/statics/loads/LoadCategories.h"
#include "framework/data/FrameworkStrings.h"
#include "framework/data/KjoringRecord.h"
#include "framework/data/VnMessages.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/Button.h"

IMPLEMENT_DYNAMIC(CKombGenererDial, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CKombGenererDial, CBjelkeDialog)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGridControl)
END_MESSAGE_MAP()

namespace {

// Column ids of the grid's columns (their strings are the long texts) and
// the header texts.
constexpr int kNameHelp = 1108;
constexpr int kCategoryHelp = 2548;
constexpr int kDominantHelp = 2564;
constexpr UINT kIdsNameHeader = 1110;
constexpr UINT kIdsCategoryHeader = 2550;
constexpr UINT kIdsDominantHeader = 2566;
constexpr int kCategoryCount = 13;
// Cell types of the grid.
constexpr long kStaticText = 5;
constexpr long kComboBox = 8;

}  // namespace

CKombGenererDial::CKombGenererDial(CWnd* pParentWnd) : CBjelkeDialog(kDialogId, FALSE, pParentWnd) {}

CKombGenererDial::~CKombGenererDial() = default;

LRESULT CKombGenererDial::OnCreateGridControl(WPARAM wParam, LPARAM lParam) {
  // Any other control is left to the base class.
  if (static_cast<int>(wParam) != kGrid) return OnCreateControl(wParam, lParam);
  auto grid = std::make_unique<CSpreadControl>();
  // If the grid cannot be attached, the unique_ptr deletes it and m_pGrid stays null, which the
  // other methods test for.
  if (!grid->SubclassControl(kGrid, this)) return 0;
  // Only a plain pointer is kept. Ownership leaves this method with the released pointer that is
  // returned.
  m_pGrid = grid.get();
  return reinterpret_cast<LRESULT>(grid.release());
}

void CKombGenererDial::InitDialogData() {
  CKjoringRecord* root = GetRootRecord();
  if (!root) return;
  OpenUndoStep();
  m_reliability.Init(root);
  m_formData.BindSpreadInfo(kReliabilityClass, &m_reliability, 0);
  m_cases.Init(root);
  if (m_pGrid) {
    m_pGrid->SetMaxCols(3);
    m_pGrid->Init(TRUE);
    m_pGrid->SetAllowInsertDelete(FALSE);
    // Grid columns count from 1, since 0 is the row header, while the columns of m_cases count
    // from 0: grid column 3 shows source column 2.
    m_pGrid->SetColumnBinding(1, kNameHelp, 0);
    m_pGrid->SetColumnBinding(2, kCategoryHelp, 1);
    m_pGrid->SetColumnBinding(3, kDominantHelp, 2);
    m_formData.BindSpreadInfo(kGrid, &m_cases, 0);
    FormatGrid();
  }
}

void CKombGenererDial::FormatGrid() {
  // The active cell is noted before the setup and the reload and restored after them. Positions of
  // 0 or less are headers or no cell and are not restored.
  const long activeCol = m_pGrid->GetActiveCol();
  const long activeRow = m_pGrid->GetActiveRow();
  m_pGrid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
  const double widths[] = {4.27, 12.54, 16.54, 8.54};
  for (int col = 0; col <= 3; ++col) m_pGrid->SetColumnWidth(col, widths[col]);
  // All three columns start as static text, then 2 and 3 are turned into lists. The name in column
  // 1 thus stays for reading only.
  for (int col = 1; col <= 3; ++col) m_pGrid->SetColumnCellType(kStaticText, col, TRUE);
  m_pGrid->SetColumnCellType(kComboBox, 2, TRUE);
  // The item value is the category number itself, so the 13 texts must lie in category order from
  // kCategoryTextBase: category 4 takes the text at base plus 4.
  for (int n = 0; n < kCategoryCount; ++n)
    m_pGrid->AddColumnListItemFromResource(2, n, kCategoryTextBase + static_cast<UINT>(n));
  m_pGrid->ApplyColumnList(2);
  m_pGrid->SetColumnCellType(kComboBox, 3, TRUE);
  // The values 0 and 1 are those of the dominant flag, so No must stay on 0 and Yes on 1.
  m_pGrid->AddColumnListItemFromResource(3, 0, FrameworkStrings::kNo);
  m_pGrid->AddColumnListItemFromResource(3, 1, FrameworkStrings::kYes);
  m_pGrid->ApplyColumnList(3);
  m_pGrid->SetColumnFlag1(2);
  m_pGrid->SetColumnFlag2(2);
  m_pGrid->SetColumnFlag1(3);
  m_pGrid->SetColumnFlag2(3);
  m_pGrid->SetRowHeight(0, 12.5);
  m_pGrid->SetHeaderTextId(kIdsNameHeader, 1, 0);
  m_pGrid->SetHeaderTextId(kIdsCategoryHeader, 2, 0);
  m_pGrid->SetHeaderTextId(kIdsDominantHeader, 3, 0);
  // The row count through the control's row-count property.
  CVnDataSource* cases = m_cases.GetSource();
  // Without a load-case list the grid gets no rows.
  m_pGrid->SetMaxRows(cases ? cases->GetRecordCount() : 0);
  m_pGrid->Reload();
  if (activeCol > 0 && activeRow > 0)
    m_pGrid->GoToCell(static_cast<int>(activeCol), static_cast<int>(activeRow));
}

void CKombGenererDial::OnOK() {
  CVnDataSource* cases = m_cases.GetSource();
  const int count = cases ? cases->GetRecordCount() : 0;
  if (m_pGrid) {
    // Each cell is made the active one, whose text the grid stores.
    for (int row = 1; row <= count; ++row) {
      // Column 1 is left out because the name is not edited here.
      for (int col = 2; col <= 3; ++col) {
        m_pGrid->GoToCell(col, row);
        m_pGrid->WriteCell(col, row);
      }
    }
  }
  // A refused value ends the OK here, before the boxes are read or a combination is generated.
  if (!m_formData.CommitControls(TRUE)) return;
  auto* uls = dynamic_cast<CButton*>(GetDlgItem(kMakeUls));
  auto* sls = dynamic_cast<CButton*>(GetDlgItem(kMakeSls));
  // Only the ticked state, 1, counts. A missing box or any other state means no generation.
  m_bMakeUls = uls && uls->GetCheck() == 1;
  m_bMakeSls = sls && sls->GetCheck() == 1;
  CBjelkeDialog::OnOK();
  CBeamModel* model = AsBeamModel(GetRootRecord());
  auto* combinations =
      model ? dynamic_cast<CKombinasjonerKBList*>(model->GetModelList(BeamListIds::kCombinations)) : nullptr;
  // Generation comes after the commit because it needs the stored class, categories and flags, and
  // before CloseUndoStep so that undo takes back its records too.
  if (combinations && m_bMakeUls) combinations->GenerateUlsCombinations();
  if (combinations && m_bMakeSls) combinations->GenerateSlsCombinations();
  CloseUndoStep(TRUE);
}
