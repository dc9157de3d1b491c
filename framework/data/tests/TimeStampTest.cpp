// The stamps of the document information: date, time of day and initials.
#include <gtest/gtest.h>

#include "framework/data/VnDocument.h"
#include "framework/data/tests/RecordFixture.h"

namespace {

using TimeStamp = RecordFixture;

TEST_F(TimeStamp, IsTheShortDateTheTimeOfDayAndTheInitials) {
  std::string text;
  FormatTimeStamp(CTime(2024, 3, 5, 14, 7, 9), "KB", text);
  EXPECT_EQ(text, "05.03.2024 14:07:09 KB");
  FormatTimeStamp(CTime(2024, 3, 5, 14, 7, 9), "", text);
  EXPECT_EQ(text, "05.03.2024 14:07:09");
}

}  // namespace
