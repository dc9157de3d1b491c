#pragma once
// The rectangular timber cross-section of the timber beam: kind 29
// "Rektangulært tverrsnitt", also 30 "Limtre" and 31 "Finerbjelke"; its
// profile is a rectangular timber profile.

#include "programs/VNKALB/records/TreGeomKBRec.h"

class CTreGeom_REKT_KBRec : public CTreGeomKBRec {
  DECLARE_SERIAL(CTreGeom_REKT_KBRec)

 public:
  static constexpr int kKindRectangular = 29;

  // A section of the kind (29 to 31; any other gives 29).
  explicit CTreGeom_REKT_KBRec(int kind = kKindRectangular);
  ~CTreGeom_REKT_KBRec() override;

  // A record of the class keeps the kind it was made or stored with.
  void OnAttached(BOOL loadingOrUndoing) override;
  std::unique_ptr<CProLibProfil> CreateProfilObject() override;
  // The outline from the insertion point, width by height.
  void DrawSection(CVnDrawing* drawing, float x, float y, float size, float width) override;
};
