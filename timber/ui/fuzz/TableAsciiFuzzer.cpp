// Feeds arbitrary text to the ASCII profile-table reader: it must refuse a
// file with an unreadable line as a whole (nothing filed), and file any
// other without crashing, hanging or growing without bound. A table it
// accepts is written in the ASCII form and read again into a new table,
// which must accept it, again and again. The text settles after two rounds
// and must then stay the same: the first rounds may drop the blocks of
// tables that made no profile, sections whose dimensions round to zero in
// the file's millimetre digits, and texts the code page could not keep.
#include <cstddef>
#include <cstdint>

#include "framework/data/VnRecordList.h"
#include "platform/base/Exceptions.h"
#include "timber/library/ProLibProfilKjoringRec.h"
#include "timber/ui/fuzz/TableFuzzSupport.h"

namespace {

bool ReadAscii(CVnProLibProfilDoc& document, const std::uint8_t* data, std::size_t size) {
  document.SetAsciiMode(TRUE);
  try {
    CMemFile file(data, size);
    CArchive ar(&file, CArchive::load);
    SetArchiveDocument(ar, &document);
    document.Serialize(ar);
    return true;
  } catch (const CException&) {
    return false;
  }
}

int GroupCount(CVnProLibProfilDoc& document) {
  CProLibProfilKjoringRec* root = document.GetTableRoot();
  return root && root->GetGroups() ? root->GetGroups()->GetRecordCount() : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallTableFuzzEnvironment();
  CVnProLibProfilDoc document;
  if (!ReadAscii(document, data, size)) {
    if (GroupCount(document) != 0) std::abort();  // a refused file left something behind
    return 0;
  }
  std::vector<BYTE> text = WriteTableDocument(document);
  std::vector<BYTE> previous;
  for (int round = 0; round < 3; ++round) {
    CVnProLibProfilDoc again;
    if (!ReadAscii(again, text.data(), text.size())) std::abort();  // refused what was written
    previous = std::move(text);
    text = WriteTableDocument(again);
  }
  if (text != previous) std::abort();
  return 0;
}
