#pragma once
// Static controls ("Static"): a text, an icon, a bitmap or a frame. Before
// it paints, a static control asks its owner for its colours
// (WM_CTLCOLORSTATIC, wparam a device context, lparam the control's handle);
// an answered solid brush fills the whole control.

#include "platform/gui/Wnd.h"

// Static styles (the low bits give the kind: template words LEFT, CENTER,
// RIGHT, ICON, BLACKRECT, GRAYRECT, WHITERECT, BLACKFRAME, GRAYFRAME,
// WHITEFRAME, SIMPLE, LEFTNOWORDWRAP, BITMAP, ETCHEDHORZ, ETCHEDVERT,
// ETCHEDFRAME).
inline constexpr DWORD SS_LEFT = 0x00;
inline constexpr DWORD SS_CENTER = 0x01;
inline constexpr DWORD SS_RIGHT = 0x02;
inline constexpr DWORD SS_ICON = 0x03;
inline constexpr DWORD SS_BLACKRECT = 0x04;
inline constexpr DWORD SS_GRAYRECT = 0x05;
inline constexpr DWORD SS_WHITERECT = 0x06;
inline constexpr DWORD SS_BLACKFRAME = 0x07;
inline constexpr DWORD SS_GRAYFRAME = 0x08;
inline constexpr DWORD SS_WHITEFRAME = 0x09;
inline constexpr DWORD SS_SIMPLE = 0x0B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr DWORD SS_BITMAP = 0x0E;
inline constexpr DWORD SS_ETCHEDHORZ = 0x10;
inline constexpr DWORD SS_ETCHEDVERT = 0x11;
inline constexpr DWORD SS_ETCHEDFRAME = 0x12;
inline constexpr DWORD SS_TYPEMASK = 0x1F;

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  CStatic();
  ~CStatic() override;
  // Shows the bitmap resource of the id.
  BOOL SetBitmapResource(UINT nIDBitmap);
  // The size in pixels the control's text needs in its font: at the
  // control's width where it wraps its text, on one line where it does not.
  // A text shows whole when this fits the control's client rectangle.
  CSize GetTextExtentNeeded() const;
};
