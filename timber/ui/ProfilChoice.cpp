/*
 * Shows the open profile tables as a tree of groups, tables and profiles, and tracks the profile
 * and table chosen in it. Fill builds the tree and m_items together, so that a tree handle leads
 * through the map to the data behind it; OnSelection goes that way to set the current pointers.
 * Those pointers can outlive their data, so Refresh, UpdateImages and the two GetCurrent methods
 * check addresses against OpenTableData first. OnTableHint chooses between a Refresh and a full
 * Fill. Fill sets starting pictures, and UpdateImages then shows the state of the data.
 */
#include "timber/ui/ProfilChoice.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "platform/base/StringTable.h"
#include "timber/TimberStrings.h"
#include "timber/library/ProLibOpenTables.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/ProLibTableManager.h"
#include "timber/ui/TreGeomValgTreeCtrl.h"
#include "timber/ui/VnProLibProfilDoc.h"

namespace {

// The table roots, groups, tables and profiles of the open tables.
// Pointers kept from before are looked up here by address before they are
// used: the data they pointed at may have gone with a closed table or an
// edit in its window.
std::set<const CVnDataSource*> OpenTableData() {
  std::set<const CVnDataSource*> data;
  CProLibOpenTables* open = GetProLibOpenTables();
  // With no open tables the set is empty, so a kept pointer looked up in it counts as gone.
  if (!open) return data;
  for (CProLibProfilKjoringRec* root : open->GetOpenTables()) {
    if (root) data.insert(root);
    CVnRecordList* groups = root ? root->GetGroups() : nullptr;
    for (int g = 0; groups && g < groups->GetRecordCount(); ++g) {
      auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetRecordAt(g));
      CVnRecordList* tables = group ? group->GetTables() : nullptr;
      if (group) data.insert(group);
      for (int t = 0; tables && t < tables->GetRecordCount(); ++t) {
        auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(tables->GetRecordAt(t));
        CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
        if (!list) continue;
        // The profile list goes in, not its holder, because the list is what a table's item in the
        // tree keeps as its source.
        data.insert(list);
        for (int p = 0; p < list->GetRecordCount(); ++p) data.insert(list->GetRecordAt(p));
      }
    }
  }
  return data;
}

// A text of the tree, with what tells it apart from a sibling that would
// read alike: the group's own path from its table file (for a group) and
// the table's file.
struct CAlike {
  std::string text;
  // Empty for the table kinds, which go straight on to being told apart by file.
  std::string path;
  std::string file;
};

// The texts of sibling items, those that would read alike told apart as far
// as their tables allow: first by the path, then by the table's file.
std::vector<std::string> DistinctTexts(const std::vector<CAlike>& items) {
  // Counted afresh after the first pass, since adding the paths may have settled some pairs and
  // left others alike.
  auto counts = [](const std::vector<std::string>& texts) {
    std::map<std::string, int> count;
    for (const std::string& text : texts) ++count[text];
    return count;
  };
  std::vector<std::string> texts;
  for (const CAlike& item : items) texts.push_back(item.text);
  std::map<std::string, int> count = counts(texts);
  for (size_t i = 0; i < items.size(); ++i)
    if (count[items[i].text] > 1 && !items[i].path.empty())
      texts[i] = items[i].text + " (" + items[i].path + ")";
  count = counts(texts);
  // The file replaces the path rather than following it: two items "A" with the same path "X" both
  // became "A (X)" and now read "A (f1)" and "A (f2)". Items with the same file as well stay
  // alike.
  for (size_t i = 0; i < items.size(); ++i)
    if (count[texts[i]] > 1 && !items[i].file.empty()) texts[i] = items[i].text + " (" + items[i].file + ")";
  return texts;
}

// The file of a table as its window's title names it.
std::string TableFile(CProLibProfilKjoringRec* table) {
  // A table without a document gives an empty name, which DistinctTexts leaves out instead of
  // adding empty brackets.
  CVnDocument* document = table ? table->GetDocument() : nullptr;
  return document ? document->GetTitle() : std::string();
}

}  // namespace

// Inserts the item and records its data under the new handle; a failed insertion leaves no entry
// in m_items.
HTREEITEM CProfilChoice::AddItem(const std::string& text, HTREEITEM parent, const CItem& item) {
  // Picture n of the tree's bitmap: shown n - 1, selected n.
  HTREEITEM handle = m_pTree->InsertItem(text.c_str(), std::max(0, item.image - 1), item.image, parent);
  if (handle) m_items[handle] = item;
  return handle;
}

