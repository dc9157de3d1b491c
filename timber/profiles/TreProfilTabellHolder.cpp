/*
 * Recognises a timber table by its path and fills the holder's index, path and description from
 * the string table. The path is stripped of its prefix for the comparison only, and user tables
 * also lose their trailing number; the full path is what is stored.
 */
#include "timber/profiles/TreProfilTabellHolder.h"

#include "framework/data/VnChangeFlags.h"
#include "platform/base/StringTable.h"
#include "timber/TimberStrings.h"
#include "timber/library/ProLibPath.h"

IMPLEMENT_SERIAL(CTreProfilTabellHolder, CProLibProfilTabellHolder, VERSIONABLE_SCHEMA | 510)

namespace {

constexpr int kFirstUserTable = 5;            // "/TIM/R/EGENK", "/TIM/R/EGENL", ... carry numbers
constexpr UINT kFirstDescription = 21621;     // "Tverrsnitt av skurlast" ...
constexpr UINT kUserSawnDescription = 21626;  // "Egendefinert konstruksjonsvirke"

// Trims by a set of characters, not by a suffix: "EGENK12" and "EGENK%i" both become "EGENK". The
// known path is not trimmed, so a user table path in the string table must not end in one of these
// characters, or it could never match.
std::string WithoutNumber(std::string text) {
  while (!text.empty() && std::string("%i0123456789").find(text.back()) != std::string::npos) text.pop_back();
  return text;
}

}  // namespace

CTreProfilTabellHolder::CTreProfilTabellHolder() = default;
CTreProfilTabellHolder::~CTreProfilTabellHolder() = default;

BOOL CTreProfilTabellHolder::SetFromPath(const std::string& path) {
  std::string rest;
  std::string prefix;
  int kind = kTableKindUnknown;
  StripPathPrefix(path, rest, prefix, kind, -1);
  int index = -1;
  for (int i = 0; i < TimberStrings::kTablePathCount && index < 0; ++i) {
    const std::string known = LoadString(TimberStrings::kFirstTablePath + static_cast<UINT>(i));
    if ((i < kFirstUserTable ? rest : WithoutNumber(rest)) == known) index = i;
  }
  UINT description = TimberStrings::kUnknownTable;
  // Descriptions run in the order of the paths: index 2 gives 21623.
  if (index >= 0)
    description = kFirstDescription + static_cast<UINT>(index);
  else if (kind == kTableKindUser)
    description = kUserSawnDescription;
  // The index is set plainly: as the holder's type code its edit would
  // replace the holder.
  SetInt(index, kColIndex);
  SetString(path, kColPath);
  EditString(LoadString(description), VNCF_USER_EDIT, nullptr, kColDescription);
  return index >= 0;
}
