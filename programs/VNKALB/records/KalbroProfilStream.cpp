/*
 * Writes a timber profile as a table index followed by one row, and reads it back into a profile
 * of its own. ReadClipProfil first parses the row, then registers the profile with the document,
 * and only then sets the record's pointer, so a malformed row never reaches the document.
 */
#include "programs/VNKALB/records/KalbroProfilStream.h"

#include <cstdint>

#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/TreProfilRowReader.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"
#include "timber/ui/ProLibTableManager.h"

namespace {

[[noreturn]] void Refuse() { ThrowArchiveException(CArchiveException::genericException); }

}  // namespace

int ProfilStreamIndex(CProLibProfil* profile, int tableIndex) {
  if (!profile) return kNoProfilIndex;
  // Index 5 stays 5, while 12 or -1 becomes 0: a profile outside the rectangular tables still
  // needs an index that announces a row.
  return tableIndex >= 0 && tableIndex <= kLastRectangularTable ? tableIndex : 0;
}

void WriteProfilRow(CArchive& ar, CProLibProfil* profile) {
  CTreProfilInfo_REKT info;
  info.BindProfil(nullptr, profile);
  info.WriteRecords(ar);
}

std::unique_ptr<C_Rekt_Tre_Profil> ReadIndexedProfil(CArchive& ar, int index) {
  // The -1 must be handled before the range check, which would refuse it.
  if (index == kNoProfilIndex) return nullptr;
  if (index < 0 || index > kLastRectangularTable) Refuse();
  return CTreProfilRowReader().ReadProfil(ar);
}

CProLibProfil* RegisterPastedProfil(CVnRecord* record, CProLibProfil* profile) {
  CVnRecord* run = record ? record->GetRunRecord() : nullptr;
  CProLibProfil* used = run && profile ? AddUsedProfil(run, profile) : nullptr;
  if (!used) return nullptr;
  if (CProLibTableManager* tables = GetProLibTableManager()) tables->CheckUsedProfiles(record->GetDocument());
  return used;
}

void WriteClipProfil(CArchive& ar, CProLibProfil* profile, int tableIndex) {
  ar << static_cast<std::int32_t>(ProfilStreamIndex(profile, tableIndex));
  if (profile) WriteProfilRow(ar, profile);
}

void ReadClipProfil(CArchive& ar, CVnRecord* record, int column) {
  std::int32_t index = 0;
  ar >> index;
  std::unique_ptr<C_Rekt_Tre_Profil> profile = ReadIndexedProfil(ar, index);
  // The row has been consumed by now, so a trial read leaves the archive where a real one does.
  if (!profile || !record->GetOwnerList()) return;
  CProLibProfil* used = RegisterPastedProfil(record, profile.get());
  if (!used) Refuse();
  // The pasted record keeps its own profile values.
  record->SetPointer(used, column);
}
