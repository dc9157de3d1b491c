/*
 * Cuts a text set on the bar at its last line break before the default handling gets it.
 */
#include "framework/ui/VnStatusBar.h"

#include <string>

IMPLEMENT_DYNAMIC(CVnStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CVnStatusBar, CStatusBar)
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CVnStatusBar::CVnStatusBar() = default;

CVnStatusBar::~CVnStatusBar() = default;

LRESULT CVnStatusBar::OnSetText(WPARAM wParam, LPARAM lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  std::string shown = text ? text : "";
  // Only the last break counts: "a\nb\nc" becomes "a\nb"; a null text becomes empty.
  size_t lineBreak = shown.find_last_of('\n');
  if (lineBreak != std::string::npos) shown.erase(lineBreak);
  return DefWindowProc(WM_SETTEXT, wParam, reinterpret_cast<LPARAM>(shown.c_str()));
}
