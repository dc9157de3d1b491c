/*
 * Points a three-column grid description at the holder of a profile table. BindFirstTable and
 * BindTable only locate a table list; BindHolder does the binding. The columns and the owner are
 * set up on the first successful bind, and later ones merely exchange the source.
 */
#include "timber/profiles/TreProfilHolderInfo.h"

#include "framework/data/VnRecordList.h"
#include "timber/library/ProLibProfilGruppeHolder.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/library/ProLibProfilTabellHolder.h"

IMPLEMENT_DYNCREATE(CTreProfilHolderInfo, CVnSpreadInfo)

CTreProfilHolderInfo::CTreProfilHolderInfo() = default;
CTreProfilHolderInfo::~CTreProfilHolderInfo() = default;

int CTreProfilHolderInfo::BindHolder(CVnDataSource* owner, CProLibProfilTabell* list) {
  CProLibProfilTabellHolder* holder = list ? list->GetHolder() : nullptr;
  // A missing list or holder leaves the earlier source and columns in place, so the returned count
  // can still be 3.
  if (!holder) return GetColumnCount();
  SetSource(holder);
  if (GetColumnCount() == 0) {
    CVnSpreadInfo::Init(owner);
    SetColumn(0, CProLibProfilTabellHolder::kColIndex, -1, nullptr);
    SetColumn(1, CProLibProfilTabellHolder::kColPath, -1, nullptr);
    SetColumn(2, CProLibProfilTabellHolder::kColDescription, -1, nullptr);
  }
  return GetColumnCount();
}

int CTreProfilHolderInfo::BindTable(CProLibProfilKjoringRec* owner, int tableIndex) {
  return owner ? BindHolder(owner, owner->FindTableList(tableIndex)) : GetColumnCount();
}

// Falls back to table index 0 when there are no groups, the first record is not a profile group,
// or that group has no table.
int CTreProfilHolderInfo::BindFirstTable(CProLibProfilKjoringRec* root) {
  if (!root) return GetColumnCount();
  CVnRecordList* groups = root->GetGroups();
  auto* group = groups && groups->GetRecordCount() > 0
                    ? dynamic_cast<CProLibProfilGruppeHolder*>(groups->GetRecordAt(0))
                    : nullptr;
  CProLibProfilTabell* list = group ? root->GetFirstTableList(group->GetGroupIndex()) : nullptr;
  if (list) return BindHolder(root, list);
  return BindTable(root, 0);
}
