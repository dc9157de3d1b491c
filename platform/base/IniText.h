#pragma once
// One ini file in memory, with the rules of Windows' private profile files:
// sections ("[name]") and keys ("name=value") are found without regard to
// letter case, blanks and tabs around names and values do not count, lines
// starting with ";" are comments, and the first section of a name and the
// first key of a name inside it are the ones that count. Edits change only
// the lines they concern; every other line, comments included, stays as it
// was. The text is held as the file's Windows-1252 bytes: callers convert.

#include <string>
#include <string_view>
#include <vector>

// Windows-1252 letters in lower case (ASCII, the accented letters, Š Œ Ž Ÿ).
unsigned char Cp1252ToLower(unsigned char c);
// Equal texts of Windows-1252 bytes when letter case is ignored.
bool EqualNoCaseCp1252(std::string_view a, std::string_view b);

class CIniText {
 public:
  // Lines longer than this are kept but not read as sections or keys.
  static constexpr size_t kMaxLineLength = 32768;

  CIniText() = default;
  // Lines end in CR LF, LF or CR.
  explicit CIniText(std::string_view bytes);

  // The file's bytes, every line ending in CR LF.
  std::string GetBytes() const;
  bool IsEmpty() const { return m_lines.empty(); }

  // The value of the key with the blanks around it removed (quotes are left
  // as they are); FALSE when the section or the key is missing.
  bool GetValue(std::string_view section, std::string_view key, std::string& value) const;
  bool HasSection(std::string_view section) const;
  // Section names in the order of the file, each name once.
  std::vector<std::string> GetSectionNames() const;
  // Key names of the section in the order of the file, each name once.
  std::vector<std::string> GetKeyNames(std::string_view section) const;

  // Sets the key: its line is replaced, or a line is added at the end of the
  // section, or the section is added at the end of the text. FALSE (nothing
  // changed) for texts the file cannot hold: line breaks anywhere, an empty
  // key or one with "=" or starting with "[" or ";", a line longer than
  // kMaxLineLength.
  bool SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes every line of the key in every section of the name; FALSE when
  // there was none.
  bool DeleteKey(std::string_view section, std::string_view key);
  // Removes every section of the name with all its lines; FALSE when there
  // was none.
  bool DeleteSection(std::string_view section);

 private:
  enum class LineKind { other, section, key };
  struct ParsedLine {
    LineKind kind = LineKind::other;
    std::string_view name;
    std::string_view value;
  };
  static ParsedLine Parse(std::string_view line);
  // Index of the header of the first section of the name, or npos.
  size_t FindSection(std::string_view section) const;
  // Index past the last line of the section whose header is at index.
  size_t SectionEnd(size_t header) const;

  std::vector<std::string> m_lines;
};
