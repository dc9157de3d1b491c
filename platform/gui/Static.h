#pragma once
// Static controls ("Static"): a text, an icon, a bitmap or a frame.

#include "platform/gui/Wnd.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)

 public:
  CStatic();
  ~CStatic() override;
  // Shows the bitmap resource of the id.
  BOOL SetBitmapResource(UINT nIDBitmap);
};
