// The value settings of typed edits: the value type a format gives, the
// character filter, the own limits' start value and value test.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "framework/ui/controls/VnDoubleMinMaxData.h"
#include "framework/ui/controls/VnEditData.h"
#include "framework/ui/controls/VnFloatMinMaxData.h"
#include "framework/ui/controls/VnIntMinMaxData.h"
#include "framework/ui/controls/VnLongMinMaxData.h"

TEST(EditDataFormat, TheFirstConversionGivesTheValueTypeAndOwnLimits) {
  struct Case {
    const char* format;
    int type;
  } cases[] = {
      {"%i", 2},  {"%d", 2},   {"%hd", 0},    {"%ld", 3},   {"%.1f", 4}, {"%lf", 5},
      {"%Lf", 0}, {"%%d", 0},  {"%s", 0},     {"%5.2e", 4}, {"abc", 0},  {"%x", 0},
      {"%G", 4},  {"%%%i", 2}, {"%-8.3g", 4}, {"", 0},      {"%", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CVnEditData::ValueTypeOfFormat(c.format), c.type) << c.format;
    CVnEditData data;
    data.SetFormat(c.format);
    EXPECT_EQ(data.GetValueType(), c.type) << c.format;
    // Own limits exist exactly for the number types, holding the format.
    ASSERT_EQ(data.GetMinMaxData() != nullptr, c.type >= 2 && c.type <= 5) << c.format;
    if (data.GetMinMaxData()) {
      EXPECT_EQ(data.GetMinMaxData()->m_strFormat, c.format);
    }
  }
  // The own limits are of the format's type: an int's limits are INT_MIN and INT_MAX.
  CVnEditData data;
  data.SetFormat("%i");
  EXPECT_NE(dynamic_cast<CVnIntMinMaxData*>(data.GetMinMaxData()), nullptr);
  EXPECT_EQ(data.GetIntMin(), INT_MIN);
  EXPECT_EQ(data.GetIntMax(), INT_MAX);
  data.Reset();
  EXPECT_EQ(data.GetValueType(), CVnEditData::kText);
  EXPECT_EQ(data.GetCharMask(), 7);
  EXPECT_EQ(data.GetMinMaxData(), nullptr);
}

