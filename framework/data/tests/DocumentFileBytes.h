#pragma once
// A document file's bytes, and its image with the save time zeroed, so that
// two saves of one document can be compared byte for byte.

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/data/ZebDocument.h"

inline std::vector<char> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The save time follows the file key, the magic line (a length byte and its
// text), module, design code and language, the created time and the
// creator's initials (a length byte and its text).
template <typename Byte>
std::vector<Byte> WithoutSaveStamp(std::vector<Byte> bytes, const CZebDocument& document) {
  const size_t offset = 4 + 1 + document.GetMagicLine().size() + 12 + 4 + 1 + document.GetCreatedBy().size();
  if (bytes.size() < offset + 4) return bytes;
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset) + 4, Byte{});
  return bytes;
}
