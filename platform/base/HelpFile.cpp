/*
 * Turns the text of a help file into topics and answers lookups by context id and by keyword
 * prefix. Load reads the bytes and passes them to Parse, which walks the lines once, adding to the
 * last topic begun. Both start by clearing the old content, and a refused text leaves the object
 * empty with the bad line's number. Lookups return pointers into m_topics, which stay valid only
 * until the next Load or Parse or the end of the object.
 */
#include "platform/base/HelpFile.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/base/AtomicFile.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The word that begins the line, and the rest after it.
bool TakeWord(std::string_view line, std::string_view word, std::string_view& rest) {
  if (line.size() < word.size() || line.substr(0, word.size()) != word) return false;
  // The word must end at a blank or at the line's end, so "TOPICS 5" is not a TOPIC line.
  if (line.size() > word.size() && line[word.size()] != ' ' && line[word.size()] != '\t') return false;
  rest = Trim(line.substr(word.size()));
  return true;
}

bool ParseContext(std::string_view text, DWORD& value) {
  int base = 10;
  // Needs a digit after the prefix: a bare "0x" stays decimal and fails at the "x".
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t v = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return false;
    v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Checked after each digit, so v cannot overflow its 64 bits. "4294967295" passes,
    // "4294967296" is refused. For "0x1E110" v runs 1, 30, 481, 7697, 123152.
    if (v > 0xFFFFFFFFu) return false;
  }
  value = static_cast<DWORD>(v);
  return true;
}

// Lower case for comparing: ASCII letters and the Latin-1 letters of UTF-8
// (Æ, Ø, Å and the others of U+00C0-U+00DE).
std::string Lower(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c < 0x80) {
      out[i] = static_cast<char>(std::tolower(c));
    } else if (c == 0xC3 && i + 1 < out.size()) {
      auto next = static_cast<unsigned char>(out[i + 1]);
      // The capitals lie 0x20 below their small letters in the second byte: Ø is C3 98 and ø is C3
      // B8. 0x97 is the multiplication sign and has no small form. The length in bytes never
      // changes, which the prefix comparison in FindKeywords relies on.
      if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return out;
}

}  // namespace

void CHelpFile::Clear() {
  m_strTitle.clear();
  m_topics.clear();
}

CHelpFile::Status CHelpFile::Load(const std::string& path) {
  Clear();
  m_nErrorLine = 0;
  std::string bytes;
  switch (ReadFileBounded(path, bytes, kMaxFileSize)) {
    case FileReadResult::ok:
      break;
    case FileReadResult::missing:
      return Status::missing;
    default:
      return Status::unreadable;
  }
  return Parse(bytes) ? Status::ok : Status::unreadable;
}

BOOL CHelpFile::Parse(std::string_view text) {
  Clear();
  m_nErrorLine = 0;
  // Refused before a line is read, so the error line stays 0.
  if (text.size() > kMaxFileSize) return FALSE;
  // Holds topic ids and aliases together, so an alias that repeats a topic's id, even its own, is
  // refused too.
  std::set<DWORD> ids;
  int lineNumber = 0;
  auto fail = [&] {
    // Clear leaves m_nErrorLine alone, so the number outlives the content.
    m_nErrorLine = lineNumber;
    Clear();
    return FALSE;
  };
  while (!text.empty()) {
    ++lineNumber;
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped inside a topic as well, so a line of topic text cannot begin with "#".
    if (!line.empty() && line.front() == '#') continue;
    std::string_view rest;
    // Tested before the other words, because a TOPIC line ends the previous topic wherever it
    // stands.
    if (TakeWord(line, "TOPIC", rest)) {
      size_t space = rest.find_first_of(" \t");
      CHelpTopic topic;
      if (space == std::string_view::npos || !ParseContext(rest.substr(0, space), topic.context))
        return fail();
      topic.title = std::string(Trim(rest.substr(space)));
      if (topic.title.empty() || !ids.insert(topic.context).second) return fail();
      m_topics.push_back(std::move(topic));
      continue;
    }
    // TITLE counts only before the first topic; later such a line is ordinary text. If several
    // come, the last one stands.
    if (m_topics.empty()) {
      if (TakeWord(line, "TITLE", rest)) {
        m_strTitle = std::string(rest);
      } else if (!Trim(line).empty()) {
        return fail();
      }
      continue;
    }
    CHelpTopic& topic = m_topics.back();
    if (TakeWord(line, "ALSO", rest)) {
      while (!rest.empty()) {
        const size_t space = rest.find_first_of(" \t");
        DWORD alias = 0;
        if (!ParseContext(rest.substr(0, space), alias) || !ids.insert(alias).second) return fail();
        topic.aliases.push_back(alias);
        // Trimming keeps rest from beginning with a blank, so the next id is never an empty word.
        rest = space == std::string_view::npos ? std::string_view() : Trim(rest.substr(space));
      }
      continue;
    }
    if (TakeWord(line, "KEYWORDS", rest)) {
      while (!rest.empty()) {
        size_t semi = rest.find(';');
        std::string_view word = Trim(rest.substr(0, semi));
        // Empty parts are dropped: "a;; b;" gives "a" and "b". Several KEYWORDS lines add up.
        if (!word.empty()) topic.keywords.emplace_back(word);
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
      }
      continue;
    }
    // Blank lines before the first text are dropped; once text has begun they are kept as empty
    // lines.
    if (!topic.text.empty() || !Trim(line).empty()) {
      if (!topic.text.empty()) topic.text += '\n';
      topic.text += line;
    }
  }
  // A topic's text ends with its last line that is not blank.
  for (CHelpTopic& topic : m_topics) {
    while (!topic.text.empty() && (topic.text.back() == '\n' || topic.text.back() == ' '))
      topic.text.pop_back();
  }
  return TRUE;
}

const CHelpTopic* CHelpFile::FindTopic(DWORD context) const {
  for (const CHelpTopic& topic : m_topics) {
    if (topic.context == context) return &topic;
    // Parse admits an id only once, so at most one topic can match and the order of the search
    // does not matter.
    if (std::find(topic.aliases.begin(), topic.aliases.end(), context) != topic.aliases.end()) return &topic;
  }
  return nullptr;
}

std::vector<std::pair<std::string, const CHelpTopic*>> CHelpFile::FindKeywords(
    std::string_view prefix) const {
  std::vector<std::pair<std::string, const CHelpTopic*>> found;
  const std::string lowered = Lower(prefix);
  for (const CHelpTopic& topic : m_topics) {
    for (const std::string& keyword : topic.keywords) {
      // A keyword shorter than the prefix does not match, and an empty prefix matches them all.
      if (Lower(keyword).compare(0, lowered.size(), lowered) == 0) found.emplace_back(keyword, &topic);
    }
  }
  // A stable sort keeps keywords that differ only in case in file order.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return Lower(a.first) < Lower(b.first); });
  return found;
}
