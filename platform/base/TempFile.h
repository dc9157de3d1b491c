#pragma once
// Temporary files: created at once, exclusively and readable by the owner
// only, so no other user can take or read the name in between.

#include <string>
#include <string_view>

// Creates a new empty file in the folder (GetTempPath when empty) whose name
// starts with the prefix, and gives its path; FALSE (and an empty path) when
// no file could be created.
bool CreateTempFile(std::string_view prefix, std::string& path, std::string_view directory = {});
