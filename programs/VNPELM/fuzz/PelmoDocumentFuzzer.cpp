// Feeds arbitrary bytes to the reader of a timber cross-section document,
// whose run record makes the program's records by their class tags (the
// calculation and printout records, the timber material and geometry, the
// member with its section point, load cases, capacity and result records),
// through the framework's document harness (DocumentFuzzHarness.h).
#include <cstddef>
#include <cstdint>

#include "framework/data/fuzz/DocumentFuzzHarness.h"
#include "programs/VNPELM/fuzz/PelmoFuzzDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return document_fuzz::FuzzDocument(data, size, 14, NewPelmoFuzzDocument);
}
