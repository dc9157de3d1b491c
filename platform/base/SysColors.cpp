#include "platform/base/SysColors.h"

namespace {

CSysColorSource* g_source = nullptr;

COLORREF ClassicColor(int nIndex) {
  switch (nIndex) {
    case COLOR_WINDOW:
      return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
      return RGB(0, 0, 0);
    case COLOR_WINDOWFRAME:
      return RGB(100, 100, 100);
    case COLOR_BTNFACE:
      return RGB(240, 240, 240);
    case COLOR_BTNSHADOW:
      return RGB(160, 160, 160);
    case COLOR_BTNHIGHLIGHT:
      return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW:
      return RGB(105, 105, 105);
    case COLOR_3DLIGHT:
      return RGB(227, 227, 227);
    case COLOR_BTNTEXT:
      return RGB(0, 0, 0);
    case COLOR_GRAYTEXT:
      return RGB(109, 109, 109);
    case COLOR_HIGHLIGHT:
      return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
      return RGB(255, 255, 255);
    case COLOR_INFOTEXT:
      return RGB(0, 0, 0);
    case COLOR_INFOBK:
      return RGB(255, 255, 225);
    case COLOR_APPWORKSPACE:
      return RGB(171, 171, 171);
    case COLOR_MENU:
      return RGB(240, 240, 240);
    case COLOR_MENUTEXT:
      return RGB(0, 0, 0);
    case COLOR_SCROLLBAR:
      return RGB(200, 200, 200);
    case COLOR_BACKGROUND:
      return RGB(0, 0, 0);
    case COLOR_ACTIVECAPTION:
      return RGB(153, 180, 209);
    case COLOR_INACTIVECAPTION:
      return RGB(191, 205, 219);
    case COLOR_CAPTIONTEXT:
      return RGB(0, 0, 0);
    default:
      return RGB(0, 0, 0);
  }
}

}  // namespace

COLORREF GetSysColor(int index) { return g_source ? g_source->GetSysColor(index) : ClassicColor(index); }

void SetSysColorSource(CSysColorSource* source) { g_source = source; }
