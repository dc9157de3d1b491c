/*
 * Writes timber tables and profiles to an archive and pastes them back in two passes. The first
 * pass reads the bytes without touching the document and keeps the path, the count and the raw row
 * bytes. The second reads those same row bytes again, now into the table found by the path, inside
 * one undo action. Writer and checker must agree on the stream: a change to the row layout has to
 * be made in both.
 */
#include "timber/profiles/TreProfilTransfer.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "beam/statics/clipboard/BeamClipboard.h"
#include "framework/data/VnRecordList.h"
#include "framework/data/ZebDocument.h"
#include "framework/data/undo/UserAction.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/StringTable.h"
#include "timber/TimberStrings.h"
#include "timber/library/ProLibPath.h"
#include "timber/library/ProLibProfil.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/library/ProLibProfilTabell.h"
#include "timber/profiles/TreProfilGruppeHolder.h"
#include "timber/profiles/TreProfilInfo_REKT.h"
#include "timber/profiles/TreProfilRowReader.h"

namespace {

[[noreturn]] void Refuse() { ThrowArchiveException(CArchiveException::genericException); }

// Whether the table of the path holds rectangular profiles: a table of the
// group "/TIM/R" whose path is not retired.
BOOL HoldsRectangularProfiles(const std::string& path) {
  std::string rest;
  std::string prefix;
  int kind = -1;
  // The group is compared without its prefix, so the same group under another prefix is accepted
  // too.
  StripPathPrefix(GetGroupPath(path), rest, prefix, kind, -1);
  if (rest != LoadString(TimberStrings::kRectGroupPath)) return FALSE;
  CTreProfilGruppeHolder group;
  return !group.IsRetiredTablePath(path);
}

// What a checked stream holds.
struct CheckedStream {
  std::string path;
  int count = 0;
  std::vector<BYTE> rows;  // the rows' bytes, as they came
};

// Fills the stream while it reads, so its contents count only when TRUE is returned. An exception
// raised by the reading ends here as FALSE.
BOOL CheckStream(const std::vector<BYTE>& bytes, BOOL wholeTable, CheckedStream& stream) {
  try {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    stream.path = ar.ReadString();
    // A single profile has no count in its stream, so its one row is assumed here.
    std::int32_t count = 1;
    if (wholeTable) ar >> count;
    // Must come before the cast below, where a negative count would turn into a huge unsigned
    // number.
    if (count < 0) Refuse();
    const CTreProfilRowReader reader;
    // Bounds the loop before it starts: a large count in a short stream fails here. The product is
    // made in 64 bits so that it cannot overflow.
    ar.RequireBytes(static_cast<std::uint64_t>(count) * reader.MinRowBytes());
    // The archive tells only what is left, so the position is the size less that: 500 bytes with
    // 460 left means the rows start at 40.
    const std::uint64_t rowsStart = bytes.size() - ar.BytesLeft();
    for (std::int32_t row = 0; row < count; ++row) reader.ReadRow(ar);
    const std::uint64_t rowsEnd = bytes.size() - ar.BytesLeft();
    stream.count = count;
    // Bytes behind the last row are not copied.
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
  // No count goes out before the row; Paste knows from the format that there is just one.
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

  // Opened only after the check, so a refused stream starts no undo action.
  CUserAction action(root->GetZebDocument(), CUserAction::kPasteName);
  BOOL pasted = FALSE;
  try {
    if (CProLibProfilTabell* table = root->FindTableListByPath(stream.path)) {
      // A whole table with a count of 0 passes the check and leaves the table empty.
      if (wholeTable && table->GetRecordCount() > 0)
        table->DeleteRecordsAt(0, table->GetRecordCount(), 0, nullptr);
      CMemFile file(stream.rows.data(), stream.rows.size());
      CArchive ar(&file, CArchive::load);
      // Each call takes one row and leaves the archive at the next, so the order of the rows is
      // kept.
      for (int i = 0; i < stream.count; ++i) table->ReadProfilFromArchive(ar);
      pasted = TRUE;
    }
  } catch (const std::exception&) {
    // Rows may already be deleted or appended when a read fails, so the whole action is aborted,
    // not just the last row.
    action.Abort();
    ShowPasteFailure();
    return FALSE;
  }
  return pasted;
}
