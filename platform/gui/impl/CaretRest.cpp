/*
 * Stops and restarts caret blinking for the whole application through the toolkit's cursor flash
 * time. A filter on the application object sees input on its way to the widgets and restarts a
 * timer; when that runs out, the flash time is saved and set to 0, and the next input puts it
 * back. WatchCaret has to come before SetCaretRestTime, which otherwise changes nothing.
 */
#include "platform/gui/impl/CaretRest.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>

namespace qv {
namespace {

class CaretWatch : public QObject {
 public:
  int m_restAfter = 5000;

  // The caret blinks again: input came.
  void Wake() {
    if (m_resting) {
      m_resting = false;
      QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
    }
    // Starting a running timer restarts it, so the wait counts from the latest input.
    m_rest.start(m_restAfter, this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        Wake();
        break;
      default:
        break;
    }
    return false;
  }

  void timerEvent(QTimerEvent* e) override {
    if (e->timerId() != m_rest.timerId()) return;
    m_rest.stop();
    // Saving again during a rest would store 0, and Wake could not bring the blinking back.
    if (m_resting) return;
    m_resting = true;
    // Text fields follow the flash time: none stands the caret still.
    m_flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }

 private:
  QBasicTimer m_rest;
  bool m_resting = false;
  int m_flashTime = 1000;
};

CaretWatch* g_watch = nullptr;

}  // namespace

void WatchCaret() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || g_watch) return;
  g_watch = new CaretWatch;
  g_watch->setParent(app);
  app->installEventFilter(g_watch);
  g_watch->Wake();
}

void SetCaretRestTime(int ms) {
  if (!g_watch) return;
  g_watch->m_restAfter = ms < 0 ? 0 : ms;
  g_watch->Wake();
}

}  // namespace qv
