/*
 * Tests a registry that is kept in a text file, at three levels: the Reg functions working on
 * handles, CRegistryStore, which parses and formats the text, and the application profile
 * functions, whose values lie under one registry key. The handle tests write through the functions
 * and look at the file's bytes, or replace the file and read through the functions, so both
 * directions are covered. Names are matched without regard to case but keep the spelling they were
 * created with.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/AppProfile.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Registry.h"
#include "platform/base/RegistryStore.h"
#include "platform/base/tests/TempConfigHome.h"

namespace {

// Closes a key at the end of a scope.
struct Key {
  // Stays null when a call fails, so there is nothing to close then. The struct must not be
  // copied, or the handle would be closed twice.
  HKEY h = nullptr;
  ~Key() {
    if (h) RegCloseKey(h);
  }
};

class Registry : public TempConfigHome {
 protected:
  std::string RegistryFile() const { return SettingsDir() + "/registry.ini"; }
  // Replaces the registry file as another program would.
  void ReplaceFile(const std::string& bytes) {
    // The folder may not exist yet when a test puts its file in place before it creates a key.
    std::filesystem::create_directories(SettingsDir());
    WriteBytes(Root() + "/replacement", bytes);
    // The rename swaps the whole file in one step, so no half-written file is seen.
    std::filesystem::rename(Root() + "/replacement", RegistryFile());
  }
};

TEST_F(Registry, CreatesOpensAndPersistsKeysAndValues) {
  Key key;
  DWORD disposition = 0;
  // One call creates the whole path, including the missing parents.
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\KVL\\QVINT", KEY_ALL_ACCESS, &key.h, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  Key bruker;
  ASSERT_EQ(RegCreateKeyEx(key.h, "Bruker", KEY_ALL_ACCESS, &bruker.h, &disposition), ERROR_SUCCESS);
  ASSERT_EQ(RegSetStringValue(bruker.h, "Navn", "Bjørn Å"), ERROR_SUCCESS);
  ASSERT_EQ(RegSetDwordValue(bruker.h, "Antall", 7), ERROR_SUCCESS);

  // Each parent has a section line of its own, ahead of its subkeys. Numbers are written as eight
  // hex digits, so 7 becomes 00000007.
  EXPECT_EQ(ReadBytes(RegistryFile()),
            "; HKEY_CURRENT_USER of the Q-VINT programs (Windows-1252)\r\n"
            "[Software]\r\n[Software\\KVL]\r\n[Software\\KVL\\QVINT]\r\n[Software\\KVL\\QVINT\\Bruker]\r\n"
            "\"Navn\"=\"Bj\xF8rn \xC5\"\r\n\"Antall\"=dword:00000007\r\n");

  Key again;
  // Another spelling of the same path opens the existing key instead of making a second one.
  ASSERT_EQ(
      RegCreateKeyEx(HKEY_CURRENT_USER, "software\\kvl\\qvint\\BRUKER", KEY_READ, &again.h, &disposition),
      ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  std::string text;
  EXPECT_EQ(RegQueryStringValue(again.h, "NAVN", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "Bjørn Å");
  DWORD number = 0;
  EXPECT_EQ(RegQueryDwordValue(again.h, "antall", number), ERROR_SUCCESS);
  EXPECT_EQ(number, 7u);
  // Conversion goes one way: a number can be read as decimal text, but a text read as a number
  // gives ERROR_UNSUPPORTED_TYPE.
  EXPECT_EQ(RegQueryStringValue(again.h, "Antall", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "7");
  EXPECT_EQ(RegQueryDwordValue(again.h, "Navn", number), ERROR_UNSUPPORTED_TYPE);
  EXPECT_EQ(RegQueryStringValue(again.h, "Mangler", text), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, OpeningAMissingKeyFailsAndCreatesNothing) {
  Key key;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KVL", KEY_READ, &key.h), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key.h, nullptr);
  EXPECT_FALSE(std::filesystem::exists(RegistryFile()));
}

TEST_F(Registry, AccessRightsOfTheHandleCount) {
  Key writer;
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\A", KEY_ALL_ACCESS, &writer.h), ERROR_SUCCESS);
  Key reader;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\A", KEY_READ, &reader.h), ERROR_SUCCESS);
  // The rights belong to the handle, not to the key: writer, reader and setOnly refer to the same
  // key and may do different things.
  EXPECT_EQ(RegSetStringValue(reader.h, "v", "x"), ERROR_ACCESS_DENIED);
  Key sub;
  EXPECT_EQ(RegCreateKeyEx(reader.h, "Sub", KEY_READ, &sub.h), ERROR_ACCESS_DENIED);
  Key setOnly;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\A", KEY_SET_VALUE, &setOnly.h), ERROR_SUCCESS);
  EXPECT_EQ(RegSetStringValue(setOnly.h, "v", "x"), ERROR_SUCCESS);
  std::string text;
  // Being allowed to set a value does not include reading it back.
  EXPECT_EQ(RegQueryStringValue(setOnly.h, "v", text), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegQueryStringValue(nullptr, "v", text), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, DeletesValuesAndKeys) {
  Key parent;
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\P", KEY_ALL_ACCESS, &parent.h), ERROR_SUCCESS);
  Key child;
  // The path is relative to the parent handle, and C is created on the way to D.
  ASSERT_EQ(RegCreateKeyEx(parent.h, "C\\D", KEY_ALL_ACCESS, &child.h), ERROR_SUCCESS);
  ASSERT_EQ(RegSetStringValue(child.h, "v", "1"), ERROR_SUCCESS);

  EXPECT_EQ(RegDeleteValue(child.h, "V"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(child.h, "v"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKey(parent.h, "C"), ERROR_ACCESS_DENIED);  // it has a subkey
  EXPECT_EQ(RegDeleteKey(parent.h, "c\\d"), ERROR_SUCCESS);
  std::string text;
  // The handle is still open although its key is gone. Reading and writing both report this, and
  // the write does not bring the key back.
  EXPECT_EQ(RegQueryStringValue(child.h, "v", text), ERROR_KEY_DELETED);
  EXPECT_EQ(RegSetStringValue(child.h, "v", "1"), ERROR_KEY_DELETED);

  Key deep;
  // C outlived the deletion of its subkey and now gets a deeper branch, which RegDeleteKey would
  // refuse to remove in one call.
  ASSERT_EQ(RegCreateKeyEx(parent.h, "C\\E\\F", KEY_ALL_ACCESS, &deep.h), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteTree(parent.h, "C"), ERROR_SUCCESS);
  Key gone;
  EXPECT_EQ(RegOpenKeyEx(parent.h, "C\\E", KEY_READ, &gone.h), ERROR_FILE_NOT_FOUND);
  // The first call removed C itself along with what lay below it, so a second call finds nothing.
  EXPECT_EQ(RegDeleteTree(parent.h, "C"), ERROR_FILE_NOT_FOUND);
  // An empty name is refused rather than taken to mean the key of the handle.
  EXPECT_EQ(RegDeleteTree(parent.h, ""), ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, EnumeratesSubkeysAndValues) {
  Key root;
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\E", KEY_ALL_ACCESS, &root.h), ERROR_SUCCESS);
  // The last name creates two levels, but only c lies directly below root and is listed.
  for (const char* name : {"b", "A", "c\\deep"}) {
    Key sub;
    ASSERT_EQ(RegCreateKeyEx(root.h, name, KEY_ALL_ACCESS, &sub.h), ERROR_SUCCESS);
  }
  RegSetStringValue(root.h, "second", "2");
  RegSetStringValue(root.h, "first", "1");
  std::vector<std::string> keys;
  std::string name;
  for (DWORD i = 0; RegEnumKey(root.h, i, name) == ERROR_SUCCESS; ++i) keys.push_back(name);
  // Subkeys come sorted without regard to case, so A stands before b although it was created
  // later. Values, checked below, keep the order in which they were set.
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "b", "c"}));
  std::vector<std::string> values;
  DWORD type = 0;
  for (DWORD i = 0; RegEnumValue(root.h, i, name, &type) == ERROR_SUCCESS; ++i) values.push_back(name);
  EXPECT_EQ(values, (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(type, REG_SZ);
  // Three subkeys have the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(RegEnumKey(root.h, 3, name), ERROR_NO_MORE_ITEMS);
}

TEST_F(Registry, SeesChangesOfAnotherProgram) {
  Key key;
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\S", KEY_ALL_ACCESS, &key.h), ERROR_SUCCESS);
  ASSERT_EQ(RegSetStringValue(key.h, "a", "1"), ERROR_SUCCESS);
  // The handle opened before the replacement stays usable, and the next query must give the new
  // content, not the value set through this handle.
  ReplaceFile("[Software\\S]\r\n\"a\"=\"2\"\r\n\"b\"=\"3\"\r\n");
  std::string text;
  EXPECT_EQ(RegQueryStringValue(key.h, "a", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "2");
  // A change made now keeps what the other program wrote.
  ASSERT_EQ(RegSetStringValue(key.h, "c", "4"), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryStringValue(key.h, "b", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "3");
}

TEST_F(Registry, TextsWithAnyCharactersRoundTripThroughTheFile) {
  // Written without escapes, the quotes and line breaks would end the value early, and the
  // brackets could pass for a section line.
  const std::string tricky = "a \"quoted\" C:\\path\\ \r\nnext\tline \x01 ] [x] =;";
  Key key;
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\T", KEY_ALL_ACCESS, &key.h), ERROR_SUCCESS);
  ASSERT_EQ(RegSetStringValue(key.h, "name \"=\\", tricky), ERROR_SUCCESS);
  // Read back after the file was replaced by a copy of itself, so that the
  // value comes from the file and not from memory.
  ReplaceFile(ReadBytes(RegistryFile()));
  std::string text;
  ASSERT_EQ(RegQueryStringValue(key.h, "name \"=\\", text), ERROR_SUCCESS);
  EXPECT_EQ(text, tricky);
  // The length of 8 includes the zero byte and what follows it; only the text before the zero byte
  // is stored.
  EXPECT_EQ(RegSetStringValue(key.h, "z", std::string("cut\0here", 8)), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryStringValue(key.h, "z", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "cut");
  Key bad;
  // A value may hold a line break, but a key path may not.
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\new\nline", KEY_ALL_ACCESS, &bad.h),
            ERROR_INVALID_PARAMETER);
  // 256 << 10 is 262144 bytes, the largest text accepted; this one is a byte longer.
  EXPECT_EQ(RegSetStringValue(key.h, "big", std::string((256u << 10) + 1, 'x')), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegSetStringValue(key.h, std::string(16384, 'n'), "x"), ERROR_INVALID_PARAMETER);
  // The largest text survives the file, with every byte escaped.
  std::string largest((256u << 10), '\n');
  ASSERT_EQ(RegSetStringValue(key.h, "largest", largest), ERROR_SUCCESS);
  ReplaceFile(ReadBytes(RegistryFile()));
  ASSERT_EQ(RegQueryStringValue(key.h, "largest", text), ERROR_SUCCESS);
  EXPECT_EQ(text, largest);
}

TEST_F(Registry, ADamagedFileNeverCrashesAndAnUnreadableOneIsKept) {
  using namespace std::string_literals;
  ReplaceFile(
      "garbage\0\xFF\r\n[Software\\D]\r\n\"ok\"=\"1\"\r\n\"bad\"=\"unterminated\r\n"s
      "\"num\"=dword:xyz\r\n\"long\"=dword:123456789\r\nno quotes=1\r\n[\r\n");
  Key key;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\D", KEY_READ, &key.h), ERROR_SUCCESS);
  std::string text;
  EXPECT_EQ(RegQueryStringValue(key.h, "ok", text), ERROR_SUCCESS);
  // An unterminated text, a number that is not hex, one with nine digits and a name without
  // quotes: each such line is dropped by itself, and the value ok in the same section survives.
  for (const char* name : {"bad", "num", "long", "no quotes"}) {
    EXPECT_EQ(RegQueryStringValue(key.h, name, text), ERROR_FILE_NOT_FOUND) << name;
  }

  // The padding alone reaches the size limit, so the section line pushes the file over it. Keys in
  // it then count as missing, and creating one fails, since saving would replace content that was
  // never read.
  std::string huge = "[Software\\H]\r\n" + std::string(kMaxSettingsFileSize, ';');
  ReplaceFile(huge);
  Key h;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\H", KEY_READ, &h.h), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\H2", KEY_ALL_ACCESS, &h.h),
            ERROR_REGISTRY_IO_FAILED);
  EXPECT_EQ(std::filesystem::file_size(RegistryFile()), huge.size());
}

TEST(RegistryStore, WritesWhatItReads) {
  CRegistryStore store;
  CRegistryStore::Key& key = store.CreateKey("Software\\KVL\\QVINT\\Duvaru");
  // The fields are name, type, text and number. Of the last two only the one that fits the type
  // carries data.
  CRegistryStore::SetValue(key, {"PagenoPrefix", CRegistryStore::kString, "\"Side:  \"", 0});
  CRegistryStore::SetValue(key, {"Flag", CRegistryStore::kNumber, "", 125796318});
  // An empty name is valid too and must come back in its place as the third value.
  CRegistryStore::SetValue(key, {"", CRegistryStore::kString, "\x7F\x1F\\", 0});
  store.CreateKey("Software\\Empty");
  CRegistryStore copy(store.GetBytes());
  // Formatting, parsing and formatting again must give the same bytes, so saving an unchanged
  // store does not alter its file.
  EXPECT_EQ(copy.GetBytes(), store.GetBytes());
  const CRegistryStore::Key* read = copy.FindKey("SOFTWARE\\kvl\\qvint\\duvaru");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->path, "Software\\KVL\\QVINT\\Duvaru");
  ASSERT_EQ(read->values.size(), 3u);
  EXPECT_EQ(read->values[0].text, "\"Side:  \"");
  EXPECT_EQ(read->values[1].number, 125796318u);
  EXPECT_EQ(read->values[2].text, "\x7F\x1F\\");
  EXPECT_NE(copy.FindKey("Software\\Empty"), nullptr);
  // Only direct subkeys are listed, in sorted order: KVL was created first but comes after Empty.
  EXPECT_EQ(copy.GetSubkeyNames("software"), (std::vector<std::string>{"Empty", "KVL"}));
}

using AppProfile = TempConfigHome;

TEST_F(AppProfile, LivesUnderTheProgramsKey) {
  // Without a profile set, a read gives the default and a write fails.
  ClearApplicationProfile();
  EXPECT_EQ(GetAppProfileString("Oppsett", "3Dlook", "2"), "2");
  EXPECT_FALSE(WriteAppProfileString("Oppsett", "3Dlook", "1"));

  SetApplicationProfile("KVL\\QVINT\\Duvaru\\VNKALB_32", "VNKALB");
  // The key is made of Software, the first argument and the second argument; each section is a
  // subkey below it.
  EXPECT_EQ(GetApplicationProfileKey(), "Software\\KVL\\QVINT\\Duvaru\\VNKALB_32\\VNKALB");
  EXPECT_EQ(GetAppProfileInt("Oppsett", "AvbrytBeregning", 1), 1);
  ASSERT_TRUE(WriteAppProfileString("Oppsett", "ÅpneSisteFil", "0"));
  ASSERT_TRUE(WriteAppProfileInt("Oppsett", "Farge1", 255));
  // Stored as text and asked for as an integer: the text 0 is converted, whereas
  // RegQueryDwordValue refuses a text.
  EXPECT_EQ(GetAppProfileInt("oppsett", "åpnesistefil", 1), 0);
  EXPECT_EQ(GetAppProfileString("Oppsett", "Farge1", ""), "255");
  Key key;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KVL\\QVINT\\Duvaru\\VNKALB_32\\VNKALB\\Oppsett",
                         KEY_READ, &key.h),
            ERROR_SUCCESS);
  DWORD number = 0;
  EXPECT_EQ(RegQueryDwordValue(key.h, "Farge1", number), ERROR_SUCCESS);
  EXPECT_EQ(number, 255u);

  EXPECT_TRUE(DeleteAppProfileValue("Oppsett", "ÅpneSisteFil"));
  // Deleting what is already gone succeeds, for a value as for a section below.
  EXPECT_TRUE(DeleteAppProfileValue("Oppsett", "ÅpneSisteFil"));
  EXPECT_EQ(GetAppProfileInt("Oppsett", "ÅpneSisteFil", 1), 1);
  EXPECT_TRUE(DeleteAppProfileSection("Oppsett"));
  EXPECT_EQ(GetAppProfileString("Oppsett", "Farge1", "none"), "none");
  EXPECT_TRUE(DeleteAppProfileSection("Oppsett"));
  // The profile is shared by the whole process, so it is cleared for the tests that follow.
  ClearApplicationProfile();
}

}  // namespace
