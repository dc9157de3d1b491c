// Help files: topics by context id with their keywords and text, the
// keyword search, and files refused whole with the line that is wrong.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/base/HelpFile.h"

namespace {

// The sample mixes what the parser must accept alike: CRLF and LF line ends, decimal and
// hexadecimal ids, an empty item among the keywords, a topic without text, and ALSO ids parted by
// spaces or a tab.
constexpr const char* kSample =
    "# Hjelp for testene\r\n"
    "TITLE Q-VINT Tre\r\n"
    "\r\n"
    "TOPIC 0 Innhold\r\n"
    "KEYWORDS innhold; oversikt\r\n"
    "Velkommen.\r\n"
    "\r\n"
    "TOPIC 0x20397 Bjelkegeometri\n"
    "KEYWORDS geometri; Spenn;  ; Åpning\n"
    "Første linje.\n"
    "\n"
    "Andre avsnitt.\n"
    "\n"
    "TOPIC 196609 Melding\n"
    "KEYWORDS spenn\n"
    "TOPIC 0x1E110 Siste filer\n"
    "ALSO 0x1E111  123154\t0x1E113\n"
    "Åpner filen.\n";

TEST(HelpFileTest, TopicsAreFoundByContextWithTheirTitleKeywordsAndText) {
  CHelpFile file;
  ASSERT_TRUE(file.Parse(kSample));
  EXPECT_EQ(file.GetTitle(), "Q-VINT Tre");
  // Four TOPIC lines make four topics; the three ids after ALSO lead to an existing topic and add
  // none to the list.
  ASSERT_EQ(file.GetTopics().size(), 4u);
  const CHelpTopic* contents = file.FindTopic(0);
  ASSERT_NE(contents, nullptr);
  EXPECT_EQ(contents->title, "Innhold");
  EXPECT_EQ(contents->text, "Velkommen.");
  const CHelpTopic* geometry = file.FindTopic(0x20397);
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->title, "Bjelkegeometri");
  // The blank line between paragraphs is kept, the one before the next TOPIC is dropped.
  EXPECT_EQ(geometry->text, "Første linje.\n\nAndre avsnitt.");
  // Items are trimmed and the blank one between two semicolons is left out, but their case stays
  // as written.
  EXPECT_EQ(geometry->keywords, std::vector<std::string>({"geometri", "Spenn", "Åpning"}));
  ASSERT_NE(file.FindTopic(0x30001), nullptr) << "196609 = 0x30001, a prompt's context";
  EXPECT_EQ(file.FindTopic(0x30001)->text, "");
  EXPECT_EQ(file.FindTopic(7), nullptr);
  // The items of one list share a topic: each of its ids finds it.
  for (DWORD context : {0x1E110u, 0x1E111u, 0x1E112u, 0x1E113u}) {
    // The sample writes 0x1E112 in decimal, as 123154, so this lookup also covers mixed notations
    // in one ALSO line.
    const CHelpTopic* recent = file.FindTopic(context);
    ASSERT_NE(recent, nullptr) << context;
    EXPECT_EQ(recent->title, "Siste filer");
    EXPECT_EQ(recent->text, "Åpner filen.");
  }
  EXPECT_EQ(file.FindTopic(0x1E114), nullptr);
}

TEST(HelpFileTest, KeywordsAreSearchedByTheirBeginningWithoutRegardToCase) {
  CHelpFile file;
  ASSERT_TRUE(file.Parse(kSample));
  struct Case {
    const char* prefix;
    std::vector<std::string> found;
  };
  // "Spenn" and "spenn" come from different topics and stay separate results. Finding "Åpning" by
  // "å" needs case folding beyond ASCII, and the empty prefix lists every keyword in an order that
  // ignores case.
  const Case cases[] = {
      {"sp", {"Spenn", "spenn"}},
      {"SPENN", {"Spenn", "spenn"}},
      {"å", {"Åpning"}},
      {"x", {}},
      {"", {"geometri", "innhold", "oversikt", "Spenn", "spenn", "Åpning"}},
  };
  for (const Case& test : cases) {
    std::vector<std::string> found;
    for (const auto& [keyword, topic] : file.FindKeywords(test.prefix)) {
      found.push_back(keyword);
      EXPECT_NE(topic, nullptr);
    }
    EXPECT_EQ(found, test.found) << "prefix " << test.prefix;
  }
}

TEST(HelpFileTest, ABadFileIsRefusedWholeWithItsFirstBadLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"TITLE x\nstray text\nTOPIC 0 Innhold\n", 2},
      {"TOPIC 0 Innhold\nTOPIC 0 Igjen\n", 2},
      {"TOPIC Innhold\n", 1},
      {"TOPIC 12\n", 1},
      {"TOPIC 0x\n", 1},
      {"TOPIC 0xFFFFFFFFF x\n", 1},
      {"TOPIC -3 x\n", 1},
      {"# ok\n\nTOPIC 5 ok\ntext\nTOPIC 99999999999 x\n", 5},
      {"TOPIC 5 a\nALSO 6 5\n", 2},
      {"TOPIC 5 a\nALSO 6\nTOPIC 6 b\n", 3},
      {"TOPIC 5 a\nALSO 6 x7\n", 2},
      {"ALSO 6\nTOPIC 5 a\n", 1},
  };
  for (const Case& test : cases) {
    CHelpFile file;
    EXPECT_FALSE(file.Parse(test.text)) << test.text;
    EXPECT_EQ(file.GetErrorLine(), test.line) << test.text;
    // Holds also where valid topics came before the bad line, such as topic 5 ahead of the
    // oversized id.
    EXPECT_TRUE(file.GetTopics().empty());
  }
  CHelpFile empty;
  EXPECT_TRUE(empty.Parse("")) << "a file without topics has no help, but is no error";
  EXPECT_EQ(empty.FindTopic(0), nullptr);
}

TEST(HelpFileTest, LoadingTellsAMissingFileFromABadOne) {
  const std::string dir = ::testing::TempDir();
  CHelpFile file;
  EXPECT_EQ(file.Load(dir + "no-such-help.HLP"), CHelpFile::Status::missing);
  const std::string bad = dir + "bad-help-" + std::to_string(::getpid()) + ".HLP";
  std::FILE* f = std::fopen(bad.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("TOPIC 1 a\nTOPIC 1 b\n", f);
  std::fclose(f);
  EXPECT_EQ(file.Load(bad), CHelpFile::Status::unreadable);
  EXPECT_EQ(file.GetErrorLine(), 2);
  // Larger than a help file may be.
  f = std::fopen(bad.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // The topic line is valid and its ten bytes come on top of the maximum, so size alone is the
  // ground for refusal.
  std::string line = "TOPIC 1 a\n" + std::string(CHelpFile::kMaxFileSize, 'x');
  std::fwrite(line.data(), 1, line.size(), f);
  std::fclose(f);
  EXPECT_EQ(file.Load(bad), CHelpFile::Status::unreadable);
  // No line is at fault here, and the 2 from the previous load must not linger.
  EXPECT_EQ(file.GetErrorLine(), 0);
  std::remove(bad.c_str());
}

}  // namespace
