#pragma once
// The device context of a WM_PAINT handler: clipped to the invalid part of the
// window, which it erases if asked and marks valid.

#include "platform/gui/DC.h"
#include "platform/gui/Wnd.h"

class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

 public:
  explicit CPaintDC(CWnd* pWnd);
  CWnd* m_pWnd;
  PAINTSTRUCT m_ps;
};
