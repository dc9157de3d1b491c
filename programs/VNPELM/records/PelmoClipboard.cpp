#include "programs/VNPELM/records/PelmoClipboard.h"

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"
#include "timber/profiles/TimberClipboard.h"

namespace {

constexpr const char* kPasteFailureText = "Dette gikk til @&* @@£$!";

}  // namespace

CVnClipDataPtr CreatePelmoClipData(PelmoClipFormat format, const std::function<void(CArchive&)>& write) {
  CTimberClipboard* clipboard = GetTimberClipboard();
  const UINT id = GetPelmoClipFormat(format);
  if (!clipboard || !id) return nullptr;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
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
  try {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
    return TRUE;
  } catch (const CUserException&) {
    throw;
  } catch (const std::exception&) {
    MessageBox(kPasteFailureText, MB_OK | MB_ICONERROR);
    return FALSE;
  }
}