// Rebuilds the whole tree, leaving out the table that is closing, if one is given. Handles from
// before are invalid afterwards, and no item is selected here: a caller that wants the selection
// kept must restore it, as Refresh does.
void CProfilChoice::Fill(CProLibProfilKjoringRec* closing) {
  if (!m_pTree || !m_pTree->m_hWnd) return;
  m_pTree->LoadImages();
  // The old choice is compared by address below and not read through, so it may point at data that
  // is gone. It becomes current again only when the same profile or table is met during the
  // filling.
  CProLibProfil* current = m_pCurrent;
  CProLibProfilTabell* currentTable = m_pCurrentTable;
  m_pCurrent = nullptr;
  m_pCurrentTable = nullptr;
  m_pTree->DeleteAllItems();
  m_items.clear();
  CItem rootItem;
  rootItem.image = kRootImage;
  HTREEITEM top = AddItem(LoadString(kRootText), TVI_ROOT, rootItem);
  CProLibOpenTables* open = GetProLibOpenTables();
  std::vector<CProLibProfilKjoringRec*> tables;
  for (CProLibProfilKjoringRec* table :
       open ? open->GetOpenTables() : std::vector<CProLibProfilKjoringRec*>()) {
    // The closing table may still be listed as open, hence the test. Tables without groups drop
    // out here, which lets groupsOf use GetGroups() unchecked.
    if (table && table != closing && table->GetGroups()) tables.push_back(table);
  }
  // The groups of each table; items that would read alike among their
  // siblings (the groups of every table under the root, or the tables'
  // kinds) are told apart.
  auto groupsOf = [](CProLibProfilKjoringRec* table) {
    // Both the texts and the items are made from this filtered list, so that text number g belongs
    // to group number g.
    std::vector<CProLibProfilGruppeHolder*> groups;
    for (int g = 0; g < table->GetGroups()->GetRecordCount(); ++g) {
      auto* group = dynamic_cast<CProLibProfilGruppeHolder*>(table->GetGroups()->GetRecordAt(g));
      if (group && group->GetTables()) groups.push_back(group);
    }
    return groups;
  };
  auto alike = [&](CProLibProfilKjoringRec* table) {
    std::vector<CAlike> items;
    for (CProLibProfilGruppeHolder* group : groupsOf(table))
      items.push_back({group->GetDescription(), group->GetGroupPath(), TableFile(table)});
    return items;
  };
  std::vector<CAlike> kinds, allGroups;
  for (CProLibProfilKjoringRec* table : tables) {
    // A kind outside 0 to 2 takes the text of kind 0.
    const int kind = table->GetTableKind();
    kinds.push_back(
        {LoadString(TimberStrings::kTableKindTexts + static_cast<UINT>(kind >= 0 && kind <= 2 ? kind : 0)),
         "", TableFile(table)});
    for (const CAlike& item : alike(table)) allGroups.push_back(item);
  }
  const std::vector<std::string> kindTexts = DistinctTexts(kinds);
  const std::vector<std::string> allGroupTexts = DistinctTexts(allGroups);
  // Runs through allGroupTexts across the tables, which works because both loops take tables and
  // groups in the same order. With tables of 2 and 3 groups, the second table starts at text 2.
  size_t nextGroup = 0;
  for (size_t n = 0; n < tables.size(); ++n) {
    CProLibProfilKjoringRec* table = tables[n];
    const std::vector<CProLibProfilGruppeHolder*> groups = groupsOf(table);
    HTREEITEM tableTop = top;
    std::vector<std::string> groupTexts;
    if (m_bByTableKind) {
      // The table under an item named after its kind, as its own window
      // names it; its groups are told apart among themselves.
      CItem kindItem;
      kindItem.source = table;
      kindItem.image = kRootImage;
      tableTop = AddItem(kindTexts[n], top, kindItem);
      groupTexts = DistinctTexts(alike(table));
    } else {
      for (size_t g = 0; g < groups.size(); ++g) groupTexts.push_back(allGroupTexts[nextGroup++]);
    }
    for (size_t g = 0; g < groups.size(); ++g) {
      CProLibProfilGruppeHolder* group = groups[g];
      const int index = group->GetGroupIndex();
      CItem groupItem;
      groupItem.source = group;
      // Index 0 gives picture 5, index 1 gives 14; AddItem shows the one before it (4 or 13) until
      // the item is selected.
      groupItem.image = index == -1 ? 41 : 9 * index + 5;
      HTREEITEM groupHandle = AddItem(groupTexts[g], tableTop, groupItem);
      for (int t = 0; t < group->GetTables()->GetRecordCount(); ++t) {
        auto* holder = dynamic_cast<CProLibProfilTabellHolder*>(group->GetTables()->GetRecordAt(t));
        CProLibProfilTabell* list = holder ? holder->GetProfilList() : nullptr;
        if (!list) continue;
        // The table's item takes the picture three before its profiles': if the profiles have 12,
        // the table has 9.
        const int profileImage = C_Rekt_Tre_Profil::GetTableImage(list->GetTableIndex());
        CItem tableItem;
        tableItem.source = list;
        tableItem.table = list;
        tableItem.image = profileImage - 3;
        HTREEITEM tableHandle = AddItem(holder->GetDescription(), groupHandle, tableItem);
        if (list == currentTable) m_pCurrentTable = list;
        for (int p = 0; p < list->GetRecordCount(); ++p) {
          auto* profile = dynamic_cast<CProLibProfil*>(list->GetRecordAt(p));
          if (!profile) continue;
          CItem profileItem;
          profileItem.source = profile;
          profileItem.table = list;
          profileItem.profile = profile;
          profileItem.image = profileImage;
          AddItem(profile->GetName(), tableHandle, profileItem);
          if (profile == current) m_pCurrent = profile;
        }
      }
    }
  }
  m_pTree->Expand(top, TVE_EXPAND);
}

