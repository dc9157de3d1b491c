// Feeds arbitrary bytes to the print stream reader, and replays the drawing
// records it accepts onto a print stream in memory: a bad stream must end
// with the reader's own exception, never crash, hang or allocate without
// bound.
#include <cstddef>
#include <cstdint>

#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrintStreamReader.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemFile input(data, size);
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeMemory, 0);
  CVnPrintFile replay;
  replay.Open(nullptr, CVnPrintFile::targetMemory);
  try {
    CVnPrintStreamReader reader(input);
    reader.ReadHeader();
    for (;;) {
      CVnPrintRecord record;
      reader.ReadRecord(record);
      record.PlayOn(replay);
      if (record.m_nOpcode == 0) break;
    }
  } catch (const CArchiveException&) {
  }
  return 0;
}
