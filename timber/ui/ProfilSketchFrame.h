#pragma once
// The frame of an input dialog in which the section of the typed dimensions
// is drawn: it paints its inside in the window colour and lets the dialog
// draw the section in it.

#include <functional>

#include "platform/gui/Wnd.h"

class CDC;

class CProfilSketchFrame : public CWnd {
  DECLARE_DYNAMIC(CProfilSketchFrame)

 public:
  // Draws into the device context, inside the rectangle (client units).
  using Painter = std::function<void(CDC& dc, const CRect& inside)>;

  explicit CProfilSketchFrame(Painter painter);
  ~CProfilSketchFrame() override;

 protected:
  void OnPaint() override;

 private:
  Painter m_painter;
};
