#pragma once
// The placement of a window as the settings keep it: shown state, the
// positions when minimised and maximised, and the normal rectangle.

#include "platform/base/GdiTypes.h"
#include "platform/base/ShowCommands.h"

struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = 0;
  POINT ptMinPosition;
  POINT ptMaxPosition;
  RECT rcNormalPosition;
  friend bool operator==(const WINDOWPLACEMENT&, const WINDOWPLACEMENT&) = default;
};

// Placement flags: a minimised window comes back maximised.
inline constexpr UINT WPF_SETMINPOSITION = 0x0001;
inline constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;
