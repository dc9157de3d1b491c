#include <gtest/gtest.h>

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
  EXPECT_EQ(FirstLine("Lagre\nLagre dokumentet"), "Lagre");
}
