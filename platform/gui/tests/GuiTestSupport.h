#pragma once
// Shared by the platform's window tests: the Qt application for the whole
// test program (offscreen), and small helpers.

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include "platform/gui/WinApp.h"
#include "platform/gui/impl/EventWait.h"
#include "platform/gui/tests/TestPlatform.h"

inline void EnsureGuiPlatform() { EnsureTestPlatform("qv_platform_gui_tests"); }

// Runs the event loop until the condition holds or the time is up.
template <typename F>
bool ProcessEventsUntil(F condition, int ms = 2000) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > ms) return false;
    qv::AwaitEvents(5);
  }
  return true;
}

inline QRgb Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
