// Feeds arbitrary bytes to the binary profile-table reader (the document
// header of module 72, the calculation flags, the table's record tree): it
// must refuse bad input with its own exceptions, never crash, hang, leak or
// allocate without bound. A table it accepts is written, read and written
// again: both writings must be the same bytes (apart from the save stamp,
// which the second write sets anew).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "framework/data/KjoringRecord.h"
#include "framework/data/SerializeModeScope.h"
#include "platform/base/Exceptions.h"
#include "timber/fuzz/TableFuzzSupport.h"

namespace {

bool ReadTable(CVnProLibProfilDoc& document, const std::uint8_t* data, std::size_t size) {
  try {
    CSerializeModeScope mode(kSerializeOpen);
    CMemFile file(data, size);
    CArchive ar(&file, CArchive::load);
    SetArchiveDocument(ar, &document);
    document.Serialize(ar);
    document.GetKjoringRecord()->OnDocumentLoaded("");
    return true;
  } catch (const CException&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallTableFuzzEnvironment();
  CVnProLibProfilDoc document;
  if (!ReadTable(document, data, size)) return 0;
  document.SetCurrentFormatVersion();
  const std::vector<BYTE> first = WriteTableDocument(document);
  CVnProLibProfilDoc again;
  if (!ReadTable(again, first.data(), first.size())) std::abort();  // refused what was written
  std::vector<BYTE> second = WriteTableDocument(again);
  const size_t stamp = 4 + 28 + 12 + 4 + 1 + document.GetCreatedBy().size();
  if (second.size() != first.size()) std::abort();
  if (stamp + 4 <= first.size()) std::memcpy(second.data() + stamp, first.data() + stamp, 4);
  if (second != first) std::abort();
  return 0;
}
