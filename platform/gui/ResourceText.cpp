/*
 * Splits resource text into lines of tokens and reads whole numbers out of single tokens.
 * TokenizeResourceText walks the text line by line and appends one ResourceLine for each line that
 * holds a token; ParseResourceNumber then takes a token from such a line.
 */
#include "platform/gui/impl/ResourceText.h"

#include <charconv>

namespace qv {

// Lines are appended to what the caller's vector already holds, and those before a faulty line
// stay in it when the result is false.
bool TokenizeResourceText(std::string_view text, std::vector<ResourceLine>& lines, std::string* error) {
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines count too, so the numbers match the source text.
    ++number;
    ResourceLine parsed;
    parsed.number = number;
    size_t i = 0;
    while (i < line.size()) {
      char c = line[i];
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
        continue;
      }
      // A # begins a comment only as the first thing on a line; after a token it is ordinary text.
      if (c == '#' && parsed.tokens.empty()) break;
      ResourceToken token;
      if (c == '"') {
        token.quoted = true;
        ++i;
        bool closed = false;
        while (i < line.size()) {
          char q = line[i++];
          if (q == '"') {
            closed = true;
            break;
          }
          // An escaped quote or backslash stands for itself, as does any other character except n
          // and t.
          if (q == '\\' && i < line.size()) {
            char e = line[i++];
            token.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            continue;
          }
          token.text += q;
        }
        if (!closed) {
          if (error) *error = "line " + std::to_string(number) + ": text not closed";
          return false;
        }
      } else {
        // A quote also ends a bare word: ab"c" gives two tokens, ab and a quoted c.
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"') ++i;
        token.text = std::string(line.substr(start, i - start));
      }
      parsed.tokens.push_back(std::move(token));
    }
    if (!parsed.tokens.empty()) lines.push_back(std::move(parsed));
  }
  return true;
}

// The whole token must be a decimal number that fits an int. For 12x the result is false although
// value has become 12, so callers must go by the result.
bool ParseResourceNumber(const ResourceToken& token, int& value) {
  if (token.quoted || token.text.empty()) return false;
  const char* first = token.text.data();
  const char* last = first + token.text.size();
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last;
}

}  // namespace qv
