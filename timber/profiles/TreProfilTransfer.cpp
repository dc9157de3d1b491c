#include "timber/profiles/TreProfilTransfer.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "beam/statics/clipboard/BeamClipboard.h"
#include "framework/data/VnColInfo.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/StringTable.h"
#include "timber/library/ProLibPath.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreProfilGruppeHolder.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/_Rekt_Tre_Profil.h"

namespace {

constexpr UINT kRectGroupPath = 21650;  // "/TIM/R"
constexpr UINT kPasteAction = 27455;    // "Lim inn"

// The record column and type of every value of a row, in the stream's
// order (the order of the grid description's columns).
std::vector<std::pair<int, int>> RowLayout() {
  C_Rekt_Tre_Profil probe;
  probe.EnsureRecordInfo();
  std::vector<std::pair<int, int>> layout;
  CTreProfilInfo_REKT info;
  info.BindProfil(nullptr, &probe);
  for (const auto& [gridColumn, column] : info.GetColumns()) {
    const int recordColumn = column->GetRecordColumn();
    layout.emplace_back(recordColumn, probe.GetColumnType(recordColumn));
  }
  return layout;
}

// The fewest bytes a row takes: its count and one value per column.
std::uint64_t MinRowBytes(const std::vector<std::pair<int, int>>& layout) {
  std::uint64_t bytes = 4;
  for (const auto& [column, type] : layout)
    bytes += type == CVnColInfo::kByte || type == CVnColInfo::kString ? 1
             : type == CVnColInfo::kDouble                            ? 8
                                                                      : 4;
  return bytes;
}

[[noreturn]] void Refuse() { ThrowArchiveException(CArchiveException::genericException); }

// Reads one row and checks it: exactly one row, every value readable, the
// numbers finite, the height and width above zero.
void CheckRow(CArchive& ar, const std::vector<std::pair<int, int>>& layout) {
  std::int32_t rows = 0;
  ar >> rows;
  if (rows != 1) Refuse();
  for (const auto& [column, type] : layout) {
    switch (type) {
      case CVnColInfo::kByte: {
        BYTE value = 0;
        ar >> value;
        break;
      }
      case CVnColInfo::kFloat: {
        float value = 0.0f;
        ar >> value;
        if (!std::isfinite(value)) Refuse();
        if ((column == C_Rekt_Tre_Profil::kColHeight || column == C_Rekt_Tre_Profil::kColWidth) &&
            !(value > 0.0f))
          Refuse();
        break;
      }
      case CVnColInfo::kDouble: {
        double value = 0.0;
        ar >> value;
        if (!std::isfinite(value)) Refuse();
        break;
      }
      case CVnColInfo::kString:
        ar.ReadString();
        break;
      case CVnColInfo::kBool:
      case CVnColInfo::kInt:
      case CVnColInfo::kLong:
      case CVnColInfo::kTime:
      case CVnColInfo::kPointer: {
        std::int32_t value = 0;
        ar >> value;
        break;
      }
      default:
        Refuse();
    }
  }
}

// Whether the table of the path holds rectangular profiles: a table of the
// group "/TIM/R" whose path is not retired.
BOOL HoldsRectangularProfiles(const std::string& path) {
  std::string rest;
  std::string prefix;
  int kind = -1;
  StripPathPrefix(GetGroupPath(path), rest, prefix, kind, -1);
  if (rest != LoadString(kRectGroupPath)) return FALSE;
  CTreProfilGruppeHolder group;
  return !group.IsRetiredTablePath(path);
}

// What a checked stream holds.
struct CheckedStream {
  std::string path;
  int count = 0;
  std::vector<BYTE> rows;  // the rows' bytes, as they came
};

BOOL CheckStream(const std::vector<BYTE>& bytes, BOOL wholeTable, CheckedStream& stream) {
  try {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    stream.path = ar.ReadString();
    std::int32_t count = 1;
    if (wholeTable) ar >> count;
    if (count < 0) Refuse();
    const std::vector<std::pair<int, int>> layout = RowLayout();
    ar.RequireBytes(static_cast<std::uint64_t>(count) * MinRowBytes(layout));
    const std::uint64_t rowsStart = bytes.size() - ar.BytesLeft();
    for (std::int32_t row = 0; row < count; ++row) CheckRow(ar, layout);
    const std::uint64_t rowsEnd = bytes.size() - ar.BytesLeft();
    stream.count = count;
    stream.rows.assign(bytes.begin() + static_cast<std::ptrdiff_t>(rowsStart),
                       bytes.begin() + static_cast<std::ptrdiff_t>(rowsEnd));
  } catch (const std::exception&) {
    return FALSE;
  }
  return HoldsRectangularProfiles(stream.path);
}

}  // namespace

void CTreProfilTransfer::WriteTable(CArchive& ar, CProLibProfilTabell* table) {
  ar.WriteString(table ? table->GetTablePath() : std::string());
  const int count = table ? table->GetRecordCount() : 0;
  ar << static_cast<std::int32_t>(count);
  for (int i = 0; i < count; ++i) {
    CTreProfilInfo_REKT info;
    info.BindRow(table->GetOwnerRecord(), table, i);
    info.WriteRecords(ar);
  }
}

void CTreProfilTransfer::WriteProfil(CArchive& ar, CProLibProfil* profile) {
  ar.WriteString(profile ? profile->GetTablePath() : std::string());
  CTreProfilInfo_REKT info;
  CProLibProfilTabell* table = profile ? profile->GetTable() : nullptr;
  info.BindProfil(table ? table->GetOwnerRecord() : nullptr, profile);
  info.WriteRecords(ar);
}

BOOL CTreProfilTransfer::Paste(CProLibProfilKjoringRec* root, TimberClipFormat format,
                               const std::vector<BYTE>& bytes) {
  if (!root) return FALSE;
  const BOOL wholeTable = CTimberClipboard::IsTableFormat(format);
  CheckedStream stream;
  if (!CheckStream(bytes, wholeTable, stream)) {
    ShowPasteFailure();
    return FALSE;
  }

  CUserAction action(root->GetZebDocument(), kPasteAction);
  BOOL pasted = FALSE;
  try {
    if (CProLibProfilTabell* table = root->FindTableListByPath(stream.path)) {
      if (wholeTable && table->GetRecordCount() > 0)
        table->DeleteRecordsAt(0, table->GetRecordCount(), 0, nullptr);
      CMemFile file(stream.rows.data(), stream.rows.size());
      CArchive ar(&file, CArchive::load);
      for (int i = 0; i < stream.count; ++i) table->ReadProfilFromArchive(ar);
      pasted = TRUE;
    }
  } catch (const std::exception&) {
    action.Abort();
    ShowPasteFailure();
    return FALSE;
  }
  return pasted;
}
