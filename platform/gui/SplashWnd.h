#pragma once
// The splash window: a bitmap shown without a frame in the middle of the
// screen for a given time. It does not block: the program starts meanwhile,
// and the window closes itself when its time is up, or sooner when a message
// box or a modal dialog comes.

#include "platform/gui/Wnd.h"

class CSplashWnd : public CWnd {
  DECLARE_DYNAMIC(CSplashWnd)
  DECLARE_MESSAGE_MAP()

 public:
  CSplashWnd();
  ~CSplashWnd() override;

  // Shows bitmap resource nIDBitmap for nDuration milliseconds and paints it
  // at once; FALSE when there is no such bitmap.
  BOOL Create(UINT nIDBitmap, UINT nDuration = 2500, CWnd* pParentWnd = nullptr);
  // Closes every splash window that is still shown (before a message box or
  // a modal dialog, which it would otherwise hide).
  static void CloseAll();

 protected:
  void OnTimer(UINT nIDEvent) override;
};
