/*
 * Runs one set of settings tests against three places of storage, an ini file, a registry key and
 * the application profile, and then some tests that concern just files or just registry keys. Most
 * steps open a new store, so a value read back has gone through the place itself and not through
 * the memory of the object that wrote it. What one store writes the next one reads, so the order
 * of the statements within a test matters. Expected results that differ between the places are
 * chosen from the test parameter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "framework/data/settings/VnIniFile.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "platform/base/Cp1252.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/Registry.h"

namespace {

enum class Place { iniFile, registryKey, appProfile };

// Gives gtest the suffix of a test's name, as in Places/Store.NumbersAreDecimalTexts/IniFile.
// Suffixes may hold just letters, digits and underscores and must differ, so a fourth place needs
// a case of its own here: the default would call it AppProfile too.
std::string PlaceName(const ::testing::TestParamInfo<Place>& info) {
  switch (info.param) {
    case Place::iniFile:
      return "IniFile";
    case Place::registryKey:
      return "RegistryKey";
    default:
      return "AppProfile";
  }
}

// gtest finds this by the type of its argument, so it has to stay in the namespace of Place. The 0
// fills the index of the parameter info, which PlaceName does not read.
void PrintTo(Place place, std::ostream* os) { *os << PlaceName({place, 0}); }

// Each test builds short-lived stores on one of the three places, as the
// programs do.
class Store : public SettingsTest, public ::testing::WithParamInterface<Place> {
 protected:
  // Checks with EXPECT because the ASSERT macros work in void functions only. A failed open is
  // therefore reported, and the test goes on with a store that has no place.
  std::unique_ptr<CVnIniFile> Open() const {
    auto store = std::make_unique<CVnIniFile>();
    switch (GetParam()) {
      case Place::iniFile:
        // The file need not exist yet: with FALSE the store settles on the first directory, and
        // the first write creates the file there.
        EXPECT_TRUE(store->OpenFile("test.ini", Root(), {}, FALSE));
        break;
      case Place::registryKey:
        EXPECT_TRUE(store->OpenRegistryKey("Software\\KVL\\Test", TRUE));
        break;
      case Place::appProfile:
        store->SetRegistry(TRUE);
        break;
    }
    return store;
  }
  bool Registry() const { return GetParam() != Place::iniFile; }
};

TEST_P(Store, AbsentPlaceSectionAndKeyGiveTheDefaults) {
  std::string text;
  // The result is the length of the text handed back, also when that is the default: "standard"
  // has 8 characters.
  EXPECT_EQ(Open()->ReadString("Oppsett", "Navn", "standard", text), 8);
  EXPECT_EQ(text, "standard");
  EXPECT_EQ(Open()->ReadInt("Oppsett", "Tall", -7), -7);
  EXPECT_DOUBLE_EQ(Open()->ReadDouble("Oppsett", "Mål", 2.5), 2.5);
  // From here on the place exists and holds one section with one key, so the reads below tell a
  // missing section from a missing key.
  Open()->WriteString("Annet", "Navn", "x");
  EXPECT_EQ(Open()->ReadInt("Oppsett", "Navn", 3), 3);  // absent section
  EXPECT_EQ(Open()->ReadInt("Annet", "Tall", 4), 4);    // absent key
  Open()->ReadLines("Tom", "ingen linjer", text);
  EXPECT_EQ(text, "ingen linjer");
}

TEST_P(Store, SectionsAndKeysIgnoreLetterCase) {
  ASSERT_TRUE(Open()->WriteString("Oppsett", "ÅpneSisteFil", "0"));
  EXPECT_EQ(Open()->ReadInt("OPPSETT", "åpnesistefil", 1), 0);
  // The other spelling must replace the value, not add a second one beside it: the first spelling
  // then reads 2. Å and å show that the rule reaches beyond the ASCII letters.
  ASSERT_TRUE(Open()->WriteString("oppsett", "ÅPNESISTEFIL", "2"));
  EXPECT_EQ(Open()->ReadInt("Oppsett", "ÅpneSisteFil", 1), 2);
}

TEST_P(Store, NumbersAreDecimalTexts) {
  auto store = Open();
  ASSERT_TRUE(store->WriteInt("Tall", "a", -12));
  ASSERT_TRUE(store->WriteString("Tall", "b", "12abc"));
  ASSERT_TRUE(store->WriteString("Tall", "c", "abc"));
  ASSERT_TRUE(store->WriteDouble("Tall", "d", 0.1));
  // As a double, 0.35f is about 0.349999994. Six decimals turn it into 0.350000, and narrowing
  // what is read back gives the same float again.
  ASSERT_TRUE(store->WriteDouble("Tall", "e", static_cast<float>(0.35f)));
  ASSERT_TRUE(store->WriteDouble("Tall", "f", -1234.5678904));
  ASSERT_TRUE(store->WriteString("Tall", "g", "9999999999"));
  auto reader = Open();
  EXPECT_EQ(reader->ReadInt("Tall", "a", 0), -12);
  // Reading stops at the first character that is not part of the number, and ReadBool hands on the
  // number itself, 12, without reducing it to 1.
  EXPECT_EQ(reader->ReadBool("Tall", "b", 0), 12);
  // A value that is present but holds no number reads as 0. The default 5 is for absent values.
  EXPECT_EQ(reader->ReadInt("Tall", "c", 5), 0);
  // A number too large for an int is held at the largest one, 2147483647, and does not wrap round.
  EXPECT_EQ(reader->ReadInt("Tall", "g", 0), 2147483647);
  std::string text;
  reader->ReadString("Tall", "d", "", text);
  EXPECT_EQ(text, "0.100000");
  EXPECT_EQ(reader->ReadDouble("Tall", "d", 0), 0.1);
  EXPECT_EQ(static_cast<float>(reader->ReadDouble("Tall", "e", 0)), 0.35f);
  reader->ReadString("Tall", "f", "", text);
  EXPECT_EQ(text, "-1234.567890");
  // The text has six decimals, so the 4 in the seventh place of -1234.5678904 is lost for good.
  EXPECT_EQ(reader->ReadDouble("Tall", "f", 0), -1234.56789);
  EXPECT_EQ(reader->ReadDouble("Tall", "c", 7.0), 0.0);
}

TEST_P(Store, QuotedTextsKeepTheirBlanks) {
  // Leading and trailing blanks, no text at all, and quotes that belong to the text: the reader
  // must take off the quotes the writer added and leave the text's own.
  const char* texts[] = {"Side:  ", "  to blanke foran", "", "\"egne anførselstegn\"", "'enkle'", "\""};
  int i = 0;
  for (const char* written : texts) {
    std::string key = "Tekst" + std::to_string(++i);
    ASSERT_TRUE(Open()->WriteQuotedString("Side", key, written));
    std::string text;
    EXPECT_EQ(Open()->ReadQuotedString("Side", key, "x", text), static_cast<int>(Utf8Length(written)));
    EXPECT_EQ(text, written);
  }
  // Values stored by hand: one quote at either end is removed where present.
  std::string text;
  // The closing quote is missing here, and the opening one is still removed.
  Open()->WriteString("Side", "Venstre", "\"abc");
  Open()->ReadQuotedString("Side", "Venstre", "", text);
  EXPECT_EQ(text, "abc");
  Open()->WriteString("Side", "To", "\"\"");
  Open()->ReadQuotedString("Side", "To", "x", text);
  EXPECT_EQ(text, "");
  // The default goes through the same removal of quotes as a stored value.
  Open()->ReadQuotedString("Side", "Mangler", "\"standard\"", text);
  EXPECT_EQ(text, "standard");
}

TEST_P(Store, MultiLineTextsComeBackAsTheyWere) {
  const std::string text = "Første linje\r\n  innrykket linje  \r\n\r\n\"sitat\"\r\n'a'\r\nsiste ";
  Open()->WriteLines("FirstPageText", text);
  std::string read;
  Open()->ReadLines("FirstPageText", "x", read);
  EXPECT_EQ(read, text);
  // The six lines include the blank third one; the text after the last break counts as well.
  EXPECT_EQ(Open()->ReadInt("FirstPageText", "Count", 0), 6);

  // A lone CR breaks a line too; the text after the last break is a line
  // even when empty, so an empty text is one empty line.
  Open()->WriteLines("LastPageText", "a\rb\r\n");
  Open()->ReadLines("LastPageText", "x", read);
  // The text splits into a, b and an empty last line. Lines are joined with CR LF, so the lone CR
  // comes back as CR LF and the empty line as the break at the end.
  EXPECT_EQ(read, "a\r\nb\r\n");
  Open()->WriteLines("LastPageText", "");
  // The section held three lines before, so this also shows that Count is written anew.
  EXPECT_EQ(Open()->ReadInt("LastPageText", "Count", 0), 1);
  Open()->ReadLines("LastPageText", "x", read);
  EXPECT_EQ(read, "");
}

TEST_P(Store, ALoneLineFeedStaysInItsLineWhereThePlaceCanHoldIt) {
  Open()->WriteLines("T", "a\nb\rc");
  std::string read;
  Open()->ReadLines("T", "", read);
  // WriteLines does not split at the line feed. A registry value can hold it, which leaves two
  // lines, "a\nb" and "c"; in the ini file it acts as a line break, and three lines come back.
  EXPECT_EQ(read, Registry() ? "a\nb\r\nc" : "a\r\nb\r\nc");
}

TEST_P(Store, FewerLinesRemoveTheOldLineKeys) {
  Open()->WriteLines("T", "1\r\n2\r\n3\r\n4\r\n5");
  Open()->WriteLines("T", "a\r\nb\r\nc");
  auto store = Open();
  EXPECT_EQ(store->ReadInt("T", "Count", 0), 3);
  std::string text;
  EXPECT_EQ(store->ReadString("T", "Line3", "none", text), 1);
  EXPECT_EQ(text, "c");
  // Count alone cannot show leftovers, so the old line keys are asked for by name.
  for (const char* key : {"Line4", "Line5"}) {
    store->ReadString("T", key, "none", text);
    EXPECT_EQ(text, "none") << key;
  }
}

TEST_P(Store, EmptyTextsAndDeletedValues) {
  Open()->WriteString("S", "k", "v");
  ASSERT_TRUE(Open()->WriteString("S", "k", ""));
  std::string text;
  Open()->ReadString("S", "k", "default", text);
  // The registry key drops a value written empty; the others keep it empty.
  EXPECT_EQ(text, GetParam() == Place::registryKey ? "default" : "");

  Open()->WriteString("S", "d", "v");
  // The first call removes d under its other spelling. The next two find nothing to remove and
  // still report success, so a caller need not check first whether a value exists.
  EXPECT_TRUE(Open()->DeleteValue("S", "D"));
  EXPECT_TRUE(Open()->DeleteValue("S", "d"));
  EXPECT_TRUE(Open()->DeleteValue("Mangler", "d"));
  Open()->ReadString("S", "d", "default", text);
  EXPECT_EQ(text, "default");
  EXPECT_TRUE(Open()->Flush());
}

TEST_P(Store, ReadsAreCutToTheBuffer) {
  std::string longText(300, 'x');
  Open()->WriteString("S", "lang", longText);
  Open()->WriteString("S", "kort", "æøåÆØÅ");
  std::string text;
  int length = Open()->ReadString("S", "lang", "default", text);
  if (GetParam() == Place::registryKey) {
    EXPECT_EQ(text, "default");  // a registry value that does not fit is not read
  } else if (GetParam() == Place::iniFile) {
    EXPECT_EQ(length, 255);
    EXPECT_EQ(text, std::string(255, 'x'));
  } else {
    EXPECT_EQ(text, longText);
  }
  // The limit and the result count characters, not bytes: these four letters take eight bytes in
  // UTF-8, and the cut falls between letters.
  EXPECT_EQ(Open()->ReadStringBuffer("S", "kort", "", text, 4), 4);
  EXPECT_EQ(text, "æøåÆ");
}

// Runs every TEST_P above once for each place listed. A new place has to be added here as well as
// in Open and PlaceName.
INSTANTIATE_TEST_SUITE_P(Places, Store,
                         ::testing::Values(Place::iniFile, Place::registryKey, Place::appProfile), PlaceName);

using IniStore = SettingsTest;

TEST_F(IniStore, ReadsAFileWrittenByHand) {
  // The text has blanks inside the brackets and around the equals signs, both kinds of quotes, a
  // comment line and the same section twice.
  WriteBytes(Root() + "/hand.ini",
             "; notater\r\n[ Oppsett ]\r\n  Mellomfil  =  2,4096  \r\nNavn = \"  Firma AS  \" \r\n"
             "Vindu='1,2'\r\n[Oppsett]\r\nMellomfil=3\r\n");
  CVnIniFile store;
  ASSERT_TRUE(store.OpenFile("hand.ini", Root(), {}, FALSE));
  EXPECT_TRUE(store.IsFound());
  std::string text;
  store.ReadString("oppsett", "MELLOMFIL", "", text);
  // The first of the two sections wins, not the later 3, and the blanks around the value are gone.
  EXPECT_EQ(text, "2,4096");
  store.ReadString("Oppsett", "Navn", "", text);
  // The plain read already takes off a surrounding pair of quotes but keeps the blanks inside it.
  // ReadQuotedString below must not take more.
  EXPECT_EQ(text, "  Firma AS  ");
  store.ReadString("Oppsett", "Vindu", "", text);
  EXPECT_EQ(text, "1,2");
  store.ReadQuotedString("Oppsett", "Navn", "", text);
  EXPECT_EQ(text, "  Firma AS  ");
}

TEST_F(IniStore, OpenFileLooksInTheGivenDirectoriesFirst) {
  std::string first = Root() + "/first", second = Root() + "/second";
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);
  // Just the second directory gets the file, so the search has to go on past the first. The TRUE
  // in the call below plays no part, as the Windows directory matters when both searches fail.
  WriteBytes(second + "/ZEB_32.INI", "[S]\r\nk=second\r\n");

  CVnIniFile found;
  ASSERT_TRUE(found.OpenFile("ZEB_32.INI", first, second, TRUE));
  EXPECT_TRUE(found.IsFound());
  EXPECT_EQ(*found.GetFileName(), second + "\\ZEB_32.INI");
  std::string text;
  found.ReadString("S", "k", "", text);
  EXPECT_EQ(text, "second");
  // A store that has its file keeps it.
  EXPECT_TRUE(found.OpenFile("OTHER.INI", first, {}, FALSE));
  EXPECT_EQ(*found.GetFileName(), second + "\\ZEB_32.INI");

  // Found nowhere: the Windows directory when asked for, else the first
  // directory, where a write then creates the file.
  CVnIniFile windows;
  ASSERT_TRUE(windows.OpenFile("NEW.INI", first, {}, TRUE));
  EXPECT_FALSE(windows.IsFound());
  EXPECT_EQ(*windows.GetFileName(), SettingsDir() + "\\NEW.INI");
  CVnIniFile plain;
  // The first directory is left out here, so the one given as second takes its place.
  ASSERT_TRUE(plain.OpenFile("NEW.INI", {}, first, FALSE));
  EXPECT_FALSE(plain.IsFound());
  EXPECT_EQ(*plain.GetFileName(), first + "\\NEW.INI");
  ASSERT_TRUE(plain.WriteInt("S", "k", 1));
  EXPECT_TRUE(std::filesystem::exists(first + "/NEW.INI"));
  EXPECT_TRUE(plain.FileExistsInDir("NEW.INI", first));
  EXPECT_FALSE(plain.FileExistsInDir("NEW.INI", second));
}

TEST_F(IniStore, AStoreWithoutAPlaceReadsDefaultsAndWritesNothing) {
  CVnIniFile store;
  EXPECT_FALSE(store.GetFileName().has_value());
  EXPECT_FALSE(store.WriteString("S", "k", "v"));
  EXPECT_EQ(store.ReadInt("S", "k", 9), 9);
  // A refused open must not turn the store into a registry store.
  EXPECT_FALSE(store.OpenRegistryKey("", TRUE));
  EXPECT_FALSE(store.IsRegistry());
}

TEST_F(IniStore, ARegistryKeyIsCreatedWhenMissing) {
  CVnIniFile store;
  ASSERT_TRUE(store.OpenRegistryKey("Software\\KVL\\Ny", FALSE));
  EXPECT_TRUE(store.IsRegistry());
  EXPECT_TRUE(store.IsFound());
  EXPECT_EQ(store.GetKeyPath(), "Software\\KVL\\Ny");
  HKEY key = nullptr;
  // Asks the registry directly, so the check does not depend on the store, and in lower case, as
  // key names ignore it.
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\kvl\\ny", KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_TRUE(store.WriteString("Seksjon", "Verdi", "1"));
  // A section is a subkey of the store's key, and its entries are string values in that subkey.
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KVL\\Ny\\Seksjon", KEY_READ, &key), ERROR_SUCCESS);
  std::string value;
  EXPECT_EQ(RegQueryStringValue(key, "Verdi", value), ERROR_SUCCESS);
  EXPECT_EQ(value, "1");
  RegCloseKey(key);
}

}  // namespace
