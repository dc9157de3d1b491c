// Feeds arbitrary bytes to the archive reader: it must refuse bad input with
// its own exception, never crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>

#include "../tests/SampleObjects.h"
#include "platform/base/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ReadSampleStream(data, size);
  } catch (const CArchiveException&) {
  }
  return 0;
}
