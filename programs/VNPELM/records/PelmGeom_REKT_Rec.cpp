/*
 * Supplies the shape that the general geometry leaves open: CreateProfilObject returns a new
 * rectangular timber profile owned by the caller.
 */
#include "programs/VNPELM/records/PelmGeom_REKT_Rec.h"

#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(CPelmGeom_REKT_Rec, CPelmGeomRec, VERSIONABLE_SCHEMA | 510)

CPelmGeom_REKT_Rec::CPelmGeom_REKT_Rec() = default;
CPelmGeom_REKT_Rec::~CPelmGeom_REKT_Rec() = default;

std::unique_ptr<CProLibProfil> CPelmGeom_REKT_Rec::CreateProfilObject() {
  return std::make_unique<C_Rekt_Tre_Profil>();
}
