#pragma once
// The standard profile table that ships with the programs ("pelmora.tpr").
// It is made at build time from a reviewed table in the ASCII form: the
// program's own ASCII reader files the lines into a new table document (all
// paths carry the standard prefix, so the table is a standard table, kind
// 0), and the program's own binary writer stores it as a table document of
// module 72. The header's creation and save stamps are fixed (time and
// initials), so two builds give the same bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Types.h"

class CProLibStandardTable {
 public:
  // The file name of the standard table in the program directory.
  static constexpr const char* kFileName = "pelmora.tpr";
  // The stamps of the shipped table: 2024-01-01 00:00:00 UTC, "STD".
  static constexpr std::int64_t kStampTime = 1704067200;
  static constexpr const char* kStampInitials = "STD";

  // Reads the ASCII table and gives the bytes of its binary file. FALSE,
  // with the reason in error, when the table cannot be read, raises any
  // message, or is not a standard table.
  static BOOL Build(const std::string& asciiPath, std::vector<BYTE>& bytes, std::string& error);
  // Writes the bytes to the file (replacing it); FALSE when it cannot.
  static BOOL WriteFile(const std::string& path, const std::vector<BYTE>& bytes);
  // Overwrites the creation and save times in the header of a document
  // file's bytes; FALSE when the bytes do not begin with a header.
  static BOOL StampHeaderTimes(std::vector<BYTE>& bytes, std::int64_t time);
};
