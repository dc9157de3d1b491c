/*
 * Converts text between Windows-1252 bytes and UTF-8 by way of code points: a table and AppendUtf8
 * lead one way, DecodeUtf8 and a search of the same table the other. The length, prefix and letter
 * tests use DecodeUtf8 too, so they agree on where a character ends. DecodeUtf8 moves its index
 * forward on every path, malformed input included, and the loops over UTF-8 rely on that to end.
 */
#include "platform/base/Cp1252.h"

namespace {

// 0x80-0x9F of Windows-1252.
constexpr char32_t kHighBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Decodes one UTF-8 character at text[i]; advances i. Returns -1 for a
// malformed sequence (i then moves past one byte).
long DecodeUtf8(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  // The lead byte is read unchecked, so the caller must make sure that i is below text.size().
  unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int length;
  char32_t code;
  // The smallest code point that needs this length. A smaller result is an overlong form, such as
  // C0 80 for zero, and is refused below.
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
    minimum = 0x10000;
  } else {
    ++i;
    return -1;
  }
  // A sequence cut off by the end of the text fails byte by byte: a final E2 82 gives two
  // failures, not one.
  if (i + length > text.size()) {
    ++i;
    return -1;
  }
  for (int k = 1; k < length; ++k) {
    unsigned char next = byte(i + k);
    // Skipping only the lead byte lets decoding resume at the byte that broke the sequence: C3 41
    // gives one failure, then "A".
    if ((next & 0xC0) != 0x80) {
      ++i;
      return -1;
    }
    // For E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (next & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++i;
    return -1;
  }
  i += length;
  return static_cast<long>(code);
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighBlock[byte - 0x80];
  return byte;
}

int UnicodeToCp1252(char32_t code) {
  // 0x80-0x9F must go through the table: U+0081 is found there and gives 0x81, while U+0080 is not
  // and gives -1.
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (int k = 0; k < 32; ++k) {
    if (kHighBlock[k] == code) return 0x80 + k;
  }
  return -1;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    long code = DecodeUtf8(utf8, i);
    int byte = code < 0 ? -1 : UnicodeToCp1252(static_cast<char32_t>(code));
    // Each decoding step adds exactly one byte, so the result is as long as Utf8Length counts.
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

size_t Utf8Length(std::string_view utf8) {
  size_t count = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    DecodeUtf8(utf8, i);
    ++count;
  }
  return count;
}

std::string Utf8Left(std::string_view utf8, size_t n) {
  size_t i = 0;
  // The cut falls only between decoding steps, so a well-formed character is never split: C3 A9 41
  // with n = 1 gives C3 A9.
  for (size_t count = 0; count < n && i < utf8.size(); ++count) DecodeUtf8(utf8, i);
  return std::string(utf8.substr(0, i));
}

bool IsCp1252AlphaNumeric(unsigned char b) {
  if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
  switch (b) {
    case 0x83:  // f with hook
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
    case 0x9F:  // Y diaeresis
    case 0xAA:  // feminine ordinal
    case 0xB5:  // micro
    case 0xBA:  // masculine ordinal
      return true;
    default:
      break;
  }
  // 0xD7 and 0xF7 are the multiplication and division signs, which lie among the accented letters.
  return b >= 0xC0 && b != 0xD7 && b != 0xF7;
}

bool IsAlphaNumericUtf8(std::string_view character) {
  // DecodeUtf8 would read past the end of an empty text.
  if (character.empty()) return false;
  size_t i = 0;
  long code = DecodeUtf8(character, i);
  if (code < 0) return false;
  int byte = UnicodeToCp1252(static_cast<char32_t>(code));
  return byte >= 0 && IsCp1252AlphaNumeric(static_cast<unsigned char>(byte));
}
