#pragma once
// The base of the framework's editable combo boxes (drop-down and simple):
// the value lives in its typed edit (CComboEdit), which binds, shows, checks
// and writes it as a CVnEdit does. Choosing an item in the list and closing
// the list puts the item's text into the edit, which then validates and
// writes it. The edit asks the combo box first through six hooks (focus in,
// focus out, key down, character, validate-and-write, write); a nonzero
// answer ends the edit's own handling. The framework's combo boxes answer 0.

#include <memory>

#include "framework/ui/controls/VnComboBox.h"

class CComboEdit;

class CEditComboBox : public CVnComboBox {
  DECLARE_DYNAMIC(CEditComboBox)
  DECLARE_MESSAGE_MAP()

 public:
  // Notification state bits: the selection changed; the user confirmed a
  // choice in the list.
  static constexpr BYTE kSelectionChanged = 0x01;
  static constexpr BYTE kSelectionConfirmed = 0x02;

  CEditComboBox();
  ~CEditComboBox() override;

  // Takes over the combo box and turns its edit into a CComboEdit (text,
  // every character).
  BOOL Create(int nID, CWnd* pForm) override;
  CVnControlSource* GetControlSource() override;
  BOOL Bind(CVnSpreadInfo* pInfo, int column, int row) override;
  void Unbind() override;
  CVnSpreadInfo* GetSpreadInfo() override;
  CComboEdit* GetComboEdit() const { return m_pEdit.get(); }
  BYTE GetState() const { return m_nState; }

  // The hooks of the edit.
  virtual BOOL OnEditSetFocus(CWnd* pOldWnd);
  virtual BOOL OnEditKillFocus(CWnd* pNewWnd);
  virtual BOOL OnEditKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual BOOL OnEditChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual BOOL OnEditValidateAndWrite();
  virtual BOOL OnEditWrite();

 protected:
  BOOL OnSelChange();
  BOOL OnSetFocusNotify();
  BOOL OnDropDownNotify();
  BOOL OnSelEndOk();
  BOOL OnCloseUp();
  // The edit answers the messages of the value.
  LRESULT PassToEdit(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
  LRESULT OnRecordUpdated(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommit(WPARAM wParam, LPARAM lParam);
  LRESULT OnCalcFlags(WPARAM wParam, LPARAM lParam);
  LRESULT OnCanEditLimits(WPARAM wParam, LPARAM lParam);
  LRESULT OnReattachEdit(WPARAM wParam, LPARAM lParam);

  BYTE m_nState = 0;
  std::unique_ptr<CComboEdit> m_pEdit;
};
