/*
 * Tests reading, writing, deleting and listing in INI files through the private profile functions.
 * The read rules are driven by a table, one parameterized test for each entry, while the fixture
 * tests put exact bytes in a file, call the functions and compare the results or the raw bytes.
 * The files hold Windows-1252, whereas arguments and results are UTF-8, so an accented letter
 * looks different in expected bytes and in expected strings.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/base/AtomicFile.h"
#include "platform/base/IniText.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/tests/TempConfigHome.h"

namespace {

// One read: the bytes of the file, what is asked for, and the outcome. When found is false, value
// is empty, since a miss must clear the output.
struct ReadCase {
  const char* name;
  const char* file;  // Windows-1252 bytes; null: no file
  const char* section;
  const char* key;
  bool found;
  const char* value;  // UTF-8
};

// Quotes are removed as one matching pair at the two ends: ""a"" becomes "a", while a lone quote
// or a mixed pair stays. Where a name occurs twice, ignoring case, the first one wins: k=2 under
// [s] is not found because [S] came earlier.
const ReadCase kReadCases[] = {
    {"AbsentFile", nullptr, "S", "k", false, ""},
    {"AbsentSection", "[T]\r\nk=1\r\n", "S", "k", false, ""},
    {"AbsentKey", "[S]\r\nother=1\r\n", "S", "k", false, ""},
    {"SectionAndKeyIgnoreCase", "[OPPSETT]\r\nmellomfil=2\r\n", "Oppsett", "Mellomfil", true, "2"},
    {"AccentedKeyIgnoresCase", "[Oppsett]\r\n\xE5pnesistefil=0\r\n", "oppsett", "ÅpneSisteFil", true, "0"},
    {"BlanksAroundKeyAndValue", "[S]\r\n  key \t=   a  b \t\r\n", "S", "key", true, "a  b"},
    {"BlanksInsideSectionBrackets", "[ S ]\r\nk=1\r\n", "S", "k", true, "1"},
    {"DoubleQuotesRemoved", "[S]\r\nk=\"  Side:  \"\r\n", "S", "k", true, "  Side:  "},
    {"SingleQuotesRemoved", "[S]\r\nk='x y'\r\n", "S", "k", true, "x y"},
    {"OnlyOnePairRemoved", "[S]\r\nk=\"\"a\"\"\r\n", "S", "k", true, "\"a\""},
    {"LeadingQuoteAloneStays", "[S]\r\nk=\"abc\r\n", "S", "k", true, "\"abc"},
    {"MixedQuotesStay", "[S]\r\nk=\"abc'\r\n", "S", "k", true, "\"abc'"},
    {"TwoQuotesAreEmpty", "[S]\r\nk=\"\"\r\n", "S", "k", true, ""},
    {"OneQuoteStays", "[S]\r\nk=\"\r\n", "S", "k", true, "\""},
    {"EmptyValueIsFound", "[S]\r\nk=\r\n", "S", "k", true, ""},
    {"CommentIsNoKey", "[S]\r\n;k=1\r\n", "S", "k", false, ""},
    {"LineWithoutEqualsIsNoKey", "[S]\r\nk\r\n", "S", "k", false, ""},
    {"FirstSectionOfANameCounts", "[S]\r\na=1\r\n[s]\r\nk=2\r\n", "S", "k", false, ""},
    {"FirstKeyOfANameCounts", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", true, "1"},
    {"LineFeedEndings", "[S]\nk=1\nl=2\n", "S", "l", true, "2"},
    {"CarriageReturnEndings", "[S]\rk=1\rl=2", "S", "l", true, "2"},
    {"Windows1252BecomesUtf8", "[Bruker]\r\nNavn=Bj\xF8rn \x80\r\n", "bruker", "navn", true, "Bjørn €"},
    {"KeyBeforeAnySectionIsNoKey", "k=1\r\n[S]\r\n", "S", "k", false, ""},
    {"EqualsInValueKept", "[S]\r\nk=a=b\r\n", "S", "k", true, "a=b"},
};

// GoogleTest finds this function by the argument's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class PrivateProfileRead : public TempConfigHome, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(PrivateProfileRead, FindsValuesByWindowsRules) {
  const ReadCase& c = GetParam();
  std::string path = Root() + "/case.ini";
  if (c.file) WriteBytes(path, c.file);
  // Starts non-empty, so that a miss which left the output untouched would be noticed.
  std::string value = "stale";
  EXPECT_EQ(GetPrivateProfileValue(c.section, c.key, value, path), c.found);
  EXPECT_EQ(value, c.value);
  // The default stands in only for a key that was not found; a key with an empty value gives the
  // empty string.
  EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", path), c.found ? c.value : "dflt");
}

// The case name becomes part of the test name, so it must be unique and hold only characters that
// are valid there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, PrivateProfileRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

using PrivateProfile = TempConfigHome;

TEST_F(PrivateProfile, RawValueKeepsQuotes) {
  std::string path = Root() + "/q.ini";
  WriteBytes(path, "[S]\r\nk = \"a b\" \r\n");
  std::string value;
  EXPECT_TRUE(GetPrivateProfileRawValue("S", "k", value, path));
  // The blanks around the value are still dropped; only the quotes survive, unlike in
  // GetPrivateProfileValue.
  EXPECT_EQ(value, "\"a b\"");
}

TEST_F(PrivateProfile, IntegersTakeTheLeadingNumber) {
  std::string path = Root() + "/i.ini";
  // Reading stops at the first character that is no digit: 12abc gives 12, and abc gives 0 rather
  // than the default. A number too large for an int is held at 2147483647. The default serves for
  // a missing key.
  WriteBytes(path, "[S]\r\na=12abc\r\nb=abc\r\nc=-5\r\nd=99999999999\r\ne= +7 \r\n");
  EXPECT_EQ(GetPrivateProfileInt("S", "a", 1, path), 12);
  EXPECT_EQ(GetPrivateProfileInt("S", "b", 1, path), 0);
  EXPECT_EQ(GetPrivateProfileInt("S", "c", 1, path), -5);
  EXPECT_EQ(GetPrivateProfileInt("S", "d", 1, path), 2147483647);
  EXPECT_EQ(GetPrivateProfileInt("S", "e", 1, path), 7);
  EXPECT_EQ(GetPrivateProfileInt("S", "missing", 42, path), 42);
}

TEST_F(PrivateProfile, WritingCreatesTheFileInWindows1252) {
  std::string path = Root() + "/new.ini";
  ASSERT_TRUE(WritePrivateProfileString("Oppsett", "ÅpneSisteFil", "Bjørn", path));
  // Names keep the spelling they were passed with, and Å and ø take one byte each, C5 and F8.
  EXPECT_EQ(ReadBytes(path), "[Oppsett]\r\n\xC5pneSisteFil=Bj\xF8rn\r\n");
  EXPECT_EQ(GetPrivateProfileString("OPPSETT", "åpnesistefil", "", path), "Bjørn");
}

TEST_F(PrivateProfile, WritingChangesOnlyItsOwnLine) {
  std::string path = Root() + "/keep.ini";
  WriteBytes(path, "; kommentar\r\n[A]\r\nKey = old\r\nother=1\r\n\r\n[B]\r\nb=2\r\n");
  // The line is found without regard to case and written anew as Key=new: the file's spelling of
  // the key stays, the blanks around the equals sign go.
  ASSERT_TRUE(WritePrivateProfileString("a", "key", "new", path));
  // A new key goes after the last key of its section and before the blank line, so the gap in
  // front of [B] is kept.
  ASSERT_TRUE(WritePrivateProfileString("A", "added", "3", path));
  // A section that does not exist yet is added at the end of the file.
  ASSERT_TRUE(WritePrivateProfileString("C", "c", "4", path));
  EXPECT_EQ(ReadBytes(path),
            "; kommentar\r\n[A]\r\nKey=new\r\nother=1\r\nadded=3\r\n\r\n[B]\r\nb=2\r\n[C]\r\nc=4\r\n");
}

TEST_F(PrivateProfile, DeletesKeysAndSections) {
  std::string path = Root() + "/del.ini";
  WriteBytes(path, "[A]\r\na=1\r\nb=2\r\n[B]\r\nc=3\r\n[a]\r\nd=4\r\n");
  ASSERT_TRUE(DeletePrivateProfileKey("A", "B", path));
  EXPECT_EQ(ReadBytes(path), "[A]\r\na=1\r\n[B]\r\nc=3\r\n[a]\r\nd=4\r\n");
  // Unlike a read, which looks at the first section of a name, this removes both [A] and [a].
  ASSERT_TRUE(DeletePrivateProfileSection("a", path));
  EXPECT_EQ(ReadBytes(path), "[B]\r\nc=3\r\n");
  // Having nothing to delete counts as success, and a missing file is not created for it.
  EXPECT_TRUE(DeletePrivateProfileKey("B", "none", path));

  std::string missing = Root() + "/missing.ini";
  EXPECT_TRUE(DeletePrivateProfileKey("A", "a", missing));
  EXPECT_TRUE(DeletePrivateProfileSection("A", missing));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(PrivateProfile, RefusesTextsThatWouldBreakTheFile) {
  std::string path = Root() + "/refuse.ini";
  WriteBytes(path, "[S]\r\nk=1\r\n");
  // Written as it is, this value would start a section [T] at the next read.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "a\r\n[T]\r\nx=1", path));
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "a\nb", path));
  EXPECT_FALSE(WritePrivateProfileString("S\n", "k", "1", path));
  // A line is split at its first equals sign, so a=b with value 1 would read back as key a with
  // value b=1.
  EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "1", path));
  // As a key this would make the line look like a section header.
  EXPECT_FALSE(WritePrivateProfileString("S", "[T]", "1", path));
  EXPECT_FALSE(WritePrivateProfileString("S", "  ", "1", path));
  // The limit covers the whole line. With k= in front, kMaxLineLength characters are two too many;
  // with l= in front, kMaxLineLength - 2 fit exactly.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", std::string(CIniText::kMaxLineLength, 'x'), path));
  EXPECT_TRUE(WritePrivateProfileString("S", "l", std::string(CIniText::kMaxLineLength - 2, 'x'), path));
  EXPECT_EQ(GetPrivateProfileString("S", "l", "", path).size(), CIniText::kMaxLineLength - 2);
  ASSERT_TRUE(DeletePrivateProfileKey("S", "l", path));
  // Besides the added and deleted key l, nothing has changed, so the refused calls left the file
  // alone.
  EXPECT_EQ(ReadBytes(path), "[S]\r\nk=1\r\n");
}

TEST_F(PrivateProfile, BareNamesLiveInTheWindowsDirectoryAndBackslashesSeparate) {
  ASSERT_TRUE(WritePrivateProfileString("QVINT", "Qvint", "/opt/qvint", "QVINT.CFG"));
  EXPECT_EQ(ReadBytes(SettingsDir() + "/QVINT.CFG"), "[QVINT]\r\nQvint=/opt/qvint\r\n");

  std::filesystem::create_directories(Root() + "/mal");
  // Written with backslashes and read back with slashes: both spellings must lead to the same
  // file.
  std::string windowsPath = Root() + "\\mal\\side.vqx";
  ASSERT_TRUE(WritePrivateProfileString("Project", "Title", "side", windowsPath));
  EXPECT_EQ(GetPrivateProfileString("Project", "Title", "", Root() + "/mal/side.vqx"), "side");
}

TEST_F(PrivateProfile, WritingIntoAMissingFolderFails) {
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", Root() + "/no/such/folder/f.ini"));
}

TEST_F(PrivateProfile, ListsSectionsAndKeysOnceInFileOrder) {
  std::string path = Root() + "/list.ini";
  // Z repeats z and [b] repeats [B], so they are not listed again. The key w is left out as well,
  // because it stands in the second section of that name.
  WriteBytes(path, "[B]\r\nz=1\r\n;c=0\r\ny=2\r\nZ=3\r\n[A]\r\n[b]\r\nw=4\r\n");
  EXPECT_EQ(GetPrivateProfileSectionNames(path), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(GetPrivateProfileKeyNames("b", path), (std::vector<std::string>{"z", "y"}));
  EXPECT_TRUE(GetPrivateProfileKeyNames("A", path).empty());
  EXPECT_TRUE(GetPrivateProfileSectionNames(Root() + "/none.ini").empty());
}

TEST_F(PrivateProfile, SeesChangesMadeByOthers) {
  std::string path = Root() + "/other.ini";
  WriteBytes(path, "[S]\r\nk=1\r\n");
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", path), "1");
  // The replacement has the same length as the old file, so comparing sizes alone would not reveal
  // the change.
  std::string replacement = Root() + "/other.tmp";
  WriteBytes(replacement, "[S]\r\nk=2\r\n");
  std::filesystem::rename(replacement, path);
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", path), "2");
}

TEST_F(PrivateProfile, AFileTooLargeReadsAsEmptyAndIsNeverWrittenOver) {
  std::string path = Root() + "/huge.ini";
  // The padding alone is as long as the limit, so the 10 bytes before it push the file over. The
  // key stands at the very start, and getting the default shows that the file is not read in part.
  std::string bytes = "[S]\r\nk=1\r\n" + std::string(kMaxSettingsFileSize, ';');
  WriteBytes(path, bytes);
  EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", path), "dflt");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", path));
  EXPECT_FALSE(DeletePrivateProfileSection("S", path));
  // A write based on the empty reading would have shrunk the file and lost its content.
  EXPECT_EQ(std::filesystem::file_size(path), bytes.size());
}

// A named pipe, or a folder, in place of a settings file never makes a read
// or a write wait: reads give the default, writes are refused and leave it.
TEST_F(PrivateProfile, APipeOrAFolderInPlaceOfTheFileNeverBlocks) {
  const std::string pipe = Root() + "/pipe.ini";
  // Nobody has the other end open, so a plain blocking open of the pipe would wait without end.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = Root() + "/folder.ini";
  std::filesystem::create_directories(folder);
  for (const std::string& path : {pipe, folder}) {
    EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", path), "dflt") << path;
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "1", path)) << path;
  }
  // Putting a new file in place by a rename would have turned the pipe into a regular file.
  EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(PrivateProfile, DamagedFilesNeverCrash) {
  std::string path = Root() + "/damaged.ini";
  using namespace std::string_literals;
  // The s suffix keeps the embedded zero bytes, at which a plain C string would end. The lone [
  // and ] lines must not close section S, or k would not be found.
  std::string bytes = "[S\0]\r\n\xFF\xFE=\0\0\r\n[S]\r\n=nokey\r\n[\r\n]\r\nk=1\r\n"s;
  // One line just over the limit; it must not hide the key that follows it.
  bytes += std::string(CIniText::kMaxLineLength + 1, 'x');
  bytes += "=long\r\nafter=2\r\n";
  WriteBytes(path, bytes);
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", path), "1");
  EXPECT_EQ(GetPrivateProfileString("S", "after", "", path), "2");
  EXPECT_FALSE(GetPrivateProfileSectionNames(path).empty());
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "3", path));
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", path), "3");
}

}  // namespace
