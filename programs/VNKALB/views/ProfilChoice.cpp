/*
 * Mirrors the open profile tables in a tree and keeps track of which profile and table are
 * current. Fill builds the branches and, alongside them, two maps from tree item to profile and to
 * table. OnSelection and the lookups work through these maps, so they hold only for the tree as
 * last filled. SetTree has to come first; without a tree window Fill does nothing.
 */
#include "programs/VNKALB/views/ProfilChoice.h"

#include <string>

#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/StringTable.h"
#include "timber/library/ProLibOpenTables.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/library/ProLibTableManager.h"
#include "timber/library/VnProLibProfilDoc.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"

namespace {

// An item with picture n of the tree's bitmap (shown n - 1, selected n).
HTREEITEM InsertItem(CTreGeomValgTreeCtrl* tree, const std::string& text, int image, HTREEITEM parent) {
  // Images count from 0: n = 5 shows picture 4, and picture 5 when selected.
  return tree->InsertItem(text.c_str(), image - 1, image, parent);
}

}  // namespace

void CProfilChoice::Fill(CProLibProfilKjoringRec* closing) {
  if (!m_pTree || !m_pTree->m_hWnd) return;
  m_pTree->LoadImages();
  // The old pointers are only compared with what is found below, never followed, since their table
  // may be gone. A profile or table that is not met again leaves the current one null.
  CProLibProfil* current = m_pCurrent;
  CProLibProfilTabell* currentTable = m_pCurrentTable;
  m_pCurrent = nullptr;
  m_pCurrentTable = nullptr;
  m_pTree->DeleteAllItems();
  // The item handles die with the deleted items, so both maps are emptied before new ones are
  // entered.
  m_profiles.clear();
  m_tables.clear();
  HTREEITEM top = InsertItem(m_pTree, LoadString(kRootText), kRootImage, TVI_ROOT);
  CProLibOpenTables* open = GetProLibOpenTables();
  for (CProLibProfilKjoringRec* table :
       open ? open->GetOpenTables() : std::vector<CProLibProfilKjoringRec*>()) {
    // A table being closed can still be in the open list, so it is left out by comparing pointers.
    if (!table || table == closing || !table->GetGroups()) continue;
    CVnRecordList* groups = table->GetGroups();
    for (int g = 0; g < groups->GetRecordCount(); ++g) {
      auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetRecordAt(g));
      if (!group || !group->GetTables()) continue;
      const int index = group->GetGroupIndex();
      HTREEITEM groupItem =
          InsertItem(m_pTree, group->GetDescription(), index == -1 ? 41 : 9 * index + 5, top);
      for (int t = 0; t < group->GetTables()->GetRecordCount(); ++t) {
        auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetRecordAt(t));
        CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
        if (!list) continue;
        const int profileImage = C_Rekt_Tre_Profil::GetTableImage(list->GetTableIndex());
        HTREEITEM tableItem = InsertItem(m_pTree, holder->GetDescription(), profileImage - 3, groupItem);
        m_tables[tableItem] = list;
        if (list == currentTable) m_pCurrentTable = list;
        for (int p = 0; p < list->GetRecordCount(); ++p) {
          auto* profile = dynamic_cast<CProLibProfil*>(list->GetRecordAt(p));
          if (!profile) continue;
          m_profiles[InsertItem(m_pTree, profile->GetName(), profileImage, tableItem)] = profile;
          if (profile == current) m_pCurrent = profile;
        }
      }
    }
  }
  m_pTree->Expand(top, TVE_EXPAND);
}

BOOL CProfilChoice::OnTableHint(LPARAM hint, CObject* object) {
  if (hint != CProLibTableManager::kHintTableClosing && hint != CProLibTableManager::kHintTableActivated)
    return FALSE;
  auto* table = dynamic_cast<CZebDocument*>(object);
  CProLibProfilKjoringRec* root =
      table ? CProLibProfilKjoringRec::FromObject(table->GetRunRecord()) : nullptr;
  // Either hint rebuilds the whole tree, so the caller has to select its profile again afterwards.
  // Only the closing hint names a table to leave out.
  Fill(hint == CProLibTableManager::kHintTableClosing ? root : nullptr);
  return TRUE;
}

void CProfilChoice::OnSelection(BOOL withTables) {
  if (!m_pTree) return;
  HTREEITEM selected = m_pTree->GetSelectedItem();
  if (CProLibProfil* profile = ProfilOf(selected)) {
    m_pCurrent = profile;
    if (withTables) m_pCurrentTable = profile->GetTable();
    return;
  }
  // The item is a group, a table, the root or nothing. With withTables FALSE the current table
  // keeps its earlier value.
  m_pCurrent = nullptr;
  if (!withTables) return;
  auto table = m_tables.find(selected);
  m_pCurrentTable = table != m_tables.end() ? table->second : nullptr;
}

CProLibProfil* CProfilChoice::ProfilOf(HTREEITEM item) const {
  auto found = m_profiles.find(item);
  return found != m_profiles.end() ? found->second : nullptr;
}

HTREEITEM CProfilChoice::FindProfilItem(CProLibProfil* profile) const {
  // The map is keyed by item, so this is a search through all profiles. A null profile finds
  // nothing, as Fill enters no null.
  for (const auto& [item, p] : m_profiles)
    if (p == profile) return item;
  return nullptr;
}

void CProfilChoice::SelectProfil(CProLibProfil* profile) {
  if (!m_pTree || !profile) return;
  HTREEITEM item = FindProfilItem(profile);
  // The profile may be a copy that is not itself in the tree, in which case its counterpart in the
  // open tables is looked for. If neither has an item, the selection stays as it was.
  if (!item) item = FindProfilItem(FindProfilInOpenTables(profile));
  if (item) m_pTree->SelectItem(item);
}

void CProfilChoice::SetCurrentProfil(CProLibProfil* profile) {
  m_pCurrent = profile;
  // A null profile clears only the profile; the table stays current.
  if (profile) m_pCurrentTable = profile->GetTable();
}

CVnProLibProfilDoc* CProfilChoice::DocumentOf(CProLibProfilTabell* table) {
  return table ? dynamic_cast<CVnProLibProfilDoc*>(table->GetDocument()) : nullptr;
}

BOOL CProfilChoice::IsModifiable(CProLibProfilTabell* table) {
  CVnProLibProfilDoc* document = DocumentOf(table);
  CProLibProfilKjoringRec* root = document ? document->GetTableRoot() : nullptr;
  // FALSE if the table, its document or the document's root is lacking.
  return root && root->IsModifiable();
}

std::string CProfilChoice::KindText(CProLibProfilTabell* table) {
  if (!table) return std::string();
  const int index = table->GetTableIndex();
  // Table index 3 gives text 21624. Without a table index, group 2 gives 21642, and a negative
  // group index counts as 0 and gives 21640.
  if (index >= 0) return LoadString(21621 + static_cast<UINT>(index));
  return LoadString(21640 + static_cast<UINT>(table->GetGroupIndex() < 0 ? 0 : table->GetGroupIndex()));
}

int CProfilChoice::SectionKindOf(CProLibProfil* profile) { return profile ? profile->GetSectionKind() : 29; }
