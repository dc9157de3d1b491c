// Feeds arbitrary bytes to the binary profile-table reader (the document
// header of module 72, the calculation flags, the table's record tree): it
// must refuse bad input with its own exceptions, never crash, hang, leak or
// allocate without bound. A table it accepts is written, read and written
// again: both writings must be the same bytes (apart from the save stamp,
// which the second write sets anew; it is found through the file's own
// length of the text before it, and must hold the first write's time).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/data/KjoringRecord.h"
#include "framework/data/SerializeModeScope.h"
#include "platform/base/Exceptions.h"
#include "timber/ui/fuzz/TableFuzzSupport.h"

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

// Where the save stamp of a written table lies: after the key (4 bytes), the
// magic line (its length byte and 27 characters), module, design code and
// language (4 bytes each) and the creation stamp (4 bytes) comes the creator's
// initials as an archive text, whose length is read from the file's own
// prefix (one byte below 255; else 0xFF and a 16-bit length; 0xFFFF there and
// a 32-bit length), since the file holds the text in Windows-1252, not in
// the UTF-8 of memory. 0 when the bytes end before the stamp.
size_t SaveStampOffset(const std::vector<BYTE>& file) {
  size_t at = 4 + 1 + 27 + 12 + 4;
  auto read = [&](size_t width) -> std::uint64_t {
    std::uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(file[at + i]) << (8 * i);
    at += width;
    return value;
  };
  if (at + 1 > file.size()) return 0;
  std::uint64_t length = read(1);
  if (length == 0xFF) {
    if (at + 2 > file.size()) return 0;
    length = read(2);
    if (length == 0xFFFF) {
      if (at + 4 > file.size()) return 0;
      length = read(4);
    }
  }
  at += length;
  return at + 4 <= file.size() ? at : 0;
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
  if (second.size() != first.size()) std::abort();
  // The second write stamps its own time; the stamp found must be the one the
  // first write recorded, whatever the clock did meanwhile.
  const size_t stamp = SaveStampOffset(first);
  if (stamp == 0) std::abort();
  const auto saved = static_cast<std::uint32_t>(document.GetSaved().GetTime());
  for (size_t i = 0; i < 4; ++i) {
    if (first[stamp + i] != static_cast<BYTE>(saved >> (8 * i))) std::abort();
  }
  std::memcpy(second.data() + stamp, first.data() + stamp, 4);
  if (second != first) std::abort();
  return 0;
}
