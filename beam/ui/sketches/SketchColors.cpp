/*
 * Looks colours up through a cast that yields null both without an application and with one of
 * another type.
 */
#include "beam/ui/sketches/SketchColors.h"

#include "framework/ui/VnWinApp.h"
#include "framework/ui/ZebWinApp.h"

namespace SketchColors {

COLORREF Get(int index) {
  auto* app = dynamic_cast<CZebWinApp*>(GetVnApp());
  return app ? app->GetColor(index) : RGB(255, 0, 0);
}

}  // namespace SketchColors
