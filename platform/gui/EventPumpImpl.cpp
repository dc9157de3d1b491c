#include "platform/gui/EventPumpImpl.h"

#include <time.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "platform/base/VectorState.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/impl/AppIdle.h"
#include "platform/gui/impl/UserInputEvents.h"

namespace {

// Milliseconds of the coarse monotonic clock: a run asks it at every value
// it changes, tens of thousands of times, and its few milliseconds' grain is
// fine enough for the interval between two rounds.
long long CoarseMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

void CGuiEventPump::PumpOneMessage() {
  if (!QCoreApplication::instance()) return;
  long long now = CoarseMilliseconds();
  if (m_lastPumpMs >= 0 && now - m_lastPumpMs < m_minIntervalMs) return;
  m_lastPumpMs = now;
  // One round of the event loop without waiting.
  ++qv::PumpDepth();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --qv::PumpDepth();
  // The run's arithmetic goes on from here at its full speed.
  ClearUpperVectorState();
}

void ShowBeforeRun(CWnd* pWindow) {
  QWidget* widget = pWindow ? pWindow->GetWidget() : nullptr;
  QWindow* window = widget && widget->window() ? widget->window()->windowHandle() : nullptr;
  if (!window || !window->isVisible() || !QCoreApplication::instance()) return;
  constexpr int kLongestWaitMs = 500;
  QElapsedTimer waited;
  waited.start();
  ++qv::PumpDepth();
  // The window system takes the window (the requests are handed over, and
  // what it answers is read) until it has shown it; then once more, for
  // the place it gave it.
  for (;;) {
    QGuiApplication::sync();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (window->isExposed() || waited.elapsed() >= kLongestWaitMs) break;
    QThread::msleep(5);
  }
  QGuiApplication::sync();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --qv::PumpDepth();
}

namespace {

class InputOnlyFilter : public QObject {
 public:
  explicit InputOnlyFilter(QWidget* window) : m_window(window) {}

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (!qv::IsUserInputEvent(e->type())) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || !m_window) return false;
    QWidget* top = widget->window();
    if (top == m_window->window() || top == QApplication::activeModalWidget() ||
        top == QApplication::activePopupWidget())
      return false;
    e->ignore();
    return true;
  }

 private:
  QPointer<QWidget> m_window;
};

}  // namespace

CInputOnlyTo::CInputOnlyTo(CWnd* pWindow) {
  QWidget* window = pWindow ? pWindow->GetWidget() : nullptr;
  if (!window || !QCoreApplication::instance()) return;
  m_pFilter = std::make_unique<InputOnlyFilter>(window);
  QCoreApplication::instance()->installEventFilter(m_pFilter.get());
}

CInputOnlyTo::~CInputOnlyTo() {
  if (m_pFilter && QCoreApplication::instance())
    QCoreApplication::instance()->removeEventFilter(m_pFilter.get());
}

namespace {

// Keeps the toolkit's requests to paint the window's pending updates; the
// toolkit asks once until it has painted, so one request is asked again
// at the end.
class PaintHoldFilter : public QObject {
 public:
  explicit PaintHoldFilter(QWidget* window) : m_window(window) {}

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (e->type() != QEvent::UpdateRequest || receiver != m_window) return false;
    m_held = true;
    return true;
  }
  // Asks for the paint that waited.
  void Release() {
    if (m_held && m_window) QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest));
  }

 private:
  QPointer<QWidget> m_window;
  bool m_held = false;
};

}  // namespace

CPaintHold::CPaintHold(CWnd* pWindow) {
  QWidget* widget = pWindow ? pWindow->GetWidget() : nullptr;
  QWidget* window = widget ? widget->window() : nullptr;
  if (!window) return;
  m_pFilter = std::make_unique<PaintHoldFilter>(window);
  window->installEventFilter(m_pFilter.get());
}

CPaintHold::~CPaintHold() {
  if (!m_pFilter) return;
  auto* filter = static_cast<PaintHoldFilter*>(m_pFilter.get());
  // The filter goes first (a filter deleted is removed from its window),
  // so that the request it posts is not held in turn.
  filter->Release();
  m_pFilter.reset();
}
