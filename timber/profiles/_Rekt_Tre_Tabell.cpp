#include "timber/profiles/_Rekt_Tre_Tabell.h"

#include "framework/data/binding/VnChangeView.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(C_Rekt_Tre_Tabell, CTreProfilTabell, VERSIONABLE_SCHEMA | 510)

C_Rekt_Tre_Tabell::C_Rekt_Tre_Tabell() = default;
C_Rekt_Tre_Tabell::~C_Rekt_Tre_Tabell() = default;

BOOL C_Rekt_Tre_Tabell::SetupTableLink(CVnChangeView* link, int) {
  if (link) link->SetLinkFlags(2);
  return TRUE;
}

void C_Rekt_Tre_Tabell::ReadProfilFromArchive(CArchive& ar) {
  CVnRecord* record = GetAt(AddTail(nullptr, 0, nullptr));
  if (!record || !record->IsKindOf(RUNTIME_CLASS(C_Rekt_Tre_Profil))) return;
  CTreProfilInfo_REKT info;
  info.BindProfil(GetOwnerRecord(), static_cast<C_Rekt_Tre_Profil*>(record));
  info.ReadRecords(ar);
}
