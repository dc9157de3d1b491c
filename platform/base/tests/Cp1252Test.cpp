/*
 * Checks the conversion between the one-byte code page and UTF-8 in both directions, then the
 * helpers that count, cut and classify characters. The literals must be compiled as UTF-8, since
 * their bytes are the expected values.
 */
#include <gtest/gtest.h>

#include "platform/base/Cp1252.h"

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  // The counter is an int, as an unsigned char would wrap before 256 and never end the loop.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, NorwegianLettersAndTheHighBlock) {
  const std::pair<unsigned char, const char*>
      cases[] =
          {
              {0xE6, "æ"}, {0xF8, "ø"}, {0xE5, "å"},        {0xC6, "Æ"}, {0xD8, "Ø"},
              {0xC5, "Å"}, {0x80, "€"}, {0x8A, "Š"},        {0x96, "–"}, {0x99, "™"},
              {0x9F, "Ÿ"}, {0xB0, "°"}, {0x81, "\xC2\x81"},  // undefined in the code page: the C1 control of
                                                             // the same value
          };
  for (const auto& [byte, utf8] : cases) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(byte))), utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8), std::string(1, static_cast<char>(byte)));
  }
}

TEST(Cp1252, CharactersTheCodePageLacksBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("a→b"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("π"), "?");
  EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");            // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");       // overlong form
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");  // surrogate
}

TEST(Cp1252, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length("Søyle"), 5u);
  // Three characters here are six bytes.
  EXPECT_EQ(Utf8Left("Åøæabc", 3), "Åøæ");
  EXPECT_EQ(Utf8Left("ab", 5), "ab");
}

TEST(Cp1252, LettersAndDigits) {
  EXPECT_TRUE(IsAlphaNumericUtf8("ø"));
  EXPECT_TRUE(IsAlphaNumericUtf8("7"));
  EXPECT_TRUE(IsCp1252AlphaNumeric(0x8A));
  EXPECT_FALSE(IsAlphaNumericUtf8("-"));
  EXPECT_FALSE(IsCp1252AlphaNumeric(0xD7));  // multiplication sign
  EXPECT_FALSE(IsAlphaNumericUtf8("€"));
}
