#include "beam/ui/figures/FigureColor.h"

#include "beam/ui/app/BjelkeApp.h"
#include "framework/ui/VnWinApp.h"

COLORREF GetFigureColor(int index) {
  if (auto* app = dynamic_cast<CZebWinApp*>(GetVnApp())) return app->GetColor(index);
  return index >= 0 && index < CBjelkeApp::kColorCount ? CBjelkeApp::kDefaultColors[index] : 0;
}
