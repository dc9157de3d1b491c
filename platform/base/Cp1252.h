#pragma once
// Windows-1252 (Western European) text, the 8-bit form of every text the
// programs store or exchange. In memory texts are UTF-8.

#include <string>
#include <string_view>

// The Unicode code point of a Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, as Windows converts them, so every byte round-trips.
char32_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int UnicodeToCp1252(char32_t code);

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 lacks, and bytes that are not UTF-8, become "?".
std::string Utf8ToCp1252(std::string_view utf8);

// Number of characters of a UTF-8 text (a malformed byte counts as one).
size_t Utf8Length(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string Utf8Left(std::string_view utf8, size_t n);

// Letters and digits of Windows-1252, as the platform's character test.
bool IsCp1252AlphaNumeric(unsigned char byte);
// The same test on the first character of a UTF-8 text.
bool IsAlphaNumericUtf8(std::string_view character);
