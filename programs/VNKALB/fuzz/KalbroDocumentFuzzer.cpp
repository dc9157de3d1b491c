// Feeds arbitrary bytes to the reader of a timber beam document, whose run
// record makes the timber records by their class tags (sections of kinds
// 28-31, timber materials, bars with their capacity and result lists,
// section points with design forces, maxima and the timber combination and
// displacement records), through the framework's document harness
// (DocumentFuzzHarness.h).
#include <cstddef>
#include <cstdint>

#include "framework/data/fuzz/DocumentFuzzHarness.h"
#include "programs/VNKALB/fuzz/KalbroFuzzDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return document_fuzz::FuzzDocument(data, size, 15, NewKalbroFuzzDocument);
}
