#pragma once
// The rectangular timber section geometry of a cross-section document: its
// profiles are rectangular timber profiles.

#include "programs/VNPELM/records/PelmGeomRec.h"

class CPelmGeom_REKT_Rec : public CPelmGeomRec {
  DECLARE_SERIAL(CPelmGeom_REKT_Rec)

 public:
  CPelmGeom_REKT_Rec();
  ~CPelmGeom_REKT_Rec() override;

  std::unique_ptr<CProLibProfil> CreateProfilObject() override;
};