// Brings the tree in line with the open tables at the least cost: renamed profiles get new texts
// in place, and the tree is refilled only when the data behind it no longer matches.
void CProfilChoice::Refresh() {
  if (!m_pTree || !m_pTree->m_hWnd) return;
  const std::set<const CVnDataSource*> open = OpenTableData();
  size_t openProfiles = 0;
  for (const CVnDataSource* data : open)
    if (dynamic_cast<const CProLibProfil*>(data)) ++openProfiles;
  size_t shownProfiles = 0;
  // Both tests are needed. With A, B, C shown and B, C, D open the counts agree but A is missing;
  // with A, B, C, D open nothing is missing but 3 is not 4.
  BOOL same = TRUE;
  for (const auto& [handle, item] : m_items) {
    if (item.source && !open.count(item.source)) same = FALSE;
    if (item.profile) ++shownProfiles;
  }
  if (same && shownProfiles == openProfiles) {
    for (const auto& [handle, item] : m_items) {
      if (item.profile && m_pTree->GetItemText(handle) != item.profile->GetName())
        m_pTree->SetItemText(handle, item.profile->GetName().c_str());
    }
    return;
  }
  // A profile came or went: the tree anew, the selected profile still
  // selected where it stays.
  auto selected = m_items.find(m_pTree->GetSelectedItem());
  // Taken before Fill, which empties m_items and so ends this iterator. A selected group or table
  // has no profile to restore.
  CProLibProfil* profile =
      selected != m_items.end() && open.count(selected->second.source) ? selected->second.profile : nullptr;
  // Items that stay keep their pictures until the state of the data is
  // shown again (UpdateImages).
  std::map<const CVnDataSource*, std::pair<int, int>> images;
  // Keyed by the data and not by the handle, since the refill gives the items new handles.
  for (const auto& [handle, item] : m_items) {
    int image = 0, selectedImage = 0;
    if (item.source && open.count(item.source) && m_pTree->GetItemImage(handle, image, selectedImage))
      images[item.source] = {image, selectedImage};
  }
  Fill();
  for (const auto& [handle, item] : m_items) {
    auto kept = images.find(item.source);
    if (kept != images.end()) m_pTree->SetItemImage(handle, kept->second.first, kept->second.second);
  }
  if (HTREEITEM item = FindProfilItem(profile)) {
    m_pTree->SelectItem(item);
    m_pTree->EnsureVisible(item);
  }
}

// Returns TRUE when the hint was one for the tree. A closing table is passed to Fill to be left
// out; on activation, or when the object yields no root, nothing is left out.
BOOL CProfilChoice::OnTableHint(LPARAM hint, CObject* object) {
  if (hint == CProLibTableManager::kHintProfilesChanged) {
    Refresh();
    return TRUE;
  }
  if (hint != CProLibTableManager::kHintTableClosing && hint != CProLibTableManager::kHintTableActivated)
    return FALSE;
  auto* table = dynamic_cast<CZebDocument*>(object);
  CProLibProfilKjoringRec* root =
      table ? CProLibProfilKjoringRec::FromObject(table->GetRunRecord()) : nullptr;
  Fill(hint == CProLibTableManager::kHintTableClosing ? root : nullptr);
  return TRUE;
}

