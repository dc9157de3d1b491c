#pragma once
// Test fixture: points XDG_CONFIG_HOME (and TMPDIR) at a new folder of its own
// for the length of one test, and removes the folder afterwards, so that no
// test sees the settings of another or of the user.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

class TempConfigHome : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "qvint-settings-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    Remember("XDG_CONFIG_HOME", m_oldConfig);
    Remember("TMPDIR", m_oldTmp);
    std::filesystem::create_directories(m_root + "/tmp");
    ::setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
    ::setenv("TMPDIR", (m_root + "/tmp").c_str(), 1);
  }

  void TearDown() override {
    Restore("XDG_CONFIG_HOME", m_oldConfig);
    Restore("TMPDIR", m_oldTmp);
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }

  // The folder standing in for XDG_CONFIG_HOME, and the settings folder in it.
  const std::string& Root() const { return m_root; }
  std::string SettingsDir() const { return m_root + "/qvint"; }

  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static struct stat FileStatus(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

 private:
  static void Remember(const char* name, std::optional<std::string>& slot) {
    if (const char* value = ::getenv(name)) slot = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& slot) {
    if (slot) {
      ::setenv(name, slot->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

  std::string m_root;
  std::optional<std::string> m_oldConfig;
  std::optional<std::string> m_oldTmp;
};
