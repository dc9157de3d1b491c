#include "platform/gui/EventPumpImpl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>

void CGuiEventPump::PumpOneMessage() {
  if (!QCoreApplication::instance()) return;
  long long now = QDateTime::currentMSecsSinceEpoch();
  if (m_lastPumpMs >= 0 && now - m_lastPumpMs < m_minIntervalMs) return;
  m_lastPumpMs = now;
  // One round of the event loop without waiting.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}
