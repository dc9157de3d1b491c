/*
 * Passes streams between the caller's archive functions and the timber clipboard as plain bytes.
 * Copying builds the data object from a memory file, while pasting fetches the bytes first and
 * reads them in a separate step, so a caller can read the same bytes more than once.
 */
#include "programs/VNPELM/records/PelmoClipboard.h"

#include "beam/statics/clipboard/BeamClipboard.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "timber/profiles/TimberClipboard.h"

CVnClipDataPtr CreatePelmoClipData(PelmoClipFormat format, const std::function<void(CArchive&)>& write) {
  CTimberClipboard* clipboard = GetTimberClipboard();
  const UINT id = GetPelmoClipFormat(format);
  if (!clipboard || !id) return nullptr;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    // Closing writes out what the archive still buffers, so it has to come before the length is
    // taken.
    ar.Close();
  }
  const std::uint64_t length = file.GetLength();
  std::vector<BYTE> bytes(static_cast<size_t>(length));
  file.SeekToBegin();
  if (length) file.Read(bytes.data(), static_cast<UINT>(length));
  return clipboard->CreateDataSource(id, std::move(bytes));
}

BOOL GetPelmoClipBytes(COleDataObject* data, PelmoClipFormat format, std::vector<BYTE>& bytes) {
  CTimberClipboard* clipboard = GetTimberClipboard();
  const UINT id = GetPelmoClipFormat(format);
  if (!clipboard || !id || !data || !clipboard->IsDataAvailable(data, id)) return FALSE;
  bytes = clipboard->GetData(data, id);
  return TRUE;
}

BOOL ReadPelmoClipBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
  // The streams are read as the beam's are, with the same paste failure.
  return ReadBeamClipBytes(bytes, read);
}
