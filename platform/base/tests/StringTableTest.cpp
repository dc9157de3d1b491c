#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/StringTable.h"

TEST(StringTable, CompiledTablesAreWellFormed) {
  for (const std::string& problem : StringTableProblems()) ADD_FAILURE() << problem;
}

TEST(StringTable, LoadsNorwegianTextsAndReportsMissingIds) {
  EXPECT_EQ(LoadString(27402), "søndag");
  EXPECT_EQ(LoadString(27420), "desember");
  std::string text = "stale";
  EXPECT_FALSE(LoadString(1, text));
  EXPECT_EQ(text, "");
}

TEST(StringTable, FormatsNumberedArguments) {
  EXPECT_EQ(FormatMessageText("%2 før %1, 100%%", {"a", "b"}), "b før a, 100%");
  EXPECT_EQ(FormatMessageText("%3 mangler", {"a"}), " mangler");
  // Arguments held in a list fill the places the same way.
  const std::vector<std::string> held{"a", "b"};
  EXPECT_EQ(FormatMessageText("%2 før %1, 100%% %3", held), "b før a, 100% ");
  EXPECT_EQ(FirstLine("Lagre\nLagre dokumentet"), "Lagre");
}

// The printf places of the texts ("%s", "%i", "%d") are filled in their
// order; what has no argument, and every other "%", stays as it was.
TEST(StringTable, FillsPrintfPlacesInOrder) {
  struct Case {
    const char* format;
    std::vector<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"Resultater for kombinasjon: %s (%s)", {"K1", "Brudd"}, "Resultater for kombinasjon: K1 (Brudd)"},
      {"Feltnummer: %i", {"12"}, "Feltnummer: 12"},
      {"Modul nummer %d", {"7"}, "Modul nummer 7"},
      {"%s og %s", {"a"}, "a og %s"},
      {"Kontinuerlig bjelke", {"x"}, "Kontinuerlig bjelke"},
      {"50% av %s, 100%", {"q"}, "50% av q, 100%"},
      {"%x %s", {"a"}, "%x a"},
      {"/EGENK%i", {}, "/EGENK%i"},
      // A value that holds a place itself is taken as it stands.
      {"Grensene er %s og %s.", {"%s", "9"}, "Grensene er %s og 9."},
  };
  for (const Case& c : cases) {
    const std::string text = c.args.empty()       ? FormatPlaces(c.format, {})
                             : c.args.size() == 1 ? FormatPlaces(c.format, {c.args[0]})
                                                  : FormatPlaces(c.format, {c.args[0], c.args[1]});
    EXPECT_EQ(text, c.expected) << c.format;
  }
}

TEST(StringTable, FillsThePlacesOfTheSharedTexts) {
  EXPECT_EQ(FormatPlacesString(2211, {"3"}), "Snittkrefter felt 3");
  EXPECT_EQ(FormatPlacesString(5194, {"K2", "Brudd"}), "Resultater for kombinasjon: K2 (Brudd)");
  EXPECT_EQ(FormatPlacesString(27152, {"0,10", "99,00"}), "Grensene for gyldige verdier er 0,10 og 99,00.");
  EXPECT_EQ(FormatPlacesString(27014, {"12"}), "Modul nummer 12");
  EXPECT_EQ(FormatPlacesString(21660, {"4"}), "/EGENK4");
}

// Every text a user can see is Norwegian: no text of any table (the shared
// one and each program's) holds an English word of the kinds that platform
// texts, file messages and command prompts are made of. Words that are
// Norwegian as well ("for", "at", "to", "is", "data", "program") are not
// listed. Texts the user never sees (registry key, bar-layout name) are left
// out by their ids.
TEST(StringTable, NoTextAUserSeesIsEnglish) {
  static const char* const kEnglish[] = {
      "the",           "of",     "and",     "with",     "from",    "this",         "that",    "failed",
      "fail",          "save",   "changes", "untitled", "memory",  "insufficient", "perform", "operation",
      "document",      "file",   "files",   "error",    "cannot",  "please",       "enter",   "open",
      "print",         "page",   "value",   "invalid",  "warning", "could",        "unable",  "does",
      "exist",         "not",    "found",   "missing",  "select",  "cancel",       "help",    "window",
      "view",          "edit",   "new",     "close",    "exit",    "yes",          "you",     "your",
      "will",          "must",   "should",  "number",   "empty",   "create",       "unknown", "stops",
      "settings",      "delete", "insert",  "copy",     "paste",   "undo",         "redo",    "load",
      "loading",       "saving", "are",     "has",      "have",    "which",        "when",    "there",
      "recentfilelist"};
  struct Hidden {
    const char* table;
    UINT id;
  };
  static const Hidden kHidden[] = {{"VNKALB", 1866}, {"VNKALB", 1867}, {"VNPELM", 1900}};
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  auto hidden = [](const CStringTableText& t) {
    for (const Hidden& h : kHidden) {
      if (t.table == h.table && t.id == h.id) return true;
    }
    return false;
  };
  const std::vector<CStringTableText> texts = AllStringTableTexts();
  for (const char* table : {"shared", "VNKALB", "VNPELM"}) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const CStringTableText& t) {
      return t.table == table;
    })) << table;
  }
  for (const CStringTableText& t : texts) {
    if (hidden(t)) continue;
    // The words of the text: runs of letters (the bytes of "æ", "ø", "å" and
    // the like belong to their word).
    std::string word;
    const std::string text = lower(t.text) + " ";
    for (char c : text) {
      if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
        word += c;
        continue;
      }
      for (const char* english : kEnglish) {
        if (word == english)
          ADD_FAILURE() << t.table << " " << t.id << ": \"" << t.text << "\" (" << word << ")";
      }
      word.clear();
    }
  }
  // The platform's texts that came in English are Norwegian.
  EXPECT_EQ(LoadString(61443), "Uten navn");
  EXPECT_EQ(LoadString(61697), "Kan ikke åpne dokumentet.");
}
