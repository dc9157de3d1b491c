#pragma once
// Edit controls ("Edit"): one line or several (ES_MULTILINE), read-only or
// not. They tell their parent EN_CHANGE, EN_SETFOCUS and EN_KILLFOCUS as
// WM_COMMAND notifications.
//
// A one-line edit has one undo level, as Windows edits do: Undo (Ctrl+Z)
// brings back the text before the last edit (a run of typing, a cut, a
// paste, a replacement that can be undone), and undoing again redoes it;
// setting the text empties it. The edit-command keys (Ctrl+Z, Ctrl+Y, Ctrl+X,
// Ctrl+C, Ctrl+V) go to the window's accelerators first, as on Windows; when
// there is no enabled command for them the edit handles them itself.
//
// Before it paints, an edit asks its owner for its colours: WM_CTLCOLOREDIT,
// or WM_CTLCOLORSTATIC for a read-only or disabled one (wparam a device
// context, lparam the edit's handle). A solid brush in the answer becomes the
// edit's background; 0 leaves the standard one.

#include <string>
#include <string_view>

#include "platform/gui/Wnd.h"

inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr DWORD ES_NUMBER = 0x2000;

inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  CEdit();
  ~CEdit() override;

  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  void ReplaceSel(std::string_view text, BOOL bCanUndo = FALSE);
  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  BOOL IsReadOnly() const;
  // At most nChars characters can be typed or pasted (0: the platform's
  // limit of 32767); a text of several lines keeps to the limit as well.
  void LimitText(int nChars = 0);
  BOOL CanUndo() const;
  BOOL Undo();
  void Cut();
  void Copy();
  void Paste();
  void Clear();
  BOOL IsMultiLine() const;

  // Tells the parent EN_SETFOCUS and EN_KILLFOCUS.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // Ctrl+Z undoes (the single level); Ctrl+Y does nothing.
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
};
