#pragma once
// The typed edit inside an editable combo box (the combo's "Edit" child, id
// 1001). It is a CVnEdit whose owner is the combo box's parent, so that every
// message it sends to its form reaches the form directly; it reports the
// combo box's id for the focus; its combo box (CEditComboBox) sees focus,
// keys, characters, validation and writing first through its hooks; Up and
// Down, which change its text through the list, mark it changed; and it
// gives the focus away to the form.

#include "framework/ui/controls/VnEdit.h"

class CEditComboBox;

class CComboEdit : public CVnEdit {
  DECLARE_DYNAMIC(CComboEdit)

 public:
  explicit CComboEdit(CEditComboBox* pCombo);
  ~CComboEdit() override;

  int GetStatusId() override;
  // Takes over the combo box's edit child with the id; the owner becomes the
  // combo box's parent and the form kind is that of the parent.
  BOOL Create(int nID, CWnd* pCombo, int valueType, int charMask) override;
  BOOL Write() override;
  BOOL ValidateAndWrite() override;
  void LeaveFocus() override;

  CEditComboBox* GetComboBox() const { return m_pCombo; }

 protected:
  void OnSetFocus(CWnd* pOldWnd) override;
  void OnKillFocus(CWnd* pNewWnd) override;
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

 private:
  CEditComboBox* m_pCombo;
};
