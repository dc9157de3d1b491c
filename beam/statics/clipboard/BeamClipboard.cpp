/*
 * Carries data groups between archives and the application's clipboard object. Copying looks up
 * the format's id, lets a write function fill a memory file and hands its bytes over; pasting
 * fetches the bytes and lets a read function take them from an archive. An id of 0 means no format
 * throughout, so without the application's object nothing is offered and nothing is read.
 */
#include "beam/statics/clipboard/BeamClipboard.h"

#include <exception>

#include "beam/statics/BeamAppHooks.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"

namespace {

// The shared memory files of the data groups grow in these steps.
constexpr UINT kClipGrowBytes = 4096;

// The paste failure has no string id of its own: the text is the programs'.
constexpr const char* kPasteFailureText = "Dette gikk til @&* @@£$!";

}  // namespace

// The table is indexed by the enum value, so its order must follow BeamClipFormat; a value outside
// the range gives an empty string.
const char* CBeamClipboard::GetFormatName(BeamClipFormat format) {
  static const char* const kNames[kBeamClipFormatCount] = {"ZEBW Lodmar Materialdata",
                                                           "ZEBW Lodmar Hovedgeometri",
                                                           "ZEBW Lodmar Alle Tverrsnittsgeometrier",
                                                           "ZEBW Lodmar En Tverrsnittsgeometri",
                                                           "ZEBW Lodmar Alle Søylegeometrier",
                                                           "ZEBW Lodmar En Søylegeometri",
                                                           "ZEBW Lodmar Alle Lasttilfeller",
                                                           "ZEBW Lodmar Et Lasttilfelle",
                                                           "ZEBW Lodmar Alle Kombinasjoner",
                                                           "ZEBW Lodmar En Kombinasjon"};
  return format >= 0 && format < kBeamClipFormatCount ? kNames[format] : "";
}

CBeamClipboard* GetBeamClipboard() { return GetBeamAppHooks().m_pClipboard; }

UINT GetBeamClipFormat(BeamClipFormat format) {
  CBeamClipboard* clipboard = GetBeamClipboard();
  return clipboard ? clipboard->GetFormat(format) : 0;
}

CVnClipDataPtr CreateBeamClipData(BeamClipFormat format, const std::function<void(CArchive&)>& write) {
  return CreateClipDataForId(GetBeamClipFormat(format), write);
}

CVnClipDataPtr CreateClipDataForId(UINT id, const std::function<void(CArchive&)>& write) {
  CBeamClipboard* clipboard = GetBeamClipboard();
  // Leaves before the write function is called, so a format without an id costs no work.
  if (!id || !clipboard) return nullptr;
  CSharedFile file(kClipGrowBytes);
  {
    // The block ends the archive's life before Detach takes the bytes from the file it writes to.
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  return clipboard->CreateDataSource(id, file.Detach());
}

BOOL HasBeamClipData(COleDataObject* data, BeamClipFormat format) {
  const UINT id = GetBeamClipFormat(format);
  // An id other than 0 can only have come from the clipboard object, so testing the id also covers
  // the pointer used after it.
  return data && id && GetBeamClipboard()->IsDataAvailable(data, id);
}

BOOL GetBeamClipBytes(COleDataObject* data, BeamClipFormat format, std::vector<BYTE>& bytes) {
  // The caller's vector is left as it was when the format is lacking.
  if (!HasBeamClipData(data, format)) return FALSE;
  bytes = GetBeamClipboard()->GetData(data, GetBeamClipFormat(format));
  return TRUE;
}

BOOL ReadBeamClipBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
  try {
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
    return TRUE;
  } catch (const CUserException&) {
    throw;  // a cancelled calculation is not a damaged stream
  } catch (const std::exception&) {
    // What the read function changed before it threw is not taken back here; that is up to the
    // caller, as PasteStream does by aborting its action.
    ShowPasteFailure();
    return FALSE;
  }
}

BOOL ReadBeamClipData(COleDataObject* data, BeamClipFormat format,
                      const std::function<void(CArchive&)>& read) {
  // A lacking format gives FALSE without a message, unlike a stream that fails while being read.
  if (!HasBeamClipData(data, format)) return FALSE;
  return ReadBeamClipBytes(GetBeamClipboard()->GetData(data, GetBeamClipFormat(format)), read);
}

void ShowPasteFailure() { MessageBox(kPasteFailureText, MB_OK | MB_ICONERROR); }
