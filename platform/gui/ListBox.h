#pragma once
// List boxes ("ListBox"): a list of texts with one selected item. The list
// box tells its parent, as WM_COMMAND notifications (first offered to itself,
// see ON_CONTROL_REFLECT), LBN_SELCHANGE when the user changes the selection
// (not when the program selects) and LBN_DBLCLK on a double click on an
// item. Template word: SORT.

#include <string>
#include <string_view>

#include "platform/gui/Wnd.h"

inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;

inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;
inline constexpr UINT LBN_SETFOCUS = 4;
inline constexpr UINT LBN_KILLFOCUS = 5;

inline constexpr int LB_ERR = -1;

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)

 public:
  CListBox();
  ~CListBox() override;

  int GetCount() const;
  // The selected item, LB_ERR when none.
  int GetCurSel() const;
  // Selects the item (-1: none); the index, or LB_ERR.
  int SetCurSel(int nSelect);
  // The item's rectangle in the client area; LB_ERR for no such item.
  int GetItemRect(int nIndex, RECT* lpRect) const;
  int AddString(std::string_view text);
  int InsertString(int nIndex, std::string_view text);
  int DeleteString(UINT nIndex);
  void ResetContent();
  std::string GetText(int nIndex) const;
  // The first item after nIndexStart (-1: from the start, searching round)
  // whose text equals the text, letter case ignored; LB_ERR when none.
  int FindStringExact(int nIndexStart, std::string_view text) const;
  // The first item after nStartAfter whose text begins with the text.
  int FindString(int nStartAfter, std::string_view text) const;
  int SelectString(int nStartAfter, std::string_view text);
};
