#pragma once
// What the print stream takes from the settings and the country settings:
// the per-user intermediate-file setting, temporary file names, the decimal
// character and the integer texts of the report cells.

#include <string>

// The print mode of the per-user setting "Mellomfil" (section "Oppsett"):
// 1 disk file, 2 large memory file, 3 memory file, 0 or anything else as the
// caller asks; the block size (mode 2 only) goes to blockSize, 0 when absent.
int ReadIntermediateFileSetting(int& blockSize);

// A new file with a unique name in the temporary directory, prefix "~vn",
// created exclusively and readable by its owner only. Empty when none could
// be made.
std::string MakePrintTempFile();

// The decimal character of the country settings as one Windows-1252 byte
// (0 when the settings have none).
char PrintStreamDecimalChar();

// An integer as a report cell shows it: with the printf format when one is
// given, else in decimal with the country's thousands separators.
std::string FormatPrintInt(int value, const char* format);
