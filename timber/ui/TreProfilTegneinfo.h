#pragma once
// The help sketch of a timber profile: the section drawn in the help pane
// beside a profile's form or dialog, laid out for the pane's shape (side by
// side in a wide pane, above one another in a tall one). The kinds of
// profile draw their own section and dimension labels; the label of the
// focused field is drawn in the highlight colour. A sketch of another size
// (the section forces of the cross-section program) gives its own layouts.

#include "framework/ui/TegneInfo.h"

class CVnDrawing;

class CTreProfilTegneinfo : public CTegneInfo {
  DECLARE_DYNCREATE(CTreProfilTegneinfo)

 public:
  CTreProfilTegneinfo();
  ~CTreProfilTegneinfo() override;

  // Clears the window, then draws the sketch on its client area.
  void Draw(CWnd* pWnd) override;
  // The sketch for a window of the width and height, in the wide layout
  // when width >= height, else in the tall one. A profile's layouts: wide,
  // the world window 1000 x 500 (margins 40, origin (660, 40)) and the
  // sketch at (-500, 0); tall, 500 x 1000 (origin (160, 40)) at (0, 0).
  void DrawForWindow(CVnDrawing* pDrawing, int width, int height);

  // The section at (x, y) in world units; nothing here.
  virtual void DrawSketch(CVnDrawing* pDrawing, float x, float y);
  // The dimension labels; nothing here.
  virtual void DrawSketchTexts(CVnDrawing* pDrawing, float x, float y);

 protected:
  // Where the sketch stands in a window of one shape: the world window's
  // arguments and the sketch's origin in world units.
  struct Layout {
    int areaWidth, areaHeight, marginX, marginY;
    float originX, originY, worldWidth, worldHeight;
    int flags;
    float sketchX, sketchY;
  };
  CTreProfilTegneinfo(const Layout& wide, const Layout& tall);

 private:
  Layout m_wide;
  Layout m_tall;
};
