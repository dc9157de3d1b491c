#pragma once
// The programs' help files: a small UTF-8 text format of our own, read
// whole and checked before use.
//
//   # a comment (a line that begins with "#")
//   TITLE Q-VINT Tre Kalbro
//   TOPIC 0 Innhold
//   KEYWORDS innhold; oversikt
//   The text of the topic, any number of lines,
//   up to the next TOPIC line.
//   TOPIC 132001 Bjelkegeometri
//   KEYWORDS geometri; spenn; opplegg
//   ...
//   TOPIC 0x1E110 Fil, Siste filer
//   ALSO 0x1E111 0x1E112 0x1E113
//   ...
//
// Topics are found by their context id (decimal, or hexadecimal after
// "0x"); topic 0 is the contents. An ALSO line gives further ids that show
// the same topic (the items of one list, say). A file is refused whole,
// with the number of the first bad line, when a line before the first topic
// is neither blank, a comment nor the title, when a TOPIC or ALSO line has
// no valid id, a TOPIC line no title, or when an id comes twice. Files
// larger than 1 MiB are refused.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Types.h"

struct CHelpTopic {
  DWORD context = 0;
  // The further ids of the topic (its ALSO line).
  std::vector<DWORD> aliases;
  std::string title;
  std::vector<std::string> keywords;
  std::string text;
};

class CHelpFile {
 public:
  static constexpr size_t kMaxFileSize = 1u << 20;

  enum class Status { ok, missing, unreadable };

  // Reads the file at a native path; on failure the file is empty.
  Status Load(const std::string& path);
  // Reads the text of a file; FALSE (and the bad line) when it is refused.
  BOOL Parse(std::string_view text);
  // The line (from 1) that made the last read fail; 0 when it did not or
  // the file could not be read at all.
  int GetErrorLine() const { return m_nErrorLine; }

  const std::string& GetTitle() const { return m_strTitle; }
  const std::vector<CHelpTopic>& GetTopics() const { return m_topics; }
  const CHelpTopic* FindTopic(DWORD context) const;
  // The keywords (with their topics) that begin with the text, compared
  // without regard to case, in alphabetical order; every keyword for an
  // empty text.
  std::vector<std::pair<std::string, const CHelpTopic*>> FindKeywords(std::string_view prefix) const;

 private:
  void Clear();

  std::string m_strTitle;
  std::vector<CHelpTopic> m_topics;
  int m_nErrorLine = 0;
};
