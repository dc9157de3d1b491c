/*
 * Answers a colour request from the application's own table when it offers one, and from the fixed
 * defaults otherwise.
 */
#include "timber/profiles/TimberColours.h"

#include "timber/TimberAppHooks.h"

namespace {

// Entries 28, 26, 2, 3, 27 and 4 of the timber application's default colour
// table.
constexpr COLORREF kDefaults[kTimberColourCount] = {0x000000, 0x80FFFF, 0x000000,
                                                    0x000000, 0xC0C0C0, 0x808080};

}  // namespace

CTimberColours* GetTimberColours() { return GetTimberAppHooks().m_pTimberColours; }

COLORREF GetTimberColour(TimberColour role) {
  // The check guards the index into kDefaults; a role out of range gives black.
  if (role < 0 || role >= kTimberColourCount) return 0;
  CTimberColours* colours = GetTimberColours();
  return colours ? colours->GetColour(role) : kDefaults[role];
}
