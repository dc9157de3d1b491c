/*
 * Gives the rectangular timber section its profile object and its outline, and keeps kinds 29 to
 * 31 apart within one class.
 */
#include "programs/VNKALB/records/TreGeom_REKT_KBRec.h"

#include "framework/output/VnDrawing.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(CTreGeom_REKT_KBRec, CTreGeomKBRec, VERSIONABLE_SCHEMA | 622)

namespace {

int RectangularKind(int kind) {
  // Kind 30 stays 30, while 28 or 35 becomes 29.
  return kind >= 29 && kind <= 31 ? kind : CTreGeom_REKT_KBRec::kKindRectangular;
}

}  // namespace

CTreGeom_REKT_KBRec::CTreGeom_REKT_KBRec(int kind) : CTreGeomKBRec(RectangularKind(kind)) {}
CTreGeom_REKT_KBRec::~CTreGeom_REKT_KBRec() = default;

// Serialization creates the object with the default kind 29, so a stored 30 or 31 has to be copied
// to the class kind before the base's handling runs.
void CTreGeom_REKT_KBRec::OnAttached(BOOL loadingOrUndoing) {
  // A stored section of kind 30 or 31 stays of its kind.
  if (loadingOrUndoing && m_nKind >= 29 && m_nKind <= 31) m_nClassKind = m_nKind;
  CTreGeomKBRec::OnAttached(loadingOrUndoing);
}

std::unique_ptr<CProLibProfil> CTreGeom_REKT_KBRec::CreateProfilObject() {
  return std::make_unique<C_Rekt_Tre_Profil>();
}

void CTreGeom_REKT_KBRec::DrawSection(CVnDrawing* drawing, float x, float y, float, float) {
  if (!drawing) return;
  const float width = GetWidth();
  const float height = GetProfilHeight();
  // The height is subtracted, so the outline runs from the insertion point towards smaller y.
  drawing->Rectangle(x, y, x + width, y - height);
}
