#pragma once
// Writing and reading print streams in memory for the tests.

#include <functional>
#include <vector>

#include "framework/output/VnPrintFile.h"
#include "platform/base/MemFile.h"

// Header (20 bytes) and the opening comment record (40 bytes).
inline constexpr size_t kStreamBodyStart = 60;

// The bytes of a closed memory stream written by the callback.
inline std::vector<BYTE> WriteMemoryStream(const std::function<void(CVnPrintFile&)>& write) {
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeAsAsked, 0);
  CVnPrintFile file;
  file.Open(nullptr, CVnPrintFile::targetMemory);
  write(file);
  file.Close();
  return static_cast<CMemFile*>(file.GetFile())->Data();
}

// The bytes from the first record after the opening comment.
inline std::vector<BYTE> StreamBody(const std::vector<BYTE>& stream) {
  return std::vector<BYTE>(stream.begin() + kStreamBodyStart, stream.end());
}
