#pragma once
// The settings of the draw views of one document template: zoom, grid,
// snapping, crosshair and the visibility of the bars. The application keeps
// one per template for the run of the program, so that a graphic window
// opened again shows the settings with which the last one was closed. Not
// stored in any file.

#include "platform/base/Object.h"

class CVnDrawViewData : public CObject {
  DECLARE_DYNAMIC(CVnDrawViewData)

 public:
  float m_fZoom = 1.0f;
  float m_fGridSpacing = 100.0f;
  int m_nSnap = 1;
  int m_nGridVisible = 0;
  int m_nCrosshairVisible = 0;
  int m_nFrameToolBarVisible = 1;
  int m_nMainToolBarVisible = 1;
  int m_nStatusBarVisible = 1;
  int m_nRulersVisible = 1;
};