// Without withTables the current table stays as it was. A selection not found in m_items clears
// the current profile.
void CProfilChoice::OnSelection(BOOL withTables) {
  if (!m_pTree) return;
  auto found = m_items.find(m_pTree->GetSelectedItem());
  const CItem* item = found != m_items.end() ? &found->second : nullptr;
  m_pCurrent = item ? item->profile : nullptr;
  // A profile's item knows its table; a table's item only itself.
  if (withTables) m_pCurrentTable = item ? item->table : nullptr;
}

// Gives the pointer stored when the tree was filled, without checking that the profile is still
// open.
CProLibProfil* CProfilChoice::ProfilOf(HTREEITEM item) const {
  auto found = m_items.find(item);
  return found != m_items.end() ? found->second.profile : nullptr;
}

// Compares addresses without reading the profile. Null is turned away first because it would match
// an item that has no profile.
HTREEITEM CProfilChoice::FindProfilItem(CProLibProfil* profile) const {
  if (!profile) return nullptr;
  for (const auto& [handle, item] : m_items)
    if (item.profile == profile) return handle;
  return nullptr;
}

// Tries the profile itself, then the one FindProfilInOpenTables gives for it; if neither has an
// item, the selection stays.
void CProfilChoice::SelectProfil(CProLibProfil* profile) {
  if (!m_pTree || !profile) return;
  HTREEITEM item = FindProfilItem(profile);
  if (!item) item = FindProfilItem(FindProfilInOpenTables(profile));
  if (item) m_pTree->SelectItem(item);
}

void CProfilChoice::UpdateImages() {
  if (!m_pTree || !m_pTree->m_hWnd) return;
  const std::set<const CVnDataSource*> open = OpenTableData();
  for (const auto& [handle, item] : m_items) {
    // The lookup must come before GetViewCalcFlags, which would otherwise be called on data that
    // may be gone.
    const BOOL valid = item.source && open.count(item.source) && item.source->GetViewCalcFlags(nullptr) != 0;
    // For picture 12 the item shows 10 when valid and 11 when not, and 12 when selected. The 11 is
    // also what AddItem sets, so a new item looks not valid until this has run.
    m_pTree->SetItemImage(handle, std::max(0, item.image - (valid ? 2 : 1)), item.image);
  }
}

// Forgets a profile that is no longer open; the current table is left alone. The set is built anew
// on each call, so keep the result rather than calling in a loop.
CProLibProfil* CProfilChoice::GetCurrentProfil() {
  if (m_pCurrent && !OpenTableData().count(m_pCurrent)) m_pCurrent = nullptr;
  return m_pCurrent;
}

CProLibProfilTabell* CProfilChoice::GetCurrentTable() {
  // A table that is gone takes the current profile with it.
  if (m_pCurrentTable && !OpenTableData().count(m_pCurrentTable)) {
    m_pCurrentTable = nullptr;
    m_pCurrent = nullptr;
  }
  return m_pCurrentTable;
}

// The profile must be live, as its table is read from it. Null clears the profile but keeps the
// current table.
void CProfilChoice::SetCurrentProfil(CProLibProfil* profile) {
  m_pCurrent = profile;
  if (profile) m_pCurrentTable = profile->GetTable();
}

void CProfilChoice::ClearCurrent() {
  m_pCurrent = nullptr;
  m_pCurrentTable = nullptr;
}

CVnProLibProfilDoc* CProfilChoice::DocumentOf(CProLibProfilTabell* table) {
  return table ? dynamic_cast<CVnProLibProfilDoc*>(table->GetDocument()) : nullptr;
}

// A table without a profile document or a root counts as not modifiable.
BOOL CProfilChoice::IsModifiable(CProLibProfilTabell* table) {
  CVnProLibProfilDoc* document = DocumentOf(table);
  CProLibProfilKjoringRec* root = document ? document->GetTableRoot() : nullptr;
  return root && root->IsModifiable();
}

std::string CProfilChoice::KindText(CProLibProfilTabell* table) {
  if (!table) return std::string();
  const int index = table->GetTableIndex();
  // Table index 3 gives string 21624. A negative index falls back to the group: group 2 gives
  // 21642, and a negative group 21640. Index 19 would run into the group texts.
  if (index >= 0) return LoadString(21621 + static_cast<UINT>(index));
  return LoadString(21640 + static_cast<UINT>(std::max(0, table->GetGroupIndex())));
}

// Callers get 29 when there is no profile, so the result alone does not show that one exists.
int CProfilChoice::SectionKindOf(CProLibProfil* profile) { return profile ? profile->GetSectionKind() : 29; }
