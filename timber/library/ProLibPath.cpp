/*
 * Recognises, swaps and removes the origin prefix of table paths. The prefix functions draw on
 * GetPathPrefix, which loads consecutive string resources, so a kind is both an index and an
 * offset from the first id. FindPrefixKind picks the kind, and the callers then change each
 * occurrence of its prefix.
 */
#include "timber/library/ProLibPath.h"

#include "platform/base/StringTable.h"

namespace {

constexpr UINT kFirstPrefixId = 21500;  // "//STD/NOR", "//OPS/NOR", "//EDI/NOR"
constexpr int kKindCount = 3;

// Replaces every occurrence of what by with in text; the count replaced.
int ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return 0;
  int count = 0;
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again and the loop ends.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
    ++count;
  }
  return count;
}

// The kind whose prefix occurs in the path (only the hinted one unless -1),
// or -1.
int FindPrefixKind(const std::string& path, int hint) {
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (hint != -1 && kind != hint) continue;
    const std::string prefix = GetPathPrefix(kind);
    // An empty text is found at position 0 of any path, so a prefix that loads empty must not
    // count as a match.
    if (!prefix.empty() && path.find(prefix) != std::string::npos) return kind;
  }
  return -1;
}

}  // namespace

std::string GetPathPrefix(int kind) {
  if (kind < 0 || kind >= kKindCount) return std::string();
  return LoadString(kFirstPrefixId + static_cast<UINT>(kind));
}

BOOL StripPathPrefix(const std::string& path, std::string& stripped, std::string& prefix, int& kind,
                     int hint) {
  stripped = path;
  prefix.clear();
  const int found = FindPrefixKind(path, hint);
  if (found < 0) return FALSE;
  prefix = GetPathPrefix(found);
  kind = found;
  ReplaceAll(stripped, prefix, std::string());
  return TRUE;
}

int GetPathKind(const std::string& path) { return FindPrefixKind(path, -1); }

BOOL ReplacePathPrefix(std::string& path, int newKind, int oldKind) {
  // A new kind outside 0 to 2 gives an empty replacement, which removes the old prefix.
  const std::string replacement = GetPathPrefix(newKind);
  const int found = FindPrefixKind(path, oldKind);
  if (found < 0) return FALSE;
  return ReplaceAll(path, GetPathPrefix(found), replacement) > 0;
}

std::string GetGroupPath(const std::string& path) {
  const size_t last = path.rfind('/');
  // "//STD/NOR/TIM/R/KSAW" gives "//STD/NOR/TIM/R"; "/KSAW" comes back whole.
  if (last == std::string::npos || last == 0) return path;
  return path.substr(0, last);
}
