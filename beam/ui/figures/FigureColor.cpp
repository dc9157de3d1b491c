#include "beam/ui/figures/FigureColor.h"

#include "beam/ui/app/BjelkeApp.h"
#include "framework/ui/VnWinApp.h"

COLORREF GetFigureColor(int index) {
  if (auto* app = dynamic_cast<CZebWinApp*>(GetVnApp())) {
    // Before the user's colours are read the application's defaults hold.
    return app->m_colors.empty() ? app->GetDefaultColor(index) : app->GetColor(index);
  }
  return index >= 0 && index < CBjelkeApp::kColorCount ? CBjelkeApp::kDefaultColors[index] : 0;
}
