/*
 * Moves timber tables and profiles to and from the clipboard as byte streams. Copying serialises
 * into a memory file and wraps its bytes in a data object; pasting takes the first registered
 * format on offer. Both go through the application's clipboard object and give nothing without it.
 */
#include "timber/profiles/TimberClipboard.h"

#include <exception>

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "timber/TimberAppHooks.h"

namespace {

// The shared memory files of the data groups grow in these steps.
constexpr UINT kClipGrowBytes = 4096;

}  // namespace

const char* CTimberClipboard::GetFormatName(TimberClipFormat format) {
  // The names stand in the order of TimberClipFormat, which indexes them.
  static const char* const kNames[kTimberClipFormatCount] = {
      "ZEBW TreBib Konstruksjonsvirke tabell", "ZEBW TreBib Konstruksjonsvirke", "ZEBW TreBib Limtre tabell",
      "ZEBW TreBib Limtre"};
  return format >= 0 && format < kTimberClipFormatCount ? kNames[format] : "";
}

TimberClipFormat CTimberClipboard::FormatOfTable(int tableIndex, BOOL wholeTable) {
  const BOOL glulam =
      tableIndex == 3 || tableIndex == 4 || tableIndex == 6 || tableIndex == 7 || tableIndex == 8;
  if (glulam) return wholeTable ? kClipGlulamTable : kClipGlulamProfil;
  return wholeTable ? kClipSawnTable : kClipSawnProfil;
}

CTimberClipboard* GetTimberClipboard() { return GetTimberAppHooks().m_pTimberClipboard; }

UINT GetTimberClipFormat(TimberClipFormat format) {
  CTimberClipboard* clipboard = GetTimberClipboard();
  return clipboard ? clipboard->GetFormat(format) : 0;
}

CVnClipDataPtr CreateTimberClipData(TimberClipFormat format, const std::function<void(CArchive&)>& write) {
  const UINT id = GetTimberClipFormat(format);
  // Without an id the write function is not called at all.
  if (!id) return nullptr;
  CSharedFile file(kClipGrowBytes);
  try {
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Closing flushes the archive's buffer into the file, so it must come before Detach takes the
    // bytes.
    ar.Close();
  } catch (const std::exception&) {
    return nullptr;
  }
  // The clipboard object exists here, since a nonzero id can only have come from it.
  return GetTimberClipboard()->CreateDataSource(id, file.Detach());
}

BOOL GetTimberClipBytes(COleDataObject* data, TimberClipFormat& format, std::vector<BYTE>& bytes) {
  CTimberClipboard* clipboard = GetTimberClipboard();
  if (!data || !clipboard) return FALSE;
  for (int f = 0; f < kTimberClipFormatCount; ++f) {
    const auto candidate = static_cast<TimberClipFormat>(f);
    const UINT id = clipboard->GetFormat(candidate);
    // An id of 0 marks an unregistered format and is passed over. When nothing matches, format and
    // bytes keep the caller's values.
    if (id && clipboard->IsDataAvailable(data, id)) {
      format = candidate;
      bytes = clipboard->GetData(data, id);
      return TRUE;
    }
  }
  return FALSE;
}
