/*
 * Gives the windows, the application and the controls one shared set of numbers, with no state and
 * nothing to run at start-up: everything is constexpr or a plain type. A sender packs two 16-bit
 * halves into one parameter with the MAKE helpers, sends it with a message number, and the
 * receiver takes the halves apart again with the matching word or coordinate helper. Both sides
 * must use the same pair, since the packed value doesn't tell how it was built. The notification
 * header at the end is for messages that need more than two numbers.
 */
#pragma once
// Window message numbers, their parameter types and packing helpers, key and
// mouse-button flags, window styles and show commands: the numbers the
// windows, views and controls exchange.

#include <cstdint>

#include "platform/base/ShowCommands.h"
#include "platform/base/Types.h"

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
// Bits above the 32nd are dropped, so the sign bits that MAKELPARAM may spread into a wider value
// do no harm here.
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// The signed coordinates packed into a mouse message's lparam.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))); }
// The cast to short brings the sign back: a y of -5 travels as 0xFFFB, which as a WORD would read
// 65531. Coordinates outside -32768..32767 don't survive the packing.
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp))); }
// Each half is masked before it is joined, or the set upper bits of a negative lo would overwrite
// hi. MAKELPARAM(10, -5) gives 0xFFFB000A, which GET_X_LPARAM and GET_Y_LPARAM read back as 10 and
// -5. The step through int32_t makes the result negative when hi is, also where LPARAM is wider
// than 32 bits.
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>(static_cast<std::int32_t>((static_cast<DWORD>(lo) & 0xFFFF) |
                                                       ((static_cast<DWORD>(hi) & 0xFFFF) << 16)));
}
// Has no signed step, unlike MAKELPARAM. SendUserCommand puts the command id in the low half and 0
// in the high one; an id above 0xFFFF would lose its upper bits, 0x12345 arriving as 0x2345.
constexpr WPARAM MAKEWPARAM(int lo, int hi) {
  return static_cast<WPARAM>((static_cast<DWORD>(lo) & 0xFFFF) | ((static_cast<DWORD>(hi) & 0xFFFF) << 16));
}
// Joins bytes, not words: MAKEWORD(0x34, 0x12) is 0x1234, and anything above the low 8 bits of
// either argument is dropped.
constexpr WORD MAKEWORD(int lo, int hi) {
  return static_cast<WORD>((static_cast<DWORD>(lo) & 0xFF) | ((static_cast<DWORD>(hi) & 0xFF) << 8));
}
constexpr LONG MAKELONG(int lo, int hi) {
  return static_cast<LONG>((static_cast<DWORD>(lo) & 0xFFFF) | ((static_cast<DWORD>(hi) & 0xFFFF) << 16));
}

// Standard messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETREDRAW = 0x000B;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
// CWinApp::OnAppExit sends this to the main window and doesn't end the event loop itself, so what
// follows is up to the window's handler.
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_SETTINGCHANGE = 0x001A;
inline constexpr UINT WM_CANCELMODE = 0x001F;
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_MOUSEACTIVATE = 0x0021;
inline constexpr UINT WM_GETMINMAXINFO = 0x0024;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_HELP = 0x0053;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_NCHITTEST = 0x0084;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wparam is the command id. SendUserCommand has the focused control's input stored
// before it sends this; Shift+F1 sends it directly, without that step.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORDLG = 0x0136;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
// Down, up and double click follow one another for each button, and the next button starts 3
// higher: left 0x0201, right 0x0204, middle 0x0207.
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_PARENTNOTIFY = 0x0210;
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
inline constexpr UINT WM_MDIACTIVATE = 0x0222;
inline constexpr UINT WM_DROPFILES = 0x0233;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_UNDO = 0x0304;
// A control's WM_NOTIFY reflected back to the control by its parent (only
// message-map entries use the number; no window receives it).
inline constexpr UINT WM_REFLECT_NOTIFY = 0x204E;
// The framework's own messages.
inline constexpr UINT WM_SETMESSAGESTRING = 0x0362;
// Sent to the main window first and then to its descendants, by OnIdle at count 0 and before a
// modal loop. The senders look the window up again by its handle in between, because a handler may
// have destroyed it.
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
inline constexpr UINT WM_INITIALUPDATE = 0x0364;
// A nonzero answer ends the search in CWinApp::OnHelp; zero passes the question on to the parent
// window.
inline constexpr UINT WM_COMMANDHELP = 0x0365;
inline constexpr UINT WM_HELPHITTEST = 0x0366;
inline constexpr UINT WM_KICKIDLE = 0x036A;
// The first private message; the framework numbers its own upwards from here.
inline constexpr UINT WM_APP = 0x8000;

// Key and button states of mouse messages.
inline constexpr UINT MK_LBUTTON = 0x0001;
// Single bits that are combined, so test them with &: the left button with Shift held is 0x0005.
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;
inline constexpr UINT MK_MBUTTON = 0x0010;

// WM_SIZE types.
inline constexpr UINT SIZE_RESTORED = 0;
// Plain values to compare with ==, not bits to mask.
inline constexpr UINT SIZE_MINIMIZED = 1;
inline constexpr UINT SIZE_MAXIMIZED = 2;

// Hit-test code of the client area (WM_SETCURSOR).
inline constexpr UINT HTCLIENT = 1;
// Hit-test codes of the scroll bars (WM_NCMOUSEMOVE over a scrolling view's bars).
inline constexpr UINT HTHSCROLL = 6;
inline constexpr UINT HTVSCROLL = 7;

// Virtual keys.
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
// The Alt key.
inline constexpr UINT VK_MENU = 0x12;
inline constexpr UINT VK_PAUSE = 0x13;
inline constexpr UINT VK_CAPITAL = 0x14;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_NUMLOCK = 0x90;
inline constexpr UINT VK_SCROLL = 0x91;
inline constexpr UINT VK_SPACE = 0x20;
// Page Up; VK_NEXT is Page Down.
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_APPS = 0x5D;  // the context-menu key
inline constexpr UINT VK_F1 = 0x70;
// Function key n is 0x6F + n: F2 is 0x71 and F12 is 0x7B.
inline constexpr UINT VK_F2 = 0x71;
inline constexpr UINT VK_F4 = 0x73;
inline constexpr UINT VK_F6 = 0x75;
inline constexpr UINT VK_F10 = 0x79;
inline constexpr UINT VK_F12 = 0x7B;
inline constexpr UINT VK_ADD = 0x6B;
inline constexpr UINT VK_SUBTRACT = 0x6D;
inline constexpr UINT VK_DECIMAL = 0x6E;
// The pad's digits count up from here, so digit 5 is 0x65.
inline constexpr UINT VK_NUMPAD0 = 0x60;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Two bits, one of them WS_BORDER: a window with only a border also gives a nonzero result with &,
// so compare the masked value with WS_CAPTION itself.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
// Holds the bits of WS_CAPTION, WS_SYSMENU and WS_THICKFRAME, and also those of WS_GROUP and
// WS_TABSTOP, which on a top-level window stand for the minimize and maximize boxes.
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;

// Header of a WM_NOTIFY message.
struct HWND__;
using HWND = HWND__*;
// The lparam of WM_NOTIFY points to this header. Notifications with more data put it first in a
// larger structure, so it must stay the first member there.
struct NMHDR {
  HWND hwndFrom = nullptr;
  std::uintptr_t idFrom = 0;
  // Read this before casting to a larger structure: it tells which notification came, and so which
  // structure the header belongs to.
  UINT code = 0;
};
