#include "timber/library/ProLibUsedProfiles.h"

#include <memory>

#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "timber/library/ProLibOpenTables.h"
#include "timber/library/ProLibProfil.h"

CVnRecordList* GetUsedProfilList(CVnRecord* runRecord) {
  if (!runRecord) return nullptr;
  CVnRecordList* list = runRecord->GetChildList(kUsedProfilList);
  // A record without the list answers a shared empty list that no record
  // may join.
  return list && list->GetOwnerRecord() == runRecord ? list : nullptr;
}

CProLibProfil* AddUsedProfil(CVnRecord* runRecord, CProLibProfil* tableProfil) {
  CVnRecordList* list = GetUsedProfilList(runRecord);
  if (!list || !tableProfil) return nullptr;
  for (POSITION position = list->GetHeadPosition(); position;) {
    CVnRecord* entry = list->GetNext(position);
    if (entry && entry->IsKindOf(RUNTIME_CLASS(CProLibProfil)) &&
        static_cast<CProLibProfil*>(entry)->IsEqualProfil(tableProfil))
      return static_cast<CProLibProfil*>(entry);
  }
  CObject* made = tableProfil->GetRuntimeClass()->CreateObject();
  if (!made) return nullptr;
  if (!made->IsKindOf(RUNTIME_CLASS(CProLibProfil))) {
    delete made;
    return nullptr;
  }
  std::unique_ptr<CVnRecord> copy(static_cast<CProLibProfil*>(made));
  CProLibProfil* entry = static_cast<CProLibProfil*>(list->GetAt(list->AddTail(std::move(copy), 0, nullptr)));
  if (entry) entry->CopyValuesFrom(tableProfil);
  return entry;
}

CProLibProfil* FindTableProfil(CProLibProfil* usedProfil) { return FindProfilInOpenTables(usedProfil); }

void RemoveUnusedProfiles(CVnRecord* runRecord) {
  CVnRecordList* list = GetUsedProfilList(runRecord);
  if (!list) return;
  CZebDocument* document = runRecord->GetZebDocument();
  // Pruning invalidates nothing: the views are not told of the removals'
  // passing change of the flags.
  CCalcFlagsHold hold(document);
  const DWORD calcFlags = document ? document->GetCalcFlags() : 0;
  for (int index = list->GetRecordCount() - 1; index >= 0; --index) {
    CVnRecord* entry = list->GetRecordAt(index);
    if (entry && entry->GetReferenceCount() == 0) list->RemoveRecordAt(index, 0, nullptr);
  }
  if (document) document->SetCalcFlags(calcFlags);
}
