/*
 * Reads one profile row from an archive, guided by a layout of column number, type and whether the
 * value must be positive. The default layout comes from the rectangular profile and its grid
 * description, so the byte order follows the order of the grid columns. ReadRow checks values as
 * it reads and throws an archive exception on a bad one; ReadProfil uses it to fill a new profile.
 */
#include "timber/profiles/TreProfilRowReader.h"

#include <cmath>
#include <utility>

#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecord.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Time.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

[[noreturn]] void Refuse() { ThrowArchiveException(CArchiveException::genericException); }

std::vector<CTreProfilRowReader::CColumn> RectangularLayout() {
  // The probe supplies column types, which is why its record info is ensured first. It is declared
  // before info and so outlives it, as info holds it as source.
  C_Rekt_Tre_Profil probe;
  probe.EnsureRecordInfo();
  CTreProfilInfo_REKT info;
  info.BindProfil(nullptr, &probe);
  std::vector<CTreProfilRowReader::CColumn> layout;
  for (const auto& [gridColumn, description] : info.GetColumns()) {
    const int column = description->GetRecordColumn();
    // Only height and width must be above zero; the other columns may hold zero or negative
    // values.
    layout.push_back({column, probe.GetColumnType(column),
                      column == C_Rekt_Tre_Profil::kColHeight || column == C_Rekt_Tre_Profil::kColWidth});
  }
  return layout;
}

}  // namespace

CTreProfilRowReader::CTreProfilRowReader() : m_layout(RectangularLayout()) {}

CTreProfilRowReader::CTreProfilRowReader(std::vector<CColumn> layout) : m_layout(std::move(layout)) {}

// The smallest size a row can have: 4 bytes for the row count, then 1 for a byte or the shortest
// string, 8 for a double and 4 for other types. One string and two floats give 4 + 1 + 4 + 4 = 13.
std::uint64_t CTreProfilRowReader::MinRowBytes() const {
  std::uint64_t bytes = 4;
  for (const CColumn& column : m_layout)
    bytes += column.type == CVnColInfo::kByte || column.type == CVnColInfo::kString ? 1
             : column.type == CVnColInfo::kDouble                                   ? 8
                                                                                    : 4;
  return bytes;
}

// With into null the row is still read and checked but not stored. A refusal midway leaves the
// columns already set in into, so a caller must discard that record.
void CTreProfilRowReader::ReadRow(CArchive& ar, CVnRecord* into) const {
  std::int32_t rows = 0;
  ar >> rows;
  // The stream starts with a row count, and anything but exactly one row is refused.
  if (rows != 1) Refuse();
  for (const CColumn& column : m_layout) {
    switch (column.type) {
      case CVnColInfo::kByte: {
        BYTE value = 0;
        ar >> value;
        if (into) into->SetByte(value, column.column);
        break;
      }
      case CVnColInfo::kFloat: {
        float value = 0.0f;
        ar >> value;
        // Infinities and NaN are refused in each float column, zero and below only where the
        // layout demands a positive value.
        if (!std::isfinite(value) || (column.positive && !(value > 0.0f))) Refuse();
        if (into) into->SetFloat(value, column.column);
        break;
      }
      case CVnColInfo::kDouble: {
        double value = 0.0;
        ar >> value;
        if (!std::isfinite(value) || (column.positive && !(value > 0.0))) Refuse();
        if (into) into->SetDouble(value, column.column);
        break;
      }
      case CVnColInfo::kString: {
        std::string value = ar.ReadString();
        if (into) into->SetString(value, column.column);
        break;
      }
      case CVnColInfo::kBool:
      case CVnColInfo::kInt:
      case CVnColInfo::kLong:
      case CVnColInfo::kTime:
      case CVnColInfo::kPointer: {
        std::int32_t value = 0;
        ar >> value;
        // The four bytes are consumed before this test so that the next column starts at the right
        // place. Pointer values are likewise read and then dropped.
        if (!into) break;
        if (column.type == CVnColInfo::kLong)
          into->SetLong(value, column.column);
        else if (column.type == CVnColInfo::kTime)
          into->SetTime(CTime(value), column.column);
        else if (column.type != CVnColInfo::kPointer)
          into->SetInt(value, column.column);
        break;
      }
      default:
        Refuse();
    }
  }
}

// If ReadRow throws, the unique_ptr destroys the half-filled profile, so the caller gets a
// complete one or an exception.
std::unique_ptr<C_Rekt_Tre_Profil> CTreProfilRowReader::ReadProfil(CArchive& ar) const {
  auto profile = std::make_unique<C_Rekt_Tre_Profil>();
  profile->EnsureRecordInfo();
  ReadRow(ar, profile.get());
  return profile;
}
