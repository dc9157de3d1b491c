#pragma once
// The base of the beam's graphic frames (the graphic input and the result
// diagrams): a graphic frame that keeps the mode of its current tool. The
// derived frames choose their tools through SetToolMode.

#include <memory>

#include "framework/ui/graphics/DrawMDIChildWnd.h"

class CBjelkeGraphicsView;
class CVnDrawTool;

class CBjelkeGraphicsFrame : public CDrawMDIChildWnd {
  DECLARE_DYNAMIC(CBjelkeGraphicsFrame)

 public:
  CBjelkeGraphicsFrame();
  ~CBjelkeGraphicsFrame() override;

  // The tool becomes the view's current tool (the view owns it) and the
  // mode is kept; any mode but 1 (the frame's edit or values tool) also
  // clears the selection of the view's current figure. Nothing without a
  // view.
  void SetToolMode(std::unique_ptr<CVnDrawTool> tool, int mode);
  int GetToolMode() const { return m_nToolMode; }
  // The view activated itself; nothing here.
  virtual void OnViewActivated(CBjelkeGraphicsView* pView);

 protected:
  int m_nToolMode = 0;
};
