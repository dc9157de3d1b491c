#pragma once
// A long piece of work on the user-interface thread (a calculation) lets the
// program's events through now and then, so that its own window paints and
// takes its Avbryt. The user's mouse and keys reach that window alone
// (CInputOnlyTo), but other requests come through the event loop too: the
// window system's close of the main window (its title bar's button, the
// window manager's close, Alt+F4, the end of the session), messages posted
// to the main window or to a window in it, their timers, the program's quit.
// Any of them could close or save a document the work still uses.
//
// A hold on a window keeps all of them while it lives, and hands them on
// when it ends: the kept messages and quit are posted again in the order
// they came, and a close of the window that was asked for is asked again
// after them. The holder learns of that close at once (a calculation
// cancels itself then, so that the close comes as soon as the run has put
// its document back). Holds nest: the innermost that covers a window keeps
// its requests, and hands them to the next when it ends.

#include <functional>
#include <memory>

#include "platform/base/Types.h"

class CWnd;
class QObject;

class CRequestHold {
 public:
  CRequestHold(CWnd* pHeld, std::function<void()> onCloseAsked);
  ~CRequestHold();
  CRequestHold(const CRequestHold&) = delete;
  CRequestHold& operator=(const CRequestHold&) = delete;

  // Whether a hold keeps the requests of the window now: the held window or
  // a window in it.
  static BOOL IsHeld(HWND hWnd);
  // The delivery of posted messages asks these first: TRUE when a hold
  // keeps the window's message, or the quit, to post it again at its end.
  static BOOL KeepPostedMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  static BOOL KeepQuit(int exitCode);

  struct Kept;

 private:
  HWND m_hHeld = nullptr;
  std::unique_ptr<QObject> m_pFilter;
  std::unique_ptr<Kept> m_pKept;
};
