#include "beam/statics/clipboard/BeamClipboard.h"

#include <exception>

#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/base/MessageSink.h"

namespace {

CBeamClipboard* g_pBeamClipboard = nullptr;

// The shared memory files of the data groups grow in these steps.
constexpr UINT kClipGrowBytes = 4096;

// The paste failure has no string id of its own: the text is the programs'.
constexpr const char* kPasteFailureText = "Dette gikk til @&* @@£$!";

}  // namespace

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

void SetBeamClipboard(CBeamClipboard* clipboard) { g_pBeamClipboard = clipboard; }
CBeamClipboard* GetBeamClipboard() { return g_pBeamClipboard; }

UINT GetBeamClipFormat(BeamClipFormat format) {
  return g_pBeamClipboard ? g_pBeamClipboard->GetFormat(format) : 0;
}

CVnClipDataPtr CreateBeamClipData(BeamClipFormat format, const std::function<void(CArchive&)>& write) {
  return CreateClipDataForId(GetBeamClipFormat(format), write);
}

CVnClipDataPtr CreateClipDataForId(UINT id, const std::function<void(CArchive&)>& write) {
  if (!id || !g_pBeamClipboard) return nullptr;
  CSharedFile file(kClipGrowBytes);
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  return g_pBeamClipboard->CreateDataSource(id, file.Detach());
}

BOOL HasBeamClipData(COleDataObject* data, BeamClipFormat format) {
  const UINT id = GetBeamClipFormat(format);
  return data && id && g_pBeamClipboard->IsDataAvailable(data, id);
}

BOOL GetBeamClipBytes(COleDataObject* data, BeamClipFormat format, std::vector<BYTE>& bytes) {
  if (!HasBeamClipData(data, format)) return FALSE;
  bytes = g_pBeamClipboard->GetData(data, GetBeamClipFormat(format));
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
    ShowPasteFailure();
    return FALSE;
  }
}

BOOL ReadBeamClipData(COleDataObject* data, BeamClipFormat format,
                      const std::function<void(CArchive&)>& read) {
  if (!HasBeamClipData(data, format)) return FALSE;
  return ReadBeamClipBytes(g_pBeamClipboard->GetData(data, GetBeamClipFormat(format)), read);
}

void ShowPasteFailure() { MessageBox(kPasteFailureText, MB_OK | MB_ICONERROR); }
