#pragma once
// The base of the framework's combo boxes: binding through 0x8000 (bind),
// 0x8001 (unbind) and 0x8002 (register again), an optional value map that
// fills the list (CVnStringMap), and value mode, in which the bound cell
// holds a number (the item's index or map value) instead of the item's text.
// The derived classes keep the binding: the drop-down list (CListComboBox)
// itself, the editable ones (CEditComboBox) in their edit.

#include <memory>
#include <string>

#include "platform/gui/ComboBox.h"

class CVnControlSource;
class CVnSpreadInfo;
class CVnStringMap;

class CVnComboBox : public CComboBox {
  DECLARE_DYNAMIC(CVnComboBox)
  DECLARE_MESSAGE_MAP()

 public:
  // Option bits: the form kind; the list comes from the own value map; the
  // cell holds a number.
  static constexpr BYTE kFormDialog = 0x01;
  static constexpr BYTE kFormView = 0x02;
  static constexpr BYTE kOwnMap = 0x04;
  static constexpr BYTE kValueMode = 0x08;
  // The answer of GetSelectedValue when the text is no map value.
  static constexpr int kNoValue = static_cast<int>(0x80000000u);

  CVnComboBox();
  ~CVnComboBox() override;

  virtual CVnControlSource* GetControlSource() = 0;
  virtual BOOL Bind(CVnSpreadInfo* pInfo, int column, int row) = 0;
  virtual void Unbind() = 0;
  virtual CVnSpreadInfo* GetSpreadInfo() = 0;
  // The list drops down: a list from a map that changed is filled again.
  virtual void OnDropDown();
  // Takes over the form's combo box with the id.
  virtual BOOL Create(int nID, CWnd* pForm);

  // Adds a value and its text to the own map (made when missing).
  void AddItem(int value, const std::string& text);
  void AddItemFromResource(int value, UINT nStringId);
  // Empties the list and adds the map's texts in their order, keeping the
  // selected text selected; without a map the list stays empty.
  void FillList();
  // Deletes the map; value mode goes off.
  void ClearItems();
  // Value mode on or off.
  void SetOptionBit8(BOOL bOn);
  // The map value of the text shown: kNoValue when no text matches, -1 when
  // there is no map.
  int GetSelectedValue();
  CVnStringMap* GetValueMap() const { return m_pMap.get(); }
  BYTE GetOptions() const { return m_nOptions; }
  BOOL IsValueMode() const { return (m_nOptions & kValueMode) != 0; }

 protected:
  LRESULT OnBindCell(WPARAM wParam, LPARAM lParam);
  LRESULT OnUnbindCell(WPARAM wParam, LPARAM lParam);
  LRESULT OnReattach(WPARAM wParam, LPARAM lParam);
  BOOL OnDropDownNotify();
  // The map when the list comes from it.
  const CVnStringMap* ListMap() const;
  // A value map that changed since the list was filled fills it again.
  void RefillIfChanged();
  // Deletes the map (with unbinding).
  void DropMap();

  BYTE m_nOptions = 0;
  std::unique_ptr<CVnStringMap> m_pMap;
};
