#include "timber/library/ProLibOpenTables.h"

#include "timber/library/ProLibProfilKjoringRec.h"

namespace {

CProLibOpenTables* g_pOpenTables = nullptr;

std::vector<CProLibProfilKjoringRec*> OpenTables() {
  return g_pOpenTables ? g_pOpenTables->GetOpenTables() : std::vector<CProLibProfilKjoringRec*>();
}

}  // namespace

void SetProLibOpenTables(CProLibOpenTables* tables) { g_pOpenTables = tables; }
CProLibOpenTables* GetProLibOpenTables() { return g_pOpenTables; }

CProLibProfil* FindProfilInOpenTables(CProLibProfil* profile) {
  if (!profile) return nullptr;
  for (CProLibProfilKjoringRec* table : OpenTables()) {
    if (CProLibProfil* found = table ? table->FindProfil(profile) : nullptr) return found;
  }
  return nullptr;
}

BOOL IsProfilInOpenTables(CProLibProfil* profile) {
  if (OpenTables().empty()) return TRUE;
  return FindProfilInOpenTables(profile) != nullptr;
}
