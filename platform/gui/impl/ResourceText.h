#pragma once
// Platform-internal: the tokens of the text resources (dialog templates,
// menus, tool bars). A line holds words, numbers and double-quoted texts
// ("\"", "\\" and "\n" escapes inside); "#" starts a comment line.

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ResourceToken {
  std::string text;
  bool quoted = false;
};

struct ResourceLine {
  int number = 0;  // 1-based line number in the file
  std::vector<ResourceToken> tokens;
};

// Splits the text into its non-empty lines of tokens; FALSE (with the line in
// *error) when a quoted text is not closed.
bool TokenizeResourceText(std::string_view text, std::vector<ResourceLine>& lines, std::string* error);

// A decimal number token (an optional minus sign); FALSE for anything else.
bool ParseResourceNumber(const ResourceToken& token, int& value);

}  // namespace qv
