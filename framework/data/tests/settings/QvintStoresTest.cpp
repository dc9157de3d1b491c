/*
 * Checks where the program directory and the user's initials are found, and how the family
 * settings are kept in the registry. The sources are the registry, a configuration file in the
 * settings folder and environment variables; the tests add them step by step to show which one
 * wins. The fixture clears the variables concerned first, so the result does not depend on the
 * machine that runs the tests.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/data/settings/QvintCfgFile.h"
#include "framework/data/settings/QvintIniFile.h"
#include "framework/data/tests/SettingsTestSupport.h"
#include "platform/base/Registry.h"

namespace {

// A fresh settings folder and no QVINTDIR, QVINTUSER or test login variable
// from the environment that runs the tests.
class QvintStores : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    for (const char* name : kVariables) {
      // The value is copied before the variable is unset, because the pointer from getenv may not
      // outlive the change.
      if (const char* value = ::getenv(name)) m_saved.emplace_back(name, value);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    // Unsetting comes first, so that a variable set by a test but absent before it does not
    // remain; the loop after it restores the saved ones.
    for (const char* name : kVariables) ::unsetenv(name);
    for (const auto& [name, value] : m_saved) ::setenv(name.c_str(), value.c_str(), 1);
    SettingsTest::TearDown();
  }
  // Creates the key if needed and stores one string value. A failed assertion leaves this helper
  // only, not the calling test.
  static void SetRegistryValue(const char* keyPath, const char* name, const char* value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, keyPath, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegSetStringValue(key, name, value), ERROR_SUCCESS);
    RegCloseKey(key);
  }

  static constexpr const char* kVariables[] = {"QVINTDIR", "QVINTUSER", "QVINT_TEST_LOGIN"};
  std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST_F(QvintStores, MachineConfigurationFromTheRegistryFirst) {
  SetRegistryValue("Software\\KVL\\QVINT", "Qvint", "/opt/qvint");
  SetRegistryValue("Software\\KVL\\QVINT", "QvintUser", "KN");
  // The file names another directory, so reading "/opt/qvint" proves that the registry is
  // preferred when both have an entry.
  WriteBytes(SettingsDir() + "/QVINT.CFG", "[QVINT]\r\nQvint=/fra/fil\r\n");
  CQvintCfgFile config;
  EXPECT_TRUE(config.IsRegistry());
  EXPECT_EQ(config.GetKeyPath(), "Software\\KVL");
  std::string text;
  config.ReadProgramDir(text);
  EXPECT_EQ(text, "/opt/qvint");
  config.ReadUserKey(text);
  EXPECT_EQ(text, "KN");
}

TEST_F(QvintStores, MachineConfigurationFromQvintCfgWhenTheRegistryHasNone) {
  WriteBytes(SettingsDir() + "/QVINT.CFG", "[QVINT]\r\nQvint=C:\\QVINT\r\nQvintUser=ABCD\r\n");
  CQvintCfgFile config;
  EXPECT_FALSE(config.IsRegistry());
  EXPECT_EQ(*config.GetFileName(), SettingsDir() + "\\QVINT.CFG");
  std::string text;
  config.ReadProgramDir(text);
  EXPECT_EQ(text, "C:\\QVINT");
  // The resolved directory gets a closing backslash, which the stored text lacks, and the initials
  // are cut from four characters to three.
  EXPECT_EQ(ResolveProgramDirectory(), "C:\\QVINT\\");
  EXPECT_EQ(ResolveUserInitials(), "ABC");
}

TEST_F(QvintStores, MachineConfigurationFallsBackToTheRegistryKey) {
  // The file has a user but no program directory. That is not enough for it to be chosen, so the
  // store stays on the registry and reports no file name.
  WriteBytes(SettingsDir() + "/QVINT.CFG", "[QVINT]\r\nQvintUser=XY\r\n");
  CQvintCfgFile config;
  EXPECT_TRUE(config.IsRegistry());
  EXPECT_FALSE(config.GetFileName().has_value());
  std::string text = "stale";
  config.ReadProgramDir(text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ResolveProgramDirectory(), "");
}

TEST_F(QvintStores, ProgramDirectoryFromTheEnvironment) {
  ::setenv("QVINTDIR", "/usr/lib/qvint/", 1);
  EXPECT_EQ(ResolveProgramDirectory(), "/usr/lib/qvint/");
  ::setenv("QVINTDIR", "/usr/lib/qvint", 1);
  // A directory that already ends in a slash is kept as it is; otherwise a backslash is appended,
  // even after forward slashes. The registry entry set below then takes precedence over the
  // variable.
  EXPECT_EQ(ResolveProgramDirectory(), "/usr/lib/qvint\\");
  SetRegistryValue("Software\\KVL\\QVINT", "Qvint", "/opt/qvint/");
  EXPECT_EQ(ResolveProgramDirectory(), "/opt/qvint/");
}

TEST_F(QvintStores, UserInitialsAreResolvedInOrderAndCut) {
  EXPECT_EQ(ResolveUserInitials(), "");
  // The sources are added from the weakest to the strongest: the variable named by Uservar, then
  // QVINTUSER, then the stored QvintUser. Each new one must override those set before it.
  SetRegistryValue("Software\\KVL\\QVINT\\Nett", "Uservar", "QVINT_TEST_LOGIN");
  EXPECT_EQ(ResolveUserInitials(), "QVI");  // the variable is not set: its name
  ::setenv("QVINT_TEST_LOGIN", "Åse Øren", 1);
  // Three characters are kept, not three bytes: "Åse" takes four bytes in UTF-8.
  EXPECT_EQ(ResolveUserInitials(), "Åse");
  ::setenv("QVINTUSER", "knut", 1);
  EXPECT_EQ(ResolveUserInitials(), "knu");
  ::setenv("QVINTUSER", "", 1);
  EXPECT_EQ(ResolveUserInitials(), "");  // set, though empty
  SetRegistryValue("Software\\KVL\\QVINT", "QvintUser", "ØÆÅÆ");
  EXPECT_EQ(ResolveUserInitials(), "ØÆÅ");
}

TEST_F(QvintStores, FamilySettingsLiveUnderSoftwareKvlQvint) {
  {
    CQvintIniFile family;
    EXPECT_EQ(family.GetKeyPath(), "Software\\KVL\\QVINT");
    std::string text = "stale";
    family.ReadName(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(family.ReadPrintLogo(), 0);
    ASSERT_TRUE(family.WriteName("Tre & Bygg AS"));
    ASSERT_TRUE(family.WriteAddress1("Storgata 1"));
    ASSERT_TRUE(family.WritePostalPlace("0155 Oslo"));
    ASSERT_TRUE(family.WritePhone("22 00 00 00"));
    ASSERT_TRUE(family.WriteFax("22 00 00 01"));
  }
  // These two values are placed in the registry directly, so their readers are checked against
  // fixed key and value names and not against a matching writer.
  SetRegistryValue("Software\\KVL\\QVINT\\Bruker", "Adresse2", "Postboks 2");
  SetRegistryValue("Software\\KVL\\QVINT\\Utskrift", "QvintLogo", "1");
  CQvintIniFile family;
  std::string text;
  family.ReadName(text);
  EXPECT_EQ(text, "Tre & Bygg AS");
  family.ReadAddress1(text);
  EXPECT_EQ(text, "Storgata 1");
  family.ReadAddress2(text);
  EXPECT_EQ(text, "Postboks 2");
  family.ReadPostalPlace(text);
  EXPECT_EQ(text, "0155 Oslo");
  family.ReadPhone(text);
  EXPECT_EQ(text, "22 00 00 00");
  family.ReadFax(text);
  EXPECT_EQ(text, "22 00 00 01");
  EXPECT_EQ(family.ReadPrintLogo(), 1);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\KVL\\QVINT\\Bruker", KEY_READ, &key), ERROR_SUCCESS);
  // Reading the raw value confirms the subkey and value name that WriteName uses, and that the
  // text is stored without quotes.
  EXPECT_EQ(RegQueryStringValue(key, "Navn", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "Tre & Bygg AS");
  RegCloseKey(key);
}

}  // namespace
