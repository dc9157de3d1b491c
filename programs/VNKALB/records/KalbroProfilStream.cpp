#include "programs/VNKALB/records/KalbroProfilStream.h"

#include <cmath>
#include <cstdint>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnDocument.h"
#include "framework/data/VnRecord.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "timber/library/ProLibTableManager.h"
#include "timber/library/ProLibUsedProfiles.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

[[noreturn]] void Refuse() { ThrowArchiveException(CArchiveException::genericException); }

}  // namespace

int ProfilStreamIndex(CProLibProfil* profile, int tableIndex) {
  if (!profile) return kNoProfilIndex;
  return tableIndex >= 0 && tableIndex <= kLastRectangularTable ? tableIndex : 0;
}

void WriteProfilRow(CArchive& ar, CProLibProfil* profile) {
  CTreProfilInfo_REKT info;
  info.BindProfil(nullptr, profile);
  info.WriteRecords(ar);
}

std::unique_ptr<C_Rekt_Tre_Profil> ReadProfilRow(CArchive& ar) {
  auto profile = std::make_unique<C_Rekt_Tre_Profil>();
  profile->EnsureRecordInfo();
  CTreProfilInfo_REKT info;
  info.BindProfil(nullptr, profile.get());
  std::int32_t rows = 0;
  ar >> rows;
  if (rows != 1) Refuse();
  for (const auto& [gridColumn, description] : info.GetColumns()) {
    const int column = description->GetRecordColumn();
    switch (profile->GetColumnType(column)) {
      case CVnColInfo::kFloat: {
        float value = 0.0f;
        ar >> value;
        if (!std::isfinite(value)) Refuse();
        if ((column == C_Rekt_Tre_Profil::kColHeight || column == C_Rekt_Tre_Profil::kColWidth) &&
            !(value > 0.0f))
          Refuse();
        profile->SetFloat(value, column);
        break;
      }
      case CVnColInfo::kDouble: {
        double value = 0.0;
        ar >> value;
        if (!std::isfinite(value)) Refuse();
        profile->SetDouble(value, column);
        break;
      }
      case CVnColInfo::kString:
        profile->SetString(ar.ReadString(), column);
        break;
      case CVnColInfo::kByte: {
        BYTE value = 0;
        ar >> value;
        profile->SetByte(value, column);
        break;
      }
      case CVnColInfo::kBool:
      case CVnColInfo::kInt: {
        std::int32_t value = 0;
        ar >> value;
        profile->SetInt(value, column);
        break;
      }
      default:
        Refuse();
    }
  }
  return profile;
}

std::unique_ptr<C_Rekt_Tre_Profil> ReadIndexedProfil(CArchive& ar, int index) {
  if (index == kNoProfilIndex) return nullptr;
  if (index < 0 || index > kLastRectangularTable) Refuse();
  return ReadProfilRow(ar);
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
  if (!profile || !record->GetOwnerList()) return;
  CProLibProfil* used = RegisterPastedProfil(record, profile.get());
  if (!used) Refuse();
  // The pasted record keeps its own profile values.
  record->SetPointer(used, column);
}
