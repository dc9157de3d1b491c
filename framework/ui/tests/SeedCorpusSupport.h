#pragma once
// The seeds of the programs' document fuzz targets are documents the
// programs make in their own tests. With QV_WRITE_SEEDS=1 in its
// environment such a test writes them into the target's corpus folder in
// the source tree; otherwise it checks that the seeds there are what the
// programs write today, so that a change of the document format can never
// leave a target with seeds that its reader only refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace seed_corpus {

// Every seed is created and saved at this time (2026-01-01 00:00 UTC) by
// these initials, whenever and by whom it was made.
inline constexpr std::uint32_t kSeedTime = 1767225600;
inline constexpr char kSeedInitials[] = "QV";

inline bool WritingSeeds() {
  const char* value = std::getenv("QV_WRITE_SEEDS");
  return value && std::string(value) == "1";
}

inline std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The document file with the created and saved stamps of its header set to
// the seeds' time and initials; empty when the header is not the programs'
// (key, magic line, module, design code, language, created, by, saved, by,
// contents; every text shorter than 255 characters).
inline std::vector<char> WithSeedStamps(const std::vector<char>& bytes) {
  std::size_t at = 4 + 1 + 27 + 12;
  if (bytes.size() < at + 4) return {};
  std::vector<char> out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  auto stamp = [&out] {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((kSeedTime >> (8 * i)) & 0xFF));
    out.push_back(static_cast<char>(sizeof kSeedInitials - 1));
    out.insert(out.end(), kSeedInitials, kSeedInitials + sizeof kSeedInitials - 1);
  };
  // Created and its initials, then saved and its initials.
  for (int stamps = 0; stamps < 2; ++stamps) {
    at += 4;
    if (at >= bytes.size() || static_cast<unsigned char>(bytes[at]) == 0xFF) return {};
    at += 1 + static_cast<unsigned char>(bytes[at]);
    if (at > bytes.size()) return {};
    stamp();
  }
  out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
  return out;
}

// Writes the seed into the folder when seeds are being written; otherwise
// the seed there must be these bytes.
inline ::testing::AssertionResult KeepSeed(const std::string& folder, const std::string& name,
                                           const std::vector<char>& bytes) {
  const std::string path = folder + "/" + name;
  if (bytes.empty()) return ::testing::AssertionFailure() << name << ": no document made";
  if (WritingSeeds()) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return ::testing::AssertionFailure() << path << " could not be written";
    return ::testing::AssertionSuccess();
  }
  const std::vector<char> kept = ReadBytes(path);
  if (kept == bytes) return ::testing::AssertionSuccess();
  std::size_t first = 0;
  while (first < kept.size() && first < bytes.size() && kept[first] == bytes[first]) ++first;
  return ::testing::AssertionFailure()
         << path << " (" << kept.size() << " bytes) is not what the program writes today (" << bytes.size()
         << " bytes; the first difference at byte " << first
         << "): run the test with QV_WRITE_SEEDS=1 to write the seeds anew";
}

// The seeds of a corpus folder, by name.
inline std::vector<std::string> SeedNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace seed_corpus
