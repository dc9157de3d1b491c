#pragma once
// The memory file a document is written into before it goes to disk (or
// into a snapshot): it grows by doubling, so writing a large document costs
// time in proportion to its size.

#include "platform/base/MemFile.h"

class CVnDocumentBuffer : public CMemFile {
 public:
  CVnDocumentBuffer() : CMemFile(64 * 1024) {}
  void Write(const void* buffer, UINT count) override;
};
