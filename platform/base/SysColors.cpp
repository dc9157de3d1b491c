/*
 * Answers system colours from the installed source, or from a fixed palette while there is none.
 */
#include "platform/base/SysColors.h"

namespace {

// Borrowed: the source must outlive its installation, and its owner has to set null here before
// destroying it.
CSysColorSource* g_source = nullptr;

COLORREF ClassicColor(int index) {
  switch (index) {
    case COLOR_BACKGROUND:
      return RGB(0, 128, 128);
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
      return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME:
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
      return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
      return RGB(0, 0, 128);
    case COLOR_BTNFACE:
      return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT:
      return RGB(128, 128, 128);
    default:
      return RGB(0, 0, 0);
  }
}

}  // namespace

COLORREF GetSysColor(int index) { return g_source ? g_source->GetSysColor(index) : ClassicColor(index); }

void SetSysColorSource(CSysColorSource* source) { g_source = source; }
