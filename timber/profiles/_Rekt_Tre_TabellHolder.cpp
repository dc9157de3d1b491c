/*
 * Adapts the general table holder to rectangular timber: it names the profile list's id, makes
 * that list's records and equips view link 0 when it is first created.
 */
#include "timber/profiles/_Rekt_Tre_TabellHolder.h"

#include "framework/data/binding/VnChangeView.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

IMPLEMENT_SERIAL(C_Rekt_Tre_TabellHolder, CTreProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

C_Rekt_Tre_TabellHolder::C_Rekt_Tre_TabellHolder() = default;
C_Rekt_Tre_TabellHolder::~C_Rekt_Tre_TabellHolder() = default;

std::unique_ptr<CVnRecord> C_Rekt_Tre_TabellHolder::CreateListRecord(CVnRecordList* list, int type,
                                                                     int column) {
  // The null test matters while m_pProfiles is itself null, since a null list would otherwise
  // match it.
  if (list && list == m_pProfiles) return std::make_unique<C_Rekt_Tre_Profil>();
  return CTreProfilTabellHolder::CreateListRecord(list, type, column);
}

CVnChangeView* C_Rekt_Tre_TabellHolder::GetChangeView(int index, BOOL existingOnly) {
  if (index != 0) return nullptr;
  // Asking for an existing link first keeps the setup and the image to a newly made one. Without a
  // group, the setup gets -1 as group index.
  CVnChangeView* link = CTreProfilTabellHolder::GetChangeView(0, TRUE);
  if (link || existingOnly) return link;
  link = CTreProfilTabellHolder::GetChangeView(0, FALSE);
  CProLibProfilGruppeHolder* group = GetGroup();
  if (m_pProfiles) m_pProfiles->SetupTableLink(link, group ? group->GetGroupIndex() : -1);
  if (link) link->SetImage(C_Rekt_Tre_Profil::GetTableImage(GetTableIndex()) - 3);
  return link;
}

int C_Rekt_Tre_TabellHolder::GetProfilListId() const { return kRectProfilList; }
