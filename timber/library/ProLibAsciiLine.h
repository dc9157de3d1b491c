#pragma once
// One line of a profile table in its ASCII form, and the number texts of
// that form. A profile line holds its fields separated by ";":
//   0 table path, 1 number ("%4i"), 2 name and 3 second designation (each
//   between apostrophes), 4 and 5 empty texts, 6 a number ("%2i"), and from
//   7 on the profile's value columns (the value text: everything after the
//   seventh ";").
// A line that begins with "!" is a comment. Lines end with CR LF; the texts
// are Windows-1252 in the file and UTF-8 here.
//
// Numbers are written without regard to any locale: "." as the decimal
// character, no thousands separators, and exponents with three digits as
// the table files have always had them ("9.504e-003"). Reading takes two or
// three exponent digits. A table file is outside input: a profile line whose
// numbers do not scan as whole numbers is refused (CheckNumbers).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CArchive;

class CProLibAsciiLine {
 public:
  // The longest line and the largest file a reader accepts.
  static constexpr size_t kMaxLineLength = 4096;
  static constexpr size_t kMaxFileSize = 16u * 1024u * 1024u;

  // Cuts the line at its ";" (fields 0 to 6; field 7 runs to the end of the
  // line). Fields the line does not have stay empty. Returns the number of
  // ";" found.
  int Split(std::string_view line);
  // Whether every number of the line scans whole: fields 1 and 6 as
  // integers when they are not empty, and every piece of the value text as
  // a number (an empty piece, or a line without a value text, does not).
  bool CheckNumbers() const;
  // The number of field 1 ("%i": decimal, 0x hexadecimal or a leading 0
  // octal); 0 when it does not scan.
  int GetNumber() const;

  // A comment line: its first character is "!".
  static bool IsComment(std::string_view line) { return !line.empty() && line.front() == '!'; }
  // Nothing but blanks and tabs.
  static bool IsBlank(std::string_view line);
  // A name field without its spaces, apostrophes and tabs at both ends.
  static std::string TrimName(std::string_view field);

  // A value in a printf format of a column ("%.3f", "%.4e", ...): C-locale
  // digits, exponents with three digits.
  static std::string FormatNumber(double value, const std::string& format);
  // A whole number text (blanks around it allowed, two or three exponent
  // digits): TRUE and the value, or false.
  static bool ScanNumber(std::string_view text, float& value);
  // A whole integer text in the manner of "%i".
  static bool ScanInteger(std::string_view text, long& value);

  // A format of the table texts ("%s", "%4i", "%2i", "%%") with its
  // arguments in order: texts for %s, numbers for %i (as decimal text).
  struct Arg {
    Arg(const std::string& text) : m_text(text) {}                       // NOLINT: converting
    Arg(const char* text) : m_text(text) {}                              // NOLINT: converting
    Arg(int number) : m_text(std::to_string(number)), m_number(true) {}  // NOLINT: converting
    std::string m_text;
    bool m_number = false;
  };
  static std::string Printf(std::string_view format, std::initializer_list<Arg> args);

  // Writes text to a table file: Windows-1252, every "\n" as CR LF.
  static void WriteText(CArchive& ar, const std::string& utf8);
  // The lines of a table file's bytes (CR LF or LF; a last line without
  // one is a line too), as UTF-8.
  static std::vector<std::string> SplitLines(const std::string& cp1252);

  std::string m_path;
  std::string m_number;
  std::string m_name;
  std::string m_secondName;
  std::string m_field6;
  std::string m_valueText;
  bool m_hasValueText = false;
};
