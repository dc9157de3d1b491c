#include "platform/gui/impl/EventWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace qv {

void AwaitEvents(int ms) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (ms <= 0) return;
  // The timer's own event ends the wait when nothing else comes first.
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(ms);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace qv
