#pragma once
// Format-version rules shared by the statics records: files newer than the
// program are refused, and records whose stored form grew in later versions
// ask per column whether it is in an older file.

#include "platform/base/Types.h"

class CVnDataSource;

// Load flag bits of the record tree (the archive's flags of the document).
inline constexpr DWORD kLoadOldIntegers = 0x01;  // format version 0: 16-bit integers
inline constexpr DWORD kLoadAskColumns = 0x02;   // columns may be missing: ask per column

// TRUE when a file of the version is newer than the program.
BOOL IsNewerThanProgram(int fileVersion);

// Applies the rules to the flags the caller's base class gave: FALSE for a
// file newer than the program; for a file older than the version from which
// all columns are stored (0: always all), the per-column presence check is
// added.
BOOL ApplyVersionRules(CVnDataSource* source, DWORD& flags, int allColumnsFromVersion);

// TRUE when the record is being read from a file older than the version.
BOOL IsFileOlderThan(CVnDataSource* source, int version);
