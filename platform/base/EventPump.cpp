/*
 * Keeps one process-wide pump pointer, not owned here; a later install replaces it.
 */
#include "platform/base/EventPump.h"

namespace {
CEventPump* g_pump = nullptr;
}

void SetEventPump(CEventPump* pump) { g_pump = pump; }

CEventPump* GetEventPump() { return g_pump; }

void PumpOnePendingMessage() {
  if (g_pump) g_pump->PumpOneMessage();
}
