#pragma once
// Table paths of the profile library. A table path is an optional origin
// prefix, a group path and the table's own last component, as in
// "//STD/NOR" + "/TIM/R" + "/KSAW". The three origin prefixes (string
// resources) give the table kind by their index: 0 "//STD/NOR" a standard
// table of the program system, 1 "//OPS/NOR" a user table, 2 "//EDI/NOR" a
// standard table the user has been allowed to change. Comparisons are exact
// and case-sensitive.

#include <string>

#include "platform/base/Types.h"

// Table kinds.
inline constexpr int kTableKindUnknown = -1;
inline constexpr int kTableKindStandard = 0;
inline constexpr int kTableKindUser = 1;
inline constexpr int kTableKindEdited = 2;

// The origin prefix of a kind (0 to 2); empty for another kind.
std::string GetPathPrefix(int kind);

// Finds the first prefix that occurs anywhere in the path (with hint -1 the
// three are tried in kind order, else only the hinted one): the path with
// every occurrence of it removed, the prefix and its kind; TRUE. Without
// one: the path unchanged, the prefix empty, the kind left as it was; FALSE.
BOOL StripPathPrefix(const std::string& path, std::string& stripped, std::string& prefix, int& kind,
                     int hint);

// The kind of the path's prefix, -1 without one.
int GetPathKind(const std::string& path);

// Replaces every occurrence of the prefix of the old kind (with -1 the first
// of the three found) by the prefix of the new kind; TRUE when something was
// replaced.
BOOL ReplacePathPrefix(std::string& path, int newKind, int oldKind);

// Everything before the path's last "/"; the whole path when it has no "/"
// after its first character.
std::string GetGroupPath(const std::string& path);
