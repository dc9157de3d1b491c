#pragma once
// The event pump of long calculations on the user-interface thread: lets the
// windows handle what is pending (repaints, the progress window's cancel
// button), one round at a time, at most once per interval so that a
// calculation that pumps at every value change keeps its speed.

#include "platform/base/EventPump.h"

class CGuiEventPump : public CEventPump {
 public:
  explicit CGuiEventPump(int minIntervalMs = 10) : m_minIntervalMs(minIntervalMs) {}
  void PumpOneMessage() override;
  void SetMinInterval(int ms) { m_minIntervalMs = ms; }

 private:
  int m_minIntervalMs;
  long long m_lastPumpMs = -1;
};
