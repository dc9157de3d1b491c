#pragma once
// Lets long calculations on the user-interface thread keep the windows alive:
// the user-interface layer installs a pump that dispatches at most one pending
// window message; without one (headless, tests) pumping does nothing.

class CEventPump {
 public:
  virtual ~CEventPump() = default;
  // Dispatches at most one pending window message.
  virtual void PumpOneMessage() = 0;
};

// Installs the pump (the caller keeps it); null removes it.
void SetEventPump(CEventPump* pump);
// The pump installed, none without one.
CEventPump* GetEventPump();
// Dispatches at most one pending window message through the installed pump.
void PumpOnePendingMessage();
