/*
 * Adds a grid of lateral-buckling factors to the view of one load combination. The grid control is
 * made when the form asks for it, set up and bound at the first BindRecord, and only pointed at
 * another combination after that. Its visibility is worked out anew from the record's kind after
 * each step that may change the record or its type.
 */
#include "programs/VNKALB/views/KombKalbrAlfaView.h"

#include <memory>

#include "beam/statics/combinations/KombVnRec.h"
#include "beam/ui/views/BeamViewSupport.h"
#include "framework/data/VnMessages.h"
#include "framework/data/VnRecord.h"
#include "framework/ui/SpreadControl.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/SpreadDispatch.h"
#include "programs/VNKALB/KalbroStrings.h"

IMPLEMENT_DYNCREATE(CKombKalbrAlfaView, CKombKBAlfaView)

BEGIN_MESSAGE_MAP(CKombKalbrAlfaView, CKombKBAlfaView)
ON_MESSAGE(VNM_CREATECONTROL, OnCreateGrids)
ON_CONTROL(CBN_SELCHANGE, CKombKBAlfaView::kCalcType, OnTypeChanged)
END_MESSAGE_MAP()

namespace {

constexpr int kIdsLengthRatio = 3136;  // "Forhold Leff/L (NS3470 tab. 19)"
constexpr int kIdsLoadHeight = 3140;   // "Avstand fra skjærsenter ..."
constexpr UINT kIdsLengthRatioHeader = 3138;
constexpr UINT kIdsLoadHeightHeader = 3142;

}  // namespace

CKombKalbrAlfaView::CKombKalbrAlfaView() : CKombKBAlfaView(kFormId) {}

CKombKalbrAlfaView::~CKombKalbrAlfaView() = default;

// Takes only the buckling grid and leaves other ids to the base. If subclassing fails, the
// unique_ptr deletes the control and 0 is returned. On success ownership leaves with the returned
// pointer, and m_pBucklingGrid merely refers to the control.
LRESULT CKombKalbrAlfaView::OnCreateGrids(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) != kBucklingGrid) return OnCreateGrid(wParam, lParam);
  auto grid = std::make_unique<CSpreadControl>();
  if (!grid->SubclassControl(static_cast<UINT>(wParam), this)) return 0;
  m_pBucklingGrid = grid.get();
  return reinterpret_cast<LRESULT>(grid.release());
}

void CKombKalbrAlfaView::BindRecord(CVnRecord* record) {
  CKombKBAlfaView::BindRecord(record);
  // Layout and binding are done once per view; a second pass would bind the same control again.
  // Later records only change the combination in m_bucklingInfo.
  if (!m_bBucklingBound) {
    m_bBucklingBound = TRUE;
    m_bucklingInfo.Init(BeamViews::RootOf(this));
    m_bucklingInfo.SetCombination(record);
    if (m_pBucklingGrid) {
      m_pBucklingGrid->SetMaxCols(2);
      m_pBucklingGrid->Init(TRUE);
      m_pBucklingGrid->SetAllowInsertDelete(FALSE);
      // The columns are bound before the grid takes its rows (and with them
      // the columns' value types).
      CSpreadControl* grid = m_pBucklingGrid;
      grid->SetupGrid(nullptr, 8.0f, RGB(0, 0, 0), FALSE, FALSE, FALSE, FALSE);
      grid->SetRowHeight(0, 12.5);
      BeamViews::SetWidths(grid, 2, 6.54, {{0, 3.27}});
      grid->SetHeaderTextId(KalbroStrings::kSpan, 0, 0);
      // Grid columns count from 1 and info columns from 0: grid column 1 shows info column 0, and
      // column 2 shows column 1. Column 0 holds the row headers.
      BeamViews::SetupColumns(
          grid,
          {{1, kIdsLengthRatio, kIdsLengthRatioHeader, 0}, {2, kIdsLoadHeight, kIdsLoadHeightHeader, 1}},
          SSC_EDIT);
      m_formData.BindSpreadInfo(kBucklingGrid, &m_bucklingInfo, 0);
    }
  } else {
    m_bucklingInfo.SetCombination(record);
  }
  if (m_pBucklingGrid && m_pBucklingGrid->IsBound()) m_pBucklingGrid->Reload();
  ShowBucklingGrid();
}

BOOL CKombKalbrAlfaView::AttachSource(CVnChangeView* pLink) {
  const BOOL attached = CKombKBAlfaView::AttachSource(pLink);
  ShowBucklingGrid();
  return attached;
}

void CKombKalbrAlfaView::ShowBucklingGrid() {
  // Without a record the kind is not asked for, and both the grid and its label are hidden.
  CVnRecord* combination = GetRecord();
  const BOOL ultimate = combination && CKombVnRec::KindOfRecord(combination) == CombinationKind::kUltimate;
  for (int id : {kBucklingGrid, kBucklingLabel})
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(ultimate ? SW_SHOW : SW_HIDE);
}

void CKombKalbrAlfaView::OnTypeChanged() {
  // The base handler runs first because ShowBucklingGrid reads the type from the record, not from
  // the combo box.
  OnCalcTypeChanged();
  ShowBucklingGrid();
}

void CKombKalbrAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
  CKombKBAlfaView::OnUpdate(pSender, lHint, pHint);
  if (m_pBucklingGrid && m_pBucklingGrid->IsBound()) m_pBucklingGrid->Reload();
  ShowBucklingGrid();
}
