#pragma once
// The values of the graphics options dialog (909) as a draw view fills them
// and reads them back: the visibility of the bars, crosshair, grid and
// snapping, the grid spacing and the zoom in percent with their limits, and
// whether each of the dialog's controls 23169 to 23176 is enabled.

struct CVnDrawOptions {
  // The controls in the order of their ids 23169 ... 23176.
  enum Control {
    kMainToolBar = 0,  // 23169 "Vis &verktøylinje"
    kStatusBar,        // 23170 "Vis &statuslinje"
    kRulers,           // 23171 "Vis &linjaler"
    kCrosshair,        // 23172 "Vis &trådkors"
    kGrid,             // 23173 "Vis &grid"
    kSnap,             // 23174 "&Plasser elementer i gridpunkter"
    kGridSpacing,      // 23175
    kZoom,             // 23176
    kControlCount
  };
  static constexpr int kFirstControlId = 23169;

  int frameToolBarVisible = 0;  // no control
  int mainToolBarVisible = 0;
  int statusBarVisible = 0;
  int rulersVisible = 0;
  int crosshairVisible = 0;
  int gridVisible = 0;
  int snapToGrid = 0;
  int frameToolBarExists = 1;  // no control
  int enabled[kControlCount] = {1, 1, 1, 1, 1, 1, 1, 1};
  float gridSpacing = 100.0f;
  float gridSpacingMin = 1.0f;
  float gridSpacingMax = 1000.0f;
  float zoomPercent = 100.0f;
  float zoomMin = 50.0f;
  float zoomMax = 500.0f;
};
