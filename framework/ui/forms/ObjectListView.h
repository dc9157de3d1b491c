#pragma once
// The data group of a list: every record in the grid 23235, one row each.
// Navigation: previous and next move the grid's active row; edit shows the
// active row's record in the document window at this view's view index;
// new appends a record and shows it; delete deletes the active row's record
// (one undo step "Slett"). A command that cannot act is disabled: at the
// first row previous, at the last record next, on the input row edit and
// delete, new and delete where the list refuses them; all of them when the
// view's grid description has no list or no columns.

#include "framework/ui/forms/ListOrItemView.h"

class CSpreadControl;
class CVnRecord;
class CVnRecordList;

class CObjectListView : public CListOrItemView {
  DECLARE_DYNAMIC(CObjectListView)

 public:
  static constexpr int kGridId = 23235;

  explicit CObjectListView(UINT nIDTemplate, BOOL bGridOption = FALSE);
  ~CObjectListView() override;

  // The grid of the list (the child 23235).
  virtual CWnd* GetGridControl();

  void OnUpdateNavigate(CCmdUI* pCmdUI) override;
  void OnNavPrevious() override;
  void OnNavNew() override;
  void OnNavEdit() override;
  void OnNavDelete() override;
  void OnNavNext() override;

 protected:
  // The list of the view's grid description, when it has columns.
  CVnRecordList* GetNavigationList();
  // The grid's active row (0-based), -1 without a grid.
  int GetActiveRow();
  // The grid gets a key-down of the key, as from the keyboard.
  void SendKeyToGrid(UINT vk);
  // The document window shows the record at this view's view index.
  void ShowRecord(CVnRecord* record);
};
