#pragma once
// The framework's list box: like the drop-down list combo box it holds the
// value as the selected item's text or, in value mode, as its index or map
// value, and writes a change of the selection (unless the form defers
// storing: then the commit does) as one undo action "Skrive data".

#include <memory>
#include <string>

#include "framework/data/VnChangeFlags.h"
#include "platform/gui/ListBox.h"

class CVnControlSource;
class CVnDataCell;
class CVnSpreadInfo;
class CVnStringMap;

class CVnListBox : public CListBox {
  DECLARE_DYNAMIC(CVnListBox)
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr BYTE kFormDialog = 0x01;
  static constexpr BYTE kFormView = 0x02;
  static constexpr BYTE kOwnMap = 0x04;
  static constexpr BYTE kValueMode = 0x08;
  static constexpr DWORD kWriteFlags = VNCF_LIST_BOX_EDIT;

  CVnListBox();
  ~CVnListBox() override;

  // Takes over the form's list box with the id.
  BOOL Create(int nID, CWnd* pForm);
  BOOL Bind(CVnSpreadInfo* pInfo, int column, int row);
  void Unbind();
  CVnControlSource* GetControlSource() const { return m_pControlSource.get(); }

  // Adds the strings with the ids first, first + 1, ... in that order.
  void AddStrings(UINT nFirstId, int nCount);
  // A value map: its texts fill the list in their order, and in value mode
  // the cell holds the map's values.
  void SetValueMap(std::unique_ptr<CVnStringMap> map);
  CVnStringMap* GetValueMap() const { return m_pMap.get(); }
  void SetValueMode(BOOL bOn);
  BOOL IsValueMode() const { return (m_nOptions & kValueMode) != 0; }

  void WriteSelection();
  void ShowCell(const CVnDataCell& cell);
  BOOL IsPending() const { return m_bPending; }

 protected:
  void OnSetFocus(CWnd* pOldWnd) override;
  BOOL OnSelChange();
  void OnEditCopy();
  void OnEditPaste();
  LRESULT OnBindCell(WPARAM wParam, LPARAM lParam);
  LRESULT OnUnbindCell(WPARAM wParam, LPARAM lParam);
  LRESULT OnReattach(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordUpdated(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommit(WPARAM wParam, LPARAM lParam);
  LRESULT OnAnswerOne(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);

  void WriteOrDefer();
  const CVnStringMap* ListMap() const;

  BYTE m_nOptions = 0;
  std::unique_ptr<CVnControlSource> m_pControlSource;
  std::unique_ptr<CVnStringMap> m_pMap;
  BOOL m_bPending = FALSE;
};
