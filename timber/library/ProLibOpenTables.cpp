/*
 * Looks up profiles and tables among the open table documents and passes on word of changed
 * profiles. Everything goes through the application's CProLibOpenTables object, asked anew on each
 * call, so no list of tables is kept here. Without that object the searches see an empty list and
 * notifications go nowhere.
 */
#include "timber/library/ProLibOpenTables.h"

#include "framework/data/SerializeModeScope.h"
#include "framework/data/VnRecordList.h"
#include "timber/TimberAppHooks.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"

namespace {

std::vector<CProLibProfilKjoringRec*> OpenTables() {
  CProLibOpenTables* tables = GetProLibOpenTables();
  return tables ? tables->GetOpenTables() : std::vector<CProLibProfilKjoringRec*>();
}

}  // namespace

CProLibOpenTables* GetProLibOpenTables() { return GetTimberAppHooks().m_pOpenTables; }

void NotifyProfilesChanged(CProLibProfilTabell* table) {
  // While a file is read or closed the records are in flux, so listeners are not told.
  if (!table || CurrentSerializeMode == kSerializeOpen || CurrentSerializeMode == kSerializeClose) return;
  CProLibOpenTables* tables = GetProLibOpenTables();
  CProLibProfilKjoringRec* root = CProLibProfilKjoringRec::FromObject(table->GetRunRecord());
  if (tables && root) tables->OnProfilesChanged(root);
}

CProLibProfil* FindProfilInOpenTables(CProLibProfil* profile) {
  if (!profile) return nullptr;
  for (CProLibProfilKjoringRec* table : OpenTables()) {
    if (CProLibProfil* found = table ? table->FindProfil(profile) : nullptr) return found;
  }
  return nullptr;
}

BOOL IsProfilInOpenTables(CProLibProfil* profile) {
  // With no table open there is nothing to compare against, so the profile counts as present.
  if (OpenTables().empty()) return TRUE;
  return FindProfilInOpenTables(profile) != nullptr;
}

CProLibProfilTabell* FindOpenTable(DWORD sessionId) {
  if (sessionId == 0) return nullptr;
  for (CProLibProfilKjoringRec* table : OpenTables()) {
    // A null table, a missing list or a record of another type is skipped at its level, and the
    // search continues with the next one.
    CVnRecordList* groups = table ? table->GetGroups() : nullptr;
    for (int g = 0; groups && g < groups->GetRecordCount(); ++g) {
      auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetRecordAt(g));
      CVnRecordList* holders = group ? group->GetTables() : nullptr;
      for (int h = 0; holders && h < holders->GetRecordCount(); ++h) {
        auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(holders->GetRecordAt(h));
        CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
        // Callers should keep the session id and look it up again, as the returned pointer is only
        // good while the table stays open.
        if (list && list->GetSessionId() == sessionId) return list;
      }
    }
  }
  return nullptr;
}
