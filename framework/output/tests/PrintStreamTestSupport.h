#pragma once
// Writing and reading print streams in memory for the tests.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrintStreamReader.h"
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

// A record as one line: the opcode and its arguments ("51 'Egenlast' 0 0").
inline std::string DescribeRecord(const CVnPrintRecord& r) {
  std::string out = std::to_string(r.m_nOpcode);
  for (const CVnPrintArg& a : r.m_args) {
    out += ' ';
    if (auto p = std::get_if<std::int32_t>(&a)) out += std::to_string(*p);
    if (auto p = std::get_if<float>(&a)) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%gf", static_cast<double>(*p));
      out += buffer;
    }
    if (auto p = std::get_if<BYTE>(&a)) out += "b" + std::to_string(*p);
    if (auto p = std::get_if<double>(&a)) out += std::to_string(*p);
    if (auto p = std::get_if<CVnPrintText>(&a)) out += *p ? "'" + **p + "'" : std::string("null");
    if (auto p = std::get_if<std::vector<CVnPoint>>(&a)) out += "points" + std::to_string(p->size());
    if (auto p = std::get_if<LOGFONT>(&a)) out += "font(" + std::string(p->FaceName()) + ")";
    if (std::get_if<LOGPEN>(&a)) out += "pen";
  }
  return out;
}

// Every record of a stream after the opening comment, described.
inline std::vector<std::string> DescribeStream(const std::vector<BYTE>& stream) {
  CMemFile file(stream.data(), stream.size());
  std::vector<std::string> out;
  for (const CVnPrintRecord& r : CVnPrintStreamReader::ReadAll(file)) out.push_back(DescribeRecord(r));
  out.erase(out.begin());
  return out;
}
