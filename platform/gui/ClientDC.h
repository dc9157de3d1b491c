#pragma once
// A device context on a window's client area, usable at any time: it draws on
// the window's retained image, which the screen then shows.

#include "platform/gui/DC.h"

class CWnd;

class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)

 public:
  explicit CClientDC(CWnd* pWnd);
  CWnd* m_pWnd;
};

// A window device context is a client device context here: windows have no
// frame of their own to draw on.
using CWindowDC = CClientDC;
