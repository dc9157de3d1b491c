/*
 * Steps through, adds to and deletes from the list that owns the record bound to the view. Both
 * the enabling and the commands start from GetNavigationRecord, which works out record, list and
 * index afresh at each call, so no position is kept between commands. The commands repeat the
 * tests of the enabling and do nothing when these fail. A record to be shown goes to the pane
 * frame, which is told this view's index.
 */
#include "framework/ui/forms/ObjectItemView.h"

#include "framework/data/VnChangeFlags.h"
#include "framework/data/VnRecord.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/binding/VnSpreadInfo.h"
#include "framework/ui/VnPaneFrame.h"
#include "platform/gui/CmdUI.h"

IMPLEMENT_DYNAMIC(CObjectItemView, CListOrItemView)

namespace {

// Change flags of the appended and of the deleted record.
constexpr DWORD kItemFlags = VNCF_FORM_ROWS;

}  // namespace

CObjectItemView::CObjectItemView(UINT nIDTemplate, BOOL bGridOption)
    : CListOrItemView(nIDTemplate, bGridOption) {}

CObjectItemView::~CObjectItemView() = default;

// The three outputs are set even when the answer is FALSE: a record without an owner list leaves
// record set, list null and index -1. Callers must therefore go by the return value.
BOOL CObjectItemView::GetNavigationRecord(CVnRecord*& record, CVnRecordList*& list, int& index) {
  CVnSpreadInfo* info = GetSpreadInfo();
  record = info && info->GetColumnCount() > 0 ? dynamic_cast<CVnRecord*>(info->GetSource()) : nullptr;
  list = record ? record->GetOwnerList() : nullptr;
  index = list ? record->GetIndex() : -1;
  return list && index >= 0;
}

void CObjectItemView::ShowRecord(CVnRecord* record) {
  if (CVnPaneFrame* frame = CVnPaneFrame::FindFor(this)) frame->ShowSource(record, GetViewIndex());
}

void CObjectItemView::OnUpdateNavigate(CCmdUI* pCmdUI) {
  CVnRecord* record = nullptr;
  CVnRecordList* list = nullptr;
  int index = -1;
  BOOL enable = FALSE;
  if (GetNavigationRecord(record, list, index)) {
    const int count = list->GetRecordCount();
    switch (pCmdUI->m_nID) {
      case kNavPrevious:
        enable = index > 0;
        break;
      case kNavOverview:
        enable = TRUE;
        break;
      case kNavNew:
        enable = list->CanAddRecord(index);
        break;
      case kNavDelete:
        enable = index < count && list->CanDeleteIndex(index);
        break;
      case kNavNext:
        // With 5 records the last index is 4, so next is enabled for 0 to 3.
        enable = index < count - 1;
        break;
      default:
        break;
    }
  }
  pCmdUI->Enable(enable);
}

void CObjectItemView::OnNavPrevious() {
  CVnRecord* record = nullptr;
  CVnRecordList* list = nullptr;
  int index = -1;
  if (GetNavigationRecord(record, list, index) && index > 0) ShowRecord(list->GetRecordAt(index - 1));
}

void CObjectItemView::OnNavNext() {
  CVnRecord* record = nullptr;
  CVnRecordList* list = nullptr;
  int index = -1;
  if (GetNavigationRecord(record, list, index) && index < list->GetRecordCount() - 1)
    ShowRecord(list->GetRecordAt(index + 1));
}

void CObjectItemView::OnNavNew() {
  CVnRecord* record = nullptr;
  CVnRecordList* list = nullptr;
  int index = -1;
  if (!GetNavigationRecord(record, list, index) || !list->CanAddRecord(index)) return;
  TakeFocus();
  POSITION position = list->NewRecordCommand(kItemFlags, nullptr);
  // A null position means that no record was made, and the view stays on the present one.
  if (CVnRecord* made = position ? list->GetAt(position) : nullptr) ShowRecord(made);
}

void CObjectItemView::OnNavDelete() {
  CVnRecord* record = nullptr;
  CVnRecordList* list = nullptr;
  int index = -1;
  // The tests come before TakeFocus, so a refused delete leaves the focus alone.
  if (!GetNavigationRecord(record, list, index) || !list->CanDeleteIndex(index)) return;
  TakeFocus();
  list->DeleteRecordCommand(index, kItemFlags, nullptr);
}
