#include "timber/profiles/TimberColours.h"

namespace {

CTimberColours* g_pColours = nullptr;

// Entries 28, 26, 2, 3, 27 and 4 of the timber application's default colour
// table.
constexpr COLORREF kDefaults[kTimberColourCount] = {0x000000, 0x80FFFF, 0x000000,
                                                    0x000000, 0xC0C0C0, 0x808080};

}  // namespace

void SetTimberColours(CTimberColours* colours) { g_pColours = colours; }
CTimberColours* GetTimberColours() { return g_pColours; }

COLORREF GetTimberColour(TimberColour role) {
  if (role < 0 || role >= kTimberColourCount) return 0;
  return g_pColours ? g_pColours->GetColour(role) : kDefaults[role];
}
