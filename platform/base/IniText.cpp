/*
 * Keeps an INI text as a list of lines and edits it in place, so that comments, blank lines and
 * unreadable lines survive a change. The constructor splits the bytes, and GetBytes joins them
 * again with CR LF. No index is kept: lookups and edits classify the lines afresh through Parse,
 * and FindSection and SectionEnd bound the part to search. Names are compared without regard to
 * case in code page 1252. When a section occurs twice, reading and setting use the first, while
 * deleting reaches them all.
 */
#include "platform/base/IniText.h"

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

unsigned char Cp1252ToLower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // The accented capitals lie 0x20 below their small letters; 0xD7 between them is the
  // multiplication sign and stays as it is.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:  // Ÿ
      return 0xFF;
    default:
      return c;
  }
}

bool EqualNoCaseCp1252(std::string_view a, std::string_view b) {
  // Code page 1252 has one byte per character, so names of different length cannot be equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Cp1252ToLower(static_cast<unsigned char>(a[i])) != Cp1252ToLower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

CIniText::CIniText(std::string_view bytes) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      m_lines.emplace_back(bytes.substr(pos));
      break;
    }
    m_lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end + 1;
    // CR LF counts as one break, and a lone CR or LF as one too. In "a\r\nb" the break is at 1 and
    // the next line begins at 3. A break at the very end adds no empty line.
    if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
}

std::string CIniText::GetBytes() const {
  std::string bytes;
  for (const std::string& line : m_lines) {
    bytes += line;
    // The last line gets a break as well, so "a\nb" comes back as "a\r\nb\r\n".
    bytes += "\r\n";
  }
  return bytes;
}

CIniText::ParsedLine CIniText::Parse(std::string_view line) {
  ParsedLine parsed;
  // A line over the limit is neither a section nor a key for the callers, but it stays in the
  // text. The views in the result point into the argument, so they hold only while that line is
  // unchanged.
  if (line.size() > kMaxLineLength) return parsed;
  std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';') return parsed;
  if (text.front() == '[') {
    // The last bracket closes the name, so a name may itself contain "]"; what follows it is
    // ignored.
    size_t close = text.rfind(']');
    if (close == std::string_view::npos) return parsed;
    parsed.kind = LineKind::section;
    parsed.name = Trim(text.substr(1, close - 1));
    return parsed;
  }
  // The first "=" divides the line: "x = 1 = 2" gives the key "x" and the value "1 = 2".
  size_t equals = text.find('=');
  if (equals == std::string_view::npos) return parsed;
  parsed.name = Trim(text.substr(0, equals));
  if (parsed.name.empty()) return parsed;
  parsed.kind = LineKind::key;
  parsed.value = Trim(text.substr(equals + 1));
  return parsed;
}

size_t CIniText::FindSection(std::string_view section) const {
  section = Trim(section);
  for (size_t i = 0; i < m_lines.size(); ++i) {
    ParsedLine line = Parse(m_lines[i]);
    if (line.kind == LineKind::section && EqualNoCaseCp1252(line.name, section)) return i;
  }
  return std::string::npos;
}

size_t CIniText::SectionEnd(size_t header) const {
  // The section runs to the next header or the end of the text, so the result may equal the number
  // of lines.
  size_t i = header + 1;
  while (i < m_lines.size() && Parse(m_lines[i]).kind != LineKind::section) ++i;
  return i;
}

bool CIniText::GetValue(std::string_view section, std::string_view key, std::string& value) const {
  value.clear();
  key = Trim(key);
  size_t header = FindSection(section);
  if (header == std::string::npos) return false;
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    ParsedLine line = Parse(m_lines[i]);
    // The first of several equal keys wins, the same one that SetValue changes.
    if (line.kind == LineKind::key && EqualNoCaseCp1252(line.name, key)) {
      value = line.value;
      return true;
    }
  }
  return false;
}

bool CIniText::HasSection(std::string_view section) const {
  return FindSection(section) != std::string::npos;
}

std::vector<std::string> CIniText::GetSectionNames() const {
  std::vector<std::string> names;
  for (const std::string& text : m_lines) {
    ParsedLine line = Parse(text);
    if (line.kind != LineKind::section) continue;
    bool known = false;
    // A repeated name is listed once, in the spelling of its first appearance.
    for (const std::string& name : names) known = known || EqualNoCaseCp1252(name, line.name);
    if (!known) names.emplace_back(line.name);
  }
  return names;
}

std::vector<std::string> CIniText::GetKeyNames(std::string_view section) const {
  std::vector<std::string> names;
  size_t header = FindSection(section);
  if (header == std::string::npos) return names;
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    ParsedLine line = Parse(m_lines[i]);
    if (line.kind != LineKind::key) continue;
    bool known = false;
    for (const std::string& name : names) known = known || EqualNoCaseCp1252(name, line.name);
    if (!known) names.emplace_back(line.name);
  }
  return names;
}

bool CIniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  // Refuses what Parse would not read back as this key: a line break would split the line, "="
  // would cut the key short, "[" would start a section and ";" a comment. The 2 stands for the
  // section's brackets. Blanks around the value are written, but reading trims them.
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.empty() ||
      key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';' ||
      key.size() + 1 + value.size() > kMaxLineLength || section.size() + 2 > kMaxLineLength) {
    return false;
  }
  std::string line = std::string(key) + "=" + std::string(value);
  size_t header = FindSection(section);
  if (header == std::string::npos) {
    m_lines.push_back("[" + std::string(section) + "]");
    m_lines.push_back(std::move(line));
    return true;
  }
  size_t end = SectionEnd(header);
  size_t insertAt = header + 1;
  for (size_t i = header + 1; i < end; ++i) {
    ParsedLine parsed = Parse(m_lines[i]);
    if (parsed.kind != LineKind::key) continue;
    // Equal names have equal length, so the limit checked above also holds for the file's
    // spelling. The new text is complete before the assignment replaces the line that parsed.name
    // points into.
    if (EqualNoCaseCp1252(parsed.name, key)) {
      // The key keeps the spelling the file gave it.
      m_lines[i] = std::string(parsed.name) + "=" + std::string(value);
      return true;
    }
    // A new key goes right after the section's last key, ahead of any blank lines or comments that
    // close the section. With the header at 0, a key at 1, a blank line at 2 and the next header
    // at 3, it is inserted at 2.
    insertAt = i + 1;
  }
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
  return true;
}

bool CIniText::DeleteKey(std::string_view section, std::string_view key) {
  section = Trim(section);
  key = Trim(key);
  bool deleted = false;
  bool inSection = false;
  for (size_t i = 0; i < m_lines.size();) {
    ParsedLine line = Parse(m_lines[i]);
    // The whole text is walked and each header switches the flag, so repeated keys and repeated
    // sections are covered. Otherwise a later duplicate would come into force once the first was
    // gone.
    if (line.kind == LineKind::section) inSection = EqualNoCaseCp1252(line.name, section);
    if (inSection && line.kind == LineKind::key && EqualNoCaseCp1252(line.name, key)) {
      m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
      deleted = true;
      // The next line has moved to index i, so i must not advance.
      continue;
    }
    ++i;
  }
  return deleted;
}

bool CIniText::DeleteSection(std::string_view section) {
  bool deleted = false;
  size_t header;
  // Each round removes a header together with everything up to the next one, comments included, so
  // the loop ends when no section of that name is left.
  while ((header = FindSection(section)) != std::string::npos) {
    size_t end = SectionEnd(header);
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(end));
    deleted = true;
  }
  return deleted;
}
