#pragma once
// The screen's resolution for code that has no window: the user-interface
// layer installs the real screen's metrics at start-up; until then (and in
// tests) the screen has 96 pixels per logical inch both ways.

class CScreenMetrics {
 public:
  virtual ~CScreenMetrics() = default;
  // Pixels per logical inch along the width and the height of the screen.
  virtual int GetLogPixelsX() const = 0;
  virtual int GetLogPixelsY() const = 0;
};

// Installs the metrics (the caller keeps them); null restores the default.
void SetScreenMetrics(const CScreenMetrics* metrics);
int GetScreenLogPixelsX();
int GetScreenLogPixelsY();
