#include "timber/library/ProLibUsedProfiles.h"

#include <memory>

#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "timber/library/ProLibOpenTables.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilTabell.h"

CVnRecordList* GetUsedProfilList(CVnRecord* runRecord) {
  if (!runRecord) return nullptr;
  CVnRecordList* list = runRecord->GetChildList(kUsedProfilList);
  // A record without the list answers a shared empty list that no record
  // may join.
  return list && list->GetOwnerRecord() == runRecord ? list : nullptr;
}

namespace {

CProLibProfil* AsProfil(CVnRecord* record) {
  return record && record->IsKindOf(RUNTIME_CLASS(CProLibProfil)) ? static_cast<CProLibProfil*>(record)
                                                                  : nullptr;
}

// The entry of the list equal to the profile, else a new copy of it.
CProLibProfil* EqualOrNewEntry(CVnRecordList* list, CProLibProfil* profile) {
  for (POSITION position = list->GetHeadPosition(); position;) {
    CProLibProfil* entry = AsProfil(list->GetNext(position));
    if (entry && entry->IsEqualProfil(profile)) return entry;
  }
  std::unique_ptr<CVnRecord> copy = profile->GetRuntimeClass()->CreateAs<CProLibProfil>();
  if (!copy) return nullptr;
  CProLibProfil* entry = AsProfil(list->GetAt(list->AddTail(std::move(copy), 0, nullptr)));
  if (entry) entry->CopyValuesFrom(profile);
  return entry;
}

}  // namespace

CProLibProfil* AddUsedProfil(CVnRecord* runRecord, CProLibProfil* tableProfil) {
  CVnRecordList* list = GetUsedProfilList(runRecord);
  if (!list || !tableProfil) return nullptr;
  CProLibProfil* entry = EqualOrNewEntry(list, tableProfil);
  if (CProLibProfilTabell* table = entry ? tableProfil->GetTable() : nullptr)
    entry->SetChosenTable(table->GetSessionId());
  return entry;
}

CProLibProfil* FindTableProfil(CProLibProfil* usedProfil, DWORD chosenTable) {
  if (!usedProfil) return nullptr;
  for (DWORD table : {chosenTable, usedProfil->GetChosenTable()}) {
    CProLibProfilTabell* list = FindOpenTable(table);
    for (int i = 0; list && i < list->GetRecordCount(); ++i) {
      CProLibProfil* row = AsProfil(list->GetRecordAt(i));
      if (row && usedProfil->IsEqualProfil(row)) return row;
    }
  }
  return FindProfilInOpenTables(usedProfil);
}

void RemoveUnusedProfiles(CVnRecord* runRecord) {
  CVnRecordList* list = GetUsedProfilList(runRecord);
  if (!list) return;
  // A copy nothing refers to is no input of the results: its removal takes
  // none of them, and every window keeps what it shows.
  CHousekeepingScope housekeeping(runRecord->GetZebDocument());
  for (int index = list->GetRecordCount() - 1; index >= 0; --index) {
    CVnRecord* entry = list->GetRecordAt(index);
    if (entry && entry->GetReferenceCount() == 0) list->RemoveRecordAt(index, 0, nullptr);
  }
}
