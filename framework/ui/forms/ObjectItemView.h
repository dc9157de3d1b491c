#pragma once
// The data group of one record of a list. Navigation: previous and next
// show the neighbouring records of the list in the document window at this
// view's view index; new appends a record and shows it; delete deletes the
// record (one undo step "Slett"); overview is always enabled and left to
// the derived views (they show the list); edit is never enabled. All are
// disabled when the view's grid description has no record or no columns.

#include "framework/ui/forms/ListOrItemView.h"

class CVnRecord;
class CVnRecordList;

class CObjectItemView : public CListOrItemView {
  DECLARE_DYNAMIC(CObjectItemView)

 public:
  explicit CObjectItemView(UINT nIDTemplate, BOOL bGridOption = FALSE);
  ~CObjectItemView() override;

  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  void OnNavPrevious() override;
  void OnNavNew() override;
  void OnNavDelete() override;
  void OnNavNext() override;

 protected:
  // The record of the view's grid description (when it has columns), its
  // list and its index there; FALSE when there is no such record.
  BOOL GetNavigationRecord(CVnRecord*& record, CVnRecordList*& list, int& index);
  // The document window shows the record at this view's view index.
  void ShowRecord(CVnRecord* record);
};
