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
  // The size in pixels the control's text needs in its font: at the
  // control's width where it wraps its text, on one line where it does not.
  // A text shows whole when this fits the control's client rectangle.
  CSize GetTextExtentNeeded() const;
};
