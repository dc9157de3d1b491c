#pragma once
// The splash window: a bitmap shown without a frame in the middle of the
// screen for a given time. It does not block: the program starts meanwhile,
// and the window closes itself when its time is up.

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

 protected:
  void OnTimer(UINT nIDEvent) override;
};
