#pragma once
// The help sketch of a rectangular timber profile: the timber rectangle
// with its shadow, the height line, and the dimension lines "h" and "b"
// (labels only); the label of the focused field (h 21700, b 21704) is
// highlighted. Colours are the program's: outline, timber fill, shadow,
// sketch line, dimension line and text (CTimberColours).

#include "timber/ui/TreProfilTegneinfo.h"

class CTreProfil_Rekt_Tegneinfo : public CTreProfilTegneinfo {
  DECLARE_DYNCREATE(CTreProfil_Rekt_Tegneinfo)

 public:
  static constexpr int kHeightField = 21700;
  static constexpr int kWidthField = 21704;

  CTreProfil_Rekt_Tegneinfo();
  ~CTreProfil_Rekt_Tegneinfo() override;

  void DrawSketch(CVnDrawing* pDrawing, float x, float y) override;
  void DrawSketchTexts(CVnDrawing* pDrawing, float x, float y) override;
};
