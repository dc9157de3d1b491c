#pragma once
// What the print stream takes from the country settings: the decimal
// character of its header and the integer texts of the report cells.

#include <string>

// The decimal character of the country settings as one Windows-1252 byte
// (0 when the settings have none).
char PrintStreamDecimalChar();

// An integer as a report cell shows it: with the printf format when one is
// given, else in decimal, with the country's thousands separators.
std::string FormatPrintInt(int value, const char* format);
