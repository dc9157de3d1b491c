#pragma once
// The colours of the help sketches: entries of the application's colour
// table by index (red when the program has no colour table).

#include "platform/base/GdiTypes.h"

namespace SketchColors {

inline constexpr int kDimensionLine = 2;
inline constexpr int kDimensionText = 3;
inline constexpr int kAxisLine = 4;
inline constexpr int kOutline = 8;
inline constexpr int kBeamField = 9;
inline constexpr int kSupport = 10;
inline constexpr int kPointLoad = 11;
inline constexpr int kTrapezoidLoad = 14;

COLORREF Get(int index);

}  // namespace SketchColors