TEST(EditDataFilter, EveryRuleOfTheCharacterFilter) {
  struct Case {
    int type;
    int mask;
    const char* text;
    int selStart, selEnd;
    char32_t ch;
    bool accepted;
    const char* why;
  } cases[] = {
      // Control characters always pass.
      {2, 7, "12", 0, 0, U'\b', true, "backspace"},
      {1, 0, "", 0, 0, 27, true, "escape in a text that takes nothing"},
      // Text: digits, letters, others by the mask.
      {1, 1, "", 0, 0, U'7', true, "digit with bit 0"},
      {1, 6, "", 0, 0, U'7', false, "digit without bit 0"},
      {1, 2, "", 0, 0, U'ø', true, "Norwegian letter with bit 1"},
      {1, 5, "", 0, 0, U'a', false, "letter without bit 1"},
      {1, 4, "", 0, 0, U'-', true, "other with bit 2"},
      {1, 3, "", 0, 0, U' ', false, "space without bit 2"},
      // Integers: "-12" with the caret at 0 refuses a digit, at 1 takes it.
      {2, 7, "-12", 0, 0, U'5', false, "digit before the sign"},
      {2, 7, "-12", 1, 1, U'5', true, "digit after the sign"},
      {2, 7, "-12", 0, 0, U'+', false, "second sign"},
      {2, 7, "-12", 2, 2, U'+', false, "sign inside"},
      {2, 7, "12", 0, 0, U'-', true, "sign at the start"},
      {2, 7, "-12", 0, 1, U'+', true, "sign replacing the selected sign"},
      {3, 7, "-12", 0, 1, U'3', true, "digit replacing the selected sign"},
      // Separator marks are let into numbers, for the check to refuse the
      // text whole: dropped, they would join the digits around them.
      {2, 7, "12", 1, 1, U',', true, "decimal in an integer"},
      {3, 7, "12", 1, 1, U'.', true, "point in a long"},
      {2, 7, "12", 1, 1, U'x', false, "letter in an integer"},
      {3, 7, "12", 2, 2, U'e', false, "exponent in a long"},
      // Reals, decimal comma.
      {4, 7, "1,5", 3, 3, U',', false, "second decimal"},
      {4, 7, "1,5", 0, 3, U',', true, "decimal replacing the whole text"},
      {4, 7, "15", 1, 1, U',', true, "decimal inside"},
      {4, 7, "15", 0, 0, U',', true, "decimal at the start"},
      {4, 7, "-15", 0, 0, U',', false, "decimal before a sign"},
      {4, 7, "15", 1, 1, U'.', true, "point, the other decimal sign"},
      {4, 7, "1,5", 1, 1, U'.', true, "point after the decimal"},
      {4, 7, "1,5", 0, 0, U'e', false, "exponent before the decimal"},
      {4, 7, "1,5", 1, 1, U'e', false, "exponent right before the decimal"},
      {4, 7, "1,5", 3, 3, U'e', true, "exponent after the decimal"},
      {4, 7, "1,5", 3, 3, U'E', true, "capital exponent"},
      {4, 7, "1,5e", 4, 4, U'-', true, "sign right after the exponent"},
      {4, 7, "1,5e2", 5, 5, U'-', false, "sign later in the exponent"},
      {4, 7, "1,5e2", 4, 4, U'3', true, "digit in the exponent"},
      {4, 7, "1,5e-2", 4, 4, U'3', false, "digit before the exponent's sign"},
      {4, 7, "1,5e2", 5, 5, U',', false, "decimal in the exponent"},
      {4, 7, "1,5e2", 5, 5, U'e', false, "exponent in the exponent"},
      {4, 7, "15e2", 1, 1, U'e', false, "second exponent before the first"},
      {4, 7, "15e2", 1, 1, U',', true, "decimal before an exponent"},
      {4, 7, "15e2", 1, 1, U'7', true, "digit before an exponent"},
      {4, 7, "15E2", 0, 0, U'-', true, "sign before an exponent"},
      {4, 7, "15E2", 1, 1, U'-', false, "sign inside, before an exponent"},
      {4, 7, "1,5e2", 0, 0, U',', false, "second decimal before an exponent"},
      {5, 7, "2", 1, 1, U'x', false, "letter in a double"},
      {5, 7, "-", 0, 0, U'-', false, "second sign in a double"},
      // No filtering.
      {0, 0, "abc", 1, 1, U'%', true, "type 0"},
      {8, 0, "abc", 1, 1, U'%', true, "type above 7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CVnEditData::FilterChar(c.type, c.mask, ",", c.text, c.selStart, c.selEnd, c.ch), c.accepted)
        << c.why;
  }
}

// Under either decimal sign the other one, and the thousands character,
// get into a number as typed (the check then refuses the text whole); the
// own decimal sign keeps its rule.
TEST(EditDataFilter, SeparatorMarksUnderBothDecimalSigns) {
  struct Case {
    const char* decimal;
    const char* thousands;
    int type;
    const char* text;
    int caret;
    char32_t ch;
    bool accepted;
  } cases[] = {
      {".", ",", 4, "1", 1, U'.', true}, {".", ",", 4, "1.5", 3, U'.', false},
      {".", ",", 4, "1", 1, U',', true}, {".", ",", 5, "1.5", 1, U',', true},
      {".", ",", 2, "1", 1, U'.', true}, {",", " ", 4, "1", 1, U' ', true},
      {",", " ", 2, "1", 1, U' ', true}, {",", "", 4, "1", 1, U' ', false},
      {",", " ", 1, "1", 1, U' ', true}, {",", " ", 4, "1", 1, U';', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CVnEditData::FilterChar(c.type, 7, c.decimal, c.text, c.caret, c.caret, c.ch, c.thousands),
              c.accepted)
        << c.decimal << " " << c.type << " " << c.text << " +" << static_cast<char>(c.ch);
  }
}

TEST(EditDataLimits, StartValueAndValueTestOfTheOwnLimits) {
  struct Case {
    BYTE flags;
    int def, min, max;
    int start;
  } cases[] = {
      {0x04, 7, 1, 10, 7},                            // the default when it is always accepted
      {0x03, 0, 2, 10, 2},                            // minimum above 0
      {0x03, 0, -10, -2, -10},                        // maximum below 0: the minimum
      {0x03, 0, -5, 5, 0},                            // 0 inside
      {0x02, 0, 3, 0, 3},                             // only a minimum above 0
      {0x02, 0, -3, 0, 0},     {0x01, 0, 0, -4, -4},  // only a maximum below 0
      {0x01, 0, 0, 4, 0},      {0x00, 0, 5, 9, 0},    // nothing checked
  };
  for (const Case& c : cases) {
    CVnIntMinMaxData limits;
    limits.SetIntDefault(c.def);
    limits.SetIntMin(c.min);
    limits.SetIntMax(c.max);
    limits.m_nFlags = c.flags;
    EXPECT_EQ(limits.GetIntStartValue(), c.start) << int(c.flags) << " " << c.min << " " << c.max;
  }
  CVnFloatMinMaxData real;
  real.SetFloatMin(1.5f);
  real.SetFloatMax(2.5f);
  EXPECT_TRUE(real.IsFloatValid(0.0f)) << "limits are only set, not checked";
  real.m_nFlags = CVnMinMaxData::kMinChecked | CVnMinMaxData::kMaxChecked;
  EXPECT_FALSE(real.IsFloatValid(1.4f));
  EXPECT_TRUE(real.IsFloatValid(1.5f));
  EXPECT_TRUE(real.IsFloatValid(2.5f));
  EXPECT_FALSE(real.IsFloatValid(2.6f));
  real.SetFloatDefault(9.0f);
  EXPECT_FALSE(real.IsFloatValid(9.0f));
  real.m_nFlags |= CVnMinMaxData::kDefaultAccepted;
  EXPECT_TRUE(real.IsFloatValid(9.0f)) << "the default is always accepted";
  EXPECT_FALSE(real.IsFloatValid(8.0f));
  // The other groups of a typed object answer 0 and ignore setters.
  real.SetIntMax(5);
  EXPECT_EQ(real.GetIntMax(), 0);
  EXPECT_FALSE(real.IsIntValid(0));
  // The initial limits of each type.
  EXPECT_EQ(CVnLongMinMaxData().GetLongMin(), INT_MIN);
  EXPECT_EQ(CVnFloatMinMaxData().GetFloatMin(), -FLT_MAX);
  EXPECT_EQ(CVnDoubleMinMaxData().GetDoubleMax(), DBL_MAX);
}
