#pragma once
// A tab stop of the print player: its position in pixels from the left edge
// of the printable area, kept as computed when it was defined; a decimal tab
// stands at the decimal character of the numbers aligned on it.

struct CVnTabData {
  int position = 0;
  int decimals = 0;
  bool decimal = false;
};
