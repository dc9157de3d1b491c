#pragma once
// The framework's drop-down list combo box: it holds the value itself, as
// the selected item's text or, in value mode, as its index or map value. A
// change of the selection writes it (unless the form defers storing: then
// the commit does), as one undo action "Skrive data".

#include <memory>

#include "framework/data/VnChangeFlags.h"
#include "framework/ui/controls/VnComboBox.h"

class CVnDataCell;

class CListComboBox : public CVnComboBox {
  DECLARE_DYNAMIC(CListComboBox)
  DECLARE_MESSAGE_MAP()

 public:
  // Change flags of its writes.
  static constexpr DWORD kWriteFlags = VNCF_LIST_COMBO_BOX_EDIT;

  CListComboBox();
  ~CListComboBox() override;

  CVnControlSource* GetControlSource() override { return m_pControlSource.get(); }
  BOOL Bind(CVnSpreadInfo* pInfo, int column, int row) override;
  void Unbind() override;
  CVnSpreadInfo* GetSpreadInfo() override;

  // Writes the selected item into the cell.
  void WriteSelection();
  // Selects the item that shows the cell's value (nothing without a record).
  void ShowCell(const CVnDataCell& cell);
  // A selection the form has not stored yet (deferred store).
  BOOL IsPending() const { return m_bPending; }

 protected:
  void OnSetFocus(CWnd* pOldWnd) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  BOOL OnSelChange();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditLimits();
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordUpdated(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommit(WPARAM wParam, LPARAM lParam);
  LRESULT OnAnswerOne(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
  LRESULT OnAnswerZero(WPARAM wParam, LPARAM lParam);

  // Writes now, or notes the selection as pending when the form defers.
  void WriteOrDefer();

  std::unique_ptr<CVnControlSource> m_pControlSource;
  BOOL m_bPending = FALSE;
};
