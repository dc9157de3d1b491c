/*
 * Looks up the programs' texts by number and fills the places in them. The compiled tables are
 * parsed once, by the first call that needs them, into maps that do not change afterwards; only
 * the choice of the program's own table can still change. LoadString asks that table first and
 * then "shared", and the functions that take an id build on it. Malformed lines do not stop the
 * parsing: they are noted as problems and skipped.
 */
#include "platform/base/StringTable.h"

#include <charconv>
#include <unordered_map>

#include "platform/base/EmbeddedResources.h"

namespace {

// Embedded files that carry the same table name feed one map.
struct Table {
  std::string name;
  std::unordered_map<UINT, std::string> texts;
};

// program and shared point at elements of tables, so no table may be added once they are set: a
// growing vector would move its elements away from under them.
struct Tables {
  std::vector<Table> tables;
  std::vector<std::string> problems;
  const Table* program = nullptr;
  const Table* shared = nullptr;
};

// An unknown escape keeps its backslash, so "\q" stays two characters, and a lone backslash at the
// very end is kept as well.
std::string Unescape(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\\' && i + 1 < raw.size()) {
      char next = raw[++i];
      switch (next) {
        case 'n':
          text += '\n';
          break;
        case 't':
          text += '\t';
          break;
        case 'r':
          text += '\r';
          break;
        case '\\':
          text += '\\';
          break;
        default:
          text += '\\';
          text += next;
          break;
      }
    } else {
      text += c;
    }
  }
  return text;
}

// Cuts one line after another off the front of data. A faulty line is reported as source:line, and
// blank and comment lines still count towards that number.
void ParseTable(Table& table, const std::string& source, std::string_view data,
                std::vector<std::string>& problems) {
  size_t lineNo = 0;
  while (!data.empty()) {
    size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    // The last line may lack its line feed; data then becomes empty, which ends the loop.
    data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    size_t tab = line.find('\t');
    UINT id = 0;
    // from_chars takes neither a sign nor leading blanks and reports a number too large for UINT.
    // The id must also end exactly at the tab, so "12<TAB>Open" passes while "12a<TAB>Open" and
    // "<TAB>Open" are problems.
    auto [ptr, ec] =
        std::from_chars(line.data(), line.data() + (tab == std::string_view::npos ? line.size() : tab), id);
    if (tab == std::string_view::npos || ec != std::errc() || ptr != line.data() + tab) {
      problems.push_back(source + ":" + std::to_string(lineNo) + ": not \"id<TAB>text\"");
      continue;
    }
    // emplace leaves an existing entry alone, so the first text of a repeated id wins, also when
    // the second comes from another file of the same table.
    if (!table.texts.emplace(id, Unescape(line.substr(tab + 1))).second) {
      problems.push_back(source + ":" + std::to_string(lineNo) + ": id " + std::to_string(id) +
                         " given twice in table " + table.name);
    }
  }
}

Tables& AllTables() {
  static Tables tables = [] {
    Tables t;
    // Several files can make up one table.
    for (const qv::EmbeddedText* e = qv::kEmbeddedStringTables; e->name; ++e) {
      Table* table = nullptr;
      // Searched afresh for each file, since emplace_back may have moved the tables since the last
      // round.
      for (Table& existing : t.tables) {
        if (existing.name == e->name) table = &existing;
      }
      if (!table) {
        t.tables.emplace_back();
        table = &t.tables.back();
        table->name = e->name;
      }
      ParseTable(*table, e->source ? e->source : table->name,
                 std::string_view(reinterpret_cast<const char*>(e->data), e->size), t.problems);
    }
    // Only now is the vector complete and its elements settled. Returning t keeps the vector's
    // buffer, so the pointer stays good in the static object.
    for (const Table& table : t.tables) {
      if (table.name == "shared") t.shared = &table;
    }
    return t;
  }();
  return tables;
}

// Null stands for "no such table" as well as "no such text", so callers need not check the table
// first.
const std::string* Find(const Table* table, UINT id) {
  if (!table) return nullptr;
  auto it = table->texts.find(id);
  return it == table->texts.end() ? nullptr : &it->second;
}

}  // namespace

bool LoadString(UINT id, std::string& text) {
  Tables& tables = AllTables();
  const std::string* found = Find(tables.program, id);
  if (!found) found = Find(tables.shared, id);
  if (!found) {
    text.clear();
    return false;
  }
  text = *found;
  return true;
}

std::string LoadString(UINT id) {
  std::string text;
  LoadString(id, text);
  return text;
}

void SetProgramStringTable(std::string_view name) {
  Tables& tables = AllTables();
  // Cleared first, so a name that matches no table leaves only "shared", just as an empty name
  // does.
  tables.program = nullptr;
  for (const Table& table : tables.tables) {
    if (!name.empty() && table.name == name) tables.program = &table;
  }
}

std::string GetProgramStringTable() {
  const Table* program = AllTables().program;
  return program ? program->name : std::string();
}

namespace {

// %1 to %9 take the arguments (a place beyond them is dropped), "%%" is one
// "%".
template <typename Arguments>
std::string FillNumberedPlaces(std::string_view format, const Arguments& args) {
  std::string text;
  text.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '%' && i + 1 < format.size()) {
      char next = format[i + 1];
      if (next >= '1' && next <= '9') {
        // One digit only: "%12" is place 1 followed by the character "2". Inserted arguments are
        // not scanned again, so a "%1" inside one stays as it is.
        size_t index = static_cast<size_t>(next - '1');
        if (index < args.size()) text += *(args.begin() + index);
        ++i;
        continue;
      }
      if (next == '%') {
        text += '%';
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace

std::string FormatMessageText(std::string_view format, std::initializer_list<std::string_view> args) {
  return FillNumberedPlaces(format, args);
}

std::string FormatMessageText(std::string_view format, std::span<const std::string> args) {
  return FillNumberedPlaces(format, args);
}

std::string FormatString(UINT id, std::initializer_list<std::string_view> args) {
  return FormatMessageText(LoadString(id), args);
}

std::string FormatPlaces(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string text;
  text.reserve(format.size());
  const std::string_view* next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Once the arguments are used up, places are copied as plain text: "%s of %d" with the single
    // argument "3" gives "3 of %d".
    if (c == '%' && i + 1 < format.size() && next != args.end()) {
      const char kind = format[i + 1];
      if (kind == 's' || kind == 'i' || kind == 'd') {
        text += *next++;
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

std::string FormatPlacesString(UINT id, std::initializer_list<std::string_view> args) {
  return FormatPlaces(LoadString(id), args);
}

// Without a line break find gives npos, and substr then takes the whole text.
std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

std::vector<std::string> StringTableProblems() { return AllTables().problems; }

std::vector<CStringTableText> AllStringTableTexts() {
  std::vector<CStringTableText> all;
  for (const Table& table : AllTables().tables) {
    // The map has no fixed order, so the ids of a table come out unsorted.
    for (const auto& [id, text] : table.texts) all.push_back({table.name, id, text});
  }
  return all;
}
