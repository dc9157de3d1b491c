#pragma once
// Bitmap buttons: owner-drawn buttons ("Button" with the template word
// OWNERDRAW) that show one of four bitmaps: up, down (pressed), focused and
// disabled. A missing focused or disabled bitmap shows the up one. AutoLoad
// takes over the dialog's button and loads the bitmap resources named after
// the button's text with "U", "D", "F" and "X" appended.

#include <string>

#include "platform/gui/Button.h"

inline constexpr DWORD BS_USERBUTTON = 0x0008;
inline constexpr DWORD BS_OWNERDRAW = 0x000B;

class CBitmapButton : public CButton {
  DECLARE_DYNAMIC(CBitmapButton)

 public:
  CBitmapButton();
  ~CBitmapButton() override;

  // Bitmap resources by number (0: none) or by name (null or empty: none);
  // FALSE when the up bitmap cannot be loaded.
  BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                   UINT nIDBitmapResourceDisabled = 0);
  BOOL LoadBitmaps(const char* lpszUp, const char* lpszDown = nullptr, const char* lpszFocus = nullptr,
                   const char* lpszDisabled = nullptr);
  // Takes over the parent's button with the id and loads the bitmaps named
  // after its text; FALSE when there is no such button or no up bitmap.
  BOOL AutoLoad(UINT nID, CWnd* pParent);
  // Sizes the button to its up bitmap.
  void SizeToContent();
  // Which bitmaps are loaded (0 up, 1 down, 2 focused, 3 disabled).
  BOOL HasBitmap(int nIndex) const;
  // The bitmap the button shows now (0-3), -1 when it shows none.
  int GetShownBitmap() const;
};
