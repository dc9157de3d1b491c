/*
 * Drives a grid of records from the navigation bar. The grid's active row is the only position
 * used and is taken as the index in the list, so both must have the same order. Previous and next
 * send arrow keys to the grid, while edit and new hand a record to the pane frame. The commands
 * repeat the tests of OnUpdateNavigate before they act.
 */
#include "framework/ui/forms/ObjectListView.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/SpreadControl.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/gui/CmdUI.h"

IMPLEMENT_DYNAMIC(CObjectListView, CListOrItemView)

namespace {

// Change flags of the appended record.
constexpr DWORD kNewFlags = VNCF_FORM_ROWS;
// A key-down's data: repeat count 1, an extended key.
constexpr LPARAM kKeyData = 1 | (1 << 24);

}  // namespace

CObjectListView::CObjectListView(UINT nIDTemplate, BOOL bGridOption)
    : CListOrItemView(nIDTemplate, bGridOption) {}

CObjectListView::~CObjectListView() = default;

CWnd* CObjectListView::GetGridControl() { return GetDlgItem(kGridId); }

CVnRecordList* CObjectListView::GetNavigationList() {
  CVnSpreadInfo* info = GetSpreadInfo();
  if (!info || info->GetColumnCount() == 0) return nullptr;
  return dynamic_cast<CVnRecordList*>(info->GetSource());
}

// A child that is not a CSpreadControl also gives -1, which disables all the commands.
int CObjectListView::GetActiveRow() {
  auto* grid = dynamic_cast<CSpreadControl*>(GetGridControl());
  return grid ? grid->GetActiveRowIndex() : -1;
}

// The message is sent, not posted, so the grid has dealt with the key before this returns. No
// key-up follows.
void CObjectListView::SendKeyToGrid(UINT vk) {
  if (CWnd* grid = GetGridControl()) grid->SendMessage(WM_KEYDOWN, vk, kKeyData);
}

void CObjectListView::ShowRecord(CVnRecord* record) {
  if (CVnPaneFrame* frame = CVnPaneFrame::FindFor(this)) frame->ShowSource(record, GetViewIndex());
}

void CObjectListView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  CVnRecordList* list = GetNavigationList();
  const int row = GetActiveRow();
  BOOL enable = FALSE;
  // The row may lie past the last record. With 5 records, row 5 has previous, and new if the list
  // agrees, but not edit, delete or next. Next stops at row 4, so the button does not lead to row
  // 5.
  if (list && row >= 0) {
    const int count = list->GetRecordCount();
    switch (pCmdUI->m_nID) {
      case kNavPrevious:
        enable = row > 0;
        break;
      case kNavNew:
        enable = list->CanAddRecord(row);
        break;
      case kNavEdit:
        enable = row < count;
        break;
      case kNavDelete:
        enable = row < count && list->CanDeleteIndex(row);
        break;
      case kNavNext:
        enable = row < count - 1;
        break;
      default:
        break;
    }
  }
  pCmdUI->Enable(enable);
}

void CObjectListView::OnNavPrevious() {
  if (GetNavigationList() && GetActiveRow() > 0) SendKeyToGrid(VK_UP);
}

void CObjectListView::OnNavNext() {
  CVnRecordList* list = GetNavigationList();
  const int row = GetActiveRow();
  if (list && row >= 0 && row < list->GetRecordCount() - 1) SendKeyToGrid(VK_DOWN);
}

void CObjectListView::OnNavEdit() {
  CVnRecordList* list = GetNavigationList();
  const int row = GetActiveRow();
  if (list && row >= 0 && row < list->GetRecordCount()) ShowRecord(list->GetRecordAt(row));
}

void CObjectListView::OnNavNew() {
  CVnRecordList* list = GetNavigationList();
  const int row = GetActiveRow();
  if (!list || row < 0 || !list->CanAddRecord(row)) return;
  list->NewRecordCommand(kNewFlags, this);
  // The count is read after the command, so that it includes an appended record: when 4 records
  // become 5, index 4 is shown.
  const int count = list->GetRecordCount();
  if (count > 0) ShowRecord(list->GetRecordAt(count - 1));
}

void CObjectListView::OnNavDelete() {
  CVnRecordList* list = GetNavigationList();
  const int row = GetActiveRow();
  // The row is checked against the count before CanDeleteIndex, so the list is not asked about a
  // row without a record.
  if (!list || row < 0 || row >= list->GetRecordCount() || !list->CanDeleteIndex(row)) return;
  list->DeleteRecordCommand(row, CSpreadControl::kRowFlags, GetGridControl());
}
