#pragma once
// Combo boxes ("ComboBox") in three styles: simple (an edit above a list that
// is always shown), drop-down (an edit and a list that drops down) and
// drop-down list (no edit; the list drops down). The edit of the two editable
// styles is a child window of the combo box with the id 1001 (kComboEditId),
// an "Edit" that can be taken over like any edit.
//
// The combo box tells its parent, as WM_COMMAND notifications (first offered
// to the combo box itself, see ON_CONTROL_REFLECT): CBN_SELCHANGE when the
// user changes the selection (typing in the edit, arrow keys, choosing in the
// list; not when the program selects), CBN_SETFOCUS and CBN_KILLFOCUS when
// the focus enters or leaves it, CBN_EDITCHANGE when the user changed the
// edit's text, CBN_DROPDOWN before the list drops down, CBN_SELENDOK when the
// user chose an item (click or Enter in the list), and CBN_CLOSEUP after the
// list closed, once the choice has been made. Template words: SIMPLE,
// DROPDOWN, DROPDOWNLIST, SORT; the template height is that of the open list.

#include <string>
#include <string_view>

#include "platform/gui/Wnd.h"

inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
inline constexpr DWORD CBS_SORT = 0x0100;

inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9;
inline constexpr UINT CBN_SELENDCANCEL = 10;

inline constexpr int CB_ERR = -1;
// The id of the edit inside an editable combo box.
inline constexpr int kComboEditId = 1001;

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  CComboBox();
  ~CComboBox() override;

  // The style bits CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST.
  DWORD GetComboStyle() const { return GetStyle() & 0x3; }

  int GetCount() const;
  // The selected item, CB_ERR when none.
  int GetCurSel() const;
  // Selects the item (-1: none; an editable combo box's edit shows the
  // item's text, or is emptied); the index, or CB_ERR.
  int SetCurSel(int nSelect);
  // Adds at the end (in order with CBS_SORT); the new item's index.
  int AddString(std::string_view text);
  int InsertString(int nIndex, std::string_view text);
  // The number of items left, or CB_ERR.
  int DeleteString(UINT nIndex);
  void ResetContent();
  // The text of an item (empty when there is no such item).
  std::string GetLBText(int nIndex) const;
  // The first item after nIndexStart (-1: from the start, searching round)
  // whose text equals the text, letter case ignored; CB_ERR when none.
  int FindStringExact(int nIndexStart, std::string_view text) const;
  // Selects the first item after nStartAfter whose text begins with the text
  // (letter case ignored); its index or CB_ERR.
  int SelectString(int nStartAfter, std::string_view text);
  BOOL GetDroppedState() const;
  void ShowDropDown(BOOL bShowIt = TRUE);
  // The edit of an editable combo box (id 1001), null for a drop-down list.
  CWnd* GetEditWindow() const;
  // Limits what the edit takes (0: no limit of its own).
  BOOL LimitText(int nMaxChars);

  // The text: the edit's, or the selected item's for a drop-down list; set
  // for the editable styles.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
