#pragma once
// String tables: the programs' texts by number. The tables are UTF-8 text files
// in resources/strings ("id<TAB>text", \n \t \\ escapes, "#" comment lines)
// compiled into the programs. "shared" holds the texts of every program; a
// program's own table (named after the program) is consulted first.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

// The text of a string id, or an empty text when there is none.
std::string LoadString(UINT id);
// FALSE (and an empty text) when the id has no text.
bool LoadString(UINT id, std::string& text);

// Makes the named table the one consulted before "shared"; an empty name
// leaves only "shared".
void SetProgramStringTable(std::string_view name);
// The name of the program's own table; empty when only "shared" is consulted.
std::string GetProgramStringTable();

// Substitutes %1 to %9 with the arguments ("%%" is a single "%").
std::string FormatMessageText(std::string_view format, std::initializer_list<std::string_view> args);
std::string FormatMessageText(std::string_view format, std::span<const std::string> args);
// The text of a string id with %1 ... substituted.
std::string FormatString(UINT id, std::initializer_list<std::string_view> args);
// Fills the printf places of a text ("%s", "%i", "%d") in their order with
// the arguments. A place beyond the arguments, and every other "%", stays as
// it is; an argument is never searched for places itself.
std::string FormatPlaces(std::string_view format, std::initializer_list<std::string_view> args);
// The text of a string id with its printf places filled.
std::string FormatPlacesString(UINT id, std::initializer_list<std::string_view> args);

// Text up to the first line break: a command string holds "prompt\ntip".
std::string FirstLine(std::string_view text);

// One text of the compiled tables, with the table it belongs to.
struct CStringTableText {
  std::string table;
  UINT id = 0;
  std::string text;
};
// Every text of every compiled table, for checks over all the programs' texts.
std::vector<CStringTableText> AllStringTableTexts();

// Problems found in the compiled tables (malformed lines, repeated ids); empty
// when all is well. For the tests of the tables themselves.
std::vector<std::string> StringTableProblems();
