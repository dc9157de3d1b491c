#pragma once
// A long piece of work on the user-interface thread (a calculation) lets the
// program's events through now and then, so that its own window paints and
// takes its Avbryt. The user's mouse reaches that window alone
// (CInputOnlyTo), but other requests come through the event loop too: the
// window system's close of the main window (its title bar's button, the
// window manager's close, Alt+F4, the end of the session), also while a
// message box of the work waits, messages posted to the main window or to a
// window in it, their timers, the program's quit, and the user's keys
// typed into the main window before the work's own window came or when the
// desktop made the main window the active one again: its shortcuts and its
// menus' keys, what a control there does with a key, and the user's
// commands given to the main window any other way (a menu, a tool bar).
// Any of them could close, change or save a document the work still uses.
//
// A hold on a window keeps all of them while it lives, and hands them on
// when it ends: the kept messages, keys and commands come again in the
// order they came (a key to the window it was typed into, whose focused
// control takes it then, as a key typed then; a shortcut to its command),
// a close of the window that was asked for is asked again after them, and
// the quit last. A key whose window or command went meanwhile is lost, and
// a beep says so. The holder learns of the close at once (a
// calculation cancels itself then, so that the close comes as soon as the
// run has put its document back). Holds nest: the innermost that covers a
// window keeps its requests, and hands them to the next when it ends.

#include <functional>
#include <memory>

#include "platform/base/Types.h"

class CWnd;
class QEvent;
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
  // The delivery of every event asks this first, before any filter sees
  // it: TRUE when a hold keeps it, a key pressed or released in a held
  // window or a shortcut of one (its own, its menus'), to deliver it again
  // at its end.
  static BOOL KeepInput(QObject* receiver, QEvent* e);
  // A command of the user's (SendUserCommand) asks this first: TRUE when a
  // hold keeps it for the window, to give it at its end.
  static BOOL KeepCommand(HWND hWnd, UINT nID);

  struct Kept;

 private:
  HWND m_hHeld = nullptr;
  std::unique_ptr<QObject> m_pFilter;
  std::unique_ptr<Kept> m_pKept;
};
