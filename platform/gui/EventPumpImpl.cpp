#include "platform/gui/EventPumpImpl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>

#include "platform/gui/impl/AppIdle.h"

void CGuiEventPump::PumpOneMessage() {
  if (!QCoreApplication::instance()) return;
  long long now = QDateTime::currentMSecsSinceEpoch();
  if (m_lastPumpMs >= 0 && now - m_lastPumpMs < m_minIntervalMs) return;
  m_lastPumpMs = now;
  // One round of the event loop without waiting.
  ++qv::PumpDepth();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --qv::PumpDepth();
}
